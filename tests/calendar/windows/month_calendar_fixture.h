#pragma once

#include "calendar/windows/month_calendar.h"

#include <QString>

// The property that holds a control's tag.
inline constexpr char kTag[] = "Tag";

// Builds the month of the date and gives back the date selected.
inline QString Built(MonthCalendar& calendar, const QString& date)
{
    QString text = date;
    calendar.Month_Init(text);
    return text;
}
