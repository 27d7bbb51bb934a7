/*
 * Covers the conversions between a grid cell and its editor, and the insertion and removal of grid
 * rows. Texts go both ways: the cell text is prepared for editing, and the typed text is brought
 * into the form the cell stores. The row functions change the table in place and must leave its
 * size, its numbering and its heading row intact.
 */
#include "accounting/meisai_edit.h"
#include "core/text_helpers.h"

#include <gtest/gtest.h>

TEST(MeisaiEditor, TextsPerColumnBothWays)
{
    struct Case {
        int col;
        const char* cell;
        const char* editor;
        const char* typed;
        const char* stored;
    };
    // The column decides the conversion: a typed price 10000 gains separators and money 2.5 is
    // rounded to 3, while a quantity, contents or unit is stored as typed.
    const Case cases[] = {
        {kMeisaiColYmd, "2024.05.01", "20240501", "20240228", "2024.02.28"},
        {kMeisaiColClaim, "", "", "", ""},
        {kMeisaiColPrice, "1,500", "1,500", "10000", "10,000"},
        {kMeisaiColAmount, "1", "1", "1,500", "1,500"},
        {kMeisaiColMoney, "0", "0", "2.5", "3"},
        {kMeisaiColContents, "A,B", "A,B", "C,D", "C,D"},
        {kMeisaiColUnit, "回", "回", "1,000", "1,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Meisai_Editor_Text(c.col, QString::fromUtf8(c.cell)), QString::fromUtf8(c.editor)) << c.col;
        EXPECT_EQ(Meisai_Cell_Text(c.col, QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.col;
    }
    EXPECT_EQ(Meisai_Editor_Rules(kMeisaiColYmd), 88);
    EXPECT_EQ(Meisai_Editor_Rules(kMeisaiColMoney), 101);
    EXPECT_EQ(Meisai_Editor_Rules(kMeisaiColUnit), 68);
    EXPECT_EQ(Meisai_Editor_Rules(kMeisaiColContents), 0);
    EXPECT_FALSE(Meisai_Col_Editable(kMeisaiColPet));
    EXPECT_FALSE(Meisai_Col_Editable(kMeisaiColDetailNo));
    // Three outcomes are told apart: a replacement text, an empty text, and nullopt, which is not
    // the same as clearing the cell.
    EXPECT_EQ(Meisai_Delete_Text(kMeisaiColPrice), QStringLiteral("0"));
    EXPECT_EQ(Meisai_Delete_Text(kMeisaiColPet), QString());
    EXPECT_EQ(Meisai_Delete_Text(kMeisaiColMoney), std::nullopt);
}

TEST(MeisaiRows, InsertAndRemoveKeep501RowsNumbered)
{
    MeisaiTable table = Meisai_Table_Empty();
    // Each row holds its own original number, so a later position shows how far it moved.
    for (int row = 1; row < kMeisaiRows; ++row)
        table[row][kMeisaiColContents] = QString::number(row);
    Meisai_Row_Insert(table, 2);
    ASSERT_EQ(table.size(), std::size_t(kMeisaiRows));
    EXPECT_EQ(table[2][kMeisaiColContents], QString());
    EXPECT_EQ(table[2][kMeisaiColNo], QStringLiteral("2"));
    EXPECT_EQ(table[3][kMeisaiColContents], QStringLiteral("2"));
    // The table cannot grow, so the insertion pushes the old row 500 off the end and 499 takes its
    // place.
    EXPECT_EQ(table[500][kMeisaiColContents], QStringLiteral("499"));

    // The numbers refer to positions before any removal. Row 2, the blank one, moves to 1 and row
    // 4, holding 3, moves to 2; three blank rows fill up the end from 498.
    Meisai_Rows_Remove(table, {1, 3, 500});
    ASSERT_EQ(table.size(), std::size_t(kMeisaiRows));
    EXPECT_EQ(table[1][kMeisaiColContents], QString());
    EXPECT_EQ(table[2][kMeisaiColContents], QStringLiteral("3"));
    EXPECT_EQ(table[497][kMeisaiColContents], QStringLiteral("498"));
    EXPECT_EQ(table[498][kMeisaiColContents], QString());
    EXPECT_EQ(table[500][kMeisaiColNo], QStringLiteral("500"));
    EXPECT_EQ(table[0], Meisai_Headings());
}
