/*
 * Defines the shape shared by the grid's code: a heading row, numbered lines below it, and the
 * dotted form of dates. Other code starts from Meisai_Table_Empty and fills its rows by column
 * constant.
 */
#include "accounting/meisai_table.h"

const MeisaiRow& Meisai_Headings()
{
    // The position of each text is its column index, so the order must match the kMeisaiCol
    // constants.
    static const MeisaiRow headings{QStringLiteral("No"),
                                    QString(),
                                    QStringLiteral("ペット名"),
                                    QStringLiteral("明細日▽"),
                                    QString(),
                                    QStringLiteral("内容"),
                                    QStringLiteral("単価"),
                                    QStringLiteral("数量"),
                                    QStringLiteral("単位"),
                                    QStringLiteral("金額"),
                                    QStringLiteral("領収日"),
                                    QStringLiteral("領収書No"),
                                    QStringLiteral("明細No")};
    return headings;
}

MeisaiTable Meisai_Table_Empty()
{
    MeisaiTable table(kMeisaiRows);
    table[0] = Meisai_Headings();
    for (int row = 1; row < kMeisaiRows; ++row)
        table[row][kMeisaiColNo] = QString::number(row);
    return table;
}

bool Meisai_Row_Empty(const MeisaiRow& row)
{
    // Starts after the row number and state, so a numbered blank line counts as empty, but a code
    // or detail number alone makes it non-empty.
    for (int col = kMeisaiColPet; col < kMeisaiCols; ++col) {
        if (!row[col].isEmpty())
            return false;
    }
    return true;
}

QString Meisai_Date_Shown(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    // Cuts by position and expects eight characters: "20240503" gives "2024.05.03".
    return stored.left(4) + QLatin1Char('.') + stored.mid(4, 2) + QLatin1Char('.') + stored.right(2);
}
