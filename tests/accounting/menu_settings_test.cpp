/*
 * Covers the settings of the accounting menu: which PCs have a menu, how pages are captioned, and
 * how the edited rows are checked, stored, deleted and moved. Rows and marks are parallel arrays
 * with one index, so deleting or moving has to keep both in step. A page record holds more lines
 * than the settings show, and storing must not disturb the surplus. The pages in kaikei_menu_pages
 * are global and are not reset between tests, so each test that uses them first sets the fields it
 * reads.
 */
#include "accounting/menu_settings.h"
#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

// The PC is a QVariant so that a row can carry NULL as well as an empty name.
void Add_Menu_Row(const QVariant& pc, const QString& no = QStringLiteral("0,0"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content, pc_name)"
                              " VALUES ('kaikei_menu', ?, 'A,0,B,1,1,C,', '会計メニュー', ?)"),
               {no, pc});
}

// No two rows are alike, so a row that ends up in the wrong place is noticed.
MenuSettingsRows Numbered_Rows()
{
    MenuSettingsRows rows;
    for (int i = 0; i < kMenuSettingsRows; ++i)
        rows[i] = {QStringLiteral("item%1").arg(i), QString::number(i), QStringLiteral("unit%1").arg(i)};
    return rows;
}

TEST(MenuSettings, ThePcListStartsWithThisPcAndNamesEveryOtherOnce)
{
    TempHome home(QStringLiteral("PC2"));
    Open_Current_Db(home);
    // With no menu stored at all, the list still contains this PC.
    EXPECT_EQ(Menu_Settings_Pc_List(QStringLiteral("PC2")), QStringList{"PC2"});

    Add_Menu_Row(QStringLiteral("PC3"));
    Add_Menu_Row(QStringLiteral("PC3"), QStringLiteral("0,1"));
    Add_Menu_Row(QStringLiteral("PC2"));
    Add_Menu_Row(QStringLiteral("PC1"));
    Add_Menu_Row(QString(""));
    Add_Menu_Row(QVariant());
    // This row has another code, so PC9 must stay out of the list.
    Db_Execute(main_db(), QStringLiteral("INSERT INTO code_table (code, no, code_text, pc_name)"
                                         " VALUES ('kaikei_menu_fix', '0', '1', 'PC9')"));
    // PC3 has two rows but appears once, empty and NULL names are left out, and PC1 precedes PC3
    // although it was added later.
    EXPECT_EQ(Menu_Settings_Pc_List(QStringLiteral("PC2")), (QStringList{"PC2", "PC1", "PC3"}));
}

TEST(MenuSettings, CaptionsOfThePageButtons)
{
    kaikei_menu_pages[0].menu_name = QString();
    kaikei_menu_pages[4].menu_name = QStringLiteral("ワクチン");
    // An unnamed page falls back to its number, counted from 1 on the button but from 0 in the
    // name box.
    EXPECT_EQ(Menu_Page_Caption(0), QStringLiteral("1"));
    EXPECT_EQ(Menu_Page_Caption(4), QStringLiteral("ワクチン"));
    EXPECT_EQ(Menu_Name_Box_Caption(0, QString()), QStringLiteral("0"));
    EXPECT_EQ(Menu_Name_Box_Caption(4, QStringLiteral("注射")), QStringLiteral("注射"));
}

