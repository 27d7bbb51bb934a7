/*
 * Turns receipt file names into the rows of the history grid. One name is cut at its underscores
 * and its pieces formatted; the list runs this over the filtered files and then sorts on the
 * formatted texts. The page helper is plain arithmetic on row numbers.
 */
#include "accounting/receipt_history.h"

#include "accounting/meisai_table.h"
#include "accounting/receipt_files.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

ReceiptHistoryRow Receipt_History_Row(const QString& file)
{
    const QStringList pieces = file.split(QLatin1Char('_'));
    const QString time = pieces.value(1);
    ReceiptHistoryRow row;
    row.issue_date = Meisai_Date_Shown(pieces.value(0));
    row.issue_time =
        time.isEmpty() ? QString()
                       : time.left(2) + QLatin1Char(':') + time.mid(2, 2) + QLatin1Char(':') + time.right(2);
    row.claim_date = Meisai_Date_Shown(pieces.value(2));
    row.tel = pieces.value(3);
    row.name = pieces.value(4);
    row.file = file;
    return row;
}

std::vector<ReceiptHistoryRow> Receipt_History_Rows(const QString& filter)
{
    std::vector<ReceiptHistoryRow> rows;
    const QStringList files = Receipt_Files(filter);
    rows.reserve(files.size());
    for (const QString& file : files)
        rows.push_back(Receipt_History_Row(file));
    const auto key = [](const ReceiptHistoryRow& row) {
        return std::tie(row.issue_date, row.issue_time, row.claim_date);
    };
    // Comparing b with a sorts descending; rows with equal keys keep the order Receipt_Files gave
    // them.
    std::stable_sort(
        rows.begin(), rows.end(),
        [&key](const ReceiptHistoryRow& a, const ReceiptHistoryRow& b) { return key(b) < key(a); });
    return rows;
}

int Receipt_History_Top_Row(int row)
{
    // Integer division drops the position within the page: row 20 gives 19 / 20 * 20 + 1 = 1, row
    // 21 gives 21.
    return (row - 1) / kReceiptHistoryPageRows * kReceiptHistoryPageRows + 1;
}
