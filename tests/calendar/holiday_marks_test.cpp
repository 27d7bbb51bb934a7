/*
 * Checks which cells of the month grid a holiday rule marks. Each case fills the global days table
 * for a shown month, asks Holiday_Rule_Cells for the cells and turns them back into dates, so that
 * expectations read as calendar days. The last test goes through the global holidays table
 * instead, and passes the marks on to Month_Holiday_Set to fill the day's own list.
 */
#include "calendar/holiday_marks.h"
#include "calendar/month_grid.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The parameters are ordered for the cases, not as in the record: the week and weekday come before
// the valid years, which default to a range that includes the shown years. Month "00" stands for
// every month, and week "5" for the last one.
HolidayRec Rule(const char* month, const char* day, const char* nth_week, const char* weekday,
                const char* valid_from = "0000", const char* valid_to = "9999", const char* name = "休診日")
{
    return {QString::fromUtf8(month),    QString::fromUtf8(day),      QString::fromUtf8(valid_from),
            QString::fromUtf8(valid_to), QString::fromUtf8(nth_week), QString::fromUtf8(weekday),
            QStringLiteral("休日"),      QString::fromUtf8(name)};
}

QStringList Marked_Dates(const HolidayRec& rule, const QString& shown)
{
    // The grid must be filled for the same month first, because the returned cells are indexes
    // into days.
    Month_Days_Fill(shown);
    QStringList dates;
    for (const int cell : Holiday_Rule_Cells(rule, shown))
        dates << days[cell].cell_date;
    return dates;
}

struct HolidayCase {
    const char* what;
    const char* shown;
    HolidayRec rule;
    QStringList dates;
};

void Check_Cases(std::initializer_list<HolidayCase> cases)
{
    for (const HolidayCase& c : cases) {
        // Adds the case's description to a failure, since every case shares the one EXPECT_EQ
        // below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Marked_Dates(c.rule, QString::fromUtf8(c.shown)), c.dates);
    }
}

}  // namespace

TEST(HolidayMarks, EveryShapeOfRuleMarksItsDays)
{
    // Rules for every month differ on greyed cells. September 2011 shows 28 August to 8 October:
    // the 1st marks 1 September and 1 October, and every Saturday runs on to 8 October, but the
    // first Sunday marks 4 September and not 2 October. The valid years are compared with the
    // shown year, not the cell's: in January 2013, a 31 December rule valid to 2012 marks nothing,
    // while one valid to 2013 marks 2012/12/31.
    Check_Cases({
        {"second Monday of January", "2012/01/20", Rule("01", "00", "2", "1"), {"2012/01/09"}},
        {"in its last year", "2012/01/20", Rule("01", "01", "0", "0", "2010", "2012"), {"2012/01/01"}},
        {"after its last year", "2013/01/20", Rule("01", "01", "0", "0", "2010", "2012"), {}},
        {"before its first year", "2009/01/20", Rule("01", "01", "0", "0", "2010", "2012"), {}},
        {"fourth Monday, not the greyed one below", "2012/02/01", Rule("02", "00", "4", "1"), {"2012/02/27"}},
        {"last Monday of every month", "2012/02/01", Rule("00", "00", "5", "1"), {"2012/02/27"}},
        {"last Sunday with row 6 all March", "2015/02/01", Rule("00", "00", "5", "0"), {"2015/02/22"}},
        {"first Sunday of every month, not greyed", "2011/09/01", Rule("00", "00", "1", "0"), {"2011/09/04"}},
        {"the 1st of every month, greyed too",
         "2011/09/01",
         Rule("00", "01", "0", "0"),
         {"2011/09/01", "2011/10/01"}},
        {"every Saturday",
         "2011/09/01",
         Rule("00", "00", "0", "6"),
         {"2011/09/03", "2011/09/10", "2011/09/17", "2011/09/24", "2011/10/01", "2011/10/08"}},
        {"a fixed date on a greyed day", "2011/09/01", Rule("10", "01", "0", "0"), {"2011/10/01"}},
        {"valid-year test by the shown year", "2013/01/10", Rule("12", "31", "0", "0", "0000", "2012"), {}},
        {"greyed December of the year before",
         "2013/01/10",
         Rule("12", "31", "0", "0", "0000", "2013"),
         {"2012/12/31"}},
        {"an empty name", "2012/01/20", Rule("01", "00", "2", "1", "0000", "9999", ""), {}},
    });
}

