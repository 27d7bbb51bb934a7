/*
 * Holds the editing rules of the menu settings. A page is copied into rows with
 * Menu_Settings_Rows, the rows and their marks are edited apart from it, and
 * Menu_Settings_Page_Store writes them back. Until that call the page keeps its old lines. The
 * captions and the first-display flags work directly on the shared kaikei_menu_pages table.
 */
#include "accounting/menu_settings.h"

#include "core/db_access.h"
#include "core/number_format.h"
#include "platform/database.h"

#include <algorithm>
#include <utility>

QStringList Menu_Settings_Pc_List(const QString& this_pc)
{
    QStringList pcs{this_pc};
    Recordset rs(main_db(),
                 QStringLiteral("SELECT DISTINCT pc_name FROM code_table WHERE code = ? AND pc_name <> ''"
                                " ORDER BY pc_name"),
                 {kKaikeiMenuCode});
    for (; !rs.eof(); rs.move_next()) {
        const QString pc = rs.text(0);
        // this_pc already heads the list, so it is skipped here; it is listed even when it has no
        // stored rows.
        if (pc != this_pc)
            pcs.append(pc);
    }
    return pcs;
}

QString Menu_Page_Caption(int page)
{
    const QString& name = kaikei_menu_pages[page].menu_name;
    return name.isEmpty() ? QString::number(page + 1) : name;
}

QString Menu_Name_Box_Caption(int page, const QString& name)
{
    return name.isEmpty() ? QString::number(page) : name;
}

MenuSettingsRows Menu_Settings_Rows(const KaikeiMenuRec& page)
{
    MenuSettingsRows rows;
    for (int i = 0; i < kMenuSettingsRows; ++i)
        rows[i] = {page.kaikei_item[i], page.kaikei_price[i], page.kaikei_unit[i]};
    return rows;
}

bool Menu_Row_Partial(const MenuSettingsRow& row)
{
    // Each comparison counts as 0 or 1, so the sum is the number of filled cells; 1 or 2 means
    // partly filled.
    const int filled = !row.item.isEmpty() + !row.price.isEmpty() + !row.unit.isEmpty();
    return filled != 0 && filled != 3;
}

QString Menu_Price_Stored(const QString& price)
{
    QString stored = price;
    // Separators are dropped only once the text has proved to be a number; in other text a comma
    // belongs to the wording and is converted instead.
    if (Number_Value(price))
        return stored.remove(QLatin1Char(','));
    return Kaikei_Menu_Text(price);
}

void Menu_Settings_Page_Store(KaikeiMenuRec& page, const MenuSettingsRows& rows, bool first_display)
{
    // Sets the flag of this page alone; Menu_First_Display_Clear takes it from the others.
    page.first_display = first_display ? QStringLiteral("1") : QStringLiteral("0");
    for (int i = 0; i < kMenuSettingsRows; ++i) {
        page.kaikei_item[i] = Kaikei_Menu_Text(rows[i].item);
        page.kaikei_price[i] = Menu_Price_Stored(rows[i].price);
        page.kaikei_amount[i] = QStringLiteral("1");
        page.kaikei_unit[i] = Kaikei_Menu_Text(rows[i].unit);
    }
}

QString Menu_Settings_Name_Store(KaikeiMenuRec& page, const QString& name, MenuNameStore rule)
{
    if (!name.isEmpty() || rule == MenuNameStore::Always)
        page.menu_name = Kaikei_Menu_Text(name);
    // Returns the stored text, not the typed one: it may have been converted, or be the old name
    // when an empty box was ignored.
    return page.menu_name;
}

void Menu_First_Display_Clear(int page_on_screen)
{
    for (int page = 0; page < kKaikeiMenuPageCount; ++page) {
        if (page != page_on_screen)
            kaikei_menu_pages[page].first_display = QStringLiteral("0");
    }
}

void Menu_Rows_Delete(MenuSettingsRows& rows, MenuSettingsMarks& marks)
{
    // The kept rows are gathered in a fresh, empty array, so the rows after them come out blank.
    // With A, B, C and B marked, the result is A, C and blanks.
    MenuSettingsRows kept{};
    int count = 0;
    for (int i = 0; i < kMenuSettingsRows; ++i) {
        if (!marks[i])
            kept[count++] = rows[i];
        marks[i] = false;
    }
    rows = kept;
}

void Menu_Row_Move(MenuSettingsRows& rows, MenuSettingsMarks& marks, int step)
{
    for (int row = 0; row < kMenuSettingsRows; ++row) {
        if (!marks[row])
            continue;
        const int target = row + step;
        // At the edge the row and its mark both stay as they are.
        if (target < 0 || target >= kMenuSettingsRows)
            return;
        std::swap(rows[row], rows[target]);
        marks[row] = false;
        marks[target] = true;
        // Stops after one move; otherwise a downward step would meet the mark just set on the next
        // row and carry it on.
        return;
    }
}

bool Menu_Move_Enabled(const MenuSettingsMarks& marks)
{
    return std::count(marks.cbegin(), marks.cend(), true) <= 1;
}
