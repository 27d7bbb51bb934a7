/*
 * Turns the used front of the schedules table into display rows sorted by date and time text, each
 * with its entry number so that a row leads back to its schedule.
 */
#include "calendar/schedule_list.h"

#include "core/data_files.h"

#include <algorithm>
#include <tuple>

QList<ScheduleListItem> Schedule_List_Items()
{
    QList<ScheduleListItem> items;
    // The first empty subject ends the list, so used entries must stand without gaps.
    for (int i = 0; i < kScheduleCount && !schedules[i].subject.isEmpty(); ++i) {
        const ScheduleRec& s = schedules[i];
        items.append({s.start_date + QStringLiteral("～") + s.end_date,
                      s.start_time + QStringLiteral(" - ") + s.end_time, s.subject, s.place, s.notes, i});
    }
    std::stable_sort(items.begin(), items.end(), [](const ScheduleListItem& a, const ScheduleListItem& b) {
        return std::tie(a.dates, a.times) < std::tie(b.dates, b.times);
    });
    return items;
}
