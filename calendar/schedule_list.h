#pragma once

#include <QList>
#include <QString>

// The rows of the schedule list window.

// One schedule as the list shows it.
struct ScheduleListItem {
    QString dates;  // start_date, "～", end_date
    QString times;  // start_time, " - ", end_time
    QString subject;
    QString place;
    QString notes;
    int schedule = 0;  // its entry in schedules
};

// The schedules from entry 0 up to the first free one, sorted by their
// dates and then their times as text; equal ones keep the table's order.
QList<ScheduleListItem> Schedule_List_Items();
