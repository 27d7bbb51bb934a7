#pragma once

#include <QList>
#include <QString>
#include <array>

// The captions of the three tabs of the selected day ("yyyy/mm/dd"):
// "m月d日の予約", "m月d日のﾒﾓ" and "m月のｽｹｼﾞｭｰﾙ".
std::array<QString, 3> Day_Tab_Captions(const QString& date);

// A row of the month's schedule list.
struct ScheduleListRow {
    QString summary;   // "m月d日～m月d日 " and the subject
    int schedule = 0;  // its entry in schedules
};

// The schedules that start in the month of date, in table order.
QList<ScheduleListRow> Month_Schedule_List(const QString& date);
