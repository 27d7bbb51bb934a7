/*
 * Holds the rules for editing the bill's grid: per-column choices for the in-cell editor and the
 * Delete key, and row operations on the table in memory. The row operations keep the table's size
 * and the headings in row 0, and number the lines again at the end. Only Meisai_Lines_Delete
 * touches the database.
 */
#include "accounting/meisai_edit.h"

#include "accounting/detail_records.h"
#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/number_format.h"
#include "core/text_helpers.h"
#include "platform/database.h"

#include <algorithm>

namespace {

bool Is_Date_Col(int col)
{
    return col == kMeisaiColYmd || col == kMeisaiColClaim;
}

bool Is_Number_Col(int col)
{
    return col == kMeisaiColPrice || col == kMeisaiColAmount || col == kMeisaiColMoney;
}

void Numbers_Set(MeisaiTable& table)
{
    // Column 0 tells a row's position, not its content, so it is rewritten after each move of
    // rows.
    for (std::size_t row = 1; row < table.size(); ++row)
        table[row][kMeisaiColNo] = QString::number(row);
}

}  // namespace

bool Meisai_Col_Editable(int col)
{
    return col == kMeisaiColYmd || (col >= kMeisaiColContents && col <= kMeisaiColClaim);
}

int Meisai_Editor_Rules(int col)
{
    // The length limit is combined into the same integer as the rule bits.
    if (Is_Date_Col(col))
        return kRuleMaxLength | kRuleDate | 8;
    if (Is_Number_Col(col))
        return kRuleMaxLength | kRuleNumeric | 5;
    if (col == kMeisaiColUnit)
        return kRuleMaxLength | 4;
    return 0;
}

bool Meisai_Editor_Number(int col)
{
    return Is_Date_Col(col) || Is_Number_Col(col);
}

QString Meisai_Editor_Text(int col, const QString& cell)
{
    return Is_Date_Col(col) ? Date_Format(cell, QStringLiteral("yyyymmdd")) : cell;
}

QString Meisai_Cell_Text(int col, const QString& typed)
{
    if (Is_Date_Col(col))
        return Meisai_Date_Shown(typed);
    if (Is_Number_Col(col))
        return Number_Format(typed, QStringLiteral("#,0"));
    return typed;
}

std::optional<QString> Meisai_Delete_Text(int col)
{
    switch (col) {
        case kMeisaiColPet:
        case kMeisaiColYmd:
        case kMeisaiColContents:
        case kMeisaiColUnit:
        case kMeisaiColClaim:
            return QString();
        case kMeisaiColPrice:
        case kMeisaiColAmount:
            return QStringLiteral("0");
        // No value means the cell is left alone, unlike the empty text above, which clears it. 金額
        // falls here.
        default:
            return std::nullopt;
    }
}

void Meisai_Row_Insert(MeisaiTable& table, int row)
{
    // Inserting first and then dropping the last row keeps the size constant; whatever the last
    // row held is lost.
    table.insert(table.begin() + row, MeisaiRow{});
    table.pop_back();
    Numbers_Set(table);
}

void Meisai_Rows_Remove(MeisaiTable& table, const std::vector<int>& rows)
{
    const std::size_t size = table.size();
    // Goes from the back, so rows must be ascending and without duplicates. For {2, 5}, row 5 goes
    // first; erasing 2 first would move the old row 5 to 4.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        table.erase(table.begin() + *it);
    table.resize(size);
    Numbers_Set(table);
}

void Meisai_Table_Reorder(MeisaiTable& table, const std::vector<int>& order, const MeisaiRow& headings)
{
    // Rows are read from a copy because writing in place would overwrite ones still needed later
    // in the order.
    const MeisaiTable before = table;
    const std::size_t rows = std::min(table.size(), order.size());
    for (std::size_t row = 1; row < rows; ++row)
        table[row] = before[order[row]];
    table[0] = headings;
    Numbers_Set(table);
}

void Meisai_Lines_Delete(const MeisaiTable& table, const std::vector<int>& rows)
{
    Transaction transaction(main_db());
    for (const int row : rows) {
        // Rows without a number were never stored under one, so there is nothing to delete for
        // them.
        if (!table[row][kMeisaiColDetailNo].isEmpty())
            detail_delete(table[row]);
    }
    transaction.commit();
}
