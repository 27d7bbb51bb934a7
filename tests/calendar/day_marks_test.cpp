/*
 * Checks which days of the shown month get a reservation, memo or cage mark. Rows are written
 * straight into a temporary database, then Read fills the shared days array for a month and reads
 * the marks for it. The marks are arrays indexed by cell, while the memo texts go into days
 * itself, so both have to belong to the same month. Marked turns a mark array back into dates,
 * which keeps the expectations free of cell numbers.
 */
#include "calendar/day_marks.h"
#include "calendar/day_memo.h"
#include "tests/calendar/calendar_rows.h"

#include <gtest/gtest.h>

namespace {

// The dates of the cells a mark array marks.
template <class Marks>
QStringList Marked(const Marks& marks)
{
    QStringList dates;
    // Cells count from 1; Day_Cell_Find keeps 0 for a date that is not shown. The dates come from
    // the global days, so marks can only be translated while their month is still the one filled
    // in.
    for (int cell = 1; cell <= kDayCellCount; ++cell) {
        if (marks[cell])
            dates << days[cell].cell_date;
    }
    return dates;
}

// Gives each test a fresh home folder with an open database.
class DayMarksTest : public ::testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home); }

    DayMarks Read(const QString& date)
    {
        // The month must be filled first, because the marks are placed on the cells that hold its
        // dates.
        Month_Days_Fill(date);
        return Month_Marks_Read(date);
    }

    TempHome home;
};

}  // namespace

TEST_F(DayMarksTest, EachMarkLandsOnItsDayAndOnNoOther)
{
    Add_Owner(QStringLiteral("03-1"));
    Add_Pet(QStringLiteral("03-1"), QStringLiteral("ポチ"));
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("1"),
                    QStringLiteral("20240312"), QStringLiteral("予約"));
    // A visit that has already taken place is marked like one still booked.
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("2"),
                    QStringLiteral("20240314"), QStringLiteral("来院済"));
    Add_Memo(QStringLiteral("20240305"), QStringLiteral("午後休診\r\n院長不在"));
    Add_Cage_Use(QStringLiteral("3"), QStringLiteral("20240320"), QStringLiteral("0"));

    const DayMarks marks = Read(QStringLiteral("2024/03/10"));
    EXPECT_EQ(Marked(marks.reservation), (QStringList{"2024/03/12", "2024/03/14"}));
    EXPECT_EQ(Marked(marks.memo), QStringList{"2024/03/05"});
    EXPECT_EQ(Marked(marks.cage), QStringList{"2024/03/20"});

    const int cage_cell = Day_Cell_Find(QStringLiteral("2024/03/20"));
    EXPECT_EQ(marks.cage_no[cage_cell], QStringLiteral("3"));
    EXPECT_EQ(Cage_Mark_Tip(marks.cage_no[cage_cell]), QStringLiteral("No3ｹﾞｰｼﾞの利用終了日です。"));

    // Reading the marks also sets has_memo and the memo text in days, and the other cells must
    // stay without either.
    for (int cell = 1; cell <= kDayCellCount; ++cell) {
        const bool memo_day = days[cell].cell_date == QLatin1String("2024/03/05");
        EXPECT_EQ(days[cell].has_memo, memo_day) << cell;
        EXPECT_EQ(days[cell].memo, memo_day ? QStringLiteral("午後休診\r\n院長不在") : QString()) << cell;
    }
}

TEST_F(DayMarksTest, OfSeveralMemosOfADayTheCalendarShowsTheOneTheEditorEdits)
{
    const QString day = QStringLiteral("2024/03/05");
    // Storing a text replaces the first memo and leaves the second alone. Storing an empty text
    // deletes the first, so the second moves up and is shown.
    const struct {
        const char* edit;  // what the editor stores, nullptr for nothing
        const char* shown;
    } cases[] = {
        {nullptr, "一つ目"}, {"新", "新"}, {"", "二つ目"},  // the first goes, the second is the memo now
    };
    for (const auto& c : cases) {
        // Each case starts again from the same two memos, whatever the one before stored.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM reservation_table"));
        Add_Memo(QStringLiteral("20240305"), QStringLiteral("一つ目"));
        Add_Memo(QStringLiteral("20240305"), QStringLiteral("二つ目"));
        if (c.edit)
            Day_Memo_Store(day, QString::fromUtf8(c.edit));
        Read(QStringLiteral("2024/03/10"));
        const int cell = Day_Cell_Find(day);
        // The calendar and the editor read the memo by different calls, and both must pick the
        // same row when a day has several.
        EXPECT_EQ(days[cell].memo, QString::fromUtf8(c.shown)) << c.shown;
        EXPECT_EQ(Day_Memo_Read(day), QString::fromUtf8(c.shown)) << c.shown;
    }
}

