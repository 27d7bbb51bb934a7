/*
 * Drives the bill window's menu grid, Grid_Contents, with clicks, keys and context menu actions
 * and checks what reaches the bill grid, Grid_Meisai, the shared kaikei_menu_pages and the stored
 * lines. Tests that need menu lines store them before they open the window, then pick a page with
 * a Command4 button, mark lines and take, move or delete them. The helpers turn a grid into plain
 * lists, so that one comparison covers texts, order and gaps. Row 0 of the menu grid is its
 * heading, so stored line n shows on grid row n + 1.
 */
#include "accounting/menu_pages.h"
#include "accounting/windows/menu_popup_window.h"
#include "core/kaikei_menu.h"
#include "core/settings_store.h"
#include "core/widgets/grid_marks.h"
#include "platform/widgets/colors.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/grid_clicks.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Stored lines of page `page` for this PC: items with prices 100, 200, ...
void Add_Page(int page, const QString& name, const QStringList& items)
{
    // The key is "page,line" and the price follows the line number. On page 3 the item at index 3
    // is stored under "3,3" with price 400, so a test can tell by the price whether a line moved
    // as a whole.
    for (int line = 0; line < items.size(); ++line) {
        // An empty item stores nothing but still uses up its line number. {"注射", "", "点滴"} on page
        // 2 gives the keys "2,0" and "2,2", which leaves a gap on the page.
        if (!items[line].isEmpty())
            Add_Menu_Row(QStringLiteral("%1,%2").arg(page).arg(line),
                         QStringLiteral("%1,0,%2,%3,1,回,").arg(name, items[line]).arg((line + 1) * 100));
    }
}

// Reads the shown column from top to bottom. Blank lines between items stay in the list and only
// those after the last item are cut, so a grid with nothing in it gives an empty list.
QStringList Lines(const Form3& bill)
{
    QStringList lines;
    // Starts at 1 because row 0 holds the heading "内容".
    for (int row = 1; row < bill.Grid_Contents->rows(); ++row)
        lines.append(bill.Grid_Contents->textMatrix(row, kContentsColShown));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Gives the marked lines as grid row numbers, where 1 is the first line. The current row is not
// part of the answer: it can be set while nothing is marked.
std::vector<int> Marked(const Form3& bill)
{
    return Grid_Marked_Rows(bill.Grid_Contents, kContentsColMark);
}

// Looks at the last column only, and takes its back colour as the sign for the whole row.
bool Highlighted(const FlexGrid& grid, int row)
{
    return grid.cellBackColor(row, grid.cols() - 1) == Ole_Color(kColorHighlight);
}

// Opens the context menu on the current row, so that the caller can look at its actions
// afterwards. A failing QVERIFY leaves only this helper; the calling test runs on, though it
// counts as failed.
void Right_Click(Form3& bill)
{
    Cell_Click(*bill.Grid_Contents, bill.Grid_Contents->row(), kContentsColShown, {}, Qt::RightButton);
    QVERIFY(bill.mnu_contents_edit->isVisible());
    // The menu is hidden again so that the open popup does not take the clicks and keys that
    // follow.
    bill.mnu_contents_edit->hide();
}

using Rows = std::vector<int>;

}  // namespace

