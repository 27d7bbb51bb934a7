#pragma once

#include <QList>

// The schedules table as the schedule editor and list keep it: the used
// entries at 0 to n-1 without gaps.

// The first free entry of schedules; -1 when all 101 are used.
int Schedule_First_Free();

// Sorts the used entries by start_date, end_date, start_time and end_time,
// each compared as text (equal keys keep their order), into entries 0 to
// n-1 and empties the rest. Gives the former entry of each new one.
QList<int> Schedules_Sort_By_Time();

// Removes the entry: the used entries behind it move up one place, keeping
// their order. An index outside the table changes nothing.
void Schedule_Remove(int index);

// Writes "schedule.dat" at once, so a crash loses no edit. A failed write is
// shown (Caught_Error_Box) and false returned; the table stays as it is and
// is written again at the next save or at the exit.
bool Schedule_Data_Save();
