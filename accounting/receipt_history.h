#pragma once

#include <QString>
#include <vector>

// The rows of the receipt history: one per receipt file, as the grid shows it.

// A receipt file name split at every "_": issue date "yyyy.mm.dd", issue time
// "hh:mm:ss", receipt date "yyyy.mm.dd", then the fourth and fifth pieces as
// they stand (a name with "_" shows its part before the first "_"), and the
// whole file name. Short pieces give short texts.
struct ReceiptHistoryRow {
    QString issue_date;
    QString issue_time;
    QString claim_date;
    QString tel;
    QString name;
    QString file;
};
ReceiptHistoryRow Receipt_History_Row(const QString& file);

// Every receipt file remeisai_filter lets through (Receipt_Files), newest
// first: by issue date, issue time, then receipt date, each descending as
// text.
std::vector<ReceiptHistoryRow> Receipt_History_Rows(const QString& filter);

// The rows the history shows at once below its heading.
inline constexpr int kReceiptHistoryPageRows = 20;

// The row shown at the top while a row is current: pages of 20 rows, so
// rows 1 to 20 show row 1 at the top, rows 21 to 40 row 21.
int Receipt_History_Top_Row(int row);
