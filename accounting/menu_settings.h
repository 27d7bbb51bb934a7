#pragma once

#include "core/kaikei_menu.h"

#include <QString>
#include <QStringList>
#include <array>

// The accounting-menu settings: pages 0 to 19 of kaikei_menu_pages, lines 0
// to 19 of each, edited one page at a time in memory. The accounting window
// stores the table when it closes.

inline constexpr int kMenuSettingsPages = 20;
inline constexpr int kMenuSettingsRows = 20;

struct MenuSettingsRow {
    QString item;
    QString price;
    QString unit;
    bool operator==(const MenuSettingsRow&) const = default;
};
using MenuSettingsRows = std::array<MenuSettingsRow, kMenuSettingsRows>;
using MenuSettingsMarks = std::array<bool, kMenuSettingsRows>;

// How a page's name is stored: a page change keeps the stored name when the
// box is empty, OK stores the box as it is, also empty.
enum class MenuNameStore { KeepWhenEmpty, Always };

// The PCs whose menus can be loaded: this PC first, then every other PC name
// of the stored menu rows in ascending order (rows without one add nothing).
QStringList Menu_Settings_Pc_List(const QString& this_pc);

// A page button's caption when the pages are shown: the page's name, or its
// number from 1 when the name is empty.
QString Menu_Page_Caption(int page);
// The caption of the page on screen while its name is typed: the text, or
// the page's number counted from 0 when the box is empty.
QString Menu_Name_Box_Caption(int page, const QString& name);

// Lines 0 to 19 of a page as the rows show them.
MenuSettingsRows Menu_Settings_Rows(const KaikeiMenuRec& page);

// A row filled in part (any text counts, blanks too) is shown red and
// blocks OK; a full or an empty row is not.
bool Menu_Row_Partial(const MenuSettingsRow& row);

// A unit price as stored: a number in the system's number syntax without its
// thousands separators ("1,500" is "1500"), any other text with each ","
// made "，" (Kaikei_Menu_Text), as the stored row splits at ",".
QString Menu_Price_Stored(const QString& price);

// Stores the rows into lines 0 to 19 of the page, each with quantity "1",
// and the first-display flag ("1" or "0"). Items and units pass
// Kaikei_Menu_Text, prices Menu_Price_Stored. Lines 20 to 40 stay.
void Menu_Settings_Page_Store(KaikeiMenuRec& page, const MenuSettingsRows& rows, bool first_display);
// Stores the name box's text (through Kaikei_Menu_Text) as the page's name
// by the rule. Returns the name the page's button then shows (the stored name).
QString Menu_Settings_Name_Store(KaikeiMenuRec& page, const QString& name, MenuNameStore rule);

// Every page 0 to 100 except the page on screen loses its first-display flag.
void Menu_First_Display_Clear(int page_on_screen);

// Drops the marked rows: the others move up in their order, the rows after
// them are emptied and no mark stays.
void Menu_Rows_Delete(MenuSettingsRows& rows, MenuSettingsMarks& marks);
// Moves the first marked row one row up (step -1) or down (+1) and its mark
// with it. Nothing without a mark, or when the row would leave rows 0 to 19.
void Menu_Row_Move(MenuSettingsRows& rows, MenuSettingsMarks& marks, int step);
// The move buttons are enabled while at most one row is marked.
bool Menu_Move_Enabled(const MenuSettingsMarks& marks);
