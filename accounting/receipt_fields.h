#pragma once

#include "accounting/meisai_table.h"
#include "core/settings_store.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// The texts of the receipt: one page with two copies of the same receipt,
// each a header and 20 detail lines, filled into the named fields of the
// layout "MEISAI.PRP".

inline constexpr int kReceiptLines = 20;  // detail lines of one copy

// What the receipt is made of, as the accounting window shows it.
struct ReceiptInput {
    QString issue_date;  // "yyyymmdd"
    QString issue_time;  // "hhmmss"
    QString claim_ymd;   // the receipt date as shown, "yyyy.mm.dd"
    QString total;       // the labels' texts, "#,0"
    QString tax;
    QString payment;
    qint64 adjustment = 0;  // the adjusted total less the total
    QString owner_name;
    HospitalInfoRec hospital;
    MeisaiTable lines;  // the grid, row 0 its headings
};

// The field names and texts in the order they are set: for each copy the
// header (date, claim_date, total, adjust, total1, the clinic's six lines,
// tax, owner_name; copy 2 with its own names) and then the dates, contents,
// quantities with units and amounts of grid rows 1 to 20. "\" is U+005C,
// which the Japanese fonts show as the yen sign. The adjustment line is
// empty without an adjustment, else "調整割引金額 \" and the amount. When
// rows past the 20th hold lines, row 20 reads only "他n件", n the lines
// from row 20 on.
QList<QPair<QString, QString>> Receipt_Fields(const ReceiptInput& input);
