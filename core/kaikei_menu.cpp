/*
 * Moves the accounting menus between rows of code_table and the pages in memory. A row's no holds
 * "page,line" and its code_text the page name, first display, item, price, quantity and unit
 * joined by commas; reading splits both and writing joins them again. Since the comma separates,
 * values must go through Kaikei_Menu_Text before they enter the pages. Reading takes the PC as an
 * argument, but writing stores under this computer's name.
 */
#include "core/kaikei_menu.h"

#include "core/app_state.h"
#include "core/db_access.h"
#include "core/leading_number.h"
#include "core/settings_store.h"
#include "platform/database.h"

#include <QStringList>
#include <memory>

std::array<KaikeiMenuRec, kKaikeiMenuPageCount> kaikei_menu_pages;

namespace {

constexpr qsizetype kStoredValues = 6;  // name, first display, item, price, quantity, unit

bool In_Range(int value, int count)
{
    return value >= 0 && value < count;
}

}  // namespace

void Kaikei_Menu_Read(const QString& pc)
{
    // Built apart and put in place at the end, so a failed read keeps the menus.
    auto pages = std::make_unique<std::array<KaikeiMenuRec, kKaikeiMenuPageCount>>();
    // Defaults for pages that have no rows: index 0 is named "1", index 100 "101".
    for (int i = 0; i < kKaikeiMenuPageCount; ++i) {
        (*pages)[i].menu_name = QString::number(i + 1);
        (*pages)[i].first_display = QStringLiteral("0");
    }
    (*pages)[kKaikeiHistoryPage].menu_name = QStringLiteral("履歴");

    Recordset rs(main_db(),
                 QStringLiteral("SELECT no, code_text FROM code_table WHERE code = ? AND pc_name = ? "
                                "ORDER BY no, code_content"),
                 {kKaikeiMenuCode, pc});
    for (; !rs.eof(); rs.move_next()) {
        const QStringList place = rs.text(0).split(QLatin1Char(','));
        const QStringList values = rs.text(1).split(QLatin1Char(','));
        // Written rows end in a comma and split into seven fields, so more than six must be
        // accepted; only shorter rows are skipped.
        if (place.size() < 2 || values.size() < kStoredValues)
            continue;
        const int page = Leading_Whole_Number(place[0]);
        const int line = Leading_Whole_Number(place[1]);
        if (!In_Range(page, kKaikeiMenuPageCount) || !In_Range(line, kKaikeiMenuLineCount))
            continue;
        KaikeiMenuRec& menu = (*pages)[page];
        // The page name and first display are repeated in each row of a page; the last row read
        // decides them.
        menu.menu_name = values[0];
        menu.first_display = values[1];
        menu.kaikei_item[line] = values[2];
        menu.kaikei_price[line] = values[3];
        menu.kaikei_amount[line] = values[4];
        menu.kaikei_unit[line] = values[5];
        // Counts rows rather than lines: two rows for the same place add two.
        ++menu.item_count;
    }
    kaikei_menu_pages = std::move(*pages);
}

QString Kaikei_Menu_Text(const QString& value)
{
    QString text = value;
    return text.replace(QLatin1Char(','), QChar(u'，'));
}

void Kaikei_Menu_Write()
{
    QList<CodeTableRecord> records;
    for (int page = 0; page < kKaikeiMenuPageCount; ++page) {
        const KaikeiMenuRec& menu = kaikei_menu_pages[page];
        for (int line = 0; line < kKaikeiMenuLineCount; ++line) {
            // A page without any item writes no row, so its name and first display are not stored
            // and the next read gives it the defaults.
            if (menu.kaikei_item[line].isEmpty())
                continue;
            const QStringList values{menu.menu_name,           menu.first_display,
                                     menu.kaikei_item[line],   menu.kaikei_price[line],
                                     menu.kaikei_amount[line], menu.kaikei_unit[line]};
            records.append({kKaikeiMenuCode, values.join(QLatin1Char(',')) + QLatin1Char(','),
                            QString::number(page) + QLatin1Char(',') + QString::number(line),
                            kKaikeiMenuContent});
        }
    }
    Code_Table_Replace(kKaikeiMenuCode, records, computer_name);
}
