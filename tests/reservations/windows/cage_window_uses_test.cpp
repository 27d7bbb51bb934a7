/*
 * Follows the uses of the cages through the window: changing, ending and cancelling them, listing
 * the history, and two computers working on one database. Most tests put uses straight into the
 * table, open the window, act by clicks and compare both the grid and the stored rows. The rule
 * behind them is that a cage has at most one active use, and that a refused or failed press
 * changes nothing in the table.
 */
#include "core/app_state.h"
#include "tests/reservations/windows/cage_window_fixture.h"
#include "tests/support/other_pc.h"

#include <QComboBox>

namespace {

// A row without a use: seven empty columns joined by six bars.
const QString kFree = QStringLiteral("||||||");

// The status rows of the cages that are in use, as "cage:tel".
QStringList Cages_Shown(const Form19& window)
{
    QStringList shown;
    // Starts at 1, as row 0 holds the headings. The row number is the cage number only while the
    // grid shows the status; in the history it counts uses.
    for (int cage = 1; cage <= kCageCount; ++cage) {
        if (!window.Grid_DB->textMatrix(cage, 1).isEmpty())
            shown.append(QStringLiteral("%1:%2").arg(cage).arg(window.Grid_DB->textMatrix(cage, 1)));
    }
    return shown;
}

void History_Show(Form19& window, int cage)
{
    // The list counts from 0 and the cages from 1, so cage 5 is entry 4. The choice alone does not
    // show the history; the button does.
    window.List1->setCurrentIndex(cage - 1);
    QTest::mouseClick(window.Command5, Qt::LeftButton);
}

}  // namespace

