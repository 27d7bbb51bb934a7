/*
 * Checks the reservation calendar from its year selector down to the single day cell. The year
 * list and the insertion of an unlisted year are compared with fixed results, and the days a month
 * lacks are collected by walking the whole month and day grid. Cell texts come from a table of
 * cases. The last test writes rows to a temporary clinic database and reads them back through
 * BookDays, one category and year at a time.
 */
#include "reservations/book_calendar.h"
#include "tests/reservations/book_rows.h"

#include <gtest/gtest.h>

namespace {

// The missing days of a year as "m/d".
QStringList Missing_Days(int year)
{
    // Walks months first and days second, so the result is in calendar order and can be compared
    // with a fixed list.
    QStringList days;
    for (int month = 1; month <= kBookMonths; ++month) {
        for (int day = 1; day <= kBookDays; ++day) {
            if (Book_Day_Missing(year, month, day))
                days.append(QStringLiteral("%1/%2").arg(month).arg(day));
        }
    }
    return days;
}

}  // namespace

TEST(BookCalendar, TheSelectorRunsFromNextYearToTenYearsAgo)
{
    const QStringList years = Book_Year_List(2025);
    // Stops the test here if the size is wrong, before the list is indexed. 2026 down to 2015
    // makes 12 years.
    ASSERT_EQ(years.size(), 12);
    EXPECT_EQ(years.first(), QStringLiteral("2026"));
    EXPECT_EQ(years[1], QStringLiteral("2025"));
    EXPECT_EQ(years.last(), QStringLiteral("2015"));
}

TEST(BookCalendar, AYearTheSelectorLacksIsPutInAtItsPlace)
{
    const struct {
        const char* year;
        int index;
        int size;
    } cases[] = {
        {"2025", 1, 12},   // there already
        {"2012", 12, 13},  // after 2015
        {"2030", 0, 13},
    };
    // The list is built anew for each case, since the call inserts into it. 2012 is older than
    // 2015 and lands at index 12, the end.
    for (const auto& c : cases) {
        QStringList years = Book_Year_List(2025);
        EXPECT_EQ(Book_Year_Add(years, QString::fromUtf8(c.year)), c.index) << c.year;
        EXPECT_EQ(years.size(), c.size) << c.year;
        EXPECT_EQ(years[c.index], QString::fromUtf8(c.year));
    }
}

TEST(BookCalendar, DaysAMonthDoesNotHave)
{
    const QStringList common = {"2/29", "2/30", "2/31", "4/31", "6/31", "9/31", "11/31"};
    const QStringList leap = {"2/30", "2/31", "4/31", "6/31", "9/31", "11/31"};
    // 2000 is a leap year because 400 divides it; 1900 is not, though 4 divides it.
    EXPECT_EQ(Missing_Days(2025), common);
    EXPECT_EQ(Missing_Days(2024), leap);
    EXPECT_EQ(Missing_Days(2000), leap);
    EXPECT_EQ(Missing_Days(1900), common);
}

TEST(BookCalendar, CellTexts)
{
    // A known status wins over the dash of a missing day: 2/30 with 予約 shows 予, while an unknown
    // status leaves the dash.
    const struct {
        int month;
        int day;
        const char* status;
        const char* text;
    } cases[] = {
        {3, 5, "予約", "予"}, {3, 5, "来院済", "済"}, {3, 5, "", ""},        {3, 5, "保留", ""},
        {2, 30, "", "－"},    {2, 30, "保留", "－"},  {2, 30, "予約", "予"}, {12, 31, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Book_Cell_Text(2025, c.month, c.day, QString::fromUtf8(c.status)),
                  QString::fromUtf8(c.text))
            << c.month << "/" << c.day << " " << c.status;
    }
}

TEST(BookCalendar, DayStatusesOfOneCategoryAndYear)
{
    TempHome home;
    Open_Current_Db(home);
    Add_Book_Row("0", "20250305", kStatusReserved);
    Add_Book_Row("0", "20250310", kStatusVisited);  // written first: it decides, as the commands change it
    Add_Book_Row("0", "20250310", kStatusReserved);
    Add_Book_Row("1", "20250311", kStatusVisited);   // another category
    Add_Book_Row("0", "20240312", kStatusVisited);   // another year
    Add_Book_Row("0", "20250313", kStatusVisited, {}, {}, {}, QStringLiteral("タマ"));
    Add_Book_Row("0", "20251301", kStatusVisited);  // names no cell
    Add_Book_Row("0", "20250000", kStatusVisited);
    // Has no month and day part at all: mid(4) of the date is empty.
    Add_Book_Row("0", "2025", kStatusVisited);

    BookDays days;
    days.read(kTel, kPet, 0, QStringLiteral("2025"));
    QStringList marked;
    for (int month = 1; month <= kBookMonths; ++month) {
        for (int day = 1; day <= kBookDays; ++day) {
            if (!days.status(month, day).isEmpty())
                marked.append(QStringLiteral("%1/%2 %3").arg(month).arg(day).arg(days.status(month, day)));
        }
    }
    EXPECT_EQ(marked, QStringList({"3/5 予約", "3/10 来院済"}));

    // Reading again replaces the earlier result, so 3/5 of category 0 is gone.
    days.read(kTel, kPet, 1, QStringLiteral("2025"));
    EXPECT_EQ(days.status(3, 11), kStatusVisited);
    EXPECT_EQ(days.status(3, 5), QString());
}
