/*
 * Checks how receipt file names become rows of the history list. Receipt_History_Row splits a name
 * at its underscores and formats the dates and the time, and Receipt_History_Rows gives such rows
 * for the files a filter picks, newest first. Receipt_History_Top_Row finds the first row of the
 * page that holds a given row.
 */
#include "accounting/receipt_history.h"
#include "accounting/receipt_files.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

QStringList Cells(const ReceiptHistoryRow& row)
{
    return {row.issue_date, row.issue_time, row.claim_date, row.tel, row.name, row.file};
}

TEST(ReceiptHistory, ANameSplitsIntoItsColumns)
{
    const QString receipt = QStringLiteral("20240501_140309_20240430_03-1234-5678_山田太郎_Meisai.emf");
    EXPECT_EQ(Cells(Receipt_History_Row(receipt)),
              (QStringList{"2024.05.01", "14:03:09", "2024.04.30", "03-1234-5678", "山田太郎", receipt}));
    // A name with "_" shows its part before the first "_".
    const QString split = QStringLiteral("20240501_140309_20240430_03-1_山田_太郎_Meisai.emf");
    EXPECT_EQ(Receipt_History_Row(split).name, QStringLiteral("山田"));
}

TEST(ReceiptHistory, EveryFileListsNewestFirst)
{
    TempHome home;
    for (int i = 0; i < 150; ++i) {
        // The time is a plain counter padded to six digits, 090000 to 090149. It passes through
        // values such as 090060 that are no clock time, and these files are listed too.
        const QString time = QStringLiteral("%1").arg(90000 + i, 6, 10, QLatin1Char('0'));
        Write_File(Receipt_Folder() + QStringLiteral("20240501_") + time +
                       QStringLiteral("_20240501_03-1_猫田") + kReceiptSuffix,
                   "x");
    }
    // Two receipts of one second: the later receipt date first, whatever the rest of the name.
    Write_File(Receipt_Folder() + QStringLiteral("20240502_100000_20240430_09-9_山田") + kReceiptSuffix, "x");
    Write_File(Receipt_Folder() + QStringLiteral("20240502_100000_20240501_01-1_山田") + kReceiptSuffix, "x");

    const std::vector<ReceiptHistoryRow> rows = Receipt_History_Rows(QStringLiteral("*"));
    ASSERT_EQ(rows.size(), 152U);
    EXPECT_EQ(Cells(rows[0]).mid(0, 4), (QStringList{"2024.05.02", "10:00:00", "2024.05.01", "01-1"}));
    EXPECT_EQ(rows[1].tel, QStringLiteral("09-9"));
    // After the two receipts of 2 May comes the last one of the loop, 90000 + 149, shown as
    // 09:01:49.
    EXPECT_EQ(rows[2].issue_time, QStringLiteral("09:01:49"));
    EXPECT_EQ(rows.back().issue_time, QStringLiteral("09:00:00"));
    EXPECT_EQ(Receipt_History_Rows(QStringLiteral("*山田*")).size(), 2U);
}

TEST(ReceiptHistory, RowsScrollInPagesOfTwenty)
{
    // Pages start at rows 1, 21 and 41, so row 20 still belongs to the first page and row 21 opens
    // the second.
    const struct {
        int row;
        int top;
    } cases[] = {{1, 1}, {20, 1}, {21, 21}, {40, 21}, {41, 41}};
    for (const auto& c : cases)
        EXPECT_EQ(Receipt_History_Top_Row(c.row), c.top) << c.row;
}

}  // namespace
