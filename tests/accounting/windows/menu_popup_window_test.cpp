/*
 * Drives the accounting menu pop-up with real mouse clicks and key presses, and checks its
 * eight-line grid, its page buttons and the rows it writes into the bill. Before each test a new
 * home is opened and this PC's menus are read into the global kaikei_menu_pages. A test then
 * changes those pages in memory, or adds history rows to code_table, and shows the pop-up only
 * after that. The last test hands the pop-up an accounting window and follows what double clicks
 * put into its detail grid.
 */
#include "accounting/windows/menu_popup_window.h"
#include "core/app_state.h"
#include "core/forms_state.h"
#include "core/kaikei_menu.h"
#include "core/widgets/flex_grid.h"
#include "platform/widgets/twips.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/grid_clicks.h"

#include <QCursor>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {

void Add_History(const QString& no, const QString& text)
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content) VALUES"
                              " ('detail_contents', ?, ?, '')"),
               {no, text});
}

int History_Count()
{
    // Counts in the table and not in the grid, so a test can tell rows that were deleted from rows
    // that are only not shown.
    Recordset rs(main_db(), QStringLiteral("SELECT COUNT(*) FROM code_table WHERE code = 'detail_contents'"));
    return rs.value(0).toInt();
}

// The shown texts of a line: item, price and unit columns.
QString Line(const Form26& popup, int line)
{
    // An empty line gives "||". The slash before a unit is part of column 5 itself, so a full line
    // reads "注射|1,500| / 回".
    return popup.Grid_Contents->textMatrix(line, 3) + QLatin1Char('|') +
           popup.Grid_Contents->textMatrix(line, 4) + QLatin1Char('|') +
           popup.Grid_Contents->textMatrix(line, 5);
}

std::unique_ptr<Form26> Shown_Popup(Form3* accounting = nullptr)
{
    auto popup = std::make_unique<Form26>(accounting);
    popup->show();
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // window that never appears ends the run through qFatal.
    if (!QTest::qWaitForWindowExposed(popup.get()))
        qFatal("the menu pop-up is not shown");
    return popup;
}

}  // namespace

class MenuPopupWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home = std::make_unique<TempHome>();
        Bill_Home_Open(*home);
        // Comes after the home is open because the menus are read from its database.
        // kaikei_menu_pages is global and outlives a single test.
        Kaikei_Menu_Read(computer_name);
    }
    void cleanup() { home.reset(); }

    void opensAtTheMouseOnAnEmptyHistory()
    {
        kaikei_menu_pages[2].menu_name = QStringLiteral("検査");
        {
            // Taken before the pop-up is made, since the check below compares its position with
            // where the pointer was at opening.
            const QPoint mouse = QCursor::pos();
            auto popup = Shown_Popup();
            QCOMPARE(popup->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 会計メニュー"));
            QVERIFY(forms_state[26].open);
            QCOMPARE(popup->pos(), mouse);
            QCOMPARE(popup->Command4[5]->text(), QStringLiteral("履歴"));
            // Page 0 has no stored row and shows "1", its index plus one. Page 2 shows the name
            // set above.
            QCOMPARE(popup->Command4[0]->text(), QStringLiteral("1"));
            QCOMPARE(popup->Command4[2]->text(), QStringLiteral("検査"));
            QVERIFY(popup->Line1[5]->isVisible());
            QVERIFY(!popup->Line1[0]->isVisible());
            QCOMPARE(popup->Grid_Contents->rows(), 8);
            for (int line = 0; line < 8; ++line)
                QCOMPARE(Line(*popup, line), QStringLiteral("||"));
            QCOMPARE(popup->Grid_Contents->toolTip(),
                     QStringLiteral("DELｷｰを押すと選択されているﾎﾟｯﾌﾟｱｯﾌﾟが削除できます。"));
            QCOMPARE(popup->Grid_Contents->width(), Twips(5500));
        }
        // The block has destroyed the pop-up by now, and that must clear its open flag.
        QVERIFY(!forms_state[26].open);
    }

    void theHistoryShowsEightRowsDeletesTheRestAndTakesTheDeleteKey()
    {
        // Eleven rows numbered 00 to 10 are three too many. The newest comes first, so 10 down to
        // 3 fill the eight lines, and opening the pop-up deletes 00 to 02 from the table.
        for (int i = 0; i < 11; ++i)
            Add_History(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("薬%1|%2|錠").arg(i).arg(i * 1000));
        auto popup = Shown_Popup();
        QCOMPARE(Line(*popup, 0), QStringLiteral("薬10|10,000| / 錠"));
        QCOMPARE(Line(*popup, 7), QStringLiteral("薬3|3,000| / 錠"));
        QCOMPARE(History_Count(), 8);

        Cell_Click(*popup->Grid_Contents, 1, 3);
        QTest::keyClick(popup->Grid_Contents->view(), Qt::Key_Delete);
        QCOMPARE(History_Count(), 7);
        QCOMPARE(Line(*popup, 1), QStringLiteral("薬8|8,000| / 錠"));
        QCOMPARE(Line(*popup, 7), QStringLiteral("||"));

        // On a menu page the Delete key must leave the history alone, so the count stays at 7.
        QTest::mouseClick(popup->Command4[0], Qt::LeftButton);
        QTest::keyClick(popup->Grid_Contents->view(), Qt::Key_Delete);
        QCOMPARE(History_Count(), 7);
    }

    void aMenuPageShowsItsFirstEightEntries()
    {
        KaikeiMenuRec& page = kaikei_menu_pages[1];
        page.kaikei_item[0] = QStringLiteral("注射");
        page.kaikei_price[0] = QStringLiteral("1500");
        page.kaikei_unit[0] = QStringLiteral("回");
        page.kaikei_item[2] = QStringLiteral("薬");
        // Entry 8 is the ninth, one past the last of the eight grid lines.
        page.kaikei_item[8] = QStringLiteral("見えない");
        auto popup = Shown_Popup();
        QTest::mouseClick(popup->Command4[1], Qt::LeftButton);
        QVERIFY(popup->Line1[1]->isVisible());
        QVERIFY(!popup->Line1[5]->isVisible());
        QCOMPARE(popup->Grid_Contents->toolTip(), QString());
        QCOMPARE(Line(*popup, 0), QStringLiteral("注射|1,500| / 回"));
        // An entry with nothing set leaves its line blank, while one with only an item still gets
        // the slash in the unit column. Column 6, which Line does not read, holds "2" for entry 2.
        QCOMPARE(Line(*popup, 1), QStringLiteral("||"));
        QCOMPARE(Line(*popup, 2), QStringLiteral("薬|| / "));
        QCOMPARE(popup->Grid_Contents->textMatrix(2, 6), QStringLiteral("2"));
    }

    void aDoubleClickFillsTheCurrentDetailRowWhileTheAccountingWindowIsOpen()
    {
        kaikei_menu_pages[0].kaikei_item[0] = QStringLiteral("注射");
        kaikei_menu_pages[0].kaikei_price[0] = QStringLiteral("1500");
        kaikei_menu_pages[0].kaikei_unit[0] = QStringLiteral("回");
        {
            // Without an accounting window there is no row to fill, and the double click has to
            // pass without effect.
            auto popup = Shown_Popup();
            QTest::mouseClick(popup->Command4[0], Qt::LeftButton);
            Cell_Double_Click(*popup->Grid_Contents, 0, 3);
        }

        auto bill = Shown_Bill();
        // The accounting window loads the menus when it opens, so the entry has to be put in again
        // afterwards.
        kaikei_menu_pages[0].kaikei_item[0] = QStringLiteral("注射");
        kaikei_menu_pages[0].kaikei_price[0] = QStringLiteral("1500");
        kaikei_menu_pages[0].kaikei_unit[0] = QStringLiteral("回");
        bill->Grid_Meisai->setRow(3);
        bill->Grid_Meisai->setCol(6);
        const QString before = Bill_Row(*bill, 3);
        auto popup = Shown_Popup(bill.get());
        QTest::mouseClick(popup->Command4[0], Qt::LeftButton);
        Cell_Double_Click(*popup->Grid_Contents, 0, 3);
        // Columns 3 to 7 get item, price, quantity 1, unit and the amount 1500 × 1, with the price
        // free of the comma shown in the pop-up. The first two columns keep their text, and the
        // cursor moves to row 4 in the same column, ready for the next double click.
        QCOMPARE(Bill_Row(*bill, 3).section(QLatin1Char('|'), 3, 7), QStringLiteral("注射|1500|1|回|1500"));
        QCOMPARE(Bill_Row(*bill, 3).section(QLatin1Char('|'), 0, 1), before.section(QLatin1Char('|'), 0, 1));
        QCOMPARE(bill->Grid_Meisai->row(), 4);
        QCOMPARE(bill->Grid_Meisai->col(), 6);

        // A blank menu line still counts as a choice: row 4 gets quantity 1 and nothing else.
        Cell_Double_Click(*popup->Grid_Contents, 1, 3);
        QCOMPARE(Bill_Row(*bill, 4).section(QLatin1Char('|'), 3, 7), QStringLiteral("||1||"));

        // The pop-up still has its accounting window here, but the open flag decides: with it off,
        // row 5 stays empty. The flag is put back before the windows are destroyed.
        forms_state[3].open = false;
        Cell_Double_Click(*popup->Grid_Contents, 0, 3);
        QCOMPARE(Bill_Row(*bill, 5).section(QLatin1Char('|'), 3, 7), QStringLiteral("||||"));
        forms_state[3].open = true;
    }

private:
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(MenuPopupWindowTest)
#include "menu_popup_window_test.moc"
