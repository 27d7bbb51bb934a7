#pragma once

#include "accounting/meisai_table.h"
#include "core/kaikei_menu.h"

#include <QDate>
#include <QString>
#include <array>

// What fills the detail grid: the owner's stored lines by the search
// conditions, and the first-display menu items of a new bill.

// The search conditions of the accounting window. Dates are as the labels
// show them ("yyyy/mm/dd" once picked, or empty).
struct MeisaiSearch {
    QString owner_tel;
    bool unsettled_only = false;  // "未清算の明細を表示する。"
    bool detail_range = false;    // the detail-date range
    QString details_from;
    QString details_to;
    bool claim_range = false;  // the receipt-date range, ignored with pet_only
    QString settlement_from;
    QString settlement_to;
    bool pet_only = false;  // "ペットを選択する。"
    QString pet_name;       // the pet chosen in the pet list
};

struct MeisaiSearchResult {
    MeisaiTable rows;  // 501 rows: the first 500 matching lines, then empty rows
    int found = 0;     // every matching line
};

// The owner's stored lines that match, by detail date, then detail number,
// written as the grid shows them (dates "yyyy.mm.dd", price and amount
// "#,0", an empty receipt date empty). A range bound is the label's date as
// "yyyymmdd"; an empty upper bound after a lower one is "99999999". Lines
// beyond the 500th are counted in found but not written.
MeisaiSearchResult Meisai_Search(const MeisaiSearch& search);

// The message when a search found more lines than the grid holds.
inline const QString kMeisaiOverflowMessage =
    QStringLiteral("明細の検索結果が５００件を超えました。\r\n表示されない明細があります｡");

// The owner's stored lines: all of them, and those without a receipt date.
struct MeisaiCounts {
    int all = 0;
    int unsettled = 0;
};
MeisaiCounts Meisai_Counts(const QString& owner_tel);
// "現在の明細数は「n」件" and "未決済の明細数は「n」件".
std::array<QString, 2> Meisai_Count_Texts(const MeisaiCounts& counts);

// A new bill: for each page whose first_display is "1" (0 to 100), each line
// with an item, one row from row 1 on: the pet, today "yyyy.mm.dd", the
// item, the price "#,#", the quantity as stored, the unit and the price
// times the quantity "#,#" ("#,#" leaves zero empty; a price or quantity
// that is no number leaves the amount empty). Stops at row 500.
MeisaiTable Meisai_First_Display(const std::array<KaikeiMenuRec, kKaikeiMenuPageCount>& pages,
                                 const QString& pet_name, const QDate& today);
