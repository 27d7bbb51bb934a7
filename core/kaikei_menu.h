#pragma once

#include <QString>
#include <array>

inline constexpr int kKaikeiMenuPageCount = 101;  // pages 0 to 100
inline constexpr int kKaikeiMenuLineCount = 41;   // lines 0 to 40 of a page
inline constexpr int kKaikeiHistoryPage = 99;

// The code and label of the stored menu rows.
inline const QString kKaikeiMenuCode = QStringLiteral("kaikei_menu");
inline const QString kKaikeiMenuContent = QStringLiteral("会計メニュー");

// One accounting-menu page: its name, whether its lines go into every new
// bill, and its lines. An empty item marks a free line.
struct KaikeiMenuRec {
    QString menu_name;
    QString first_display;  // "1": the lines go into every new bill
    std::array<QString, kKaikeiMenuLineCount> kaikei_item;
    std::array<QString, kKaikeiMenuLineCount> kaikei_price;
    std::array<QString, kKaikeiMenuLineCount> kaikei_amount;
    std::array<QString, kKaikeiMenuLineCount> kaikei_unit;
    int item_count = 0;  // rows loaded for the page
};

// The accounting menus of one PC while the accounting window is open.
extern std::array<KaikeiMenuRec, kKaikeiMenuPageCount> kaikei_menu_pages;

// Fills kaikei_menu_pages with the stored menus of the PC named pc. Pages
// without rows are named by their number + 1, page 99 "履歴". A read that
// fails (a busy database) leaves the table as it was.
void Kaikei_Menu_Read(const QString& pc);

// A menu value as it may be stored: each half-width "," (the stored row's
// separator) becomes the full-width "，". Names, items, prices, quantities
// and units pass it before they enter kaikei_menu_pages.
QString Kaikei_Menu_Text(const QString& value);

// Stores kaikei_menu_pages as this PC's menus: one row per line with an item,
// replacing this PC's rows in one transaction. Other PCs' rows stay.
void Kaikei_Menu_Write();
