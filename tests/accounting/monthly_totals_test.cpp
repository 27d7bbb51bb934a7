/*
 * Reads bill lines for the monthly list from a temporary database and adds up amounts by year and
 * month. The fixture registers two owners and holds the search settings, and Monthly_Lines returns
 * the matching lines joined with the owner's name. Monthly_Totals works without a database on
 * detail date, receipt date and money, and returns three rows per year: billed, received and not
 * yet received.
 */
#include "accounting/monthly_totals.h"
#include "tests/accounting/detail_rows.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

class MonthlyLinesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        Add_Owner(kBillTel);
        Add_Owner(QStringLiteral("03-0000"), QStringLiteral("猫田"));
    }

    // The contents of the lines found, in order.
    QStringList Found() const
    {
        QStringList found;
        for (const MonthlyLine& line : Monthly_Lines(search))
            found.append(line.contents);
        return found;
    }

    TempHome home;
    MonthlySearch search;
};

TEST_F(MonthlyLinesTest, ALineShowsItsFieldsAsStored)
{
    Add_Line(
        {.no = "1", .ymd = "20240501", .claim = "20240510", .price = "1500", .amount = "2", .money = "3000"});
    Add_Line({.no = "2", .ymd = "20240502", .contents = "注射"});
    const std::vector<MonthlyLine> lines = Monthly_Lines(search);
    ASSERT_EQ(lines.size(), 2U);
    const MonthlyLine& line = lines[0];
    // Dates gain their dots, while price and money stay without separators.
    EXPECT_EQ((QStringList{line.ymd, line.tel, line.name, line.pet, line.contents, line.price, line.amount,
                           line.money, line.claim}),
              (QStringList{"2024.05.01", kBillTel, "山田太郎", "ポチ", "診察料", "1500", "2", "3000",
                           "2024.05.10"}));
    EXPECT_EQ(lines[1].claim, QString());
}

TEST_F(MonthlyLinesTest, TheChoicesNarrowTheLines)
{
    Add_Line({.no = "1", .ymd = "20240501", .contents = "五月"});
    Add_Line({.no = "2", .ymd = "20050105", .contents = "二〇〇五"});
    Add_Line({.no = "3", .ymd = "20240105", .claim = "20240301", .contents = "一月五日"});
    Add_Line({.no = "4", .ymd = "20230520", .claim = "20240115", .contents = "去年五月"});
    // No owner has this phone number, so the line is missing from every result, even with no
    // filter set.
    Add_Line({.no = "5", .ymd = "20240601", .contents = "飼主なし", .tel = "09-9999"});
    const struct {
        MonthlySearch search;
        QStringList found;
    } cases[] = {
        {{}, {"二〇〇五", "去年五月", "一月五日", "五月"}},
        {{.year = "2024"}, {"一月五日", "五月"}},
        {{.year = "2024", .month = "05"}, {"五月"}},
        {{.month = "05"}, {"去年五月", "五月"}},
        {{.claim = ClaimChoice::Unsettled}, {"二〇〇五", "五月"}},
        {{.claim = ClaimChoice::Settled}, {"去年五月", "一月五日"}},
        {{.claim = ClaimChoice::SettledIn, .claim_year = "2024"}, {"去年五月", "一月五日"}},
        {{.claim = ClaimChoice::SettledIn, .claim_year = "2024", .claim_month = "03"}, {"一月五日"}},
        {{.year = "2023", .claim = ClaimChoice::SettledIn, .claim_year = "2024"}, {"去年五月"}},
    };
    // Each case replaces the whole search, so no choice carries over from the one before.
    for (const auto& c : cases) {
        search = c.search;
        EXPECT_EQ(Found(), c.found) << c.search.year.toStdString() << c.search.month.toStdString();
    }
}

TEST_F(MonthlyLinesTest, LinesComeByDateOwnerAndPet)
{
    Add_Line({.no = "1", .pet = "タマ", .ymd = "20240502", .contents = "a"});
    Add_Line({.no = "2", .pet = "ポチ", .ymd = "20240502", .contents = "b", .tel = "03-0000"});
    Add_Line({.no = "3", .pet = "ポチ", .ymd = "20240502", .contents = "c"});
    Add_Line({.no = "4", .ymd = "20240501", .contents = "d"});
    // The date comes first, so d leads although it was added last. Within 2 May the lines are
    // grouped by owner, and for the same owner タマ precedes ポチ.
    EXPECT_EQ(Found(), (QStringList{"d", "b", "a", "c"}));
}

QStringList Texts(const MonthlyTotalRow& row)
{
    QStringList texts{row.year, row.kind};
    // A month without a value becomes an empty text, which keeps it apart from a month whose sum
    // is 0.
    for (const std::optional<qint64>& month : row.months)
        texts.append(month ? QString::number(*month) : QString());
    texts.append(QString::number(row.total));
    return texts;
}

TEST(MonthlyTotals, BlocksComeInTheOrderFirstNeeded)
{
    // The last amount is 2^53 + 1, which a double cannot hold exactly, so the sums are right only
    // in integer arithmetic. The text abc counts as 0 but still gives its month a value.
    const std::vector<MonthlyAmount> lines{
        {"2008.12.20", "2009.01.10", "5000"},
        {"2008.12.21", "", "-300"},
        {"2008.11.02", "2008.11.02", "abc"},
        {"2008.13.01", "", "100"},  // no month: listed, not summed
        {"2008.12.20", "2009.01.31", "9007199254740993"},
    };
    const std::vector<MonthlyTotalRow> totals = Monthly_Totals(lines);
    ASSERT_EQ(totals.size(), 6U);
    // December adds 5000 - 300 + 9007199254740993 = 9007199254745693, and November shows 0 from
    // abc.
    EXPECT_EQ(Texts(totals[0]),
              Total_Row("2008", "請求", {{11, "0"}, {12, "9007199254745693"}}, "9007199254745693"));
    EXPECT_EQ(Texts(totals[1]), Total_Row("2008", "領収", {{11, "0"}}, "0"));
    // Only lines without a receipt date count here; the 100 from month 13 is missing from the
    // year's total too.
    EXPECT_EQ(Texts(totals[2]), Total_Row("2008", "未領収", {{12, "-300"}}, "-300"));
    EXPECT_EQ(Texts(totals[3]), Total_Row("2009", "請求", {}, "0"));
    // Received money counts in the month of receipt: both December lines fall into January 2009
    // and make that year's block necessary.
    EXPECT_EQ(Texts(totals[4]), Total_Row("2009", "領収", {{1, "9007199254745993"}}, "9007199254745993"));
    EXPECT_EQ(Texts(totals[5]), Total_Row("2009", "未領収", {}, "0"));
    EXPECT_TRUE(Monthly_Totals({}).empty());
}

}  // namespace
