/*
 * Pins down the date and time helpers with tables of inputs and expected results, many of them
 * malformed. Date_Format and Time_Format go by length and position and never ask whether the text
 * is a real date or time, whereas Weekday_Mark_Get checks against the calendar. Today_Get depends
 * on the program's clock, which its test sets and then resets.
 */
#include "core/date_helpers.h"
#include "platform/clock.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* input;
    const char* format;
    const char* expected;
};

}  // namespace

TEST(DateFormat, ConvertsBetweenTheWrittenForms)
{
    // The template only picks the separator. Eight characters are cut after the fourth and sixth,
    // so "20240115" becomes 2024, 01 and 15; ten characters lose the fifth and eighth first. In
    // texts of other lengths the separator replaces each blank, or the blanks vanish if there is
    // none.
    const Case cases[] = {
        {"20240115", "yyyy/mm/dd", "2024/01/15"},
        {"2024/01/15", "yyyymmdd", "20240115"},
        {"2024-01-15", "YYYY.MM.DD", "2024.01.15"},
        {"2024.01.15", "yyyy-mm-dd", "2024-01-15"},
        {"20240115", "----.--.--", "2024.01.15"},
        {"2024/01/15", "", "20240115"},
        {"2024/01/15", "yyyy.MM.dd", "20240115"},    // an unknown template has no separator
        {"2024x01y15", "YYYY/MM/DD", "2024/01/15"},  // positions 5 and 8 are not looked at
        {"----.--.--", "yyyymmdd", "--------"},
        {"--------", "yyyy.mm.dd", "----.--.--"},
        {"2024115", "yyyy/mm/dd", "2024115"},  // other lengths stay
        {"a b c", "yyyy.mm.dd", "a.b.c"},      // apart from their blanks
        {"a b c", "yyyymmdd", "abc"},
        {"", "yyyy.mm.dd", ""},
        {"", "----/--/--", "----/--/--"},
        {"", "----.--.--", "----.--.--"},
        {"", "--------", "--------"},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        EXPECT_EQ(Date_Format(input, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.input << " " << c.format;
    }
}

TEST(DateFormat, AnEmptyDateWithADashTemplateIsFilledInTheCallersVariable)
{
    QString date;
    // The two results differ: the return value has the template's separators, while the variable
    // gets eight plain dashes. A template in letters leaves an empty date empty, and a date
    // already given is not changed.
    EXPECT_EQ(Date_Format(date, QStringLiteral("----.--.--")), QStringLiteral("----.--.--"));
    EXPECT_EQ(date, QStringLiteral("--------"));

    QString other;
    EXPECT_EQ(Date_Format(other, QStringLiteral("yyyy.mm.dd")), QString());
    EXPECT_EQ(other, QString());

    QString given = QStringLiteral("20240115");
    EXPECT_EQ(Date_Format(given, QStringLiteral("----/--/--")), QStringLiteral("2024/01/15"));
    EXPECT_EQ(given, QStringLiteral("20240115"));
}

TEST(TimeFormat, ConvertsBetweenTheWrittenForms)
{
    // Six and eight characters are converted; "0930" has four and stays, and in "9 30" the blank
    // turns into the separator.
    const Case cases[] = {
        {"093005", "hh:mm:ss", "09:30:05"},
        {"09:30:05", "hhmmss", "093005"},
        {"09:30:05", "HH-MM-SS", "09-30-05"},
        {"09.30.05", "HH:MM:SS", "09:30:05"},
        {"0930", "hh:mm:ss", "0930"},
        {"9 30", "hh:mm:ss", "9:30"},
        {"", "hh:mm:ss", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Time_Format(QString::fromUtf8(c.input), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.expected))
            << c.input << " " << c.format;
    }
}

TEST(TodayGet, GivesTodayInTheNamedForm)
{
    Clock_Set(QDateTime(QDate(2024, 3, 9), QTime(23, 59)));
    // Templates must match in full, so mixed case gives nothing. The plain eight digits come from
    // the empty template, not from "yyyymmdd".
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"yyyy/mm/dd", "2024/03/09"},
        {"YYYY/MM/DD", "2024/03/09"},
        {"yyyy.mm.dd", "2024.03.09"},
        {"YYYY.MM.DD", "2024.03.09"},
        {"", "20240309"},
        {"yyyy.MM.dd", ""},
        {"yyyymmdd", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Today_Get(QString::fromUtf8(c.format)), QString::fromUtf8(c.expected)) << c.format;
    // The clock is shared by the whole program, so later tests would otherwise still run on
    // 2024/03/09. The loop uses EXPECT so that a mismatch does not skip this.
    Clock_Reset();
}

TEST(WeekdayMarkGet, MarksTheWeekdayOrADayTheMonthLacks)
{
    // 2000 is divisible by 400 and has a 29 February, 1900 is not and has none. "2024/1/15" has
    // nine characters and gets the mark for no date.
    const struct {
        const char* date;
        const char* mark;
    } cases[] = {
        {"2024/01/15", "(月)"}, {"20240115", "(月)"},   {"2024.01.15", "(月)"}, {"2024/01/14", "(日)"},
        {"2024/01/20", "(土)"}, {"2024/02/29", "(木)"}, {"2023/02/29", "(－)"}, {"2000/02/29", "(火)"},
        {"1900/02/29", "(－)"}, {"2024/04/31", "(－)"}, {"2024/13/01", "(－)"}, {"2024/01/00", "(－)"},
        {"2024/1/15", "(－)"},  {"", "(－)"},           {"----/--/--", "(－)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Weekday_Mark_Get(QString::fromUtf8(c.date)), QString::fromUtf8(c.mark)) << c.date;
}

TEST(WeekdayNameGet, NamesSundayToSaturday)
{
    EXPECT_EQ(Weekday_Name_Get(QDate(2016, 2, 28)), QStringLiteral("日曜日"));
    EXPECT_EQ(Weekday_Name_Get(QDate(2016, 2, 29)), QStringLiteral("月曜日"));
    EXPECT_EQ(Weekday_Name_Get(QDate(2016, 3, 5)), QStringLiteral("土曜日"));
    EXPECT_EQ(Weekday_Name_Get(QDate()), QString());
}

TEST(CalendarMonths, CountsMonthsNotDays)
{
    // Only year and month count: 2012/03 to 2016/03 is 4 times 12, or 48, though the last month is
    // not complete. One day across a month's end is 1, and backwards it is -1.
    EXPECT_EQ(Calendar_Months(QDate(2016, 1, 31), QDate(2016, 2, 1)), 1);
    EXPECT_EQ(Calendar_Months(QDate(2012, 3, 15), QDate(2016, 3, 1)), 48);
    EXPECT_EQ(Calendar_Months(QDate(2016, 4, 1), QDate(2016, 3, 31)), -1);
}
