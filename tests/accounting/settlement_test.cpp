/*
 * Checks the rules for the receipt date of bill lines: which loaded line had its date changed,
 * which lines a settlement stamps, and when a receipt is refused. The tables are filled in memory,
 * without a database.
 */
#include "accounting/settlement.h"
#include "tests/accounting/detail_rows.h"

#include <gtest/gtest.h>

namespace {

const QString kClaim = QStringLiteral("2024.04.30");

TEST(Settlement, AChangedLoadedReceiptDateIsFoundOnceUnlessItsRowGoes)
{
    MeisaiTable loaded = Meisai_Table_Empty();
    MeisaiTable table = loaded;
    EXPECT_EQ(Claim_Changed_Row(table, loaded), 0);
    for (int row : {2, 3, 4}) {
        loaded[row] = Shown_Line_Default(QStringLiteral("済"), QStringLiteral("0000000%1").arg(row));
        loaded[row][kMeisaiColClaim] = QStringLiteral("2024.04.01");
        table[row] = loaded[row];
    }
    // Row 2 is marked for deletion, so its cleared date does not count as a change.
    table[2][kMeisaiColState] = kRowDelete;
    table[2][kMeisaiColClaim].clear();
    EXPECT_EQ(Claim_Changed_Row(table, loaded), 0);
    table[3][kMeisaiColClaim] = kClaim;
    table[4][kMeisaiColClaim].clear();
    // Rows 3 and 4 both differ now, one by a new date and one by an emptied date; the first of
    // them is returned.
    EXPECT_EQ(Claim_Changed_Row(table, loaded), 3);
}

TEST(Settlement, EveryDatedRowIsStampedOnlyWhenNoneIsSettled)
{
    MeisaiTable table = Meisai_Table_Empty();
    table[1] = Shown_Line_Default();
    table[2] = Shown_Line_Default();
    // Without a detail date row 2 must stay unstamped, like the empty row 3.
    table[2][kMeisaiColYmd].clear();
    EXPECT_FALSE(Settled_Row_Shown(table));
    Settlement_Stamp(table, kClaim);
    EXPECT_EQ(table[1][kMeisaiColClaim], kClaim);
    EXPECT_EQ(table[2][kMeisaiColClaim], QString());
    EXPECT_EQ(table[3][kMeisaiColClaim], QString());
    EXPECT_TRUE(Settled_Row_Shown(table));
}

TEST(Settlement, TheReceiptNeedsTodaysReceiptDateAndSavedLines)
{
    MeisaiTable table = Meisai_Table_Empty();
    EXPECT_EQ(Receipt_Refusal(table, kClaim), QString());
    table[1] = Shown_Line_Default(QStringLiteral("診察料"), QStringLiteral("00000001"));
    table[1][kMeisaiColClaim] = kClaim;
    EXPECT_EQ(Receipt_Refusal(table, kClaim), QString());
    table[2] = Shown_Line_Default();
    EXPECT_EQ(Receipt_Refusal(table, kClaim), kUnsavedRefusal);
    table[3] = Shown_Line_Default(QStringLiteral("前回"), QStringLiteral("00000002"));
    table[3][kMeisaiColClaim] = QStringLiteral("2024.04.01");
    // Row 2 is still unsaved here, yet the refusal for another receipt date takes precedence.
    EXPECT_EQ(Receipt_Refusal(table, kClaim), kOtherClaimRefusal);
}

}  // namespace
