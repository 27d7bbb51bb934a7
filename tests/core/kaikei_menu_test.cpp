/*
 * Checks how the accounting menu pages in the global kaikei_menu_pages are loaded from code_table
 * and stored again for one PC. The tests insert rows, call Kaikei_Menu_Read with a PC name, edit
 * the pages in memory and call Kaikei_Menu_Write. A row's no is "page,line", both counted from 0,
 * and its code_text holds menu name, first display flag, item, price, amount and unit, each closed
 * by a comma. Kaikei_Menu_Write takes no PC name, so the write tests open the home under the same
 * name they read with.
 */
#include "core/kaikei_menu.h"
#include "core/app_state.h"
#include "core/db_access.h"
#include "core/settings_store.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

// A current database without the empty history lines its upgrade made.
void Open_Db_Without_Menus(TempHome& home)
{
    // The rows go for all PCs, so that a test finds only the rows it inserted itself.
    Open_Current_Db(home);
    Code_Table_Delete(kKaikeiMenuCode, kAllPcs);
}

// A null pc is stored as SQL NULL, which stands for a row that belongs to no PC; an empty string
// would be a different value.
void Insert_Menu_Row(const QString& no, const QString& text, const QString& pc)
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content, pc_name) "
                              "VALUES ('kaikei_menu', ?, ?, '会計メニュー', ?)"),
               {no, text, pc.isNull() ? QVariant() : QVariant(pc)});
}

// "pc no code_text" of every menu row, ordered.
QStringList Menu_Rows()
{
    QStringList rows;
    // Both sort columns are text, so page 100 comes before page 2 in the result.
    Recordset rs(main_db(), QStringLiteral("SELECT pc_name, no, code_text, code_content FROM code_table "
                                           "WHERE code = 'kaikei_menu' ORDER BY pc_name, no"));
    for (; !rs.eof(); rs.move_next()) {
        // Checked here for each row, so the returned strings can leave this column out.
        EXPECT_EQ(rs.text(3), QStringLiteral("会計メニュー"));
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1) + QLatin1Char(' ') + rs.text(2);
    }
    return rows;
}

}  // namespace

TEST(KaikeiMenuRead, ARowLandsOnItsPageAndLine)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Db_Without_Menus(home);
    Insert_Menu_Row(QStringLiteral("3,7"), QStringLiteral("ワクチン,1,混合ワクチン,5000,1,本,"),
                    QStringLiteral("RECEPTION"));

    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    const KaikeiMenuRec& page = kaikei_menu_pages[3];
    EXPECT_EQ(page.menu_name, QStringLiteral("ワクチン"));
    EXPECT_EQ(page.first_display, QStringLiteral("1"));
    EXPECT_EQ(page.kaikei_item[7], QStringLiteral("混合ワクチン"));
    EXPECT_EQ(page.kaikei_price[7], QStringLiteral("5000"));
    EXPECT_EQ(page.kaikei_amount[7], QStringLiteral("1"));
    EXPECT_EQ(page.kaikei_unit[7], QStringLiteral("本"));
    EXPECT_EQ(page.item_count, 1);
    for (int line = 0; line < 7; ++line)
        EXPECT_TRUE(page.kaikei_item[line].isEmpty()) << line;

    // Pages without rows get a default name, the index plus one, so page 100 is called "101". Page
    // 99 is the exception and is named as the history page.
    EXPECT_EQ(kaikei_menu_pages[0].menu_name, QStringLiteral("1"));
    EXPECT_EQ(kaikei_menu_pages[0].first_display, QStringLiteral("0"));
    EXPECT_EQ(kaikei_menu_pages[99].menu_name, QStringLiteral("履歴"));
    EXPECT_EQ(kaikei_menu_pages[100].menu_name, QStringLiteral("101"));
    EXPECT_EQ(kaikei_menu_pages[99].item_count, 0);
}

