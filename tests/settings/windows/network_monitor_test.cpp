/*
 * Checks the window that lists the owner locks held by the PCs on the network and deletes a chosen
 * one. Locks are taken through the real Owner_Lock under borrowed PC names, the form copies the
 * table into its ten boxes at construction, on a timer and on Refresh, and a delete first asks a
 * question. Several tests change the table or refresh while that question is open, since the lock
 * deleted must be the one the question named. Message boxes go to a recorder or a handler, so none
 * waits for a user.
 */
#include "settings/windows/network_monitor.h"
#include "core/app_state.h"
#include "core/db_access.h"
#include "core/forms_state.h"
#include "core/owner_lock.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Takes the owner's lock as the named PC, as the card and the main window do.
void Lock_As(const QString& pc, const QString& tel)
{
    // Owner_Lock takes the PC from the global computer_name, so the name is swapped for the call
    // and put back afterwards; otherwise later code would run as the other PC.
    const QString own = computer_name;
    computer_name = pc;
    OwnerRec owner;
    owner.owner_tel1 = tel;
    Owner_Lock(QStringLiteral("lock"), owner);
    computer_name = own;
}

QStringList Shown(const Form21& monitor)
{
    // Boxes in row order, empty ones included, so an index in the result is the row number of the
    // matching option button.
    QStringList lines;
    for (const QLineEdit* box : monitor.lock_no)
        lines << box->text();
    return lines;
}

QStringList Lock_Tels()
{
    // Ordered by rowid, which is the order the locks were taken in and the order the window shows
    // them.
    QStringList tels;
    for (Recordset rs(main_db(), QStringLiteral("SELECT owner_tel FROM owner_lock_table ORDER BY rowid"));
         !rs.eof(); rs.move_next())
        tels << rs.text(0);
    return tels;
}

// Every lock as "owner_tel pc_name", in the order taken.
QStringList Lock_Rows()
{
    QStringList rows;
    for (Recordset rs(main_db(),
                      QStringLiteral("SELECT owner_tel, pc_name FROM owner_lock_table ORDER BY rowid"));
         !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1);
    return rows;
}

}  // namespace

class NetworkMonitorTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again for every data row, so locks never
    // carry over from one case to the next.
    void init()
    {
        home = std::make_unique<TempHome>(QStringLiteral("PC-A"));
        Open_Current_Db(*home);
    }

    void cleanup() { home.reset(); }

    void anEmptyTableShowsTenEmptyBoxesAndDeleteAsksNothing()
    {
        MsgBoxRecorder boxes;
        Form21 monitor;
        QCOMPARE(monitor.windowTitle(),
                 QStringLiteral("動物病院支援ソフト「Zolvaro」 - ネットワークモニター"));
        QVERIFY(forms_state[21].open);
        // Unused rows are blank boxes; the window always has ten.
        QCOMPARE(Shown(monitor), QStringList(10, QString()));
        QVERIFY(monitor.Option1[0]->isChecked());
        // The interval is in milliseconds, so the list is read again every three seconds.
        QCOMPARE(monitor.Timer1->interval(), 3000);
        QVERIFY(monitor.Timer1->isActive());
        QCOMPARE(monitor.text_db_name->toPlainText(), home->file(QStringLiteral("pet.mdb")));
        QVERIFY(monitor.text_db_name->isReadOnly());
        QCOMPARE(monitor.Command1->toolTip(), QStringLiteral("選択した情報を削除します。"));
        // Row 0 is chosen but empty, so there is no lock to name and no question may appear.
        QTest::mouseClick(monitor.Command1, Qt::LeftButton);
        QVERIFY(boxes.boxes().isEmpty());
    }

    // Eleven locks are taken for ten boxes. PC-B's fills row 0 and the first nine of PC-C fill
    // rows 1 to 9, so number 0009 is at index 9 and number 0010 is left out.
    void locksShowAsTheirFourFieldsAndOnlyTheFirstTen()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1234-5678"));
        for (int n = 1; n <= 10; ++n)
            Lock_As(QStringLiteral("PC-C"), QStringLiteral("090-0000-%1").arg(n, 4, 10, QLatin1Char('0')));
        Form21 monitor;
        const QStringList shown = Shown(monitor);
        // The fields are joined by commas. Lock_As gives a telephone number and a PC only, which
        // leaves the second and fourth fields empty.
        QCOMPARE(shown[0], QStringLiteral("03-1234-5678,,PC-B,"));
        QCOMPARE(shown[9], QStringLiteral("090-0000-0009,,PC-C,"));
        QVERIFY(!shown.join(QString()).contains(QStringLiteral("090-0000-0010")));
        // Display only, yet in the text colour of an enabled box: typing changes nothing.
        QLineEdit& line = *monitor.lock_no[0];
        QVERIFY(line.isEnabled());
        QCOMPARE(line.focusPolicy(), Qt::NoFocus);
        // The keys are sent straight to the box, so the text must hold even if input reaches it
        // without focus.
        QTest::keyClicks(&line, QStringLiteral("x"));
        QCOMPARE(line.text(), shown[0]);
    }

    void aLockAddedByAnotherPcAppearsAtTheNextTick()
    {
        Form21 monitor;
        // Shortened so the test needn't wait for the normal interval. The lock is taken after the
        // form was built, so only a tick can bring it into the box.
        monitor.Timer1->setInterval(20);
        monitor.Timer1->start();
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1234-5678"));
        QTRY_COMPARE(monitor.lock_no[0]->text(), QStringLiteral("03-1234-5678,,PC-B,"));
    }

    // One window goes through the whole course: a No that changes nothing, a Yes on the other row,
    // and a click on the row that has become empty.
    void deleteAsksAndRemovesTheChosenRowsLock()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        Lock_As(QStringLiteral("PC-A"), QStringLiteral("03-2222-2222"));
        Form21 monitor;
        MsgBoxRecorder boxes;
        // The answer is set before the click because the click doesn't return until the question
        // is answered.
        boxes.answer(MsgResult::No);
        QTest::mouseClick(monitor.Command1, Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), 1);
        const MsgBoxRequest& question = boxes.boxes()[0];
        QCOMPARE(question.prompt,
                 QStringLiteral("「03-1111-1111」（PC-B）の排他情報を削除します。よろしいですか？"));
        QCOMPARE(question.title, QStringLiteral("確認"));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.icon, MsgIcon::Question);
        QCOMPARE(Lock_Tels(), (QStringList{"03-1111-1111", "03-2222-2222"}));

        monitor.Option1[1]->setChecked(true);
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(monitor.Command1, Qt::LeftButton);
        QCOMPARE(Lock_Tels(), QStringList{"03-1111-1111"});
        // The boxes are read again right after the delete, without waiting for a tick: row 0 keeps
        // its lock and row 1 is blank.
        QCOMPARE(Shown(monitor).mid(0, 2), (QStringList{"03-1111-1111,,PC-B,", QString()}));
        QVERIFY(monitor.Timer1->isActive());

        // An empty chosen row does nothing.
        QTest::mouseClick(monitor.Command1, Qt::LeftButton);
        // Row 1 is still chosen but now empty, so the count stays at the two questions asked
        // before.
        QCOMPARE(boxes.boxes().size(), 2);
    }

    // Row 0 shows 03-1111-1111 of PC-B when it is chosen; meanwhile, while the
    // question is open, that lock stays, goes, or goes and another PC takes the owner.
    void deleteRemovesOnlyTheLockTheQuestionNamed_data()
    {
        QTest::addColumn<QStringList>("meanwhile");  // PCs that release (-) or take the owner, in order
        QTest::addColumn<QStringList>("left");
        QTest::newRow("still held") << QStringList{} << QStringList{"03-2222-2222 PC-B"};
        QTest::newRow("released") << QStringList{"-PC-B"} << QStringList{"03-2222-2222 PC-B"};
        // The hard case: the same owner is locked again, but by another PC. Telephone number alone
        // would match the new lock, so the PC has to be part of what is deleted.
        QTest::newRow("released and taken by PC-C")
            << QStringList{"-PC-B", "PC-C"} << QStringList{"03-2222-2222 PC-B", "03-1111-1111 PC-C"};
    }

    void deleteRemovesOnlyTheLockTheQuestionNamed()
    {
        QFETCH(QStringList, meanwhile);
        QFETCH(QStringList, left);
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-2222-2222"));
        Form21 monitor;
        QString asked;
        // A handler and not the recorder, because the table has to change between the question and
        // the answer.
        const MsgBoxHandler previous = MsgBox_Handler_Set([&](const MsgBoxRequest& request) {
            asked = request.prompt;
            // A leading minus releases the lock of the PC named after it; a plain name takes the
            // owner as that PC. For "-PC-B", mid(1) gives "PC-B".
            for (const QString& pc : meanwhile) {
                if (pc.startsWith(QLatin1Char('-')))
                    Db_Execute(main_db(),
                               QStringLiteral("DELETE FROM owner_lock_table WHERE pc_name = ?"
                                              " AND owner_tel = '03-1111-1111'"),
                               {pc.mid(1)});
                else
                    Lock_As(pc, QStringLiteral("03-1111-1111"));
            }
            // Makes the boxes show the new state before the answer, so a delete that read them
            // again would take the wrong lock.
            monitor.Refresh();
            return MsgResult::Yes;
        });
        monitor.Command1_Click();
        MsgBox_Handler_Set(previous);
        // The question was put before the changes and names PC-B in all three cases, even where
        // PC-B's lock is gone by the time of the Yes.
        QCOMPARE(asked, QStringLiteral("「03-1111-1111」（PC-B）の排他情報を削除します。よろしいですか？"));
        QCOMPARE(Lock_Rows(), left);
    }

    // The choice is a row, not a lock. Row 1 shows PC-C when it is chosen; after the first lock
    // goes and the list is refreshed, row 1 shows PC-D, and the question must name what is on the
    // screen at the click.
    void aRefreshBeforeTheClickIsNamedInTheQuestion()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        Lock_As(QStringLiteral("PC-C"), QStringLiteral("03-2222-2222"));
        Lock_As(QStringLiteral("PC-D"), QStringLiteral("03-3333-3333"));
        Form21 monitor;
        monitor.Option1[1]->setChecked(true);
        Db_Execute(main_db(),
                   QStringLiteral("DELETE FROM owner_lock_table WHERE owner_tel = '03-1111-1111'"));
        monitor.Refresh();
        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::No);
        QTest::mouseClick(monitor.Command1, Qt::LeftButton);
        QCOMPARE(boxes.prompts(),
                 QStringList{"「03-3333-3333」（PC-D）の排他情報を削除します。よろしいですか？"});
        QCOMPARE(Lock_Rows(), (QStringList{"03-2222-2222 PC-C", "03-3333-3333 PC-D"}));
    }

    void withNoOptionSetDeleteWorksOnRowZero()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-2222-2222"));
        Form21 monitor;
        // An exclusive group doesn't let its checked button be unchecked, so exclusiveness has to
        // go first. With no button set the delete falls back to row 0.
        monitor.Option1[0]->group()->setExclusive(false);
        monitor.Option1[0]->setChecked(false);
        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::Yes);
        monitor.Command1_Click();
        QCOMPARE(Lock_Tels(), QStringList{"03-2222-2222"});
    }

    // After the refresh row 0 shows 03-2222-2222. The delete must keep to the lock it asked about,
    // which no longer exists, and so remove nothing.
    void aRefreshWhileTheQuestionIsOpenDoesNotChangeItsTarget()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-2222-2222"));
        Form21 monitor;
        const MsgBoxHandler previous = MsgBox_Handler_Set([&](const MsgBoxRequest&) {
            // Meanwhile the first lock goes and a refresh shifts the rows.
            Db_Execute(main_db(),
                       QStringLiteral("DELETE FROM owner_lock_table WHERE owner_tel = '03-1111-1111'"));
            monitor.Refresh();
            return MsgResult::Yes;
        });
        monitor.Command1_Click();
        MsgBox_Handler_Set(previous);
        QCOMPARE(Lock_Tels(), QStringList{"03-2222-2222"});
    }

    void anUnreadableTableIsReportedOnceAndTheWindowStays()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        MsgBoxRecorder boxes;
        Form21 monitor;
        monitor.show();
        // Renaming the table makes each read fail while keeping its rows for the later recovery.
        Db_Execute(main_db(), QStringLiteral("ALTER TABLE owner_lock_table RENAME TO owner_lock_moved"));
        // Two failing refreshes give one message; with a timer running, a message for each would
        // never end. The old lines are cleared, so no outdated lock stays on show.
        monitor.Refresh();
        monitor.Refresh();
        QCOMPARE(Shown(monitor), QStringList(10, QString()));
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].icon, MsgIcon::Stop);
        QVERIFY(boxes.boxes()[0].prompt.contains(QStringLiteral("owner_lock_table")));
        QVERIFY(monitor.isVisible());

        Db_Execute(main_db(), QStringLiteral("ALTER TABLE owner_lock_moved RENAME TO owner_lock_table"));
        // A good refresh fills the boxes again and rearms the message, so the next failure is
        // reported anew.
        monitor.Refresh();
        QCOMPARE(monitor.lock_no[0]->text(), QStringLiteral("03-1111-1111,,PC-B,"));
        Db_Execute(main_db(), QStringLiteral("ALTER TABLE owner_lock_table RENAME TO owner_lock_moved"));
        monitor.Refresh();
        QCOMPARE(boxes.boxes().size(), 2);  // again after a good refresh

        // A delete that fails is reported too.
        monitor.lock_no[0]->setText(QStringLiteral("03-1111-1111,,PC-B,"));
        boxes.answer(MsgResult::Yes);
        monitor.Command1_Click();
        // Two messages from the refreshes, then the question at index 2 and the error at index 3.
        QCOMPARE(boxes.boxes().size(), 4);  // the question and the error
        QCOMPARE(boxes.boxes()[3].icon, MsgIcon::Stop);
    }

    void aBusyDatabaseIsSaidAsEveryWindowSaysIt()
    {
        Lock_As(QStringLiteral("PC-B"), QStringLiteral("03-1111-1111"));
        MsgBoxRecorder boxes;
        Form21 monitor;
        {
            // Holds the database as another PC for this block only. The form was built before it,
            // so its row is filled, and the lock table can be read again after it.
            OtherPcHolding other_pc;
            boxes.answer(MsgResult::Yes);
            monitor.Command1_Click();
        }
        QCOMPARE(boxes.prompts().size(), 2);  // the question and the busy database
        // The busy database gets the common message with an exclamation mark, not the stop sign of
        // other failures, and the lock stays.
        QCOMPARE(boxes.prompts()[1], kDbBusyMessage);
        QCOMPARE(boxes.boxes()[1].icon, MsgIcon::Exclamation);
        QCOMPARE(Lock_Tels(), QStringList{"03-1111-1111"});
    }

    void closingClearsTheOpenFlag()
    {
        {
            Form21 monitor;
            QVERIFY(forms_state[21].open);
        }
        QVERIFY(!forms_state[21].open);
    }

private:
    // A pointer, so that init can build a new home for each test and cleanup can remove it while
    // the test object lives on.
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(NetworkMonitorTest)
#include "network_monitor_test.moc"
