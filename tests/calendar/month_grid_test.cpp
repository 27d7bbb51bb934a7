/*
 * Checks the month grid held in the global days table: 42 cells in six rows of seven, numbered
 * from 1 with Sunday in the first column. Month_Days_Fill lays out the month of the given date and
 * the edges of its neighbours, and the other functions then read or extend those cells by number.
 * Every test that looks at cells therefore fills the grid first, and a cell number means a date
 * only until the next fill.
 */
#include "calendar/month_grid.h"
#include "calendar/kyureki.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The day numbers as the cells show them, to be compared with the plain counts that Range builds.
QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int cell = from; cell <= to; ++cell)
        numbers << Day_Cell_Number(cell);
    return numbers;
}

QStringList Range(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers << QString::number(n);
    return numbers;
}

}  // namespace

TEST(MonthGrid, CellsOfTheMonthAndItsNeighbours)
{
    // Day 1 falls in the cell of its weekday, and the last day follows from the month's length: 1
    // October 2011 is a Saturday, so cell 7, and the 31st is cell 7 + 31 - 1 = 37.
    const struct {
        const char* date;
        int first_cell;     // the cell of day 1
        int last_cell;      // the cell of the month's last day
        const char* cell1;  // date of cell 1
        const char* cell42;
    } cases[] = {
        {"2011/10/15", 7, 37, "2011/09/25", "2011/11/05"},  // starts on a Saturday, 31 days: six rows
        {"2011/05/01", 1, 31, "2011/05/01", "2011/06/11"},  // starts on a Sunday
        {"2015/02/28", 1, 28, "2015/02/01", "2015/03/14"},  // fills rows 1 to 4 exactly
        {"2012/02/10", 4, 32, "2012/01/29", "2012/03/10"},  // leap year
        {"2013/01/31", 3, 33, "2012/12/30", "2013/02/09"},  // December of the year before
        {"2013/12/01", 1, 31, "2013/12/01", "2014/01/11"},  // January of the next year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        Month_Days_Fill(QString::fromUtf8(c.date));
        EXPECT_EQ(days[c.first_cell].cell_date.mid(8), QStringLiteral("01"));
        EXPECT_EQ(Day_Cell_Number(c.first_cell), QStringLiteral("1"));
        EXPECT_EQ(days[1].cell_date, QString::fromUtf8(c.cell1));
        EXPECT_EQ(days[42].cell_date, QString::fromUtf8(c.cell42));
        for (int cell = 1; cell <= kDayCellCount; ++cell) {
            const bool in_month = cell >= c.first_cell && cell <= c.last_cell;
            EXPECT_EQ(Day_Cell_Greyed(cell), !in_month) << cell;
        }
        // Day 1 is in cell 7 at the latest, so cell 8 belongs to the shown month in any layout.
        EXPECT_FALSE(Day_Cell_Greyed(8));
        // The entries just before and after the 42 cells exist but stay empty.
        EXPECT_TRUE(days[0].cell_date.isEmpty());
        EXPECT_TRUE(days[43].cell_date.isEmpty());
    }
}

TEST(MonthGrid, DayNumbersOfOctober2011AndFebruary2015)
{
    Month_Days_Fill(QStringLiteral("2011/10/01"));
    EXPECT_EQ(Numbers(1, 7), (QStringList{"25", "26", "27", "28", "29", "30", "1"}));
    EXPECT_EQ(Day_Cell_Number(37), QStringLiteral("31"));
    // After the 31st in cell 37 the numbers start again at 1, with the next month's dates behind
    // them.
    EXPECT_EQ(Numbers(38, 42), Range(1, 5));
    EXPECT_EQ(days[38].cell_date, QStringLiteral("2011/11/01"));

    Month_Days_Fill(QStringLiteral("2015/02/01"));
    EXPECT_EQ(Numbers(1, 28), Range(1, 28));
    EXPECT_EQ(Numbers(29, 42), Range(1, 14));
}

