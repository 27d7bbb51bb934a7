#pragma once

// The schedules and the holiday rules, kept in "schedule.dat" and
// "holiday.dat" in the program folder.
void Schedule_Data_Read();
void Schedule_Data_Write();
void Holiday_Data_Read();
void Holiday_Data_Write();