TEST(KaikeiMenuRead, OnlyThePcsOwnRowsAreLoaded)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Db_Without_Menus(home);
    Insert_Menu_Row(QStringLiteral("0,0"), QStringLiteral("診察,0,初診料,1500,1,回,"),
                    QStringLiteral("EXAM"));
    // This row has no PC and is loaded for neither of the two names read below.
    Insert_Menu_Row(QStringLiteral("0,1"), QStringLiteral("古い,0,再診料,800,1,回,"), QString());
    Insert_Menu_Row(QStringLiteral("99,0"), QStringLiteral("履歴２,0,爪切り,500,,回,"),
                    QStringLiteral("EXAM"));

    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    EXPECT_EQ(kaikei_menu_pages[0].menu_name, QStringLiteral("1"));
    EXPECT_TRUE(kaikei_menu_pages[0].kaikei_item[0].isEmpty());

    // A second read replaces the pages of the PC read before, default names included.
    Kaikei_Menu_Read(QStringLiteral("EXAM"));
    EXPECT_EQ(kaikei_menu_pages[0].menu_name, QStringLiteral("診察"));
    EXPECT_EQ(kaikei_menu_pages[0].kaikei_item[0], QStringLiteral("初診料"));
    EXPECT_TRUE(kaikei_menu_pages[0].kaikei_item[1].isEmpty());
    EXPECT_EQ(kaikei_menu_pages[99].menu_name, QStringLiteral("履歴２"));
    // The two commas in a row after the price leave the amount empty without shifting the unit.
    EXPECT_EQ(kaikei_menu_pages[99].kaikei_amount[0], QString());
}

TEST(KaikeiMenuRead, RowsNoWriterMakesAreLeftOut)
{
    TempHome home(QStringLiteral("A"));
    Open_Db_Without_Menus(home);
    Insert_Menu_Row(QStringLiteral("101,0"), QStringLiteral("x,0,a,1,1,u,"), QStringLiteral("A"));
    Insert_Menu_Row(QStringLiteral("2,41"), QStringLiteral("x,0,a,1,1,u,"), QStringLiteral("A"));
    Insert_Menu_Row(QStringLiteral("2"), QStringLiteral("x,0,a,1,1,u,"), QStringLiteral("A"));
    Insert_Menu_Row(QStringLiteral("2,3"), QStringLiteral("x,0,a"), QStringLiteral("A"));
    Kaikei_Menu_Read(QStringLiteral("A"));
    // The name is still the default "3", so the rows left out did not pass on their menu name "x"
    // either.
    EXPECT_EQ(kaikei_menu_pages[2].menu_name, QStringLiteral("3"));
    EXPECT_EQ(kaikei_menu_pages[2].item_count, 0);
}