TEST_F(DayMarksTest, CageMarksOnlyForActiveUsesEndingInTheShownMonth)
{
    Add_Cage_Use(QStringLiteral("1"), QStringLiteral("20240320"), QStringLiteral("1"));  // ended
    Add_Cage_Use(QStringLiteral("2"), QStringLiteral("20240402"), QStringLiteral("0"));  // greyed in March
    Add_Cage_Use(QStringLiteral("7"), QStringLiteral("20240325"), QStringLiteral("0"));
    Add_Cage_Use(QStringLiteral("12"), QStringLiteral("20240325"), QStringLiteral("0"));  // read later
    Add_Cage_Use(QStringLiteral("4"), QStringLiteral("2024031"), QStringLiteral("0"));    // no date

    DayMarks marks = Read(QStringLiteral("2024/03/01"));
    // Makes sure that 2 April is on March's grid; otherwise its missing mark would prove nothing.
    ASSERT_NE(Day_Cell_Find(QStringLiteral("2024/04/02")), 0);
    EXPECT_EQ(Marked(marks.cage), QStringList{"2024/03/25"});
    // Cages 7 and 12 both end on 25 March. A cell holds one number, and the row read later
    // replaces the earlier.
    EXPECT_EQ(marks.cage_no[Day_Cell_Find(QStringLiteral("2024/03/25"))], QStringLiteral("12"));

    // The cage that gave no mark on the greyed day gets one once its own month is shown.
    marks = Read(QStringLiteral("2024/04/01"));
    EXPECT_EQ(Marked(marks.cage), QStringList{"2024/04/02"});
    EXPECT_EQ(marks.cage_no[Day_Cell_Find(QStringLiteral("2024/04/02"))], QStringLiteral("2"));
}

TEST_F(DayMarksTest, MemoAndReservationMarksStayWithinTheShownYear)
{
    Add_Owner(QStringLiteral("03-1"));
    Add_Pet(QStringLiteral("03-1"), QStringLiteral("ポチ"));
    Add_Memo(QStringLiteral("20231231"), QStringLiteral("大掃除"));
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("0"),
                    QStringLiteral("20240103"), QStringLiteral("予約"));

    // December: the memo and, on a greyed January day, no reservation mark.
    DayMarks marks = Read(QStringLiteral("2023/12/15"));
    // The January day is on December's grid, so its mark is missing because of the year and not
    // because the cell is.
    ASSERT_NE(Day_Cell_Find(QStringLiteral("2024/01/03")), 0);
    EXPECT_EQ(Marked(marks.memo), QStringList{"2023/12/31"});
    EXPECT_TRUE(Marked(marks.reservation).isEmpty());

    // January: the reservation, and no memo mark on the greyed 31 December.
    marks = Read(QStringLiteral("2024/01/15"));
    // The same check the other way round, for the December day on January's grid.
    ASSERT_NE(Day_Cell_Find(QStringLiteral("2023/12/31")), 0);
    EXPECT_TRUE(Marked(marks.memo).isEmpty());
    EXPECT_FALSE(days[Day_Cell_Find(QStringLiteral("2023/12/31"))].has_memo);
    EXPECT_EQ(Marked(marks.reservation), QStringList{"2024/01/03"});
}

TEST_F(DayMarksTest, GreyedDaysOfTheShownYearCarryMarksToTheEdgesOfTheGrid)
{
    Add_Owner(QStringLiteral("03-1"));
    Add_Pet(QStringLiteral("03-1"), QStringLiteral("ポチ"));
    // March 2024 shows 25 February to 6 April.
    for (const char* day : {"20240224", "20240225", "20240406", "20240407"}) {
        // The four days are the first and last cells of the grid and the days just outside them.
        // 25 February plus 41 days is 6 April, which fills all 42 cells.
        Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("1"),
                        QString::fromLatin1(day), QStringLiteral("予約"));
        Add_Memo(QString::fromLatin1(day), QStringLiteral("メモ"));
    }
    const DayMarks marks = Read(QStringLiteral("2024/03/10"));
    EXPECT_EQ(Marked(marks.reservation), (QStringList{"2024/02/25", "2024/04/06"}));
    EXPECT_EQ(Marked(marks.memo), (QStringList{"2024/02/25", "2024/04/06"}));
}

TEST_F(DayMarksTest, ReservationsOfOwnersOrPetsThatAreGoneGiveNoMark)
{
    Add_Owner(QStringLiteral("03-1"));
    Add_Pet(QStringLiteral("03-1"), QStringLiteral("ポチ"));
    // Pets are stored under their owner's phone number, and no owner is added for this one.
    Add_Pet(QStringLiteral("03-2"), QStringLiteral("タマ"));  // its owner is gone
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ミケ"), QStringLiteral("1"),
                    QStringLiteral("20240312"), QStringLiteral("予約"));  // no such pet
    Add_Reservation(QStringLiteral("03-2"), QStringLiteral("タマ"), QStringLiteral("1"),
                    QStringLiteral("20240313"), QStringLiteral("予約"));
    // Owner and pet both exist here, so only the category can keep this row from giving a mark.
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("9"),
                    QStringLiteral("20240314"), QStringLiteral(""));  // a memo's category
    // The three rows lie on three different days, so a failure shows which of them was marked.
    EXPECT_TRUE(Marked(Read(QStringLiteral("2024/03/10")).reservation).isEmpty());
}

// Uses no fixture and so opens no database; reading the marks must then give empty arrays and not
// fail.
TEST(DayMarks, NoDatabaseNoMarks)
{
    Month_Days_Fill(QStringLiteral("2024/03/10"));
    const DayMarks marks = Month_Marks_Read(QStringLiteral("2024/03/10"));
    EXPECT_TRUE(Marked(marks.cage).isEmpty() && Marked(marks.memo).isEmpty() &&
                Marked(marks.reservation).isEmpty());
}
