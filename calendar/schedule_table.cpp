/*
 * Finds free places in the shared schedules table, sorts it, removes entries and saves it, with an
 * empty subject marking a free entry throughout. Sorting and removing renumber entries, so an
 * index held from before must be looked up again. Neither of them writes the file;
 * Schedule_Data_Save is a separate step.
 */
#include "calendar/schedule_table.h"

#include "calendar/editor_errors.h"
#include "core/data_files.h"
#include "platform/fatal_error.h"

#include <algorithm>
#include <tuple>

int Schedule_First_Free()
{
    for (int i = 0; i < kScheduleCount; ++i) {
        if (schedules[i].subject.isEmpty())
            return i;
    }
    return -1;
}

QList<int> Schedules_Sort_By_Time()
{
    QList<int> order;
    for (int i = 0; i < kScheduleCount; ++i) {
        if (!schedules[i].subject.isEmpty())
            order << i;
    }
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const ScheduleRec& x = schedules[a];
        const ScheduleRec& y = schedules[b];
        return std::tie(x.start_date, x.end_date, x.start_time, x.end_time) <
               std::tie(y.start_date, y.end_date, y.start_time, y.end_time);
    });
    // Starts as empty records, so the places behind the used entries come out free.
    std::array<ScheduleRec, kScheduleCount> sorted;
    for (qsizetype i = 0; i < order.size(); ++i)
        sorted[i] = schedules[order[i]];
    schedules = sorted;
    return order;
}

void Schedule_Remove(int index)
{
    if (index < 0 || index >= kScheduleCount)
        return;
    // Without a subject the entry counts as free, and the partition moves it behind the used ones.
    schedules[index].subject.clear();
    const auto used_end = std::stable_partition(schedules.begin(), schedules.end(),
                                                [](const ScheduleRec& s) { return !s.subject.isEmpty(); });
    // The removed record still has its other fields after the partition; this wipes them.
    std::fill(used_end, schedules.end(), ScheduleRec{});
}

bool Schedule_Data_Save()
{
    try {
        Schedule_Data_Write();
        return true;
    } catch (const FatalError& error) {
        Caught_Error_Box(error);
        return false;
    }
}