// Qt Test runs init and cleanup around each test function, and around each row of a data-driven
// one, so no stored line carries over from one case to the next.
class AccountingMenuPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Bill_Home_Open(*home_);
        // Clears the stored menu lines of PC1 once the home is open, so that the pages hold just
        // what the test itself adds.
        Code_Table_Delete(kKaikeiMenuCode, QStringLiteral("PC1"));
    }
    void cleanup() { home_.reset(); }

    // Compares the history page with an ordinary menu page: both show stored lines, but they
    // differ in size, in the highlight at opening and in whether lines can be deleted.
    void theHistoryPageShowsAtOpeningAndAloneDeletes()
    {
        Add_Page(kKaikeiHistoryPage, QStringLiteral("履歴"), {"a", "b", "c", "d", "e"});
        Add_Page(2, QStringLiteral("処置"), {"注射", "", "点滴"});
        auto bill = Shown_Bill();
        QCOMPARE(bill->contents_page, kKaikeiHistoryPage);
        // One heading row and 40 lines.
        QCOMPARE(bill->Grid_Contents->rows(), 41);
        QCOMPARE(bill->Grid_Contents->textMatrix(0, kContentsColShown), QStringLiteral("内容"));
        QCOMPARE(Lines(*bill), (QStringList{"a", "b", "c", "d", "e"}));
        QCOMPARE(bill->Grid_Contents->row(), 1);
        QVERIFY(Highlighted(*bill->Grid_Contents, 1));
        QCOMPARE(Marked(*bill), Rows{});
        QCOMPARE(bill->Command4[2]->text(), QStringLiteral("処置"));
        // Page 3 has no stored line and so no name; its button shows the page number counted from
        // 1, here 4.
        QCOMPARE(bill->Command4[3]->text(), QStringLiteral("4"));
        Right_Click(*bill);
        QVERIFY(bill->mnu_contents_delete->isEnabled());

        // Lines 2 and 4 of five go; the rest close up in their order.
        Cell_Click(*bill->Grid_Contents, 2, kContentsColShown);
        // Ctrl adds row 4 to the mark that the plain click put on row 2, so Delete takes "b" and
        // "d".
        Cell_Click(*bill->Grid_Contents, 4, kContentsColShown, Qt::ControlModifier);
        QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Delete);
        QCOMPARE(Lines(*bill), (QStringList{"a", "c", "e"}));
        // The current row keeps its number, although only three lines are left and row 4 is now
        // blank. The mark stays there as well.
        QCOMPARE(bill->Grid_Contents->row(), 4);
        QCOMPARE(Marked(*bill), Rows{4});

        // A menu page shows 20 lines, gaps blank; there Delete does nothing.
        bill->Command4[2]->click();
        QCOMPARE(bill->contents_page, 2);
        QCOMPARE(bill->Grid_Contents->rows(), 21);
        QCOMPARE(Lines(*bill), (QStringList{"注射", "", "点滴"}));
        QCOMPARE(bill->Grid_Contents->row(), 1);
        // Row 1 is current here too, but unlike on the history page it gets no highlight until it
        // is clicked.
        QVERIFY(!Highlighted(*bill->Grid_Contents, 1));
        Cell_Click(*bill->Grid_Contents, 1, kContentsColShown);
        QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Delete);
        QCOMPARE(Lines(*bill), (QStringList{"注射", "", "点滴"}));
        Right_Click(*bill);
        QVERIFY(!bill->mnu_contents_delete->isEnabled());
        // Qt ignores a trigger on a disabled action, so this path leaves the lines alone just as
        // the Delete key does.
        bill->mnu_contents_delete->trigger();
        QCOMPARE(Lines(*bill), (QStringList{"注射", "", "点滴"}));
    }

    // The history page opens with line 1 current and nothing marked.
    void aHistoryDeleteActsOnTheLinesTheRightPressLeavesMarked_data()
    {
        QTest::addColumn<QList<int>>("clicked");  // a plain click, then Ctrl clicks
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QStringList>("lines");
        // With no marks at all, the right press decides: row 3 is "c", and "c" alone goes, not the
        // current row 1.
        QTest::newRow("as opened, another line") << QList<int>{} << 3 << QStringList{"a", "b", "d", "e"};
        // Row 5 is not among the marks 2 and 4, so the press replaces them and only "e" goes.
        QTest::newRow("a line outside the marks") << QList<int>{2, 4} << 5 << QStringList{"a", "b", "c", "d"};
        // Row 2 is one of the marks, so both stay and "b" and "d" go together.
        QTest::newRow("a marked line keeps the marks") << QList<int>{2, 4} << 2 << QStringList{"a", "c", "e"};
    }

    // Marks the lines, presses the right button and then triggers the delete directly, so the
    // result depends on what the press did to the marks before the menu opened.
    void aHistoryDeleteActsOnTheLinesTheRightPressLeavesMarked()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(int, pressed);
        QFETCH(QStringList, lines);
        Add_Page(kKaikeiHistoryPage, QStringLiteral("履歴"), {"a", "b", "c", "d", "e"});
        auto bill = Shown_Bill();
        for (qsizetype i = 0; i < clicked.size(); ++i)
            Cell_Click(*bill->Grid_Contents, clicked[i], kContentsColShown,
                       i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        // The right press comes last because it may itself replace the marks built above.
        Cell_Click(*bill->Grid_Contents, pressed, kContentsColShown, {}, Qt::RightButton);
        QVERIFY(bill->mnu_contents_edit->isVisible());
        bill->mnu_contents_edit->hide();
        bill->mnu_contents_delete->trigger();
        QCOMPARE(Lines(*bill), lines);
    }

    // Follows one menu line into the bill: its item, price, amount and unit are copied, the sum is
    // worked out, and the current bill row moves on to the next.
    void aLineGoesIntoTheCurrentBillRow()
    {
        // The stored fields are page name, a 0, item, price, amount and unit. The price is kept
        // without a separator and shown as "1,500".
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("診察,0,初診料,1500,1,回,"));
        Add_Menu_Row(QStringLiteral("0,1"), QStringLiteral("診察,0,相談,0,1,件,"));
        auto bill = Shown_Bill();
        bill->Command4[0]->click();
        QCOMPARE(bill->Grid_Contents->textMatrix(1, kContentsColPriceShown), QStringLiteral("1,500"));
        QCOMPARE(bill->Grid_Contents->textMatrix(1, kContentsColUnitShown), QStringLiteral(" / 回"));
        // A price of 0 is shown as blank in the menu grid, yet the bill row further down receives
        // it as 0.
        QCOMPARE(bill->Grid_Contents->textMatrix(2, kContentsColPriceShown), QString());

        Cell_Double_Click(*bill->Grid_Contents, 1, kContentsColShown);
        // The empty bill row gets a pet and a date as well. The sum is 1,500 × 1 = 1,500.
        QCOMPARE(Bill_Row(*bill, 1), QStringLiteral("ポチ|2024.05.01||初診料|1,500|1|回|1,500|||"));
        QCOMPARE(bill->Grid_Meisai->row(), 2);
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColState), QString());
        // The row mark and the highlight travel with the current row, so row 1 has lost its mark
        // by now.
        QCOMPARE(bill->Grid_Meisai->textMatrix(2, kMeisaiColState), kRowMark);
        QVERIFY(Highlighted(*bill->Grid_Meisai, 2));

        // Pet, date and detail number of the row stay; Enter does as the double click.
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColPet, QStringLiteral("タマ"));
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColYmd, QStringLiteral("2024.04.01"));
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColDetailNo, QStringLiteral("00000007"));
        Cell_Click(*bill->Grid_Contents, 2, kContentsColShown);
        QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Return);
        // Only the menu's own fields are replaced; タマ, the earlier date and number 00000007 are
        // still those set above.
        QCOMPARE(Bill_Row(*bill, 2), QStringLiteral("タマ|2024.04.01||相談|0|1|件|0|||00000007"));

        // A blank line changes nothing; the last row is overwritten and stays.
        Cell_Double_Click(*bill->Grid_Contents, 5, kContentsColShown);
        QCOMPARE(bill->Grid_Meisai->row(), 3);
        QCOMPARE(Bill_Row(*bill, 3), QStringLiteral("||||||||||"));
        // Row 500 is the last, so there is no next row to move to. The first double click writes
        // 初診料 there and the second writes 相談 over it.
        bill->Grid_Meisai->setRow(500);
        Cell_Double_Click(*bill->Grid_Contents, 1, kContentsColShown);
        Cell_Double_Click(*bill->Grid_Contents, 2, kContentsColShown);
        QCOMPARE(bill->Grid_Meisai->row(), 500);
        QCOMPARE(bill->Grid_Meisai->textMatrix(500, kMeisaiColContents), QStringLiteral("相談"));
    }

    // Bill row 2 was settled; it is the current row when page 0's lines 初診料
    // and 相談 are taken into the bill.
    void aSettledRowKeepsItsLine_data()
    {
        // Names the way the lines are taken; the test branches on this text, and the last row of
        // the table falls to its final else.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("row3");  // the contents row 3 takes
        QTest::newRow("double click") << "double click"
                                      << "";
        QTest::newRow("Enter") << "Enter"
                               << "";
        // The only way here that takes two lines. 初診料 meets the settled row 2 and is refused,
        // without being pushed down; 相談 still goes to row 3.
        QTest::newRow("明細行に反映, from row 2") << "marked"
                                                  << "相談";
        QTest::newRow("menu pop-up window") << "pop-up"
                                            << "";
    }

    // Whichever way is used, the settled row must come out unchanged, the current row must stay on
    // it and the status bar must show the refusal.
    void aSettledRowKeepsItsLine()
    {
        QFETCH(QString, way);
        QFETCH(QString, row3);
        Add_Page(0, QStringLiteral("診察"), {"初診料", "相談"});
        auto bill = Shown_Bill();
        MeisaiRow settled = Shown_Line_Default(QStringLiteral("診察料"), QStringLiteral("00000001"));
        // The receipt date is what makes the row settled.
        settled[kMeisaiColClaim] = QStringLiteral("2024.05.01");
        Bill_Row_Set(*bill, 2, settled);
        // Taken before any menu action, so that the comparison at the end covers the row's texts
        // and not only its contents.
        const QString issued = Bill_Row(*bill, 2);
        bill->Command4[0]->click();
        // Set after the page is chosen and right before the lines are taken, since the current row
        // decides where they go.
        bill->Grid_Meisai->setRow(2);
        if (way == QLatin1String("double click")) {
            Cell_Double_Click(*bill->Grid_Contents, 1, kContentsColShown);
        } else if (way == QLatin1String("Enter")) {
            Cell_Click(*bill->Grid_Contents, 1, kContentsColShown);
            QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Return);
        } else if (way == QLatin1String("marked")) {
            Cell_Click(*bill->Grid_Contents, 1, kContentsColShown);
            Cell_Click(*bill->Grid_Contents, 2, kContentsColShown, Qt::ControlModifier);
            bill->mnu_contents_to_meisai->trigger();
        } else {
            Form26 popup(bill.get());
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            QTest::mouseClick(popup.Command4[0], Qt::LeftButton);
            // The pop-up's first line is clicked at row 0, where the bill window's own grid has
            // its heading.
            Cell_Double_Click(*popup.Grid_Contents, 0, 3);
        }
        QCOMPARE(Bill_Row(*bill, 2), issued);
        QCOMPARE(bill->Grid_Meisai->textMatrix(3, kMeisaiColContents), row3);
        QCOMPARE(bill->Grid_Meisai->row(), 2);
        QCOMPARE(bill->StatusBar1_Panel1->text(), kSettledRowRefusal);
    }

    // Takes several marked lines at once. They fill consecutive bill rows from the current one, in
    // menu order, and unlike a double click this leaves the current row where it was.
    void markedLinesFillRowsFromTheCurrentOne()
    {
        Add_Page(0, QStringLiteral("診察"), {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8"});
        auto bill = Shown_Bill();
        bill->Command4[0]->click();
        Cell_Click(*bill->Grid_Contents, 3, kContentsColShown);
        Cell_Click(*bill->Grid_Contents, 5, kContentsColShown, Qt::ControlModifier);
        Cell_Click(*bill->Grid_Contents, 7, kContentsColShown, Qt::ControlModifier);
        Cell_Click(*bill->Grid_Contents, 12, kContentsColShown, Qt::ControlModifier);  // blank: skipped
        bill->Grid_Meisai->setRow(10);
        bill->mnu_contents_to_meisai->trigger();
        // The list starts with bill row 1, so index 8 is row 9. The five texts are rows 9 to 13:
        // l3, l5 and l7 fill 10 to 12 without a hole for the blank line.
        QCOMPARE(Column_Texts(*bill->Grid_Meisai, kMeisaiColContents).mid(8, 5),
                 (QStringList{"", "l3", "l5", "l7", ""}));
        // l5 is the fifth line of the page, hence 5 × 100 = 500.
        QCOMPARE(bill->Grid_Meisai->textMatrix(11, kMeisaiColPrice), QStringLiteral("500"));
        QCOMPARE(bill->Grid_Meisai->row(), 10);
        QCOMPARE(Marked(*bill), (Rows{3, 5, 7, 12}));

        // Past row 500 the rest are dropped.
        bill->Grid_Meisai->setRow(499);
        // From row 499 there is room for l3 and l5 only; l7 would need row 501.
        bill->mnu_contents_to_meisai->trigger();
        QCOMPARE(bill->Grid_Meisai->textMatrix(499, kMeisaiColContents), QStringLiteral("l3"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(500, kMeisaiColContents), QStringLiteral("l5"));
    }

    // Moving works on the current line alone and swaps it with its neighbour; the new order must
    // still be there in a window opened later.
    void aMovedLineKeepsItsPlaceAfterReopening()
    {
        Add_Page(3, QStringLiteral("検査"), {"a", "b", "c", "d", "e"});
        {
            auto bill = Shown_Bill();
            bill->Command4[3]->click();
            Cell_Click(*bill->Grid_Contents, 4, kContentsColShown);
            // Both 4 and 2 are marked now, but 2 is current. Down therefore swaps "b" with "c",
            // and the mark on 4 is dropped.
            Cell_Click(*bill->Grid_Contents, 2, kContentsColShown, Qt::ControlModifier);
            bill->mnu_contents_down->trigger();
            QCOMPARE(Lines(*bill), (QStringList{"a", "c", "b", "d", "e"}));
            QCOMPARE(bill->Grid_Contents->row(), 3);
            QCOMPARE(Marked(*bill), Rows{3});
            QVERIFY(Highlighted(*bill->Grid_Contents, 3));
            QVERIFY(!Highlighted(*bill->Grid_Contents, 2));

            // Row 20 is the last line of a menu page and row 1 the first, so moving down from the
            // one and up from the other changes nothing.
            Cell_Click(*bill->Grid_Contents, 20, kContentsColShown);
            bill->mnu_contents_down->trigger();
            Cell_Click(*bill->Grid_Contents, 1, kContentsColShown);
            bill->mnu_contents_up->trigger();
            QCOMPARE(Lines(*bill), (QStringList{"a", "c", "b", "d", "e"}));
            // Swaps "e" with "d" and ends on row 4, which gives the order a, c, b, e, d.
            Cell_Click(*bill->Grid_Contents, 5, kContentsColShown);
            bill->mnu_contents_up->trigger();
            QCOMPARE(Marked(*bill), Rows{4});
            bill->close();
        }
        auto again = Shown_Bill();
        again->Command4[3]->click();
        QCOMPARE(Lines(*again), (QStringList{"a", "c", "b", "e", "d"}));
        // The whole line moves, not just its text: "e" was stored fifth with price 500 and now has
        // that price at index 3.
        QCOMPARE(kaikei_menu_pages[3].kaikei_price[3], QStringLiteral("500"));
    }

    // One entry more is stored than the grid can show; it comes into view only when a deletion
    // makes room.
    void theHistoryKeepsFortyOneEntriesAndScrollsByTwenty()
    {
        QStringList items;
        for (int i = 0; i < 41; ++i)
            items.append(QStringLiteral("品%1").arg(i));
        Add_Page(kKaikeiHistoryPage, QStringLiteral("履歴"), items);
        auto bill = Shown_Bill();
        QCOMPARE(Lines(*bill).size(), 40);
        Cell_Click(*bill->Grid_Contents, 21, kContentsColShown);
        // From row 21 to 20 crosses the border between the two halves, so the top row jumps to 1
        // instead of scrolling by a line. Down jumps back to 21.
        QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Up);
        QCOMPARE(bill->Grid_Contents->row(), 20);
        QCOMPARE(bill->Grid_Contents->topRow(), 1);
        QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Down);
        QCOMPARE(bill->Grid_Contents->topRow(), 21);
        // Row 21 holds 品20. Once it is gone 40 of the 41 entries remain, and 品40 moves up into the
        // last shown row.
        QTest::keyClick(bill->Grid_Contents->view(), Qt::Key_Delete);
        QCOMPARE(Lines(*bill).size(), 40);
        QCOMPARE(Lines(*bill).last(), QStringLiteral("品40"));
    }

    // Saving a bill adds its items to the history page. An entry is new when its item or its price
    // differs from those already there.
    void savedItemsAreRecordedOnTheHistoryOnce()
    {
        Counter_Set(QStringLiteral("00000100"));
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default(QStringLiteral("診察料")));
        Bill_Row_Set(*bill, 2, Shown_Line_Default(QStringLiteral("診察料")));
        QVERIFY(bill->Meisai_Put());
        // The two equal lines give a single entry, with its price stored without the separator,
        // and index 1 stays empty.
        QCOMPARE(kaikei_menu_pages[kKaikeiHistoryPage].kaikei_item[0], QStringLiteral("診察料"));
        QCOMPARE(kaikei_menu_pages[kKaikeiHistoryPage].kaikei_price[0], QStringLiteral("1500"));
        QCOMPARE(kaikei_menu_pages[kKaikeiHistoryPage].kaikei_item[1], QString());
        QCOMPARE(Lines(*bill), QStringList{});  // shown at the next redraw

        MeisaiRow other = Shown_Line_Default(QStringLiteral("診察料"));
        // The same item at another price is an entry of its own.
        other[kMeisaiColPrice] = QStringLiteral("2,000");
        Bill_Row_Set(*bill, 3, other);
        Bill_Row_Set(*bill, 4, Shown_Line_Default(QStringLiteral("A,B")));
        QVERIFY(bill->Meisai_Put());
        // Saving the same lines again adds nothing, so the list below still has three entries.
        QVERIFY(bill->Meisai_Put());
        // Goes back to the history page, which redraws the grid from the shared pages.
        bill->Command4_99->click();
        // The menu is stored as comma-separated fields, so a comma inside an item is turned into
        // the full-width one. The bill row keeps its own text.
        QCOMPARE(Lines(*bill), (QStringList{"診察料", "診察料", "A，B"}));
        QCOMPARE(bill->Grid_Meisai->textMatrix(4, kMeisaiColContents), QStringLiteral("A,B"));

        // A save rolled back records nothing.
        Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON detail_table"
                                             " BEGIN SELECT RAISE(ABORT, '書けません'); END"));
        // The insert of this new line fails, so 爪切り must not turn up in the history.
        Bill_Row_Set(*bill, 5, Shown_Line_Default(QStringLiteral("爪切り")));
        {
            MsgBoxRecorder boxes;
            QVERIFY(!bill->Meisai_Put());
        }
        bill->Command4_99->click();
        QCOMPARE(Lines(*bill).size(), 3);

        bill->close();
        // Fills the shared pages again from the stored lines, which shows that the entries were
        // written and not just held in memory.
        Kaikei_Menu_Read(QStringLiteral("PC1"));
        QCOMPARE(kaikei_menu_pages[kKaikeiHistoryPage].kaikei_item[2], QStringLiteral("A，B"));
        QCOMPARE(kaikei_menu_pages[kKaikeiHistoryPage].kaikei_unit[2], QStringLiteral("回"));
    }

    // Checks positions in the shown window, mostly as relations between controls, so that moving
    // the whole block does not break the test.
    void theLayoutKeepsTheMenuGridAboveItsButtons()
    {
        auto bill = Shown_Bill();
        // Buttons are 61 × 19 with a gap of one pixel, so a step is 62 across and 20 down; button
        // 6 is one step from button 0 in both directions.
        QCOMPARE(bill->Command4[6]->geometry(),
                 QRect(bill->Command4[0]->x() + 62, bill->Command4[0]->y() + 20, 61, 19));
        QCOMPARE(bill->Command4_99->y(), bill->Command4[0]->y());
        QVERIFY(bill->Command4[0]->y() >= bill->Frame8->geometry().bottom());
        // bottom() and right() give the last pixel inside a rectangle, so a strict comparison
        // means that the controls do not overlap.
        QVERIFY(bill->Grid_Contents->geometry().bottom() < bill->Command6->y());
        QVERIFY(bill->Grid_Contents->geometry().right() < bill->Grid_Meisai->x());
        QVERIFY(bill->frameGeometry().width() <= 1366);
    }

private:
    // Made in init and dropped in cleanup, so each test works on its own home.
    std::unique_ptr<TempHome> home_;
};

// Supplies main with a QApplication. The .moc file is included after it because the class with
// Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(AccountingMenuPagesTest)
#include "accounting_menu_pages_test.moc"
