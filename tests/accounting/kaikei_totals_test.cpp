/*
 * Feeds amounts, an adjustment and a tax rate as typed text to Kaikei_Totals() and compares the
 * four results. The lines are summed, the adjustment is added, tax is taken in percent of the
 * adjusted total, and the payment is that total plus tax. The cases pin down rounding, unreadable
 * text and oversized values; a second test covers large sums and their display.
 */
#include "accounting/kaikei_totals.h"

#include <gtest/gtest.h>

namespace {

// The expected values stand in the order they are derived. For the discount case: 3000, less 500
// is 2500, 5 percent of that is 125, together 2625.
struct TotalsCase {
    const char* name;
    std::vector<QString> amounts;
    const char* adjust;
    const char* rate;
    qint64 total, adjusted, tax, payment;
};

TEST(KaikeiTotals, TotalsAdjustmentTaxAndPayment)
{
    const QString kHundredDigits = QLatin1Char('9') + QString(99, QLatin1Char('0'));
    // Tax halves go to the even neighbour: 50.5 gives 50, 51.5 gives 52 and -2.5 gives -2. Text
    // counts by its leading number, so 12abc is 12 and abc is 0. A line or adjustment is held
    // within plus or minus 999,999,999, which is why the two huge lines of opposite sign cancel to
    // 0.
    const TotalsCase cases[] = {
        {"discount", {"3,000"}, "-500", "5", 3000, 2500, 125, 2625},
        {"below zero", {"100"}, "-300", "5", 100, -200, -10, -210},
        {"adjusted total to even", {"1,000"}, "12.5", "5", 1000, 1012, 51, 1063},
        {"empty adjustment", {"1,000", "", "500"}, "", "5", 1500, 1500, 75, 1575},
        {"line amount away from zero", {"12.5", "-2.5"}, "0", "0", 10, 10, 0, 10},
        {"text after a number", {"12abc", "abc"}, "0", "5", 12, 12, 1, 13},
        {"adjustment with separators", {"500"}, "1,000", "0", 500, 1500, 0, 1500},
        {"red adjustment by its leading number", {"500"}, "12abc", "0", 500, 512, 0, 512},
        {"adjustment that is no number", {"500"}, "abc", "0", 500, 500, 0, 500},
        {"tax 50.5 to even", {"1,010"}, "0", "5", 1010, 1010, 50, 1060},
        {"tax 51.5 to even", {"1,030"}, "0", "5", 1030, 1030, 52, 1082},
        {"tax 1.5", {"30"}, "0", "5", 30, 30, 2, 32},
        {"tax 2.5", {"50"}, "0", "5", 50, 50, 2, 52},
        {"rate 8", {"19"}, "0", "8", 19, 19, 2, 21},
        {"rate 10 down", {"1,005"}, "0", "10", 1005, 1005, 100, 1105},
        {"rate 10 up", {"1,015"}, "0", "10", 1015, 1015, 102, 1117},
        {"rate 8.5 exact", {"1,300"}, "0", "8.5", 1300, 1300, 110, 1410},
        {"negative half to even", {"-25"}, "0", "10", -25, -25, -2, -27},
        {"no rate", {"1,000"}, "0", "", 1000, 1000, 0, 1000},
        // Beyond the bounds a value counts as the bound: nothing overflows.
        {"line beyond nine digits", {"99,999,999,999", "-9e99"}, "0", "10", 0, 0, 0, 0},
        {"hundred digits", {kHundredDigits}, "0", "10", 999999999, 999999999, 100000000, 1099999999},
        {"red adjustment beyond", {"1,000"}, "1e19", "0", 1000, 1000000999, 0, 1000000999},
        {"adjustment beyond", {"1,000"}, "-10000000000000000000", "0", 1000, -999998999, 0, -999998999},
        {"rate beyond", {"1,000"}, "0", "99999999999999999999", 1000, 1000, 10000, 11000},
    };
    for (const TotalsCase& c : cases) {
        const KaikeiTotals totals =
            Kaikei_Totals(c.amounts, QString::fromUtf8(c.adjust), QString::fromUtf8(c.rate));
        EXPECT_EQ(totals.total_amount, c.total) << c.name;
        EXPECT_EQ(totals.adjusted_total, c.adjusted) << c.name;
        EXPECT_EQ(totals.tax_amount, c.tax) << c.name;
        EXPECT_EQ(totals.payment_amount, c.payment) << c.name;
    }
}

TEST(KaikeiTotals, SumsBeyondThirtyTwoBitsStayExact)
{
    // Each line is within the nine-digit bound, but 500 x 9,999,999 is 4,999,999,500, more than 32
    // bits hold. The bound therefore applies to single lines and not to their sum.
    const std::vector<QString> amounts(500, QStringLiteral("9,999,999"));
    const KaikeiTotals totals = Kaikei_Totals(amounts, QStringLiteral("0"), QStringLiteral("10"));
    EXPECT_EQ(totals.total_amount, 4999999500);
    EXPECT_EQ(totals.tax_amount, 499999950);
    EXPECT_EQ(Kaikei_Total_Text(totals.payment_amount), QStringLiteral("5,499,999,450"));
    EXPECT_EQ(Kaikei_Total_Text(-210), QStringLiteral("-210"));
    EXPECT_EQ(Kaikei_Total_Text(0), QStringLiteral("0"));
}

}  // namespace
