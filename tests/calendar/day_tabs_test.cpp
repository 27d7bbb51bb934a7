/*
 * Checks the captions of the day tabs and the month's schedule list, which is built from the
 * global schedules table. The list test clears that table before and after itself, since other
 * tests share it.
 */
#include "calendar/day_tabs.h"
#include "tests/calendar/calendar_rows.h"

#include <gtest/gtest.h>

namespace {

QStringList Listed(const QString& date)
{
    QStringList rows;
    for (const ScheduleListRow& row : Month_Schedule_List(date))
        rows << QString::number(row.schedule) + QLatin1Char(':') + row.summary;
    return rows;
}

}  // namespace

TEST(DayTabs, CaptionsOfTheSelectedDay)
{
    EXPECT_EQ(Day_Tab_Captions(QStringLiteral("2008/12/05")),
              (std::array<QString, 3>{"12月5日の予約", "12月5日のﾒﾓ", "12月のｽｹｼﾞｭｰﾙ"}));
    // Month and day lose their leading zero: "01" reads 1月.
    EXPECT_EQ(Day_Tab_Captions(QStringLiteral("2009/01/20"))[2], QStringLiteral("1月のｽｹｼﾞｭｰﾙ"));
}

TEST(DayTabs, TheMonthListHoldsTheSchedulesStartingInTheMonth)
{
    schedules.fill(ScheduleRec{});
    Add_Schedule(0, QStringLiteral("年末年始休診"), QStringLiteral("2008/12/30"),
                 QStringLiteral("2009/01/02"));
    Add_Schedule(3, QStringLiteral("学会"), QStringLiteral("2008/12/05"), QStringLiteral("2008/12/05"));
    // Runs into December but starts in November, so December does not list it.
    Add_Schedule(4, QStringLiteral("前月"), QStringLiteral("2008/11/28"), QStringLiteral("2008/12/02"));
    Add_Schedule(6, QStringLiteral("翌年"), QStringLiteral("2009/12/10"), QStringLiteral("2009/12/10"));

    EXPECT_EQ(Listed(QStringLiteral("2008/12/05")),
              (QStringList{"0:12月30日～1月2日 年末年始休診", "3:12月5日～12月5日 学会"}));
    // Entry 0 lasts until 2 January, yet the start date decides, so January is empty.
    EXPECT_EQ(Listed(QStringLiteral("2009/01/01")), QStringList{});
    EXPECT_EQ(Listed(QStringLiteral("2009/12/31")), QStringList{"6:12月10日～12月10日 翌年"});
    schedules.fill(ScheduleRec{});
}
