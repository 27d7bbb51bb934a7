/*
 * Works the owner card while OtherPcHolding blocks the database, then lets go and looks at what is
 * left. Rows, card and typed text are prepared first, because preparing them needs the database
 * too; the holder starts just before the action under test. The message recorder shows how often
 * the user was told. Rows are counted only after the release, and three of the tests then repeat
 * the same action to show that nothing has to be typed again.
 */
#include "core/forms_state.h"
#include "core/owner_lock_holder.h"
#include "owners/windows/owner_card.h"
#include "owners/windows/photo_album.h"
#include "tests/core/record_rows.h"
#include "tests/owners/photo_samples.h"
#include "tests/owners/windows/owner_card_fixture.h"
#include "tests/owners/windows/photo_drop.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

const QString kTel = QStringLiteral("03-1234-5678");
// The status bar text of a save that went through.
const QString kSaved = QStringLiteral("N000-000 入力情報を反映しました。正常終了。");

// The current owner 山田 with the pet ポチ, as the main window leaves them.
void Stored_Owner_With_Pet()
{
    // The rows come first, as Pet_Read then fills the global records from them.
    Add_Owner(kTel, QStringLiteral("山田"));
    Add_Pet(kTel, QStringLiteral("ポチ"));
    Pet_Read(kTel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner_record, pet_record);
}

}  // namespace

// The owner card while another PC keeps the database busy: every action that
// cannot get it says so, keeps what was typed, and can be done again.
class OwnerCardBusyTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Owner_Card_Home_Open(*home_);
    }
    void cleanup() { home_.reset(); }

    void aSaveThatCannotGetTheDatabaseKeepsTheCardAndItsRecords()
    {
        Stored_Owner_With_Pet();
        Form1 card;
        Fill_New_Card(card);
        // Replaces the number filled in above with the stored owner's, so that the save is a
        // change of 山田 and not a new owner.
        card.owner_tel1->setText(kTel);
        card.owner_name->setText(QStringLiteral("山田花子"));
        card.owner_name_kana->setText(QStringLiteral("ヤマダハナコ"));
        card.pet_memo->setPlainText(QStringLiteral("よく吠える"));
        MsgBoxRecorder boxes;
        OtherPcHolding other_pc;

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        // Comparing the whole list also proves that the user is told once and not for each table.
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        QCOMPARE(card.owner_name->text(), QStringLiteral("山田花子"));
        QCOMPARE(card.pet_memo->toPlainText(), QStringLiteral("よく吠える"));
        // The global records must still describe what is stored: the old name 山田, not the typed
        // 山田花子. They may change only after a save has succeeded.
        QCOMPARE(owner_record.found, -1);
        QCOMPARE(owner_record.owner_name, QStringLiteral("山田"));
        QCOMPARE(pet_record.found, -1);
        QVERIFY(card.Command5[0]->isEnabled());

        other_pc.let_go();
        // The same click with nothing typed again; the changed name now reaches the table.
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QCOMPARE(Row_Count(QStringLiteral("owner_table"), QStringLiteral("owner_name = '山田花子'")), 1);
        // Still the one message from the failed try, so the successful save adds none.
        QCOMPARE(boxes.prompts().size(), 1);
    }

    void aDeleteThatCannotGetTheDatabaseDeletesNothing()
    {
        Stored_Owner_With_Pet();
        Form1 card;
        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::Yes);
        OtherPcHolding other_pc;

        QTest::mouseClick(card.owner_delete, Qt::LeftButton);
        // The first prompt is the confirmation, answered with Yes; the second reports the busy
        // database.
        QCOMPARE(boxes.prompts().size(), 2);
        QCOMPARE(boxes.prompts().last(), kDbBusyMessage);
        QCOMPARE(card.owner_tel1->text(), kTel);
        QCOMPARE(card.pet_name->text(), QStringLiteral("ポチ"));
        other_pc.let_go();
        // Counting reads the same database, so it waits until the other PC has let go.
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 1);
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 1);
    }

    void aCardThatCannotStoreItsCommentsStaysOpen()
    {
        Stored_Owner_With_Pet();
        Write_File(home_->file(QStringLiteral("in/a.jpg")), Sample_Jpeg(Qt::red, "2005:01:02 03:04:05"));
        OwnerLockHolder lock;
        // An empty text means that the lock was taken.
        QCOMPARE(lock.take(owner_record), QString());
        Form1 card;
        // The lock moves into the card, so it is the card's closing that has to give it up.
        card.owner_lock = std::move(lock);
        card.show();
        // The photo is stored before the database is blocked; only its comment is left to be
        // written on closing.
        QVERIFY(Drop_Files(card.album->Text1, {home_->file(QStringLiteral("in/a.jpg"))}));
        card.album->Text2[0]->insertPlainText(QStringLiteral("元気"));
        MsgBoxRecorder boxes;
        OtherPcHolding other_pc;

        card.done(QDialog::Rejected);
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        // The close is refused as a whole: the window, the open flag, the typed comment and the
        // lock all stay. Giving up the lock before the comment is stored would leave an open card
        // without its lock.
        QVERIFY(card.isVisible());
        QVERIFY(forms_state[1].open);
        QCOMPARE(card.album->Text2[0]->toPlainText(), QStringLiteral("元気"));
        QVERIFY(card.owner_lock.held());

        other_pc.let_go();
        card.done(QDialog::Rejected);
        QVERIFY(!card.isVisible());
        QCOMPARE(Row_Count(QStringLiteral("picture_table"), QStringLiteral("comment = '元気'")), 1);
        // The close that succeeds also removes the lock's row.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
    }

    void aPhotoDroppedWhileTheDatabaseIsBusyIsNotStored()
    {
        Stored_Owner_With_Pet();
        Write_File(home_->file(QStringLiteral("in/a.jpg")), Sample_Jpeg(Qt::red, "2005:01:02 03:04:05"));
        Form1 card;
        MsgBoxRecorder boxes;
        {
            // The holder lives only in this block, so the database is free again before the rows
            // are counted.
            OtherPcHolding other_pc;
            QVERIFY(Drop_Files(card.album->Text1, {home_->file(QStringLiteral("in/a.jpg"))}));
        }
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        QCOMPARE(Row_Count(QStringLiteral("picture_table")), 0);
        // No picture file may stay behind without a row. The folder may be absent or empty, as
        // either leaves nothing over.
        QVERIFY(!QFileInfo::exists(home_->file(QStringLiteral("JPEG"))) ||
                QDir(home_->file(QStringLiteral("JPEG"))).isEmpty());

        // The source file is still in its place, so the same drop can be done again and now
        // succeeds.
        QVERIFY(Drop_Files(card.album->Text1, {home_->file(QStringLiteral("in/a.jpg"))}));
        QCOMPARE(Row_Count(QStringLiteral("picture_table")), 1);
        QVERIFY(card.album->Frame12[0]->isVisibleTo(&card));
    }

private:
    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(OwnerCardBusyTest)
#include "owner_card_busy_test.moc"
