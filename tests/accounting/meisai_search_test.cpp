/*
 * Searches stored bill lines in a temporary database and builds the first lines of a new bill from
 * menu pages. The fixture opens a fresh database for each search test and presets the owner's
 * phone number and the filter for unsettled lines; a test adds lines, changes the shared search
 * settings step by step and runs the search again. The last test needs no database: it hands menu
 * pages, a pet and a date to Meisai_First_Display and reads the resulting grid.
 */
#include "accounting/meisai_search.h"
#include "tests/accounting/detail_rows.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

class MeisaiSearchTest : public testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        search.owner_tel = kBillTel;
        search.unsettled_only = true;
    }

    // The numbers of the rows found, in order.
    QStringList Found() const
    {
        const MeisaiSearchResult result = Meisai_Search(search);
        QStringList numbers;
        // The count found can exceed what the grid holds, for example 501 against 500 lines, so
        // the loop stops at the smaller of the two.
        for (int row = 1; row <= std::min(result.found, kMeisaiLines); ++row)
            numbers.append(result.rows[row][kMeisaiColDetailNo]);
        return numbers;
    }

    TempHome home;
    MeisaiSearch search;
};

TEST_F(MeisaiSearchTest, UnsettledLinesOfTheOwnerByDateThenNumberAsShown)
{
    Add_Line({.no = QStringLiteral("00000003"), .ymd = QStringLiteral("20240502")});
    Add_Line({.no = QStringLiteral("00000002"),
              .ymd = QStringLiteral("20240501"),
              .price = QStringLiteral("12000"),
              .money = QStringLiteral("-12000")});
    Add_Line({.no = QStringLiteral("00000001"), .ymd = QStringLiteral("20240501")});
    Add_Line({.no = QStringLiteral("00000004"), .claim = QStringLiteral("20240430")});
    Add_Line({.no = QStringLiteral("00000005"), .tel = QStringLiteral("03-9999")});
    EXPECT_EQ(Found(), (QStringList{"00000001", "00000002", "00000003"}));

    const MeisaiSearchResult result = Meisai_Search(search);
    const MeisaiRow& row = result.rows[2];
    EXPECT_EQ(row[kMeisaiColNo], QStringLiteral("2"));
    EXPECT_EQ(row[kMeisaiColYmd], QStringLiteral("2024.05.01"));
    EXPECT_EQ(row[kMeisaiColPrice], QStringLiteral("12,000"));
    EXPECT_EQ(row[kMeisaiColMoney], QStringLiteral("-12,000"));
    EXPECT_EQ(row[kMeisaiColClaim], QString());
    // Three lines were found, so the row after them must be blank.
    EXPECT_TRUE(Meisai_Row_Empty(result.rows[4]));

    search.unsettled_only = false;
    EXPECT_EQ(Meisai_Search(search).rows[3][kMeisaiColClaim], QStringLiteral("2024.04.30"));
    EXPECT_EQ(Meisai_Count_Texts(Meisai_Counts(kBillTel)),
              (std::array<QString, 2>{"現在の明細数は「4」件", "未決済の明細数は「3」件"}));
}

TEST_F(MeisaiSearchTest, RangesAndThePet)
{
    Add_Line(
        {.no = QStringLiteral("1"), .ymd = QStringLiteral("20240401"), .claim = QStringLiteral("20240410")});
    Add_Line(
        {.no = QStringLiteral("2"), .ymd = QStringLiteral("20240501"), .claim = QStringLiteral("20240510")});
    Add_Line({.no = QStringLiteral("3"),
              .pet = QStringLiteral("タマ"),
              .ymd = QStringLiteral("20240601"),
              .claim = QStringLiteral("20240610")});
    // All three lines carry a receipt date, so the preset filter would hide them.
    search.unsettled_only = false;

    search.detail_range = true;
    search.details_from = QStringLiteral("2024/05/01");
    EXPECT_EQ(Found(), (QStringList{"2", "3"})) << "only a lower bound";
    search.details_to = QStringLiteral("2024/05/31");
    EXPECT_EQ(Found(), QStringList{"2"});
    search.details_from.clear();
    search.details_to.clear();
    // Clearing both dates does not lift the restriction; as long as the range is ticked, nothing
    // matches.
    EXPECT_EQ(Found(), QStringList()) << "a ticked range without dates";
    search.detail_range = false;

    search.claim_range = true;
    search.settlement_from = QStringLiteral("2024/04/01");
    search.settlement_to = QStringLiteral("2024/04/30");
    EXPECT_EQ(Found(), QStringList{"1"});
    search.pet_only = true;
    search.pet_name = QStringLiteral("タマ");
    EXPECT_EQ(Found(), QStringList{"3"}) << "the pet filter sets the receipt range aside";
    search.pet_only = false;
    search.unsettled_only = true;
    EXPECT_EQ(Found(), QStringList()) << "unsettled lines have no receipt date";
}

