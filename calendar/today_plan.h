#pragma once

#include <QList>
#include <QString>

// The reservations and visits of the day selected in the calendar.

struct TodayPlanRow {
    QString time;       // reservation_time, "hh:mm"
    QString status;     // "予約" or "来院済"
    QString summary;    // owner, ",", pet, ",", category name
    QString owner_tel;  // reservation_owner_tel1
    QString pet_name;
    QString kind;  // reservation_no, the category code
    QString date;  // reservation_yyyy and reservation_mmdd, "yyyymmdd"
};

// The rows of the day ("yyyy/mm/dd") whose owner and pet still exist, by
// time (a row without a time first; equal times in the order stored). Day
// memos are never listed. A null field reads as "", a category outside 0 to
// 10 gives an empty name. With no clinic database open there are none.
QList<TodayPlanRow> Today_Plan_Rows(const QString& date);
