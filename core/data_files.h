#pragma once

#include <QString>
#include <array>

// The schedules and the holiday rules, kept in "schedule.dat" and
// "holiday.dat" in the program folder: read whole at start, edited in memory,
// written whole at an orderly exit ("schedule.dat" also after each edit).

struct ScheduleRec {
    QString pc_name;        // the PC that last saved it
    QString kind;           // "9000"
    QString subject;        // "" marks a free entry
    QString start_date;     // "yyyy/mm/dd"
    QString start_weekday;  // "日" to "土"; derived
    QString start_time;     // "hh:mm"
    QString end_date;
    QString end_weekday;
    QString end_time;
    QString place;
    QString notes;         // may hold line breaks
    QString display_text;  // one-line summary; derived
    // Places of the bar in the month shown; recomputed by every month build.
    int start_cell = 0;
    int start_row = 0;
    int end_cell = 0;
    int end_row = 0;
    int span_days = 0;
};

struct HolidayRec {
    QString month;       // "01" to "12", "00" every month
    QString day;         // "01" to "31", "00" for a weekday rule
    QString valid_from;  // first year "yyyy"
    QString valid_to;    // last year "yyyy", inclusive
    QString nth_week;    // "1" to "4", "5" the last, "0" every week and date rules
    QString weekday;     // "0" Sunday to "6" Saturday
    QString kind;        // "祝日", "休日", "記念日", or "0" to "2": kept as read
    QString name;        // "" marks a free entry
};

inline constexpr int kScheduleCount = 101;
inline constexpr int kHolidayCount = 101;

extern std::array<ScheduleRec, kScheduleCount> schedules;
extern std::array<HolidayRec, kHolidayCount> holidays;

// Every table entry emptied, then the file's lines loaded from entry 0.
// A missing file leaves the table empty; one that is there but cannot be
// read ends the program (FatalError). Bytes the code page cannot read come in
// as "〓", and the user is told the first line that held them.
void Schedule_Data_Read();
void Holiday_Data_Read();
// The files rewritten whole from the tables (through a temporary file). A
// "|" in a schedule text or a blank in a holiday field is written in its
// full-width form and a line break as "[vbCrLf]", so every entry comes back.
void Schedule_Data_Write();
void Holiday_Data_Write();

// Sets start_weekday, end_weekday and display_text from the other fields.
void Schedule_Derived_Set(ScheduleRec& schedule);
