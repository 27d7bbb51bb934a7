/*
 * Works the detail grid of the accounting window with clicks, keys and menu commands: the in-place
 * editor, the Delete key, deleting and inserting rows, and the heading sort. The window holds its
 * lines twice, as shown in Grid_Meisai and as loaded in Grid_Meisai2. The tests that move rows
 * therefore check that both moved alike, then save and count the stored lines. Stored_Bill puts
 * lines into the database and brings them into the grid through the search button, so a test
 * starts from loaded lines rather than typed ones.
 */
#include "accounting/meisai_edit.h"
#include "core/widgets/grid_marks.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/grid_clicks.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Refused input shows in the base colour of the box, so this is how the tests learn whether the
// editor accepts its text.
bool Red(const QLineEdit& box)
{
    return box.palette().color(QPalette::Base) == Ole_Color(kColorInputError);
}

// Replaces the editor's text by typing, as the user does after it selected all.
void Type(Form3& bill, const QString& text)
{
    bill.text_Input->selectAll();
    QTest::keyClick(bill.text_Input, Qt::Key_Backspace);
    // The text goes in as one piece, since Japanese text has no simple key presses to simulate.
    bill.text_Input->insert(text);
}

void Enter(Form3& bill)
{
    QTest::keyClick(bill.text_Input, Qt::Key_Return);
}

void Open_Editor(Form3& bill, int row, int col)
{
    Cell_Double_Click(*bill.Grid_Meisai, row, col);
    // A failed QVERIFY leaves this helper but not the calling test, which runs on and is still
    // reported as failed.
    QVERIFY(bill.text_Input->isVisible());
}

QString Stored_Number(int i)
{
    // Padding to eight digits, 12 to 00000012, makes the text order of ORDER BY detail_no the same
    // as the number order.
    return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
}

// Lines 1 to count stored for the owner and listed by the search.
void Stored_Bill(Form3& bill, int count)
{
    {
        // One transaction around the loop avoids a commit for each line, which matters for the 500
        // lines of the insertion test. It is closed before the search reads them.
        Transaction transaction(main_db());
        for (int i = 1; i <= count; ++i)
            Add_Line({.no = Stored_Number(i), .contents = QStringLiteral("明細%1").arg(i)});
        transaction.commit();
    }
    QTest::mouseClick(bill.detail_search, Qt::LeftButton);
}

QStringList Stored_Numbers()
{
    QStringList numbers;
    for (Recordset rs(main_db(), QStringLiteral("SELECT detail_no FROM detail_table ORDER BY detail_no"));
         !rs.eof(); rs.move_next())
        numbers.append(rs.text(0));
    return numbers;
}

bool Copy_Matches_Grid(const Form3& bill)
{
    for (int row = 0; row < bill.Grid_Meisai->rows(); ++row) {
        for (int col = 0; col < kMeisaiCols; ++col) {
            // The state column is left out, because in the grid it carries the row marks. The
            // heading row 0 is compared like the others.
            if (col != kMeisaiColState &&
                bill.Grid_Meisai2[row][col] != bill.Grid_Meisai->textMatrix(row, col))
                return false;
        }
    }
    return true;
}

// Row r of the as-loaded copy still describes the line of grid row r.
bool Loaded_Rows_Paired(const Form3& bill)
{
    for (int row = 1; row < bill.Grid_Meisai->rows(); ++row) {
        const QString& loaded = bill.Grid_Meisai2[row][kMeisaiColDetailNo];
        // A copy row without a number passes, since an unsaved line has nothing loaded to pair
        // with. This makes the check looser than Copy_Matches_Grid, which wants equal text in the
        // compared columns.
        if (!loaded.isEmpty() && loaded != bill.Grid_Meisai->textMatrix(row, kMeisaiColDetailNo))
            return false;
    }
    // The heading is compared as well, because a sort writes its mark into it.
    return bill.Grid_Meisai2[0][kMeisaiColYmd] == bill.Grid_Meisai->textMatrix(0, kMeisaiColYmd);
}

}  // namespace

class AccountingGridEditTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test function, and each data row, starts with a new home and database.
        home_ = std::make_unique<TempHome>();
        Bill_Home_Open(*home_);
    }
    void cleanup() { home_.reset(); }

    // Enter takes the line from its date through to its receipt date. Text shown in red keeps the
    // editor in its column; valid text is stored and the next column opens with its own text.
    void theEditorChecksEachColumnAndWalksTheLine()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        Open_Editor(*bill, 1, kMeisaiColYmd);
        // The cell shows 2024.05.01 but is edited without dots, and the whole text is selected so
        // that typing replaces it.
        QCOMPARE(bill->text_Input->text(), QStringLiteral("20240501"));
        QCOMPARE(bill->text_Input->selectedText(), QStringLiteral("20240501"));
        const QRect cell = bill->Grid_Meisai->cellPlace(1, kMeisaiColYmd);
        // cellPlace answers in twips relative to the grid, so the values are converted and the
        // grid's position is added. The editor sits 10 twips higher than the cell and is 30 twips
        // wider.
        QCOMPARE(bill->text_Input->geometry(), QRect(bill->Grid_Meisai->x() + Twips(cell.left()),
                                                     bill->Grid_Meisai->y() + Twips(cell.top() - 10),
                                                     Twips(cell.width() + 30), Twips(cell.height())));

        // 30 February does not exist, so Enter must leave both the column and the editor where
        // they are.
        Type(*bill, QStringLiteral("20240230"));
        QVERIFY(Red(*bill->text_Input));
        Enter(*bill);
        QCOMPARE(bill->Grid_Meisai->col(), kMeisaiColYmd);
        Type(*bill, QStringLiteral("20240228"));
        QVERIFY(!Red(*bill->text_Input));
        Enter(*bill);
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColYmd), QStringLiteral("2024.02.28"));
        QCOMPARE(bill->Grid_Meisai->col(), kMeisaiColContents);
        QCOMPARE(bill->text_Input->text(), QStringLiteral("診察料"));

        Enter(*bill);  // 内容 as it stands
        QCOMPARE(bill->text_Input->text(), QStringLiteral("1,500"));
        Enter(*bill);
        // The comma of the text the editor was opened with does no harm: 1,500 goes back into the
        // cell unchanged.
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColPrice), QStringLiteral("1,500"));
        Type(*bill, QStringLiteral("10,000"));  // six characters
        QVERIFY(Red(*bill->text_Input));
        Enter(*bill);
        QCOMPARE(bill->Grid_Meisai->col(), kMeisaiColAmount);
        // The same amount without its comma has five characters and passes; the cell then shows it
        // as 10,000.
        Type(*bill, QStringLiteral("10000"));
        Enter(*bill);
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColAmount), QStringLiteral("10,000"));
        // The unit takes free text, unlike the number columns before it.
        Type(*bill, QStringLiteral("錠剤の袋"));
        QVERIFY(!Red(*bill->text_Input));
        Enter(*bill);
        QCOMPARE(bill->Grid_Meisai->col(), kMeisaiColMoney);
        Type(*bill, QStringLiteral("3000"));
        Enter(*bill);
        // The total follows the money typed for the line, 3,000, and not price times amount, which
        // would be 1,500 x 10,000.
        QCOMPARE(bill->total->text().trimmed(), QStringLiteral("3,000"));
        QCOMPARE(bill->Grid_Meisai->col(), kMeisaiColClaim);
        QCOMPARE(bill->text_Input->text(), QString());
        const QRect claim = bill->Grid_Meisai->cellPlace(1, kMeisaiColClaim);
        // In the receipt date column the editor is 300 twips narrower than its cell.
        QCOMPARE(bill->text_Input->width(), Twips(claim.width() - 300));
        Type(*bill, QStringLiteral("20240502"));
        Enter(*bill);
        QVERIFY(!bill->text_Input->isVisible());
        QCOMPARE(Bill_Row(*bill, 1),
                 QStringLiteral("ポチ|2024.02.28||診察料|1,500|10,000|錠剤の袋|3,000|2024.05.02||"));
        // Enter in the receipt date column ends the line: the editor closes, and the current cell
        // and the mark go to the pet column of the next row.
        QCOMPARE(bill->Grid_Meisai->row(), 2);
        QCOMPARE(bill->Grid_Meisai->col(), kMeisaiColPet);
        QCOMPARE(Grid_Marked_Rows(bill->Grid_Meisai, kMeisaiColState), std::vector<int>{2});

        // ペット名 takes the chosen pet at once.
        Cell_Double_Click(*bill->Grid_Meisai, 2, kMeisaiColPet);
        QVERIFY(!bill->text_Input->isVisible());
        QCOMPARE(bill->Grid_Meisai->textMatrix(2, kMeisaiColPet), QStringLiteral("ポチ"));
    }

    // Text reaches the cell by Enter. Escape, a scroll and a loss of focus each close the editor
    // and drop what was typed, so the cell keeps its old text in the three cases.
    void escapeAScrollOrTheLastRowCloseTheEditor()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        Open_Editor(*bill, 1, kMeisaiColContents);
        Type(*bill, QStringLiteral("別の内容"));
        QTest::keyClick(bill->text_Input, Qt::Key_Escape);
        QVERIFY(!bill->text_Input->isVisible());
        QVERIFY(bill->isVisible());
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColContents), QStringLiteral("診察料"));

        Open_Editor(*bill, 1, kMeisaiColPrice);
        Type(*bill, QStringLiteral("99"));
        // Scrolling would leave the editor standing over another row, so it has to close, even
        // though 99 would be a valid price.
        bill->Grid_Meisai->setTopRow(30);
        QVERIFY(!bill->text_Input->isVisible());
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColPrice), QStringLiteral("1,500"));

        // A red editor stays when it loses the focus; a valid one goes.
        bill->Grid_Meisai->setTopRow(1);
        // Row 1 has to be scrolled back into view first, since the double click needs the cell on
        // the screen.
        Open_Editor(*bill, 1, kMeisaiColPrice);
        Type(*bill, QStringLiteral("abc"));
        bill->adjust->setFocus();
        QVERIFY(bill->text_Input->isVisible());
        bill->text_Input->setFocus();
        Type(*bill, QStringLiteral("12"));
        bill->adjust->setFocus();
        // The valid 12 is dropped with the editor: the price is still 1,500 afterwards.
        QVERIFY(!bill->text_Input->isVisible());
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColPrice), QStringLiteral("1,500"));

        // Row 500 is the last one and the receipt date ends the line, so Enter has no next cell to
        // go to and must leave the current row alone.
        bill->Grid_Meisai->setRow(500);
        bill->Grid_Meisai->setCol(kMeisaiColClaim);
        bill->Grid_Meisai->setFocus();
        // Return on the grid opens the editor like a double click. The key goes to view(), the
        // inner widget of the grid.
        QTest::keyClick(bill->Grid_Meisai->view(), Qt::Key_Return);
        QVERIFY(bill->text_Input->isVisible());
        Enter(*bill);
        QVERIFY(!bill->text_Input->isVisible());
        QCOMPARE(bill->Grid_Meisai->row(), 500);
    }

    void escapeKeepsTheBillOpen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the detail grid") << "Grid_Meisai";
        QTest::newRow("the menu grid") << "Grid_Contents";
        QTest::newRow("the adjustment") << "adjust";
        QTest::newRow("the in-place editor") << "text_Input";
    }

    void escapeKeepsTheBillOpen()
    {
        QFETCH(QString, focus);
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        // The two grids are reached through their inner view. The cast gives the branches the
        // common type QWidget*.
        QWidget* target = focus == QLatin1String("Grid_Meisai")     ? bill->Grid_Meisai->view()
                          : focus == QLatin1String("Grid_Contents") ? bill->Grid_Contents->view()
                          : focus == QLatin1String("adjust")        ? static_cast<QWidget*>(bill->adjust)
                                                                    : bill->text_Input;
        // The editor is hidden until a cell is opened, so it has to be opened before it can take
        // the focus. The typed text also shows that Escape discards it.
        if (target == bill->text_Input) {
            Open_Editor(*bill, 1, kMeisaiColContents);
            Type(*bill, QStringLiteral("別の内容"));
        }
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(bill->isVisible());
        QVERIFY(!bill->text_Input->isVisible());
        QCOMPARE(Bill_Row(*bill, 1), QStringLiteral("ポチ|2024.05.01||診察料|1,500|1|回|1,500|||"));
    }

    void deleteEmptiesACellOrSetsZero()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        // Delete sets the price to 0 and empties the unit. The money stays 1,500, both when the
        // price becomes 0 and when Delete is pressed on the money itself.
        for (const int col : {kMeisaiColPrice, kMeisaiColMoney, kMeisaiColUnit}) {
            Cell_Click(*bill->Grid_Meisai, 1, col);
            QTest::keyClick(bill->Grid_Meisai->view(), Qt::Key_Delete);
        }
        QCOMPARE(Bill_Row(*bill, 1), QStringLiteral("ポチ|2024.05.01||診察料|0|1||1,500|||"));
    }

    void deletingMarkedRowsDeletesExactlyTheirStoredLines()
    {
        auto bill = Shown_Bill();
        Stored_Bill(*bill, 12);
        Cell_Click(*bill->Grid_Meisai, 3, kMeisaiColContents);
        Cell_Click(*bill->Grid_Meisai, 6, kMeisaiColContents, Qt::ShiftModifier);
        Cell_Click(*bill->Grid_Meisai, 9, kMeisaiColContents, Qt::ControlModifier);
        Bill_Row_Set(*bill, 13, Shown_Line_Default(QStringLiteral("未保存")));
        bill->mnu_details_delete->trigger();

        QCOMPARE(Stored_Numbers(),
                 (QStringList{Stored_Number(1), Stored_Number(2), Stored_Number(7), Stored_Number(8),
                              Stored_Number(10), Stored_Number(11), Stored_Number(12)}));
        QCOMPARE(
            Column_Texts(*bill->Grid_Meisai, kMeisaiColContents).mid(0, 9),
            (QStringList{"明細1", "明細2", "明細7", "明細8", "明細10", "明細11", "明細12", "未保存", ""}));
        // The row numbers belong to the grid positions and do not move with the lines.
        QCOMPARE(bill->Grid_Meisai->textMatrix(8, kMeisaiColNo), QStringLiteral("8"));
        // The current row is still 9, the row clicked last. It is now the first empty one, after
        // seven stored lines and the unsaved one.
        QCOMPARE(bill->Grid_Meisai->row(), 9);
        QCOMPARE(Grid_Marked_Rows(bill->Grid_Meisai, kMeisaiColState), std::vector<int>{9});
        QVERIFY(Copy_Matches_Grid(*bill));

        // The row moved into place is marked: deleting again takes its line.
        Cell_Click(*bill->Grid_Meisai, 3, kMeisaiColContents);
        bill->mnu_details_delete->trigger();
        QVERIFY(!Stored_Numbers().contains(Stored_Number(7)));
        QCOMPARE(bill->Grid_Meisai->textMatrix(3, kMeisaiColContents), QStringLiteral("明細8"));
        // No click comes before this second delete: the mark stays on row 3, where 明細8 has moved
        // up.
        bill->mnu_details_delete->trigger();
        QVERIFY(!Stored_Numbers().contains(Stored_Number(8)));
        // The save must neither bring back a deleted line nor drop a remaining one: 1, 2, 10, 11
        // and 12 stay, and the unsaved line is added.
        QVERIFY(bill->Meisai_Put());
        QCOMPARE(Stored_Numbers().size(), 6);  // five left and the unsaved line
    }

    // After the search row 1 is marked; the right button is pressed before the pop-up's command.
    void thePopupActsOnTheRowsTheRightPressLeavesMarked_data()
    {
        QTest::addColumn<QList<int>>("clicked");  // a plain click, then Ctrl clicks; none: as searched
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("as searched, another row")
            << QList<int>{} << 3
            << QStringList{Stored_Number(1), Stored_Number(2), Stored_Number(4), Stored_Number(5)};
        QTest::newRow("a row outside the marks")
            << QList<int>{2, 4} << 3
            << QStringList{Stored_Number(1), Stored_Number(2), Stored_Number(4), Stored_Number(5)};
        QTest::newRow("a marked row keeps the marks")
            << QList<int>{2, 4} << 4 << QStringList{Stored_Number(1), Stored_Number(3), Stored_Number(5)};
    }

    void thePopupActsOnTheRowsTheRightPressLeavesMarked()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(int, pressed);
        QFETCH(QStringList, left);
        auto bill = Shown_Bill();
        Stored_Bill(*bill, 5);
        // The first click is plain and replaces the mark left by the search; those after it add
        // rows with Ctrl. With an empty list the mark of the search stands.
        for (qsizetype i = 0; i < clicked.size(); ++i)
            Cell_Click(*bill->Grid_Meisai, clicked[i], kMeisaiColContents,
                       i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        Cell_Click(*bill->Grid_Meisai, pressed, kMeisaiColContents, {}, Qt::RightButton);
        QVERIFY(bill->mnu_details_edit->isVisible());
        // The open menu does not block the test, so it can be hidden here and its command
        // triggered directly.
        bill->mnu_details_edit->hide();
        bill->mnu_details_delete->trigger();
        QCOMPARE(Stored_Numbers(), left);
    }

    // With 500 lines the grid is full, so a row inserted at 2 moves 明細499 into row 500 and leaves
    // no place for 明細500. That line must disappear from the view without being deleted from the
    // database.
    void anInsertedRowPushesTheLastLineOutOfTheGridOnly()
    {
        auto bill = Shown_Bill();
        {
            // Message boxes raised while the full bill is searched go to the recorder and do not
            // wait for a click.
            MsgBoxRecorder boxes;
            Stored_Bill(*bill, 500);
        }
        Cell_Click(*bill->Grid_Meisai, 2, kMeisaiColContents);
        Cell_Click(*bill->Grid_Meisai, 4, kMeisaiColContents, Qt::ControlModifier);
        // The Ctrl click made row 4 current, so row 2 is set again as the place for the insertion.
        // Of the marks on 2 and 4, the lines carry theirs to 3 and 5, and the new row 2 is marked
        // too.
        bill->Grid_Meisai->setRow(2);
        bill->mnu_details_add->trigger();
        QCOMPARE(Bill_Row(*bill, 2), QStringLiteral("||||||||||"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(3, kMeisaiColContents), QStringLiteral("明細2"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(500, kMeisaiColContents), QStringLiteral("明細499"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(500, kMeisaiColNo), QStringLiteral("500"));
        // The other marks move with their lines.
        QCOMPARE(Grid_Marked_Rows(bill->Grid_Meisai, kMeisaiColState), (std::vector<int>{2, 3, 5}));
        QVERIFY(Copy_Matches_Grid(*bill));
        QVERIFY(bill->Meisai_Put());
        // Still 500: the line pushed out was not taken for a deleted one, and the blank row was
        // not stored as a new one.
        QCOMPARE(Stored_Numbers().size(), 500);
    }

    // The stored dates are out of order with the line numbers, so the sort has to move rows. A
    // fourth line, D, is unsaved and has no loaded copy, which tests that the copy rows move with
    // their lines even with a gap between them.
    void aHeadingSortMovesTheLoadedCopyAlike()
    {
        auto bill = Shown_Bill();
        Add_Line(
            {.no = Stored_Number(1), .ymd = QStringLiteral("20240410"), .contents = QStringLiteral("A")});
        Add_Line(
            {.no = Stored_Number(2), .ymd = QStringLiteral("20240420"), .contents = QStringLiteral("B")});
        Add_Line(
            {.no = Stored_Number(3), .ymd = QStringLiteral("20240401"), .contents = QStringLiteral("C")});
        QTest::mouseClick(bill->detail_search, Qt::LeftButton);
        Bill_Row_Set(*bill, 4,
                     Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.04.15"), QStringLiteral("D"),
                                QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("回"),
                                QStringLiteral("100")));
        // An old message is put in the status bar to see that the sort clears it.
        bill->StatusBar1_Panel1->setText(QStringLiteral("前の知らせ"));
        Heading_Double_Click(*bill->Grid_Meisai, kMeisaiColYmd);
        // The mark △ goes with the newest date on top: B of 20 April, D of the 15th, A of the 10th
        // and C of the 1st.
        QCOMPARE(bill->Grid_Meisai->textMatrix(0, kMeisaiColYmd), QStringLiteral("明細日△"));
        QCOMPARE(bill->StatusBar1_Panel1->text(), QString());
        QCOMPARE(Column_Texts(*bill->Grid_Meisai, kMeisaiColContents).mid(0, 4),
                 (QStringList{"B", "D", "A", "C"}));
        QVERIFY(Loaded_Rows_Paired(*bill));
        QVERIFY(bill->Meisai_Put());
        // The three loaded lines are still there after the save, and D has become the fourth.
        QCOMPARE(Stored_Numbers().size(), 4);
    }

private:
    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(AccountingGridEditTest)
#include "accounting_grid_edit_test.moc"
