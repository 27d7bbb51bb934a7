/*
 * Supplies the pop-up's eight lines from either of two sources, a menu page in memory or the
 * history rows in code_table, and carries a line into the bill. Both sources give the same
 * PopupLine form, so the display and bill functions need not know where a line came from. Reading
 * the history also trims it in the database.
 */
#include "accounting/menu_popup.h"

#include "core/db_access.h"
#include "core/number_format.h"
#include "platform/database.h"

#include <QStringList>
#include <QVariantList>

namespace {

// Rebuilds the joined text that Popup_History_Read splits, so that a line can be found again by
// its content.
QString History_Text(const PopupLine& line)
{
    return QStringList{line.item, line.price, line.unit}.join(QLatin1Char('|'));
}

}  // namespace

PopupLines Popup_Menu_Lines(const KaikeiMenuRec& page)
{
    PopupLines lines;
    for (int entry = 0; entry < kPopupLines; ++entry) {
        // A line keeps its entry's index, so a gap in the page stays a gap on the screen.
        if (!page.kaikei_item[entry].isEmpty())
            lines[entry] = {page.kaikei_item[entry], page.kaikei_price[entry], page.kaikei_unit[entry],
                            QString::number(entry), true};
    }
    return lines;
}

PopupLines Popup_History_Read()
{
    PopupLines lines;
    // Rowids past the eighth line are only collected while the recordset is open; the inner block
    // closes it before the deletes start.
    QVariantList surplus;
    {
        Recordset rs(main_db(),
                     QStringLiteral("SELECT rowid, no, code_text FROM code_table WHERE code = ?"
                                    " ORDER BY CAST(no AS TEXT) DESC, CAST(code_text AS TEXT)"),
                     {kDetailContentsCode});
        for (int n = 0; !rs.eof(); rs.move_next(), ++n) {
            if (n >= kPopupLines) {
                surplus.append(rs.value(0));
                continue;
            }
            // value() gives an empty text for a missing part, so a row with fewer than two "|"
            // still fills a line.
            const QStringList parts = rs.text(2).split(QLatin1Char('|'));
            lines[n] = {parts.value(0), parts.value(1), parts.value(2), rs.text(1), true};
        }
    }
    if (!surplus.isEmpty()) {
        // One transaction covers the deletes, so the surplus rows go together or not at all.
        Transaction transaction(main_db());
        for (const QVariant& rowid : surplus)
            Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table WHERE rowid = ?"), {rowid});
        transaction.commit();
    }
    return lines;
}

void Popup_History_Delete(const PopupLine& line)
{
    // MIN(rowid) limits the delete to one row when several hold the same text. Without a match it
    // is NULL and nothing is deleted.
    Db_Execute(main_db(),
               QStringLiteral("DELETE FROM code_table WHERE rowid = (SELECT MIN(rowid) FROM code_table"
                              " WHERE code = ? AND code_text = ?)"),
               {kDetailContentsCode, History_Text(line)});
}

QString Popup_Price_Shown(const PopupLine& line)
{
    return line.filled ? Number_Format(line.price, QStringLiteral("#,#")) : QString();
}

QString Popup_Unit_Shown(const PopupLine& line)
{
    return line.filled ? QStringLiteral(" / ") + line.unit : QString();
}

void Popup_Line_To_Bill(MeisaiRow& row, const PopupLine& line)
{
    row[kMeisaiColContents] = line.item;
    row[kMeisaiColPrice] = line.price;
    row[kMeisaiColAmount] = QStringLiteral("1");
    row[kMeisaiColUnit] = line.unit;
    row[kMeisaiColMoney] = line.price;
}