TEST(MonthGrid, RowsColumnsWeekdaysAndRokuyoOfEveryCell)
{
    Month_Days_Fill(QStringLiteral("2024/01/01"));
    // One character per column from Sunday on, so column 1 is at index 0.
    const QString weekdays = QStringLiteral("日月火水木金土");
    for (int cell = 1; cell <= kDayCellCount; ++cell) {
        const DayCellRec& d = days[cell];
        EXPECT_EQ(d.week_row, (cell - 1) / 7 + 1) << cell;
        EXPECT_EQ(d.column, (cell - 1) % 7 + 1) << cell;
        EXPECT_EQ(d.weekday, weekdays.mid(d.column - 1, 1)) << cell;
        // The date text is yyyy/mm/dd, which puts the month at offset 5 and the day at offset 8.
        // The fill must give greyed cells their own rokuyo too.
        const QString expected = Kyureki_Calc(d.cell_date.left(4).toInt(), d.cell_date.mid(5, 2).toInt(),
                                              d.cell_date.mid(8, 2).toInt())
                                     .rokuyo;
        EXPECT_EQ(d.rokuyo, expected) << cell;
        EXPECT_FALSE(d.rokuyo.isEmpty()) << cell;
    }
    EXPECT_EQ(days[2].cell_date, QStringLiteral("2024/01/01"));
    EXPECT_EQ(days[2].rokuyo, QStringLiteral("赤口"));
    EXPECT_EQ(Day_Cell_Find(QStringLiteral("2024/02/10")), 42);
    EXPECT_EQ(days[42].rokuyo, QStringLiteral("先勝"));
    // A date outside the grid gives 0, which cannot be mistaken for a cell because cells start at
    // 1.
    EXPECT_EQ(Day_Cell_Find(QStringLiteral("2024/02/11")), 0);
}

TEST(MonthGrid, ColoursByColumnAndMonth)
{
    Month_Days_Fill(QStringLiteral("2011/10/01"));
    // Being outside the month outranks the column: cells 1 and 42 would otherwise have the Sunday
    // and Saturday colours.
    EXPECT_EQ(Day_Cell_Back_Color(1), kOtherMonthCellColor);  // a Sunday of September
    EXPECT_EQ(Day_Cell_Back_Color(7), kSaturdayColor);
    EXPECT_EQ(Day_Cell_Back_Color(8), kSundayColor);
    EXPECT_EQ(Day_Cell_Back_Color(10), kWeekdayCellColor);
    EXPECT_EQ(Day_Cell_Back_Color(42), kOtherMonthCellColor);
    EXPECT_EQ(Week_Heading(1), QStringLiteral("SUN"));
    EXPECT_EQ(Week_Heading(7), QStringLiteral("SAT"));
    EXPECT_EQ(Week_Heading_Color(1), kSundayColor);
    EXPECT_EQ(Week_Heading_Color(4), kWeekdayHeadingColor);
    EXPECT_EQ(Week_Heading_Color(7), kSaturdayColor);
    EXPECT_EQ(Month_Name(1), QStringLiteral("JANUARY"));
    EXPECT_EQ(Month_Name(12), QStringLiteral("DECEMBER"));
}

TEST(MonthGrid, EventsFillFromTheFirstFreeEntryAndTheTipNamesTheCellsDate)
{
    Month_Days_Fill(QStringLiteral("2012/01/09"));
    const int cell = Day_Cell_Find(QStringLiteral("2012/01/09"));
    // The result is the index of the entry that was filled, so a first event gives 0, which is not
    // a failure.
    EXPECT_EQ(Day_Event_Add(cell, QStringLiteral("成人の日")), 0);
    EXPECT_EQ(Day_Event_Add(cell, QStringLiteral("休診日")), 1);
    EXPECT_EQ(Day_Event_Add(cell, QStringLiteral("三")), 2);
    EXPECT_EQ(Day_Event_Add(cell, QStringLiteral("四")), 3);
    EXPECT_EQ(days[cell].events[3], QStringLiteral("四"));
    EXPECT_EQ(Day_Event_Tip(cell, QStringLiteral("成人の日")), QStringLiteral("01/09(月) 成人の日"));
    for (int e = 4; e < kDayEventCount; ++e)
        Day_Event_Add(cell, QStringLiteral("x"));
    // With every entry taken, nothing is added and the result is -1.
    EXPECT_EQ(Day_Event_Add(cell, QStringLiteral("満杯")), -1);

    // A greyed cell's tip carries its own date; a new month empties every entry.
    Month_Days_Fill(QStringLiteral("2011/09/01"));
    const int greyed = Day_Cell_Find(QStringLiteral("2011/10/01"));
    ASSERT_TRUE(Day_Cell_Greyed(greyed));
    EXPECT_EQ(Day_Event_Tip(greyed, QStringLiteral("記念日")), QStringLiteral("10/01(土) 記念日"));
    // cell is still the number found for 9 January, but it now addresses the September grid; its
    // old event is gone.
    EXPECT_TRUE(days[cell].events[0].isEmpty());
}