TEST(MenuSettings, ARowIsPartialWhileFilledInPart)
{
    // Spaces are not trimmed: three single spaces make a complete row, one space beside two empty
    // fields a partial one.
    const struct {
        MenuSettingsRow row;
        bool partial;
    } cases[] = {
        {{}, false},
        {{"注射", "1500", "回"}, false},
        {{"注射", "1500", ""}, true},
        {{"", "", "回"}, true},
        {{" ", " ", " "}, false},
        {{" ", "", ""}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Menu_Row_Partial(c.row), c.partial)
            << c.row.item.toStdString() << "|" << c.row.unit.toStdString();
}

TEST(MenuSettings, APriceThatIsANumberLosesItsSeparators)
{
    // Separators go only if the whole text is a properly grouped number. In 1,50 and 1,5x the
    // comma stays but becomes full-width; plain commas separate the fields of code_text, as in the
    // row that Add_Menu_Row inserts.
    const std::pair<const char*, const char*> cases[] = {
        {"1,500", "1500"}, {"1,234,567.5", "1234567.5"}, {"1500", "1500"},  {"", ""},
        {"時価", "時価"},  {"-2,000", "-2000"},          {"1,50", "1，50"}, {"1,5x", "1，5x"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(Menu_Price_Stored(QString::fromUtf8(typed)), QString::fromUtf8(stored)) << typed;
}

TEST(MenuSettings, StoringAPageSetsQuantityOneAndKeepsTheLinesBeyond)
{
    KaikeiMenuRec page;
    page.first_display = QStringLiteral("0");
    // Every quantity starts at 3, so the lines that storing touches can be told from the others.
    for (int line = 0; line < kKaikeiMenuLineCount; ++line)
        page.kaikei_amount[line] = QStringLiteral("3");
    page.kaikei_item[25] = QStringLiteral("残る");
    MenuSettingsRows rows = Numbered_Rows();
    // The last row shown is emptied; storing clears its item but gives it quantity 1 like the
    // rest.
    rows[19] = {};
    rows[0].price = QStringLiteral("1,500");

    Menu_Settings_Page_Store(page, rows, true);
    EXPECT_EQ(page.first_display, QStringLiteral("1"));
    EXPECT_EQ(page.kaikei_item[3], QStringLiteral("item3"));
    EXPECT_EQ(page.kaikei_unit[3], QStringLiteral("unit3"));
    EXPECT_EQ(page.kaikei_price[0], QStringLiteral("1500"));
    EXPECT_EQ(page.kaikei_item[19], QString());
    for (int line = 0; line < kMenuSettingsRows; ++line)
        EXPECT_EQ(page.kaikei_amount[line], QStringLiteral("1")) << line;
    for (int line = kMenuSettingsRows; line < kKaikeiMenuLineCount; ++line)
        EXPECT_EQ(page.kaikei_amount[line], QStringLiteral("3")) << line;
    EXPECT_EQ(page.kaikei_item[25], QStringLiteral("残る"));
    // Reading the page back returns the row as entered. Row 0 would differ, since its price is
    // stored without the separator.
    EXPECT_EQ(Menu_Settings_Rows(page)[3], rows[3]);

    Menu_Settings_Page_Store(page, rows, false);
    EXPECT_EQ(page.first_display, QStringLiteral("0"));
}

TEST(MenuSettings, AnEmptyNameIsKeptOnAPageChangeAndStoredByOk)
{
    KaikeiMenuRec page;
    page.menu_name = QStringLiteral("検査");
    // The return value is the name the page has after the call, here the old one because the empty
    // text was not stored.
    EXPECT_EQ(Menu_Settings_Name_Store(page, QString(), MenuNameStore::KeepWhenEmpty),
              QStringLiteral("検査"));
    EXPECT_EQ(Menu_Settings_Name_Store(page, QStringLiteral("血液"), MenuNameStore::KeepWhenEmpty),
              QStringLiteral("血液"));
    EXPECT_EQ(Menu_Settings_Name_Store(page, QString(), MenuNameStore::Always), QString());
    EXPECT_EQ(page.menu_name, QString());
}

TEST(MenuSettings, ClearingTheFirstDisplayFlagsSparesThePageOnScreen)
{
    for (KaikeiMenuRec& page : kaikei_menu_pages)
        page.first_display = QStringLiteral("1");
    Menu_First_Display_Clear(3);
    // Only page 3 keeps its flag; the others get 0 rather than an empty text.
    for (int page = 0; page < kKaikeiMenuPageCount; ++page)
        EXPECT_EQ(kaikei_menu_pages[page].first_display, page == 3 ? "1" : "0") << page;
}

TEST(MenuSettings, DeletingMarkedRowsMovesTheRestUp)
{
    MenuSettingsRows rows = Numbered_Rows();
    MenuSettingsMarks marks{};
    marks[2] = marks[5] = true;
    Menu_Rows_Delete(rows, marks);
    const MenuSettingsRows before = Numbered_Rows();
    // Old index of the row expected at each place: with 2 and 5 gone, old row 3 moves to 2 and old
    // row 6 to 4.
    const int kept[] = {0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(rows[i], before[kept[i]]) << i;
    EXPECT_EQ(rows[18], MenuSettingsRow{});
    EXPECT_EQ(rows[19], MenuSettingsRow{});
    // Marks are cleared as well, otherwise they would point at the rows that moved up.
    EXPECT_EQ(marks, MenuSettingsMarks{});
}

TEST(MenuSettings, MovingTheFirstMarkedRow)
{
    const MenuSettingsRows before = Numbered_Rows();
    // Nothing moves past either end or without a mark, and the mark stays put then. Otherwise the
    // mark travels with its row, from 4 to 5 or to 3.
    const struct {
        int marked;
        int step;
        int mark_after;
    } cases[] = {{0, -1, 0}, {19, 1, 19}, {4, 1, 5}, {4, -1, 3}, {-1, 1, -1}};
    for (const auto& c : cases) {
        MenuSettingsRows rows = before;
        MenuSettingsMarks marks{};
        if (c.marked >= 0)
            marks[c.marked] = true;
        Menu_Row_Move(rows, marks, c.step);
        MenuSettingsMarks expected{};
        if (c.mark_after >= 0)
            expected[c.mark_after] = true;
        EXPECT_EQ(marks, expected) << c.marked << " " << c.step;
        if (c.marked != c.mark_after) {
            EXPECT_EQ(rows[c.mark_after], before[c.marked]);
            EXPECT_EQ(rows[c.marked], before[c.mark_after]);
        } else {
            EXPECT_EQ(rows, before) << c.marked;
        }
    }

    MenuSettingsRows rows = before;
    MenuSettingsMarks marks{};
    // Of two marks only the upper one moves: row 2 goes to 1 with its mark, and 7 stays.
    marks[7] = marks[2] = true;
    Menu_Row_Move(rows, marks, -1);
    EXPECT_EQ(rows[1], before[2]);
    EXPECT_TRUE(marks[1] && marks[7] && !marks[2]);
}

TEST(MenuSettings, TheMoveButtonsServeOneMarkAtMost)
{
    MenuSettingsMarks marks{};
    // No mark at all leaves the buttons enabled, although a move then changes nothing.
    EXPECT_TRUE(Menu_Move_Enabled(marks));
    marks[3] = true;
    EXPECT_TRUE(Menu_Move_Enabled(marks));
    marks[10] = true;
    EXPECT_FALSE(Menu_Move_Enabled(marks));
}

}  // namespace
