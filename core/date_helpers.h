#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Dates and times are text: "yyyymmdd" in the database, "yyyy/mm/dd" in memory
// and in the data files, "yyyy.mm.dd" on screen, "----.--.--" for no date;
// times "hhmmss" or "hh:mm:ss".

// A date in one of the written forms turned into the form the template names:
// 8 characters are read as yyyymmdd, 10 as yyyy?mm?dd (the separators are not
// looked at); any other text comes back with its blanks replaced by the
// template's separator. An empty date with a dash template ("----/--/--",
// "----.--.--", "--------") gives that template.
QString Date_Format(const QString& date, const QString& format);
// The same; an empty date with a dash template also leaves "--------" in the
// caller's variable.
QString Date_Format(QString& date, const QString& format);

// "hhmmss" or hh?mm?ss turned into the form the template names.
QString Time_Format(const QString& time, const QString& format);

// Today as "yyyy/mm/dd" ("yyyy/mm/dd", "YYYY/MM/DD"), "yyyy.mm.dd"
// ("yyyy.mm.dd", "YYYY.MM.DD") or "yyyymmdd" (""); "" for any other template.
// Callers that need a date value use Clock_Today().
QString Today_Get(const QString& format);

// "日曜日" to "土曜日", Sunday first.
const QStringList& Weekday_Names();

// "(日)" to "(土)" for a date as yyyymmdd, yyyy/mm/dd or yyyy?mm?dd; "(－)" for a
// day the month does not have or a text that is no such date.
QString Weekday_Mark_Get(const QString& date);
// "日曜日" to "土曜日" for a valid date; "" for an invalid one.
QString Weekday_Name_Get(const QDate& date);

// The calendar months from the month of one date to the month of another, the
// days not counted (31 January to 1 February is 1); negative when to is the
// earlier month.
int Calendar_Months(const QDate& from, const QDate& to);

// The date of yyyymmdd or yyyy?mm?dd (years 100 to 9999); an invalid date for
// any other text.
QDate Date_From_Text(const QString& text);

// "m月d日" (month and day without leading zeros); a text that is no date is
// given back as it stands.
QString Month_Day_Text(const QString& date);
