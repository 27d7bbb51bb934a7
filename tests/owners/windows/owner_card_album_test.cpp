/*
 * Checks how the owner card and the photo album inside it follow the current owner and pet. A test
 * either fills the global records before it builds the card, or saves a new card and lets that
 * fill them, and then reads the album's widgets and picture_table. Two questions run through the
 * tests: when the album is open for use, and when a typed comment reaches the table, which happens
 * on closing, saving or deleting and not while typing.
 */
#include "owners/pet_photos.h"
#include "owners/windows/owner_card.h"
#include "owners/windows/photo_album.h"
#include "tests/core/record_rows.h"
#include "tests/owners/photo_samples.h"
#include "tests/owners/windows/photo_drop.h"
#include "tests/owners/windows/owner_card_fixture.h"
#include "tests/support/msgbox_recorder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The telephone number ties the pet's row to its owner's.
const QString kTel = QStringLiteral("03-1234-5678");

QString Comment_Stored()
{
    // No condition is needed, as the tests that call this store a single photo. An empty comment
    // compares equal to QString().
    const Recordset rs(main_db(), QStringLiteral("SELECT comment FROM picture_table"));
    return rs.text(0);
}

}  // namespace

// The album as the card carries it in its frame "画像".
class OwnerCardAlbumTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Owner_Card_Home_Open(*home_);
    }
    // The cards are locals of the tests, so they are gone before the home is removed.
    void cleanup() { home_.reset(); }

    void theCardShowsThePetsPhotosAndStoresTheCommentsWhenItCloses()
    {
        // Comes before the card, which lists the current pet's photos while it is being built.
        Pet_With_Photo();

        Form1 card;
        PhotoAlbum* album = card.album;
        QCOMPARE(album->parentWidget(), card.Frame10);
        QVERIFY(album->Text1->isEnabled());
        // The title is the time of taking written into the sample picture, "2005:01:02 03:04:05",
        // with dots in its date.
        QCOMPARE(album->Frame12[0]->title(), QStringLiteral("2005.01.02 03:04:05"));
        // The card is never shown here, so isVisible() would be false for any frame; isVisibleTo()
        // tells whether a frame would appear with the card. One photo fills frame 0 and leaves
        // frame 1 hidden.
        QVERIFY(!album->Frame12[1]->isVisibleTo(&card));
        QVERIFY(!album->Picture1[0]->pixmap().isNull());
        album->Text2[0]->insertPlainText(QStringLiteral("元気"));
        QCOMPARE(Comment_Stored(), QString());
        // Even a rejected card stores its comments; rejecting does not mean discarding them.
        card.done(QDialog::Rejected);
        QCOMPARE(Comment_Stored(), QStringLiteral("元気"));
    }

    void aCardForANewPetListsNoneOfTheLastPetsPhotos()
    {
        Pet_With_Photo();
        pet_record.found = 0;  // as the main window's "ペット" leaves it, the last pet's name kept

        Form1 card;
        QVERIFY(!card.album->Text1->isEnabled());
        QVERIFY(!card.album->Frame12[0]->isVisibleTo(&card));
        // Text can be inserted into a hidden box from code. It must not end up on the last pet's
        // photo, whose row is still in the table.
        card.album->Text2[0]->insertPlainText(QStringLiteral("別のペット"));
        card.done(QDialog::Rejected);
        QCOMPARE(Comment_Stored(), QString());
    }

    void aDeleteClosesTheAlbumAndKeepsItsComments_data()
    {
        QTest::addColumn<bool>("owner");
        // Both buttons must leave the album in the same state, so they share one test body.
        QTest::newRow("owner delete") << true;
        QTest::newRow("pet delete") << false;
    }
    void aDeleteClosesTheAlbumAndKeepsItsComments()
    {
        QFETCH(bool, owner);
        Pet_With_Photo();

        Form1 card;
        PhotoAlbum* album = card.album;
        album->Text2[0]->insertPlainText(QStringLiteral("元気"));
        MsgBoxRecorder boxes;
        // The delete asks for confirmation first; this answer is set before the click.
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(owner ? card.owner_delete : card.pet_delete, Qt::LeftButton);

        // The photos stay, but the album waits for a saved pet, as on a new card.
        QVERIFY(!album->Text1->isEnabled());
        QVERIFY(!album->Command2->isEnabled());
        QVERIFY(!album->Frame12[0]->isVisibleTo(&card));
        QCOMPARE(Row_Count(QStringLiteral("picture_table")), 1);
        // The comment typed just before the delete has to be stored before the album lets go of
        // the pet.
        QCOMPARE(Comment_Stored(), QStringLiteral("元気"));
    }

    void aSavedPetOpensTheAlbumAndItsFailuresShowInTheStatusBar()
    {
        MsgBoxRecorder boxes;
        Form1 card;
        QVERIFY(!card.album->Text1->isEnabled());
        Fill_New_Card(card);
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        // A found value of -1 marks a record that is stored; the 0 set for a new pet in an earlier
        // test marks one that is not.
        QCOMPARE(pet_record.found, -1);
        QVERIFY(card.album->Text1->isEnabled());
        QVERIFY(card.album->Command2->isEnabled());

        // A plain file takes the name of the photo folder, so the folder cannot be made and
        // storing the photo fails.
        Write_File(home_->file(QStringLiteral("JPEG")), "a file where the folder goes");
        Write_File(home_->file(QStringLiteral("in/a.jpg")), Sample_Jpeg(Qt::red));
        // The drop itself is still accepted; the failure shows only in the status bar and in the
        // missing row.
        QVERIFY(Drop_Files(card.album->Text1, {home_->file(QStringLiteral("in/a.jpg"))}));
        QVERIFY(card.StatusBar1_Panel1->text().startsWith(QStringLiteral("画像を登録できません")));
        QCOMPARE(Row_Count(QStringLiteral("picture_table")), 0);
    }

    void aSaveKeepsTheCommentsTypedInTheAlbum()
    {
        MsgBoxRecorder boxes;
        Form1 card;
        Fill_New_Card(card);
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        Write_File(home_->file(QStringLiteral("in/a.jpg")), Sample_Jpeg(Qt::red, "2005:01:02 03:04:05"));
        QVERIFY(Drop_Files(card.album->Text1, {home_->file(QStringLiteral("in/a.jpg"))}));
        card.album->Text2[0]->insertPlainText(QStringLiteral("元気"));
        // The second save finds a comment that is so far only in its box. It must reach the table
        // and also still stand in the box afterwards.
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.album->Text2[0]->toPlainText(), QStringLiteral("元気"));
        QCOMPARE(Comment_Stored(), QStringLiteral("元気"));
    }

private:
    // The current owner 山田 with the pet ポチ and one photo of it.
    void Pet_With_Photo()
    {
        Add_Owner(kTel, QStringLiteral("山田"));
        Add_Pet(kTel, QStringLiteral("ポチ"));
        // Loads the two rows just added into the global records, which Photo_Entry and the card
        // then work from.
        Pet_Read(kTel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner_record, pet_record);
        Write_File(home_->file(QStringLiteral("in/a.jpg")), Sample_Jpeg(Qt::red, "2005:01:02 03:04:05"));
        // Photo_Entry returns an error text; an empty one means that the photo was stored.
        QCOMPARE(Photo_Entry(home_->file(QStringLiteral("in/a.jpg")), owner_record, pet_record), QString());
    }

    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(OwnerCardAlbumTest)
#include "owner_card_album_test.moc"
