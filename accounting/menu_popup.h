#pragma once

#include "accounting/meisai_table.h"
#include "core/kaikei_menu.h"

#include <QString>
#include <array>

// The accounting-menu pop-up: eight lines of one of the menu pages 0 to 4,
// or of the older item history kept as code_table rows "detail_contents"
// (item, price and unit joined by "|").

inline constexpr int kPopupLines = 8;
inline constexpr int kPopupMenuPages = 5;
inline const QString kDetailContentsCode = QStringLiteral("detail_contents");

// One line: the stored item, price and unit, and its number (the entry of a
// menu page, a history row's no). A blank line is not filled.
struct PopupLine {
    QString item;
    QString price;
    QString unit;
    QString no;
    bool filled = false;
    bool operator==(const PopupLine&) const = default;
};
using PopupLines = std::array<PopupLine, kPopupLines>;

// Entries 0 to 7 of a menu page, each on its own line; an entry without an
// item leaves its line blank.
PopupLines Popup_Menu_Lines(const KaikeiMenuRec& page);

// The first eight history rows by no descending, then code_text (as texts);
// every further row is deleted.
PopupLines Popup_History_Read();

// Deletes the first history row holding the item, price and unit.
void Popup_History_Delete(const PopupLine& line);

// What the grid shows of a filled line: the price "#,#" and " / " with the
// unit; a blank line shows nothing.
QString Popup_Price_Shown(const PopupLine& line);
QString Popup_Unit_Shown(const PopupLine& line);

// A line taken into a bill row: contents, unit price and amount the stored
// price, quantity "1", unit; also from a blank line. Pet, dates and the
// other cells stay.
void Popup_Line_To_Bill(MeisaiRow& row, const PopupLine& line);
