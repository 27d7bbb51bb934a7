/*
 * Builds the calendar with a fixed Japanese locale, so its names do not follow the system's
 * language; a given parent owns it.
 */
#include "core/widgets/month_view.h"

#include <QCalendarWidget>

QCalendarWidget* Month_View_Create(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(QStringLiteral("MonthView1"));
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}
