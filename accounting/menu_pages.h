#pragma once

#include "accounting/meisai_table.h"
#include "core/kaikei_menu.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The accounting-menu pages beside the bill: the menu grid's lines, taking a
// line into the bill, moving lines, and the history page of billed items.

// The menu grid's columns: the stored item, price and unit (hidden), what
// the user reads, the mark (hidden) and a spare hidden column.
inline constexpr int kContentsCols = 8;
inline constexpr int kContentsColItem = 0;
inline constexpr int kContentsColPrice = 1;
inline constexpr int kContentsColUnit = 2;
inline constexpr int kContentsColShown = 3;       // "内容"
inline constexpr int kContentsColPriceShown = 4;  // "単価"
inline constexpr int kContentsColUnitShown = 5;   // "単位"
inline constexpr int kContentsColMark = 6;

// The menu pages shown by the page buttons are 0 to 19.
inline constexpr int kMenuPagesShown = 20;

using ContentsRow = std::array<QString, kContentsCols>;

// The lines a page shows: 40 on the history page, 20 on a menu page. Line r
// shows entry r - 1; entry 40 of the history is kept but never shown.
int Menu_Page_Lines(int page);

// A line's cells for an entry of a page: the item, price and unit as stored,
// the item, the price "#,#" (0 shows empty) and " / " with the unit. An
// entry without an item gives a blank line.
ContentsRow Menu_Line_Cells(const KaikeiMenuRec& page, int entry);

// A bill row that shows a receipt date was settled: a menu line does not go
// into it, and the status bar says so.
inline const QString kSettledRowRefusal = QStringLiteral("領収済の明細行には反映できません。");
bool Bill_Row_Settled(const MeisaiRow& row);

// A menu line taken into a bill row: an empty pet takes pet and an empty
// date today "yyyy.mm.dd"; the contents, unit and quantity "1" are written,
// price and amount the stored price "#,0". The receipt date, the detail
// number and the other cells stay.
void Menu_Line_To_Bill(MeisaiRow& row, const QString& item, const QString& price, const QString& unit,
                       const QString& pet, const QDate& today);

// Moves the first marked line (lines counted from 1, of a page showing
// `lines` lines) one line up: item, price and unit change places with the
// entry above; quantities stay where they are. Nothing when no line or line
// 1 is marked. Returns the line where the item now stands.
std::optional<int> Menu_Line_Up(KaikeiMenuRec& page, const std::vector<int>& marked);
// The same one line down; nothing when the last line is marked.
std::optional<int> Menu_Line_Down(KaikeiMenuRec& page, int lines, const std::vector<int>& marked);

// Empties the item, price and unit of each marked line's entry, then moves
// the entries (0 to 40) that keep an item up in their order, leaving the
// free entries at the end.
void Menu_History_Delete(KaikeiMenuRec& history, const std::vector<int>& marked);

// Records the items of the bill's rows 1 to 500 on the history page: item,
// price as plain whole digits (pattern "0") and unit, each "," made "，"
// (Kaikei_Menu_Text). A row without an item, or whose three texts an entry
// holds already, adds nothing; a new one goes into the first free entry
// (0 to 40), or nowhere when none is free.
void Menu_History_Record(KaikeiMenuRec& history, const MeisaiTable& table);