// Registering on a cage in use, ending, cancelling, the history, two PCs.
class CageWindowUsesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>(QStringLiteral("PC-A"));
        Cage_Home_Open(*home_);
    }
    void cleanup() { home_.reset(); }

    void aClickedUseIsLoadedAndChanged()
    {
        const QString seq = Add_Cage_Row(6, QStringLiteral("03-6"), kCageUseActive);
        const auto window = Shown_Cage_Window();
        Cell_Click(*window->Grid_DB, 6, 2);
        QCOMPARE(Entry_Area(*window),
                 QStringLiteral("6|03-6|飼主03-6|ポチ|2024.01.05|2024.01.10|メモ|") + seq);
        QCOMPARE(window->List1->currentText(), QStringLiteral("6"));
        // Only this box is changed; the other values are stored again as the click loaded them.
        window->to_day->setText(QStringLiteral("2024.01.20"));
        Register_Click(*window);
        QCOMPARE(Cage_Rows(), QStringList{seq + " 6 03-6 飼主03-6 ポチ 20240105 20240120 メモ 0"});

        // A free cage's row changes only the cage; a register there adds a use.
        Cell_Click(*window->Grid_DB, 8, 1);
        // The seq_no of cage 6's use is still shown although the cage is now 8. The next register
        // must therefore add a use and not move the old one, which the two rows below confirm.
        QCOMPARE(Entry_Area(*window), QStringLiteral("8|03-6|飼主03-6|ポチ||||") + seq);
        Dates_Enter(*window, QStringLiteral("20240201"), QStringLiteral("20240202"));
        Register_Click(*window);
        QCOMPARE(Cages_Shown(*window), (QStringList{"6:03-6", "8:03-6"}));
        QCOMPARE(Cage_Rows().size(), 2);
    }

    void aCageHoldingAnotherUseGetsNoSecond_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("in_use");
        QTest::addColumn<int>("cage");
        // Two ways to open on a cage that is taken: named by the tag, or as the fallback to cage 1
        // when none is free.
        QTest::newRow("end-day mark") << "2" << 3 << 2;
        QTest::newRow("all twenty in use") << "" << 20 << 1;
    }

    void aCageHoldingAnotherUseGetsNoSecond()
    {
        QFETCH(QString, tag);
        QFETCH(int, in_use);
        QFETCH(int, cage);
        Cages_In_Use(in_use);
        const auto window = Shown_Cage_Window(tag);
        QCOMPARE(window->gage_no->text(), QString::number(cage));
        const QStringList before = Cage_Rows();
        MsgBoxRecorder boxes;
        // Pressed twice because the first refusal refreshes the window. If that loaded the use the
        // cage holds, the second press would overwrite it; the empty seq_no after each press shows
        // that it does not.
        for (int press = 0; press < 2; ++press) {
            Dates_Enter(*window, QStringLiteral("2024.01.05"), QStringLiteral("2024.01.06"));
            window->notice->setText(QStringLiteral("上書き"));
            Register_Click(*window);
            QCOMPARE(Cage_Rows(), before);
            QCOMPARE(Entry_Area(*window), QStringLiteral("%1|03-1111|山田|ポチ||||").arg(cage));
        }
        // The constructor with a count makes a list of two equal texts, one for each press.
        QCOMPARE(boxes.prompts(), QStringList(2, Cage_In_Use_Message(cage)));
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("確認"));
    }

    void endingKeepsTheUseInTheHistoryAndCancellingDoesNot()
    {
        const QString ended = Add_Cage_Row(5, QStringLiteral("03-5"), kCageUseActive);
        const auto window = Shown_Cage_Window();
        MsgBoxRecorder boxes;
        Cell_Click(*window->Grid_DB, 5, 1);
        // The answer has to be set before the click, since the question is asked while the click
        // is being handled.
        boxes.answer(MsgResult::No);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QCOMPARE(Grid_Row(*window, 5).section(QLatin1Char('|'), 0, 0), QStringLiteral("03-5"));
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList(2, QStringLiteral("ゲージNo「5」を利用終了しますか？")));
        QCOMPARE(boxes.boxes().last().icon, MsgIcon::Question);
        QCOMPARE(boxes.boxes().last().title, QStringLiteral("確認"));
        QCOMPARE(Grid_Row(*window, 5), kFree);
        // Ending changes only the status, from 0 to 1; the row and its dates stay for the history.
        QCOMPARE(Cage_Rows(), QStringList{ended + " 5 03-5 飼主03-5 ポチ 20240105 20240110 メモ 1"});
        QTest::mouseClick(window->Command2, Qt::LeftButton);  // an empty row asks nothing
        QCOMPARE(boxes.prompts().size(), 2);

        // A new use of cage 5, then another cancelled: the history lists the new one first.
        Dates_Enter(*window, QStringLiteral("2024.02.01"), QStringLiteral("2024.02.03"));
        Register_Click(*window);
        const QString added = window->seq_no->text();
        Add_Cage_Row(7, QStringLiteral("03-7"), kCageUseActive);
        const QString older = Add_Cage_Row(5, QStringLiteral("03-8"), kCageUseEnded);
        // The use of cage 7 went into the table behind the window's back. This button reads the
        // status again, so that row 7 has something to click on.
        QTest::mouseClick(window->Command6, Qt::LeftButton);
        Cell_Click(*window->Grid_DB, 7, 1);
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        QCOMPARE(boxes.prompts().last(),
                 QStringLiteral("ゲージNo「7」の内容を取り消しますか？\r\n※履歴に残りません。"));
        QCOMPARE(boxes.boxes().last().icon, MsgIcon::Exclamation);
        QCOMPARE(Grid_Row(*window, 7), kFree);

        History_Show(*window, 5);
        // The tag tells the two views apart: "rireki" for the history, empty for the status of the
        // cages.
        QCOMPARE(window->Command6_Tag(), QStringLiteral("rireki"));
        QCOMPARE(window->Grid_DB->textMatrix(0, 0), QStringLiteral("履歴No"));
        QCOMPARE(window->gage_no->text(), QStringLiteral("5"));
        // The new use starts on 1 February and leads the two from 5 January, although one of those
        // was stored after it. Taking a fourth, empty entry proves that no further use is listed.
        QCOMPARE(Column_Texts(*window->Grid_DB, 7).mid(0, 4), (QStringList{added, ended, older, ""}));
        // Three uses still give twenty rows below the headings; the grid grows only beyond that.
        QCOMPARE(window->Grid_DB->rows(), 21);
        // Searching, registering, ending and cancelling are all blocked while the history is
        // shown.
        for (QPushButton* button : {window->Command1, window->Command2, window->Command3, window->Command4})
            QVERIFY(!button->isEnabled());
        History_Show(*window, 7);
        // The cancelled use was deleted, not ended, so cage 7 has no history at all.
        QCOMPARE(Grid_Row(*window, 1), kFree);

        // A click in the history only marks the row.
        const QString entry = Entry_Area(*window);
        Cell_Click(*window->Grid_DB, 1, 1);
        QCOMPARE(Entry_Area(*window), entry);

        QTest::mouseClick(window->Command6, Qt::LeftButton);
        QCOMPARE(window->Command6_Tag(), QString());
        // Going back chooses a cage anew: 1, the first free one, not cage 5 from the history.
        QCOMPARE(window->gage_no->text(), QStringLiteral("1"));
        QCOMPARE(window->List1->currentText(), QStringLiteral("1"));
        QVERIFY(window->Command1->isEnabled());
    }

    void theHistoryListsEveryUse()
    {
        // More uses than the twenty rows of an ordinary grid, all with the same dates. They are
        // then listed in the order of adding, so 03-24 is in row 25.
        for (int use = 0; use < 25; ++use)
            Add_Cage_Row(9, QStringLiteral("03-%1").arg(use), kCageUseEnded);
        const auto window = Shown_Cage_Window();
        History_Show(*window, 9);
        QCOMPARE(window->Grid_DB->rows(), 26);
        QCOMPARE(window->Grid_DB->textMatrix(25, 0), QStringLiteral("25"));
        QCOMPARE(window->Grid_DB->textMatrix(25, 1), QStringLiteral("03-24"));
    }

    void twoPcsCannotBookOneCageTwice()
    {
        Cages_In_Use(2);
        // Both windows live in one process and share this global name. It has to be set before
        // each action to say which computer is acting.
        computer_name = QStringLiteral("PC-A");
        const auto window_a = Shown_Cage_Window();
        computer_name = QStringLiteral("PC-B");
        const auto window_b = Shown_Cage_Window();
        QCOMPARE(window_a->gage_no->text(), QStringLiteral("3"));
        QCOMPARE(window_b->gage_no->text(), QStringLiteral("3"));
        MsgBoxRecorder boxes;

        computer_name = QStringLiteral("PC-A");
        Dates_Enter(*window_a, QStringLiteral("2024.01.05"), QStringLiteral("2024.01.06"));
        Register_Click(*window_a);
        computer_name = QStringLiteral("PC-B");
        // Another pet than on PC-A, so the stored name shows whose booking won.
        window_b->pet_name->setText(QStringLiteral("タマ"));
        Dates_Enter(*window_b, QStringLiteral("2024.01.07"), QStringLiteral("2024.01.08"));
        Register_Click(*window_b);

        QCOMPARE(boxes.prompts(), QStringList{Cage_In_Use_Message(3)});
        Recordset rs(main_db(), QStringLiteral("SELECT count(*), max(pet_name) FROM gage_table"
                                               " WHERE gage_no = '3' AND status_ = '0'"));
        // One active use with PC-A's pet: the second booking was neither added nor written over
        // the first.
        QCOMPARE(rs.text(0) + rs.text(1), QStringLiteral("1ポチ"));
        QCOMPARE(Grid_Row(*window_b, 3).section(QLatin1Char('|'), 0, 4),
                 QStringLiteral("03-1111|山田|ポチ|2024.01.05|2024.01.06"));
        // PC-B now sees the use of PC-A in its grid but has not loaded it, so another press could
        // not change it.
        QCOMPARE(window_b->seq_no->text(), QString());

        // PC-A ends it while PC-B still shows it loaded: PC-B's change does not reopen it.
        Cell_Click(*window_b->Grid_DB, 3, 1);
        computer_name = QStringLiteral("PC-A");
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(window_a->Command2, Qt::LeftButton);
        computer_name = QStringLiteral("PC-B");
        Dates_Enter(*window_b, QStringLiteral("2024.01.07"), QStringLiteral("2024.01.09"));
        Register_Click(*window_b);
        QCOMPARE(boxes.prompts().last(), Cage_Use_Ended_Message(3));
        Recordset after(main_db(), QStringLiteral("SELECT count(*) FROM gage_table WHERE status_ = '0'"));
        // The two left are those of cages 1 and 2 from the start of the test; the ended use of
        // cage 3 was not opened again.
        QCOMPARE(after.text(0), QStringLiteral("2"));
        QCOMPARE(Grid_Row(*window_b, 3), kFree);
    }

    void aBusyDatabaseKeepsWhatWasTyped()
    {
        const auto window = Shown_Cage_Window();
        Dates_Enter(*window, QStringLiteral("2024.01.05"), QStringLiteral("2024.01.06"));
        window->notice->setText(QStringLiteral("朝夕"));
        MsgBoxRecorder boxes;
        {
            // The other computer holds the database until the end of this block, so the press
            // inside it fails and the one after it goes through.
            OtherPcHolding other_pc;
            Register_Click(*window);
        }
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        // A busy database leaves the dates and the memo in place, unlike a taken cage, where they
        // are emptied. The same entries can be sent again without typing.
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-1111|山田|ポチ|2024.01.05|2024.01.06|朝夕|"));
        QVERIFY(Cage_Rows().isEmpty());
        Register_Click(*window);
        QCOMPARE(Cage_Rows().size(), 1);
    }

private:
    std::unique_ptr<TempHome> home_;
};

// The macro defines main, so this class has to be built as a program of its own, apart from other
// tests that do the same.
QTEST_MAIN(CageWindowUsesTest)
#include "cage_window_uses_test.moc"