TEST_F(MeisaiSearchTest, TheGridHoldsFiveHundredLines)
{
    // One transaction spares a separate commit for each of the 501 inserts.
    Transaction transaction(main_db());
    // Numbers are padded to eight digits, 7 becoming 00000007, so that they sort as text in
    // counting order.
    for (int i = 1; i <= 501; ++i)
        Add_Line({.no = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))});
    transaction.commit();
    MeisaiSearchResult result = Meisai_Search(search);
    EXPECT_EQ(result.found, 501);
    EXPECT_EQ(static_cast<int>(result.rows.size()), kMeisaiRows);
    EXPECT_EQ(result.rows[500][kMeisaiColDetailNo], QStringLiteral("00000500"));
}

TEST(MeisaiFirstDisplay, PagesMarkedForFirstDisplayFillANewBill)
{
    std::array<KaikeiMenuRec, kKaikeiMenuPageCount> pages{};
    const auto line = [&pages](int page, int at, const char* item, const char* price, const char* amount) {
        pages[page].kaikei_item[at] = QString::fromUtf8(item);
        pages[page].kaikei_price[at] = QString::fromUtf8(price);
        pages[page].kaikei_amount[at] = QString::fromUtf8(amount);
        pages[page].kaikei_unit[at] = QStringLiteral("回");
    };
    // Only pages with this flag set to 1 contribute; page 5 below has a line but no flag and stays
    // out.
    pages[2].first_display = QStringLiteral("1");
    line(2, 0, "検査", "1500", "2");
    // A zero price leaves price and amount of money blank. A price that is no number is shown as
    // it is, without money, and an entry without an item is skipped.
    line(2, 3, "無料相談", "0", "1");
    line(2, 4, "時価", "時価", "1");
    line(2, 5, "", "999", "1");
    line(5, 0, "表示しない", "100", "1");
    pages[100].first_display = QStringLiteral("1");
    line(100, 40, "最後", "1234.5", "1");

    const MeisaiTable table = Meisai_First_Display(pages, QStringLiteral("ポチ"), QDate(2024, 5, 1));
    QStringList rows;
    for (int row = 1; row <= 5; ++row) {
        QStringList cells;
        for (int col = 0; col < kMeisaiCols; ++col)
            cells.append(table[row][col]);
        rows.append(cells.join(QLatin1Char('|')));
    }
    // Gaps close up: entries 0, 3 and 4 of page 2 fill rows 1 to 3 and page 100 continues at row
    // 4. Money is price times quantity, 1500 x 2 = 3,000, and 1234.5 is rounded to 1,235.
    EXPECT_EQ(rows,
              (QStringList{"1||ポチ|2024.05.01||検査|1,500|2|回|3,000|||",
                           "2||ポチ|2024.05.01||無料相談||1|回||||", "3||ポチ|2024.05.01||時価|時価|1|回||||",
                           "4||ポチ|2024.05.01||最後|1,235|1|回|1,235|||", "5||||||||||||"}));

    pages[0].first_display = QStringLiteral("1");
    // Entry 40 is used above, so a page has at least 41 entries and 13 full pages give 533 lines
    // or more, beyond the 500 the grid can take.
    for (int page = 0; page < 13; ++page) {
        pages[page].first_display = QStringLiteral("1");
        for (int at = 0; at < kKaikeiMenuLineCount; ++at)
            line(page, at, "多数", "1", "1");
    }
    const MeisaiTable full = Meisai_First_Display(pages, QStringLiteral("ポチ"), QDate(2024, 5, 1));
    EXPECT_EQ(static_cast<int>(full.size()), kMeisaiRows);
    EXPECT_EQ(full[500][kMeisaiColContents], QStringLiteral("多数"));
}

}  // namespace
