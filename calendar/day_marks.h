#pragma once

#include "calendar/month_grid.h"

#include <QString>
#include <array>

// The small marks of the day cells, read from the clinic database for the
// month in days: the end days of active cage uses of the month shown, and
// the day memos and reservations of the year shown, read for the shown days only.
struct DayMarks {
    std::array<bool, kDayCellCount + 1> cage{};
    std::array<QString, kDayCellCount + 1> cage_no;  // gage_no of the last use read for the cell
    std::array<bool, kDayCellCount + 1> memo{};
    std::array<bool, kDayCellCount + 1> reservation{};
};

// Reads the marks of the month of strDate ("yyyy/mm/dd"), already filled in
// by Month_Days_Fill, and sets has_memo and memo of the cells with a memo.
// With no clinic database open there are no marks.
DayMarks Month_Marks_Read(const QString& strDate);

// The tip of a cage end-day mark: "No3ｹﾞｰｼﾞの利用終了日です。".
QString Cage_Mark_Tip(const QString& gage_no);
