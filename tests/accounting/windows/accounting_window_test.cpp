/*
 * Drives the accounting window through its real widgets and compares what it shows, stores and
 * leaves in the shared globals with fixed expectations. A new temporary clinic database and the
 * globals owner_record, pet_record, forms_state and the clock are set up before a test opens the
 * window, because the window reads them as it opens. Tests then add rows with SQL or type into the
 * grid, click or call Meisai_Put, and read back labels, cells and tables. Message boxes are caught
 * by a recorder and modal windows by a queued closer, both set up before the action that raises
 * them.
 */
#include "core/handover.h"
#include "core/kaikei_menu.h"
#include "core/owner_lock_holder.h"
#include "core/widgets/grid_helpers.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/other_pc.h"
#include "tests/support/screen_reader_check.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Reads the menu rows of all PCs in rowid order, one line of text for a row. The order matters to
// the caller: a row that was deleted and written again moves behind the rows that stayed.
QString Code_Rows()
{
    QStringList rows;
    for (Recordset rs(main_db(), QStringLiteral("SELECT no, code_text, code_content, pc_name FROM code_table"
                                                " WHERE code = 'kaikei_menu' ORDER BY rowid"));
         !rs.eof(); rs.move_next())
        rows.append(rs.text(0) + QLatin1Char(' ') + rs.text(1) + QLatin1Char(' ') + rs.text(2) +
                    QLatin1Char(' ') + rs.text(3));
    return rows.join(QLatin1Char('\n'));
}

// Judges a row by the colour of its last column alone, so it serves both the pet list and the bill
// grid whatever their column counts.
bool Highlighted(const FlexGrid& grid, int row)
{
    return grid.cellBackColor(row, grid.cols() - 1) == Ole_Color(kColorHighlight);
}

// Gives 14 texts for the seven reservation kinds, the "come" and "next" date of a kind side by
// side, so kind 1 is found at places 2 and 3.
QStringList Dates_Shown(const Form3& bill)
{
    QStringList dates;
    for (int i = 0; i < 7; ++i)
        dates << bill.reservation_come[i]->text() << bill.reservation_next[i]->text();
    return dates;
}

class AccountingWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so rows, counters and records changed by one
    // test do not reach the next.
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Bill_Home_Open(*home_);
    }
    // Runs after the test function has returned, also after a failed check, so a window held in a
    // local variable is gone before its database home is.
    void cleanup() { home_.reset(); }

    void opensOnTodayWithDefaultPages()
    {
        auto bill = Shown_Bill();
        QCOMPARE(bill->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 会計"));
        QVERIFY(forms_state[3].open);
        QCOMPARE(bill->claim_ymd->text(), QStringLiteral("2024.05.01"));
        QCOMPARE(bill->owner_tel1->text(), kBillTel);
        QVERIFY(!bill->owner_tel1->isEnabled());
        QCOMPARE(bill->owner_name->text(), QStringLiteral("山田太郎"));
        // With no menu stored the page buttons carry their own numbers, index 0 showing "1" and
        // index 19 showing "20".
        for (int i = 0; i < 20; ++i)
            QCOMPARE(bill->Command4[i]->text(), QString::number(i + 1));
        QCOMPARE(bill->Command4_99->text(), QStringLiteral("履歴"));
        QVERIFY(bill->Check4->isChecked());
        QVERIFY(!bill->Check3->isChecked());
        QCOMPARE(bill->detail_info[0]->text(), QStringLiteral("現在の明細数は「0」件"));
        QCOMPARE(bill->Grid_Meisai->rows(), kMeisaiRows);
        QCOMPARE(bill->Grid_Meisai->textMatrix(0, kMeisaiColYmd), QStringLiteral("明細日▽"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(500, 0), QStringLiteral("500"));
        // frameGeometry counts the title bar and borders too, so the whole window may be at most
        // 728 pixels high.
        QVERIFY(bill->frameGeometry().height() <= 768 - 40);
        bill->close();
        QVERIFY(!forms_state[3].open);
    }

    // Closing has two effects to check: the menu pages in memory go to the table for this PC, and
    // the owner lock handed to the window is released.
    void closingStoresThisPcsMenusAndLetsTheLockGo()
    {
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral(",0,初診料,1500,1,回,"));
        // A row of another PC under the same page and line, which closing must leave as it is.
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("他,0,他のＰＣ,1,1,回,"), QStringLiteral("PC2"));
        OwnerLockHolder lock;
        QCOMPARE(lock.take(owner_record), QString());
        auto bill = Shown_Bill();
        // The lock is moved into the window, so from here its row in owner_lock_table lasts as
        // long as the window keeps it.
        bill->owner_lock = std::move(lock);
        // The stored menu name is empty and the button reads "0". Closing writes that name back,
        // which is why the row ",0,初診料" is later expected as "0,0,初診料".
        QCOMPARE(bill->Command4[0]->text(), QStringLiteral("0"));

        QString opened;
        // Must be queued before the click: the click does not return while the modal window is
        // open, and the zero timer fires inside that window's own event loop.
        Close_Next_Modal(&opened);
        QTest::mouseClick(bill->Command51, Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("Form1"));
        // Opening and closing another window from the bill must not give up the lock; one row is
        // still there.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);
        QVERIFY(bill->isVisible());

        kaikei_menu_pages[3].menu_name = QStringLiteral("検査");
        kaikei_menu_pages[3].kaikei_item[12] = QStringLiteral("血液検査");
        kaikei_menu_pages[3].kaikei_price[12] = QStringLiteral("1500");
        kaikei_menu_pages[3].kaikei_amount[12] = QStringLiteral("1");
        kaikei_menu_pages[3].kaikei_unit[12] = QStringLiteral("回");
        bill->close();
        // The PC1 row was inserted first but now follows the PC2 row, so closing removes this PC's
        // rows and inserts them anew instead of updating them in place.
        QCOMPARE(Code_Rows(), QStringLiteral("0,0 他,0,他のＰＣ,1,1,回, 会計メニュー PC2\n"
                                             "0,0 0,0,初診料,1500,1,回, 会計メニュー PC1\n"
                                             "3,12 検査,0,血液検査,1500,1,回, 会計メニュー PC1"));
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
        QVERIFY(!forms_state[3].open);
    }

    void theChosenPetIsCurrentElseTheFirst()
    {
        Add_Pet(kBillTel, QStringLiteral("タマ"));
        // The kind picks the label: this visited reservation of kind 1 shows in
        // reservation_come[1], and the booked one of kind 6 below in reservation_next[6].
        Add_Reservation(kBillTel, QStringLiteral("タマ"), QStringLiteral("1"), QStringLiteral("20240501"),
                        QStringLiteral("来院済"));
        Add_Reservation(kBillTel, QStringLiteral("タマ"), QStringLiteral("6"), QStringLiteral("20240501"),
                        QStringLiteral("予約"));
        auto bill = Shown_Bill(QStringLiteral("ポチ"));
        // Two pets and the heading make three rows. They are ordered by name, so タマ, though added
        // later, stands above ポチ.
        QCOMPARE(bill->Grid_Animal->rows(), 3);
        QCOMPARE(bill->Grid_Animal->textMatrix(1, 1), QStringLiteral("タマ"));
        QCOMPARE(bill->Grid_Animal->row(), 2);
        QVERIFY(Highlighted(*bill->Grid_Animal, 2));
        QCOMPARE(pet_record.pet_name, QStringLiteral("ポチ"));
        // Both reservations belong to タマ, so with ポチ current all 14 dates show the placeholder.
        QCOMPARE(Dates_Shown(*bill), QStringList(14, QStringLiteral("----.--.--")));
        // The first window goes before the second is opened, since both work on the same global
        // pet_record and forms_state.
        bill.reset();

        bill = Shown_Bill(QString());
        QCOMPARE(bill->Grid_Animal->row(), 1);
        QCOMPARE(pet_record.pet_name, QStringLiteral("タマ"));
        QCOMPARE(bill->reservation_come[1]->text(), QStringLiteral("2024.05.01"));
        QCOMPARE(bill->reservation_next[6]->text(), QStringLiteral("2024.05.01"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColPet), QString());

        // A click on a pet changes the global pet_record as well as the dates, so later actions in
        // the window work on the clicked pet.
        Cell_Click(*bill->Grid_Animal, 2, 1);
        QCOMPARE(pet_record.pet_name, QStringLiteral("ポチ"));
        QCOMPARE(bill->reservation_come[1]->text(), QStringLiteral("----.--.--"));
    }

    void everyPetIsListedSixInView()
    {
        Transaction transaction(main_db());
        // Adds ペット01 to ペット59 beside ポチ: 60 pets and the heading give 61 rows. The two-digit
        // numbers keep name order equal to number order, so ペット59 is in row 59 and ポチ comes last.
        for (int i = 1; i < 60; ++i)
            Add_Pet(kBillTel, QStringLiteral("ペット%1").arg(i, 2, 10, QLatin1Char('0')));
        transaction.commit();
        auto bill = Shown_Bill(QStringLiteral("ペット59"));
        QCOMPARE(bill->Grid_Animal->rows(), 61);
        QCOMPARE(bill->Grid_Animal->row(), 59);
        const FlexGrid& grid = *bill->Grid_Animal;
        // Row heights are in twips while the widget's height is in pixels, so the height is
        // converted before the heading row and 80 twips are taken off. The rounding below accepts
        // a view of about six rows instead of an exact fit.
        const int inside = Pixels_To_Twips(grid.height()) - grid.rowHeight(0) - 80;
        QCOMPARE(qRound(double(inside) / grid.rowHeight(1)), 6);
    }

    void anOwnerWithoutPetsKeepsTheMainWindowsPet()
    {
        // pet_record was filled when the home was opened, so the window meets a current pet whose
        // row no longer exists. The list then holds its heading alone.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM pet_table"));
        auto bill = Shown_Bill(QStringLiteral("ポチ"));
        QCOMPARE(bill->Grid_Animal->rows(), 1);
        QCOMPARE(bill->Grid_Animal->textMatrix(0, 1), QStringLiteral("ペット名"));
    }

    // The second field of a menu line decides whether it starts on a new bill: the two lines with
    // 1 appear in rows 1 and 2, while 抗生剤 with 0 stays out and row 3 is empty.
    void aNewBillHoldsTheFirstDisplayLinesDatedToday()
    {
        Add_Menu_Row(QStringLiteral("1,0"), QStringLiteral("初診,1,検査,1500,2,回,"));
        Add_Menu_Row(QStringLiteral("1,1"), QStringLiteral("初診,1,相談,0,1,回,"));
        Add_Menu_Row(QStringLiteral("2,0"), QStringLiteral("薬,0,抗生剤,800,1,錠,"));
        // A stored unsettled line, there to show that the count below comes from the table: it
        // reads 1 although two new lines stand in the grid.
        Add_Line({.no = QStringLiteral("00000001")});
        auto bill = Shown_Bill();
        // The amount is price times quantity, 1500 x 2 = 3,000. In the next row a price of 0 is
        // shown as blank, and so is its amount.
        QCOMPARE(Bill_Row(*bill, 1), QStringLiteral("ポチ|2024.05.01||検査|1,500|2|回|3,000|||"));
        QCOMPARE(Bill_Row(*bill, 2), QStringLiteral("ポチ|2024.05.01||相談||1|回||||"));
        QCOMPARE(Bill_Row(*bill, 3), QStringLiteral("||||||||||"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColState), kRowMark);
        QVERIFY(Highlighted(*bill->Grid_Meisai, 1));
        // Grid_Meisai2 holds the lines a second time, under the same row and column numbers as the
        // visible grid.
        QCOMPARE(bill->Grid_Meisai2[1][kMeisaiColContents], QStringLiteral("検査"));
        // The row mark sits in a column of width 0: code can read it, but the user sees the row's
        // colour instead.
        QCOMPARE(bill->Grid_Meisai->colWidth(kMeisaiColState), 0);
        QCOMPARE(bill->Grid_Meisai->cellAlignment(1, kMeisaiColYmd) & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(bill->detail_info[1]->text(), QStringLiteral("未決済の明細数は「1」件"));
    }

    void theSearchListsUnsettledLinesAndWarnsPastFiveHundred()
    {
        Transaction transaction(main_db());
        for (int i = 1; i <= 501; ++i)
            Add_Line({.no = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))});
        // A line with a claim date counts as settled. It raises the total to 502 but leaves the
        // unsettled count at 501 and is not in the search result.
        Add_Line({.no = QStringLiteral("00000999"), .claim = QStringLiteral("20240401")});
        transaction.commit();
        auto bill = Shown_Bill();
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->detail_search, Qt::LeftButton);
        QCOMPARE(boxes.prompts(),
                 QStringList{"明細の検索結果が５００件を超えました。\r\n表示されない明細があります｡"});
        QCOMPARE(boxes.boxes().first().icon, MsgIcon::Exclamation);
        // The 501 hits are cut after the 500th, so the last grid row holds number 00000500 and the
        // box tells the user that lines are left out.
        QCOMPARE(bill->Grid_Meisai->textMatrix(500, kMeisaiColDetailNo), QStringLiteral("00000500"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColState), kRowMark);
        QCOMPARE(bill->detail_info[0]->text(), QStringLiteral("現在の明細数は「502」件"));
        QCOMPARE(bill->detail_info[1]->text(), QStringLiteral("未決済の明細数は「501」件"));

        // Removes 00000501 and 00000999; comparing as text works because the numbers are padded to
        // eight digits. Exactly 500 hits remain, and the box count staying at 1 shows that the
        // limit itself gives no warning.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM detail_table WHERE detail_no > '00000500'"));
        QTest::mouseClick(bill->detail_search, Qt::LeftButton);
        QCOMPARE(boxes.prompts().size(), 1);

        // Emptying the grid touches no stored line: row 1 is blank while the label counts 500.
        QTest::mouseClick(bill->Command2, Qt::LeftButton);
        QCOMPARE(Bill_Row(*bill, 1), QStringLiteral("||||||||||"));
        QCOMPARE(bill->detail_info[0]->text(), QStringLiteral("現在の明細数は「500」件"));
    }

    void theConditionsClearAndTheFramesTickTheirRanges()
    {
        auto bill = Shown_Bill();
        // The point near the top right corner is meant to hit the frame itself and not a field
        // inside it. A click there flips the frame's check box, as the second click on Frame5
        // shows.
        QTest::mouseClick(bill->Frame3, Qt::LeftButton, {}, QPoint(bill->Frame3->width() - 5, 5));
        QVERIFY(bill->Check2->isChecked());
        QTest::mouseClick(bill->Frame5, Qt::LeftButton, {}, QPoint(bill->Frame5->width() - 5, 5));
        QVERIFY(bill->Check1->isChecked());
        QTest::mouseClick(bill->Frame5, Qt::LeftButton, {}, QPoint(bill->Frame5->width() - 5, 5));
        QVERIFY(!bill->Check1->isChecked());
        bill->details_from_ymd->setText(QStringLiteral("2024/05/01"));
        bill->Check3->setChecked(true);
        QTest::mouseClick(bill->Command1, Qt::LeftButton);
        // Check4 is ticked when the window opens, so clearing means no condition at all, not a
        // return to the opening state.
        for (QCheckBox* check : {bill->Check1, bill->Check2, bill->Check3, bill->Check4})
            QVERIFY(!check->isChecked());
        QCOMPARE(bill->details_from_ymd->text(), QString());
    }

    void failedChecksWriteNothing()
    {
        auto bill = Shown_Bill();
        // Saving an empty grid succeeds with the normal message and stores no line, so callers
        // need not test for an empty bill first.
        QVERIFY(bill->Meisai_Put());
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-002 データは更新されました。"));
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);

        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        Bill_Row_Set(*bill, 2, Shown_Line_Default());
        // Rows 1 and 2 are valid and row 3 lacks its contents. As no line is stored afterwards,
        // the rows are checked before anything is written.
        Bill_Row_Set(*bill, 3, Shown_Line_Default(QString()));
        QVERIFY(!bill->Meisai_Put());
        QCOMPARE(bill->StatusBar1_Panel1->text(),
                 QStringLiteral("E300-000 3行目「内容」が入力値不正、または未入力です。"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(3, kMeisaiColState), kRowError);
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
    }

    void aSaveNumbersTheNewLinesAndAFailureKeepsTheGrid()
    {
        // The counter holds the last number given out, so the two new lines get 00000101 and
        // 00000102, and these are put back into the grid.
        Counter_Set(QStringLiteral("00000100"));
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default(QStringLiteral("診察料")));
        Bill_Row_Set(*bill, 2, Shown_Line_Default(QStringLiteral("検査")));
        QVERIFY(bill->Meisai_Put());
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColDetailNo), QStringLiteral("00000101"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(2, kMeisaiColDetailNo), QStringLiteral("00000102"));
        QCOMPARE(Stored_Lines().first(),
                 QStringLiteral("00000101 03-1234-5678 ポチ 20240501 診察料 1500 1 回 1500 "));

        // The trigger makes the insert of a new line fail inside the database, after the window's
        // own checks have passed.
        Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON detail_table"
                                             " BEGIN SELECT RAISE(ABORT, '書けません'); END"));
        Bill_Row_Set(*bill, 3, Shown_Line_Default(QStringLiteral("爪切り")));
        // Row 1 is already stored and row 3 is new, so one save carries both a change and an
        // insert. The failure must undo both: the table keeps 診察料 and the counter stays at 102.
        bill->Grid_Meisai->setTextMatrix(1, kMeisaiColContents, QStringLiteral("再診料"));
        MsgBoxRecorder boxes;
        QVERIFY(!bill->Meisai_Put());
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("警告"));
        QVERIFY(boxes.prompts().first().contains(QStringLiteral("書けません")));
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(3, kMeisaiColDetailNo), QString());
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColContents), QStringLiteral("再診料"));
        QCOMPARE(Counter(), QStringLiteral("00000102"));
        QCOMPARE(Stored_Lines().first(),
                 QStringLiteral("00000101 03-1234-5678 ポチ 20240501 診察料 1500 1 回 1500 "));

        // The grid was left as typed, so the same save now works without retyping. Row 3 gets
        // 00000103, with no number lost to the failed attempt.
        Db_Execute(main_db(), QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(bill->Meisai_Put());
        QCOMPARE(Stored_Lines().size(), 3);
        QCOMPARE(Stored_Lines().first(),
                 QStringLiteral("00000101 03-1234-5678 ポチ 20240501 再診料 1500 1 回 1500 "));
        QCOMPARE(bill->Grid_Meisai->textMatrix(3, kMeisaiColDetailNo), QStringLiteral("00000103"));
    }

    void aBusyDatabaseKeepsTheBillAndTheWindow()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        {
            // The other PC holds the database until this block ends. Until then saving fails with
            // the busy message, and closing, which has menus to store, is refused and leaves the
            // window open.
            OtherPcHolding other;
            MsgBoxRecorder boxes;
            QVERIFY(!bill->Meisai_Put());
            QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
            QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColDetailNo), QString());
            bill->close();
            QVERIFY(bill->isVisible());
        }
        QVERIFY(bill->Meisai_Put());
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 1);
        bill->close();
        QVERIFY(!bill->isVisible());
    }

    // The button's index becomes reserve_kind. A left click opens Form5 with today's date handed
    // over in three parts, a right click opens Form27 with work_date at the placeholder.
    void theCategoryButtonsOpenTheBookAndHandOver()
    {
        auto bill = Shown_Bill();
        QString opened;
        Close_Next_Modal(&opened);
        QTest::mouseClick(bill->Command5[3], Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("Form5"));
        QCOMPARE(reserve_kind, 3);
        QCOMPARE(reserve_yyyy + reserve_mm + reserve_dd, QStringLiteral("20240501"));

        Close_Next_Modal(&opened);
        QTest::mouseClick(bill->Command5[2], Qt::RightButton);
        QCOMPARE(opened, QStringLiteral("Form27"));
        QCOMPARE(reserve_kind, 2);
        QCOMPARE(work_date, QStringLiteral("----.--.--"));
    }

    void theReceiptHistoryNeedsAReceiptFile()
    {
        auto bill = Shown_Bill();
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->Command3, Qt::LeftButton);
        // The owner's name is wrapped in wildcards and handed over even though no receipt is found
        // and the box appears.
        QCOMPARE(remeisai_filter, QStringLiteral("*山田太郎*"));
        QCOMPARE(boxes.prompts(), QStringList{"決済履歴は存在しません。"});
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("確認"));
        QCOMPARE(boxes.boxes().first().icon, MsgIcon::Information);
    }

    void everyShownValueIsNamedByItsCaption()
    {
        auto bill = Shown_Bill();
        // An empty list is the pass: no shown value is left without a name. The two checks below
        // then pin the wording of two names.
        QCOMPARE(Values_Unread(*bill), QStringList());
        QCOMPARE(bill->owner_name->accessibleName(), QStringLiteral("飼主名"));
        QCOMPARE(bill->tax->accessibleName(), QStringLiteral("消費税"));
    }

    void theStatusBarShowsCapsLockAndInsertDimmedWhileOff()
    {
        auto bill = Shown_Bill();
        const std::pair<Qt::Key, QLabel*> keys[] = {{Qt::Key_CapsLock, bill->StatusBar1_Panel4},
                                                    {Qt::Key_Insert, bill->StatusBar1_Panel5}};
        QCOMPARE(bill->StatusBar1_Panel4->text(), QStringLiteral("CAPS"));
        QCOMPARE(bill->StatusBar1_Panel5->text(), QStringLiteral("INS"));
        for (const auto& [key, panel] : keys) {
            QVERIFY(!panel->isEnabled());
            // Sent to the window handle, the key enters as a window system event instead of going
            // straight to one widget. Two presses switch the panel on and off again, so the state
            // is back to off for the next key.
            QTest::keyClick(bill->windowHandle(), key);
            QVERIFY(panel->isEnabled());
            QTest::keyClick(bill->windowHandle(), key);
            QVERIFY(!panel->isEnabled());
        }
    }

private:
    std::unique_ptr<TempHome> home_;
};

}  // namespace

QTEST_MAIN(AccountingWindowTest)
#include "accounting_window_test.moc"
