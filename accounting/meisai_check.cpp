/*
 * Decides what a save will do with each grid row. A first pass over all rows marks those with data
 * and those to be deleted; a second validates the marked ones and turns them into adds or updates.
 * Meisai_Save acts on the resulting states, so the check has to run first and return an empty
 * text.
 */
#include "accounting/meisai_check.h"

#include "core/message_table.h"
#include "core/text_helpers.h"

namespace {

// The columns whose text makes a row one to check.
bool Counts_As_Data(int col)
{
    // The row number is filled in even on blank rows, so counting it would mark the whole grid. A
    // code or detail number alone does not mark a row either.
    return col != kMeisaiColNo && col != kMeisaiColState && col != kMeisaiColCode &&
           col != kMeisaiColDetailNo;
}

QString Heading_Without_Mark(const QString& heading)
{
    // "明細日▽" becomes "明細日", so the message names the plain column.
    QString text = heading;
    const qsizetype descending = text.indexOf(QStringLiteral("▽"));
    if (descending >= 0)
        text.remove(descending, 1);
    const qsizetype ascending = text.indexOf(QStringLiteral("△"));
    if (ascending >= 0)
        text.remove(ascending, 1);
    return text;
}

}  // namespace

int Meisai_Col_Rules(int col)
{
    switch (col) {
        case kMeisaiColPet:
        case kMeisaiColContents:
        case kMeisaiColUnit:
            return kRuleRequired;
        case kMeisaiColYmd:
            return kRuleRequired | kRuleDate;
        case kMeisaiColPrice:
        case kMeisaiColAmount:
        case kMeisaiColMoney:
            return kRuleRequired | kRuleNumeric;
        default:
            return 0;
    }
}

QString Meisai_Check(MeisaiTable& table, const MeisaiTable& as_loaded)
{
    const int rows = static_cast<int>(table.size());
    for (int row = 1; row < rows; ++row) {
        MeisaiRow& cells = table[row];
        cells[kMeisaiColState].clear();
        for (int col = 0; col < kMeisaiCols; ++col) {
            if (Counts_As_Data(col) && !cells[col].isEmpty())
                cells[kMeisaiColState] = kRowCheck;
        }
        const bool loaded_number =
            row < static_cast<int>(as_loaded.size()) && !as_loaded[row][kMeisaiColDetailNo].isEmpty();
        // Runs after the data test and overrides it: a row that lost its number is deleted even if
        // other text remains, and the second pass does not validate it.
        if (loaded_number && cells[kMeisaiColDetailNo].isEmpty())
            cells[kMeisaiColState] = kRowDelete;
    }

    for (int row = 1; row < rows; ++row) {
        MeisaiRow& cells = table[row];
        if (cells[kMeisaiColState] != kRowCheck)
            continue;
        for (int col = 0; col < kMeisaiCols; ++col) {
            if (Input_Rule_Breaks(cells[col], Meisai_Col_Rules(col)) == 0)
                continue;
            // Rows below this one are not reached and keep "CHECK", a state Meisai_Save ignores.
            cells[kMeisaiColState] = kRowError;
            return Message_Get(QStringLiteral("E300-000"), QString::number(row) + QStringLiteral("行目「") +
                                                               Heading_Without_Mark(table[0][col]) +
                                                               QStringLiteral("」が"));
        }
        cells[kMeisaiColState] = cells[kMeisaiColDetailNo].isEmpty() ? kRowAdd : kRowUpdate;
    }
    return {};
}