TEST(KaikeiMenuWrite, StoresOneRowPerLineOfThisPcAndLeavesOtherPcs)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Db_Without_Menus(home);
    Insert_Menu_Row(QStringLiteral("0,0"), QStringLiteral("診察,0,初診料,1500,1,回,"),
                    QStringLiteral("EXAM"));
    Insert_Menu_Row(QStringLiteral("4,0"), QStringLiteral("旧,0,消える,1,1,回,"),
                    QStringLiteral("RECEPTION"));
    Insert_Menu_Row(QStringLiteral("5,0"), QStringLiteral("名前だけ,0,消える,1,1,回,"),
                    QStringLiteral("RECEPTION"));

    // The write stores what the pages hold in memory, so the read has to come first to load the
    // rows of pages 4 and 5 that are changed below.
    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    KaikeiMenuRec& page = kaikei_menu_pages[2];
    page.menu_name = QStringLiteral("処置");
    page.first_display = QStringLiteral("1");
    page.kaikei_item[0] = QStringLiteral("注射");
    page.kaikei_price[0] = QStringLiteral("2000");
    page.kaikei_amount[0] = QStringLiteral("1");
    page.kaikei_unit[0] = QStringLiteral("回");
    page.kaikei_item[12] = QStringLiteral("点滴");
    // Clearing the only item of a page leaves it without a row. Page 5 is renamed as well, to show
    // that a new name alone does not create one.
    kaikei_menu_pages[4].kaikei_item[0].clear();
    kaikei_menu_pages[5].menu_name = QStringLiteral("改名");
    kaikei_menu_pages[5].kaikei_item[0].clear();
    // The last line of the last page; its row carries the default name "101" and flag 0.
    kaikei_menu_pages[100].kaikei_item[40] = QStringLiteral("最後");
    Kaikei_Menu_Write();

    EXPECT_EQ(Menu_Rows(),
              (QStringList{"EXAM 0,0 診察,0,初診料,1500,1,回,", "RECEPTION 100,40 101,0,最後,,,,",
                           "RECEPTION 2,0 処置,1,注射,2000,1,回,", "RECEPTION 2,12 処置,1,点滴,,,,"}));
    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    EXPECT_EQ(kaikei_menu_pages[2].item_count, 2);
    EXPECT_EQ(kaikei_menu_pages[2].kaikei_item[12], QStringLiteral("点滴"));
    // Names are kept only inside item rows, so pages 4 and 5 fall back to their defaults and the
    // new name of page 5 is lost.
    EXPECT_EQ(kaikei_menu_pages[4].menu_name, QStringLiteral("5"));
    EXPECT_EQ(kaikei_menu_pages[5].menu_name, QStringLiteral("6"));
}

TEST(KaikeiMenuWrite, AFailureLeavesTheStoredMenus)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Db_Without_Menus(home);
    Insert_Menu_Row(QStringLiteral("0,0"), QStringLiteral("診察,0,初診料,1500,1,回,"),
                    QStringLiteral("RECEPTION"));
    const QStringList before = Menu_Rows();
    Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON code_table "
                                         "WHEN NEW.no = '0,1' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    kaikei_menu_pages[0].kaikei_item[0] = QStringLiteral("初診料改");
    kaikei_menu_pages[0].kaikei_item[1] = QStringLiteral("再診料");
    EXPECT_THROW(Kaikei_Menu_Write(), FatalError);
    // The old row is back with its old text: removing the stored rows and inserting the new ones
    // must succeed or be undone together.
    EXPECT_EQ(Menu_Rows(), before);
}

// The comma separates the fields of code_text, so a comma inside a value has to be replaced before
// it is stored. Each one is replaced singly, and two in a row stay two.
TEST(KaikeiMenuText, ACommaBecomesFullWidthAndTheLineReadsBackWhole)
{
    EXPECT_EQ(Kaikei_Menu_Text(QStringLiteral("A,B,,C")), QStringLiteral("A，B，，C"));
    EXPECT_EQ(Kaikei_Menu_Text(QStringLiteral("初診料")), QStringLiteral("初診料"));
    EXPECT_EQ(Kaikei_Menu_Text(QString()), QString());

    TempHome home(QStringLiteral("RECEPTION"));
    Open_Db_Without_Menus(home);
    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    // With a plain comma this item would read back as "薬A", with "B" taken for the price and the
    // later fields shifted by one.
    kaikei_menu_pages[0].kaikei_item[0] = Kaikei_Menu_Text(QStringLiteral("薬A,B"));
    kaikei_menu_pages[0].kaikei_price[0] = Kaikei_Menu_Text(QStringLiteral("1,5"));
    kaikei_menu_pages[0].kaikei_unit[0] = Kaikei_Menu_Text(QStringLiteral("錠,包"));
    Kaikei_Menu_Write();
    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    EXPECT_EQ(kaikei_menu_pages[0].kaikei_item[0], QStringLiteral("薬A，B"));
    EXPECT_EQ(kaikei_menu_pages[0].kaikei_price[0], QStringLiteral("1，5"));
    EXPECT_EQ(kaikei_menu_pages[0].kaikei_unit[0], QStringLiteral("錠，包"));
}
