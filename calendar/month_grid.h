#pragma once

#include "core/data_files.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The day table of the month calendar: six week rows of seven cells, Sunday
// first, numbered 1 to 42 row by row. Cell 8 always lies in the month shown.

inline constexpr int kDayCellCount = 42;
inline constexpr int kDayTableSize = 51;  // entries 0 and 43 to 50 never get a date
inline constexpr int kDayEventCount = 101;
inline constexpr int kWeekColumns = 7;

struct DayCellRec {
    QString cell_date;  // "yyyy/mm/dd"
    int week_row = 0;   // 1 to 6
    int column = 0;     // 1 (Sunday) to 7
    QString weekday;    // "日" to "土"
    bool has_memo = false;
    QString memo;
    QString rokuyo;
    std::array<QString, kDayEventCount> events;  // names shown in the cell; "" is free
    std::array<HolidayRec, kHolidayCount> holidays_of_day;
};

extern std::array<DayCellRec, kDayTableSize> days;
extern int selected_day_index;
// The entry of schedules that the schedule editor changes, kNewSchedule for
// a new schedule; set by the editor's openers.
inline constexpr int kNewSchedule = 999;
extern int edit_schedule_index;

// Colours of the calendar as &HBBGGRR values; from &H80000000 up they name
// system colours.
inline constexpr quint32 kSundayColor = 0x8080FF;
inline constexpr quint32 kSaturdayColor = 0xFFFF80;
inline constexpr quint32 kWeekdayHeadingColor = 0x808080;
inline constexpr quint32 kWeekdayCellColor = 0xC0FFFF;
inline constexpr quint32 kOtherMonthCellColor = 0x80000016;  // 3-D light
inline constexpr quint32 kSelectedDayTextColor = 0x00FF00;
inline constexpr quint32 kDayTextColor = 0x80000008;         // window text
inline constexpr quint32 kSelectionFrameColor = 0x8000000D;  // highlight

// "JANUARY" to "DECEMBER" for months 1 to 12.
QString Month_Name(int month);
// "SUN" to "SAT" for elements 1 to 7; "" for element 0.
QString Week_Heading(int element);
quint32 Week_Heading_Color(int element);

// Empties the whole table, then gives cells 1 to 42 the dates of the month
// of date ("yyyy/mm/dd", a valid date) with the last days of the month before
// and the first days of the month after, their week row, column, weekday and
// rokuyo.
void Month_Days_Fill(const QString& date);

// A cell of the month before or after the month shown.
bool Day_Cell_Greyed(int cell);
quint32 Day_Cell_Back_Color(int cell);
// The day number without a leading zero.
QString Day_Cell_Number(int cell);
// The cell that shows the date; 0 when none does.
int Day_Cell_Find(const QString& date);

// Stores the text in the cell's first free event entry and returns its
// number; -1 when all are used.
int Day_Event_Add(int cell, const QString& text);
// The tool tip of an event line: "mm/dd(w) " and the text.
QString Day_Event_Tip(int cell, const QString& text);
