/*
 * Follows the lines of the popup from their two sources, a menu page and the history stored in
 * code_table, into a bill row. The two helpers write and read the history table directly, so a
 * test can see what reading or deleting through the popup functions did to the stored rows. Lines
 * read from the history are kept and used later to delete the matching row.
 */
#include "accounting/menu_popup.h"
#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

// The text packs item, price and unit, separated by a vertical bar. The same number and text may
// be added twice, which the deletion test relies on.
void Add_History(const QString& no, const QString& text)
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content) VALUES"
                              " ('detail_contents', ?, ?, '')"),
               {no, text});
}

QStringList History_Rows()
{
    QStringList rows;
    // Order by rowid gives the order of insertion, independent of the order the popup shows.
    Recordset rs(main_db(),
                 QStringLiteral("SELECT no, code_text FROM code_table WHERE code = 'detail_contents'"
                                " ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1);
    return rows;
}

TEST(MenuPopup, AMenuPageGivesEntriesZeroToSevenInPlace)
{
    KaikeiMenuRec page;
    page.kaikei_item[0] = QStringLiteral("注射");
    page.kaikei_price[0] = QStringLiteral("1500");
    page.kaikei_unit[0] = QStringLiteral("回");
    page.kaikei_item[3] = QStringLiteral("薬");
    // The popup has eight lines, entries 0 to 7, so this one must not appear.
    page.kaikei_item[8] = QStringLiteral("見えない");
    const PopupLines lines = Popup_Menu_Lines(page);
    EXPECT_EQ(lines[0], (PopupLine{"注射", "1500", "回", "0", true}));
    EXPECT_FALSE(lines[1].filled);
    EXPECT_EQ(lines[3].no, QStringLiteral("3"));
    EXPECT_EQ(Popup_Price_Shown(lines[0]), QStringLiteral("1,500"));
    EXPECT_EQ(Popup_Unit_Shown(lines[0]), QStringLiteral(" / 回"));
    EXPECT_EQ(Popup_Price_Shown(lines[3]), QString());
    // A filled line shows the slash even without a unit; an unfilled one shows nothing.
    EXPECT_EQ(Popup_Unit_Shown(lines[3]), QStringLiteral(" / "));
    EXPECT_EQ(Popup_Unit_Shown(lines[1]), QString());
}

TEST(MenuPopup, TheHistoryShowsEightRowsAndDeletesTheRest)
{
    TempHome home;
    Open_Current_Db(home);
    for (const PopupLine& line : Popup_History_Read())
        EXPECT_FALSE(line.filled);

    for (int i = 0; i < 10; ++i)
        Add_History(QString::number(i), QStringLiteral("薬%1|%2|錠").arg(i).arg(i * 100));
    Add_History(QStringLiteral("9"), QStringLiteral("亜|5|包"));
    // Reading also trims the table: the highest numbers come first, 9 twice and then 8 down to 3,
    // and the three rows beyond the eighth line are deleted.
    const PopupLines lines = Popup_History_Read();
    EXPECT_EQ(lines[0], (PopupLine{"亜", "5", "包", "9", true}));
    EXPECT_EQ(lines[1], (PopupLine{"薬9", "900", "錠", "9", true}));
    EXPECT_EQ(lines[7].no, QStringLiteral("3"));
    EXPECT_EQ(History_Rows().size(), 8);
    EXPECT_FALSE(History_Rows().contains(QStringLiteral("2 薬2|200|錠")));
    EXPECT_FALSE(History_Rows().contains(QStringLiteral("0 薬0|0|錠")));

    Add_History(QStringLiteral("3"), QStringLiteral("薬3|300|錠"));
    // Two identical rows are stored now. Just one goes, and it is the older one, since the
    // survivor is last in insertion order.
    Popup_History_Delete(lines[7]);
    EXPECT_EQ(History_Rows().size(), 8);
    EXPECT_EQ(History_Rows().count(QStringLiteral("3 薬3|300|錠")), 1);
    EXPECT_EQ(History_Rows().last(), QStringLiteral("3 薬3|300|錠"));
}

TEST(MenuPopup, ALineGoesIntoTheBillRowWithQuantityOne)
{
    MeisaiRow row;
    // The filler makes a write to any other column visible.
    row.fill(QStringLiteral("x"));
    MeisaiRow expected = row;
    Popup_Line_To_Bill(row, {"注射", "1500", "回", "0", true});
    expected[kMeisaiColContents] = QStringLiteral("注射");
    expected[kMeisaiColPrice] = QStringLiteral("1500");
    expected[kMeisaiColAmount] = QStringLiteral("1");
    expected[kMeisaiColUnit] = QStringLiteral("回");
    expected[kMeisaiColMoney] = QStringLiteral("1500");
    EXPECT_EQ(row, expected);

    // An unfilled line blanks contents and money but still sets the quantity to 1.
    Popup_Line_To_Bill(row, PopupLine{});
    EXPECT_EQ(row[kMeisaiColContents], QString());
    EXPECT_EQ(row[kMeisaiColAmount], QStringLiteral("1"));
    EXPECT_EQ(row[kMeisaiColMoney], QString());
}

}  // namespace