// A weekday rule of the month before or after marks that month's real day
// when the grid shows it, and nothing when it does not.
TEST(HolidayMarks, WeekdayRulesOfANeighbouringMonthMarkTheirRealDay)
{
    // February 2012 shows 29 January to 10 March, so January's last Tuesday, the 31st, is marked,
    // but its first Monday, the 2nd, has no cell. January 2012 ends its grid on 11 February, which
    // takes in Thursday the 2nd but not Wednesday the 29th.
    Check_Cases({
        {"last Tuesday of January, greyed in February",
         "2012/02/10",
         Rule("01", "00", "5", "2"),
         {"2012/01/31"}},
        {"first Monday of January is not shown", "2012/02/10", Rule("01", "00", "1", "1"), {}},
        {"last Wednesday of February is not shown", "2012/01/10", Rule("02", "00", "5", "3"), {}},
        {"first Thursday of February, greyed in January",
         "2012/01/10",
         Rule("02", "00", "1", "4"),
         {"2012/02/02"}},
        {"last Monday of December of the year before",
         "2013/01/10",
         Rule("12", "00", "5", "1"),
         {"2012/12/31"}},
    });
}

TEST(HolidayMarks, RulesOfNoShapeOrWithValuesOutOfRangeMarkNothing)
{
    // Covers a named month's weekday with no week, weeks above 5, weekdays outside 0 to 6, text
    // that is empty or no number, and month 13 or day 32. The width counts too: month and day need
    // two digits, week and weekday one.
    const HolidayRec rules[] = {
        Rule("01", "00", "0", "1"),  Rule("01", "00", "6", "1"),  Rule("00", "00", "6", "1"),
        Rule("00", "00", "9", "1"),  Rule("00", "00", "0", "7"),  Rule("00", "00", "1", "-1"),
        Rule("01", "00", "2", "x"),  Rule("00", "00", "", "1"),   Rule("13", "01", "0", "0"),
        Rule("1", "01", "0", "0"),   Rule("01", "32", "0", "0"),  Rule("00", "1", "0", "0"),
        Rule("00", "00", "12", "1"), Rule("00", "00", "1", "10"),
    };
    for (const HolidayRec& rule : rules) {
        SCOPED_TRACE((rule.month + ' ' + rule.day + ' ' + rule.nth_week + ' ' + rule.weekday).toStdString());
        EXPECT_TRUE(Marked_Dates(rule, QStringLiteral("2012/01/20")).isEmpty());
    }
}

TEST(HolidayMarks, RulesMarkInTableOrderAndTheDayKeepsCopiesOfThem)
{
    holidays.fill(HolidayRec{});
    holidays[0] = Rule("01", "09", "0", "0", "0000", "9999", "開院記念日");
    holidays[1] = Rule("01", "00", "2", "1", "0000", "9999", "成人の日");
    holidays[2] = Rule("00", "00", "0", "1", "2013", "9999", "月曜休診");  // not yet in force
    const QString shown = QStringLiteral("2012/01/20");
    Month_Days_Fill(shown);
    const int cell = Day_Cell_Find(QStringLiteral("2012/01/09"));
    const QList<std::pair<int, int>> marks = Month_Holiday_Marks(shown);
    // Each pair is a cell and an index into holidays. 9 January 2012 is both the fixed date of
    // rule 0 and the second Monday of rule 1, so one cell appears twice, in table order.
    EXPECT_EQ(marks, (QList<std::pair<int, int>>{{cell, 0}, {cell, 1}}));

    for (const auto& [c, rule] : marks)
        Month_Holiday_Set(c, rule);
    const auto& kept = days[cell].holidays_of_day;
    EXPECT_EQ(kept[0].name, QStringLiteral("開院記念日"));
    EXPECT_EQ(kept[1].name, QStringLiteral("成人の日"));
    EXPECT_EQ(kept[1].nth_week, QStringLiteral("2"));
    EXPECT_EQ(kept[1].kind, QStringLiteral("休日"));
    // Two rules were set, so the third entry is still empty; the rule not yet in force left no gap
    // or trace.
    EXPECT_TRUE(kept[2].name.isEmpty());
    // The table is global, so it is emptied for the tests that follow.
    holidays.fill(HolidayRec{});
}
