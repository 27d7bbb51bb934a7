#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the quick reservation dialog decides about its date, apart from its
// window. The date is kept in three boxes: the year as a plain number, the
// month and the day with two digits.

// The captions of the interval buttons, from "１週間後で予約" to "１年後で予約".
extern const QStringList kQuickIntervalCaptions;

// The date plus the interval of button (0 to 7): 7, 14 or 21 days; 1, 2, 3 or
// 6 months or a year, keeping the day of the month or giving the month's last
// day when the month is shorter.
QDate Quick_Interval_Add(const QDate& date, int button);

// The date the boxes show; invalid when they form no calendar date (such as
// day 31 of April, or a year past 9999).
QDate Quick_Box_Date(const QString& year, const QString& month, const QString& day);

// The weekday box: "日曜日" to "土曜日", "----" when the boxes form no date.
QString Quick_Weekday_Text(const QDate& date);

// The base date a last done day hands over ("yyyy.mm.dd"); invalid for
// "----.--.--" or any other text that is no date.
QDate Quick_Base_Date(const QString& work_date);

// One step of a spinner, up or down, as the box then shows it. The year goes
// by one and never below 1970; the month wraps from 12 to 01 and back, the
// day from 31 to 01 and back, whatever the month, neither changing the year
// or the month.
QString Quick_Year_Step(const QString& year, bool up);
QString Quick_Month_Step(const QString& month, bool up);
QString Quick_Day_Step(const QString& day, bool up);
