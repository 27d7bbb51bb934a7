/*
 * Checks the day memo functions, which keep a day's memo as a row of reservation_table with code
 * "9" in reservation_no. The caption test is pure text; the others run on a database opened in a
 * temporary home, write through Day_Memo_Store, Day_Memo_Delete or the row helpers, then compare
 * what Day_Memo_Read returns with the raw rows. Reading the table directly shows effects the read
 * cannot, such as a second memo of the same day or rows that must stay untouched.
 */
#include "calendar/day_memo.h"
#include "platform/fatal_error.h"
#include "tests/calendar/calendar_rows.h"

#include <gtest/gtest.h>

namespace {

const QString kDay = QStringLiteral("2008/12/31");

// Every memo row of the clinic as "yyyy mmdd text", in rowid order.
QStringList Memo_Rows()
{
    QStringList rows;
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT reservation_yyyy, reservation_mmdd, reservation_notices FROM reservation_table"
                       " WHERE reservation_no = '9' ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1) + QLatin1Char(' ') + rs.text(2);
    return rows;
}

// gtest builds a new fixture for each test, so rows left by one test do not reach the next. The
// home member is constructed before SetUp runs, so its directory is there when the database is
// opened in it.
class DayMemoTest : public ::testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home); }
    TempHome home;
};

}  // namespace

TEST(DayMemo, CaptionIsTheDateWithItsWeekday)
{
    EXPECT_EQ(Day_Memo_Caption(kDay), QStringLiteral("2008/12/31(水)のメモ"));
    EXPECT_EQ(Day_Memo_Caption(QStringLiteral("2009/01/01")), QStringLiteral("2009/01/01(木)のメモ"));
}

TEST_F(DayMemoTest, StoringWritesTheNineFieldsAndAnEmptyTextDeletes)
{
    EXPECT_EQ(Day_Memo_Read(kDay), QString());
    Day_Memo_Store(kDay, QStringLiteral("休診"));
    {
        Recordset rs(main_db(), QStringLiteral("SELECT * FROM reservation_table"));
        ASSERT_FALSE(rs.eof());
        QStringList fields;
        for (int i = 0; i < 9; ++i) {
            // Checked apart from the text because the fields without content must be empty
            // strings, not NULL.
            EXPECT_FALSE(rs.value(i).isNull()) << i;
            fields << rs.text(i);
        }
        // The date is split over two fields: "2008/12/31" becomes "2008" and "1231".
        EXPECT_EQ(fields, (QStringList{"ALL", "ALL", "9", "2008", "1231", "", "", "休診", ""}));
        rs.move_next();
        EXPECT_TRUE(rs.eof());
    }
    EXPECT_EQ(Day_Memo_Read(kDay), QStringLiteral("休診"));

    // The same text again still leaves one row.
    Day_Memo_Store(kDay, QStringLiteral("休診"));
    EXPECT_EQ(Memo_Rows(), QStringList{"2008 1231 休診"});

    Day_Memo_Store(kDay, QString());
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table")), 0);
    // Nothing to delete and nothing to add.
    Day_Memo_Store(kDay, QString());
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table")), 0);
}

TEST_F(DayMemoTest, LineBreaksAreStoredAsCrLf)
{
    // A lone \n and a lone \r each become \r\n, and reading returns the stored form, not the text
    // as it was passed in.
    Day_Memo_Store(kDay, QStringLiteral("一\n二\r三"));
    EXPECT_EQ(Memo_Rows(), QStringList{"2008 1231 一\r\n二\r\n三"});
    EXPECT_EQ(Day_Memo_Read(kDay), QStringLiteral("一\r\n二\r\n三"));
}

TEST_F(DayMemoTest, OfSeveralMemosOfADayTheLowestRowidIsShownAndReplaced)
{
    Add_Memo(QStringLiteral("20081230"), QStringLiteral("前日"));
    Add_Memo(QStringLiteral("20081231"), QStringLiteral("一つ目"));
    Add_Memo(QStringLiteral("20081231"), QStringLiteral("二つ目"));
    // Another day's memo and reservations of the day are not memos of the day.
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("1"),
                    QStringLiteral("20081231"), QStringLiteral("予約"));
    EXPECT_EQ(Day_Memo_Read(kDay), QStringLiteral("一つ目"));

    // The stored row takes the first one's place: it is the one shown and replaced next.
    Day_Memo_Store(kDay, QStringLiteral("新"));
    // In rowid order the new text stands before 二つ目, so the replacement row did not go to the end
    // of the table.
    EXPECT_EQ(Memo_Rows(), (QStringList{"2008 1230 前日", "2008 1231 新", "2008 1231 二つ目"}));
    EXPECT_EQ(Day_Memo_Read(kDay), QStringLiteral("新"));
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table"), QStringLiteral("reservation_no = '1'")), 1);

    // An empty text removes just the memo being shown, so 二つ目 stays and becomes the day's memo.
    // Day_Memo_Delete differs: it clears the whole day.
    Day_Memo_Store(kDay, QString());
    EXPECT_EQ(Memo_Rows(), (QStringList{"2008 1230 前日", "2008 1231 二つ目"}));
}

TEST_F(DayMemoTest, ADatabaseErrorLeavesTheRowsAsTheyWere)
{
    Add_Memo(QStringLiteral("20081231"), QStringLiteral("元"));
    // The insert fails after the delete has run.
    Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON reservation_table"
                                         " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // SQLite's ABORT undoes the failing insert alone, so the old row is still there afterwards
    // only if the store also rolls back its delete.
    EXPECT_THROW(Day_Memo_Store(kDay, QStringLiteral("新")), FatalError);
    EXPECT_EQ(Memo_Rows(), QStringList{"2008 1231 元"});
}

TEST_F(DayMemoTest, DeletingRemovesEveryMemoRowOfTheDayAndNothingElse)
{
    Add_Memo(QStringLiteral("20081230"), QStringLiteral("前日"));
    Add_Memo(QStringLiteral("20081231"), QStringLiteral("一つ目"));
    Add_Memo(QStringLiteral("20081231"), QStringLiteral("二つ目"));
    // The same month and day in another year: it survives only if the delete compares the year as
    // well as mmdd.
    Add_Memo(QStringLiteral("20071231"), QStringLiteral("去年"));
    // A code "9" row under another owner is the day's memo all the same.
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("9"),
                    QStringLiteral("20081231"), QString());
    Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("1"),
                    QStringLiteral("20081231"), QStringLiteral("予約"));
    Day_Memo_Delete(kDay);
    EXPECT_EQ(Memo_Rows(), (QStringList{"2008 1230 前日", "2007 1231 去年"}));
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table"), QStringLiteral("reservation_no = '1'")), 1);
}
