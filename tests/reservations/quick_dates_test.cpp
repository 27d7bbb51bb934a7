/*
 * Checks the date helpers behind the quick booking buttons, the year, month and day boxes and
 * their spinners. Each test runs a table of inputs through one helper or a pair of them;
 * impossible input shows up as an invalid QDate or as "----".
 */
#include "reservations/quick_dates.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

TEST(QuickDates, IntervalsKeepTheDayOrGiveTheMonthsLast)
{
    // Buttons 0 to 2 add 7, 14 and 21 days; buttons 3 to 7 add 1, 2, 3, 6 and 12 months. A month
    // step keeps the day or falls back to the month's last: 31 August 2015 plus six months is 29
    // February 2016.
    const struct {
        QDate base;
        int button;
        QDate booked;
    } cases[] = {
        {QDate(2016, 1, 31), 0, QDate(2016, 2, 7)},   {QDate(2016, 12, 20), 1, QDate(2017, 1, 3)},
        {QDate(2016, 1, 31), 2, QDate(2016, 2, 21)},  {QDate(2016, 1, 31), 3, QDate(2016, 2, 29)},
        {QDate(2015, 1, 31), 3, QDate(2015, 2, 28)},  {QDate(2016, 12, 31), 4, QDate(2017, 2, 28)},
        {QDate(2016, 11, 30), 5, QDate(2017, 2, 28)}, {QDate(2015, 8, 31), 6, QDate(2016, 2, 29)},
        {QDate(2016, 2, 29), 7, QDate(2017, 2, 28)},  {QDate(2016, 3, 15), 7, QDate(2017, 3, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quick_Interval_Add(c.base, c.button), c.booked)
            << c.base.toString().toStdString() << " " << c.button;
    // Stops the test on a wrong size, since first() and last() must not be called on an empty
    // list.
    ASSERT_EQ(kQuickIntervalCaptions.size(), 8);
    EXPECT_EQ(kQuickIntervalCaptions.first(), QStringLiteral("１週間後で予約"));
    EXPECT_EQ(kQuickIntervalCaptions.last(), QStringLiteral("１年後で予約"));
}

TEST(QuickDates, TheBoxesAndTheirWeekday)
{
    // An impossible day is not moved to a neighbouring one; it gives no date. A five-digit year is
    // refused as well, although the calendar has such days.
    const struct {
        const char* year;
        const char* month;
        const char* day;
        const char* weekday;
    } cases[] = {
        {"2016", "02", "29", "月曜日"}, {"2015", "02", "28", "土曜日"}, {"2016", "04", "31", "----"},
        {"2015", "02", "29", "----"},   {"10000", "01", "01", "----"},  {"2016", "13", "01", "----"},
        {"", "01", "01", "----"},
    };
    for (const auto& c : cases) {
        const QDate date =
            Quick_Box_Date(QString::fromUtf8(c.year), QString::fromUtf8(c.month), QString::fromUtf8(c.day));
        EXPECT_EQ(Quick_Weekday_Text(date), QString::fromUtf8(c.weekday)) << c.year << c.month << c.day;
    }
}

TEST(QuickDates, TheLastDoneDayOrNone)
{
    EXPECT_EQ(Quick_Base_Date(QStringLiteral("2016.01.31")), QDate(2016, 1, 31));
    EXPECT_FALSE(Quick_Base_Date(QStringLiteral("----.--.--")).isValid());
    EXPECT_FALSE(Quick_Base_Date(QString()).isValid());
}

TEST(QuickDates, SpinnerSteps)
{
    // The year stops at 1970, while month and day wrap round. The day wraps at 31 whatever the
    // month, so the boxes can show 31 April, which Quick_Box_Date answers with an invalid date.
    const struct {
        QString (*step)(const QString&, bool);
        const char* shown;
        bool up;
        const char* after;
    } cases[] = {
        {Quick_Year_Step, "2016", true, "2017"},  {Quick_Year_Step, "2016", false, "2015"},
        {Quick_Year_Step, "1970", false, "1970"}, {Quick_Year_Step, "1970", true, "1971"},
        {Quick_Month_Step, "12", true, "01"},     {Quick_Month_Step, "01", false, "12"},
        {Quick_Month_Step, "09", true, "10"},     {Quick_Month_Step, "10", false, "09"},
        {Quick_Day_Step, "31", true, "01"},       {Quick_Day_Step, "01", false, "31"},
        {Quick_Day_Step, "30", true, "31"},       {Quick_Day_Step, "05", false, "04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.step(QString::fromUtf8(c.shown), c.up), QString::fromUtf8(c.after)) << c.shown << c.up;
}
