/*
 * Drives the PhotoAlbum widget through mouse clicks, typing and file drops, then checks the
 * results in picture_table, in the JPEG folder and on the screen. Each test gets a fresh temporary
 * home and database plus the global owner_record and pet_record, which rows and file names must
 * agree with. Records and rows have to be in place before an AlbumOnScreen is built, because its
 * constructor already runs picture_init. After that a test acts on the child widgets and reads the
 * table back through Photo_Rows, or the visible frames through Shown_Captions.
 */
#include "core/db_access.h"
#include "core/picture_list.h"
#include "core/records.h"
#include "owners/pet_photos.h"
#include "owners/windows/photo_album.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/widgets/shell_open.h"
#include "tests/owners/photo_samples.h"
#include "tests/owners/windows/photo_drop.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

const QString kTel = QStringLiteral("03-1234-5678");

// The album in a frame like the card's, for the current owner and pet.
struct AlbumOnScreen {
    // The frame is declared before the album, so it is fully built when its address is passed on.
    AlbumOnScreen() : frame(QStringLiteral("画像")), album(new PhotoAlbum(&frame))
    {
        frame.resize(album->size());
        album->picture_init();
        frame.show();
    }
    QGroupBox frame;
    PhotoAlbum* album;
};

// Rows of the pet's photos as "date time comment", in date order.
QStringList Photo_Rows()
{
    // A photo without a comment still gets the second separator, so its row ends in a space, as in
    // "20050102 030405 ".
    QStringList rows;
    Recordset rs(main_db(), QStringLiteral("SELECT yyyymmdd, hhmmss, comment FROM picture_table"
                                           " ORDER BY yyyymmdd, hhmmss"));
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1) + QLatin1Char(' ') + rs.text(2);
    return rows;
}

// The captions of the shown frames, top to bottom.
QStringList Shown_Captions(const PhotoAlbum& album)
{
    QStringList captions;
    for (QGroupBox* frame : album.Frame12) {
        // isVisible() is true only when the parents are shown too, so this depends on frame.show()
        // in AlbumOnScreen.
        if (frame->isVisible())
            captions << frame->title();
    }
    return captions;
}

}  // namespace

class PhotoAlbumTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and cleanup() after it, so changes to the
    // global records don't reach the next test.
    void init()
    {
        home = std::make_unique<TempHome>();
        Open_Current_Db(*home);
        Clock_Set(QDateTime(QDate(2024, 6, 12), QTime(10, 20, 30)));
        Owner_Record_Clear(owner_record);
        // -1 marks the record as found; aPetNotYetSavedTakesNoPhotos sets the pet's value to 0 for
        // the opposite case.
        owner_record.found = -1;
        owner_record.owner_tel1 = kTel;
        owner_record.owner_name = QStringLiteral("山田");
        Pet_Record_Clear(pet_record);
        pet_record.found = -1;
        pet_record.pet_name = QStringLiteral("ポチ");
    }
    void cleanup() { home.reset(); }

    void droppedFilesBecomePhotosOnThePage()
    {
        AlbumOnScreen screen;
        PhotoAlbum& album = *screen.album;
        const QByteArray jpeg = Sample_Jpeg(Qt::red, "2005:01:02 03:04:05");
        Write_File(home->file(QStringLiteral("in/photo.jpg")), jpeg);
        Write_File(home->file(QStringLiteral("in/photo.png")), Sample_Image(Qt::blue, "PNG"));
        album.Text1->setText(QStringLiteral("typed"));
        // The two files make one photo. The JPEG comes second in the drop, yet its embedded time,
        // 2005:01:02 03:04:05, names both stored files and fills the row.
        QVERIFY(Drop_Files(album.Text1, {home->file(QStringLiteral("in/photo.png")), home->file(QStringLiteral("in/photo.jpg"))}));

        const QString base = home->file(QStringLiteral("JPEG/03-1234-5678_山田_ポチ_20050102_030405"));
        QCOMPARE(Read_File(base + QStringLiteral("_2.jpg")), jpeg);
        // "BM" is the signature of a bitmap, so the _1 file holds BMP data despite its .jpg
        // ending, while _2 is the dropped JPEG byte for byte.
        QVERIFY(Read_File(base + QStringLiteral("_1.jpg")).startsWith("BM"));
        QCOMPARE(QDir(home->file(QStringLiteral("JPEG"))).count(), 2u + 2u);  // with "." and ".."
        QCOMPARE(Photo_Rows(), QStringList{QStringLiteral("20050102 030405 ")});
        QCOMPARE(Shown_Captions(album), QStringList{QStringLiteral("2005.01.02 03:04:05")});
        QCOMPARE(album.Picture1[0]->pixmap().size(), kPhotoThumbnailSize);
        // The drop replaces the text typed earlier with the prompt.
        QCOMPARE(album.Text1->text(), QStringLiteral("登録画像をﾄﾞﾗｯｸﾞ&ﾄﾞﾛｯﾌﾟする"));
        QVERIFY(!album.HScroll1->isEnabled());
    }

    void aDropThatCannotBeStoredSaysWhy()
    {
        AlbumOnScreen screen;
        QSignalSpy status(screen.album, &PhotoAlbum::status_changed);
        // With a plain file of that name in the way, no folder can be made and no copy written
        // below it.
        Write_File(home->file(QStringLiteral("JPEG")), "a file where the folder goes");
        Write_File(home->file(QStringLiteral("in/photo.jpg")), Sample_Jpeg(Qt::red));
        QVERIFY(Drop_Files(screen.album->Text1, {home->file(QStringLiteral("in/photo.jpg"))}));
        // A failed QCOMPARE leaves the test function, so at(0) below is reached only when a signal
        // was recorded.
        QCOMPARE(status.count(), 1);
        QVERIFY(status.at(0).at(0).toString().startsWith(QStringLiteral("画像を登録できません")));
        QVERIFY(Photo_Rows().isEmpty());
        QVERIFY(Shown_Captions(*screen.album).isEmpty());
    }

    void aPetNotYetSavedTakesNoPhotos()
    {
        pet_record.found = 0;
        AlbumOnScreen screen;
        QVERIFY(!screen.album->Text1->isEnabled());
        QVERIFY(!screen.album->Command2->isEnabled());
        QVERIFY(!screen.album->Command3->isVisible());
    }

    void pagesTurnAndStoreTheComments()
    {
        for (int i = 0; i < 6; ++i)
            Add_Row(i);
        AlbumOnScreen screen;
        PhotoAlbum& album = *screen.album;
        QVERIFY(album.HScroll1->isEnabled());
        QCOMPARE(album.HScroll1->minimum(), 0);
        // The scroll value is the index of the first photo shown, so six photos give 0 to 5 and
        // the last position shows a single photo.
        QCOMPARE(album.HScroll1->maximum(), 5);
        QCOMPARE(album.HScroll1->pageStep(), 5);
        QCOMPARE(Shown_Captions(album).size(), 5);
        QVERIFY(album.Picture1[0]->pixmap().isNull());  // no thumbnail file

        album.Text2[1]->insertPlainText(QStringLiteral("元気"));
        album.Check2[2]->setChecked(true);
        QTest::mouseClick(album.HScroll1, Qt::LeftButton, {}, QPoint(album.HScroll1->width() - 3, 3));  // right arrow
        QCOMPARE(album.HScroll1->value(), 1);
        // Slot 1 at position 0 is photo 1. Turning the page stores its comment, and at position 1
        // the same photo sits in slot 0.
        QCOMPARE(Photo_Rows()[1], QStringLiteral("20240101 000001 元気"));
        QCOMPARE(album.Text2[0]->toPlainText(), QStringLiteral("元気"));
        for (QCheckBox* tick : album.Check2)
            QVERIFY(!tick->isChecked());

        album.HScroll1->setValue(5);
        QCOMPARE(Shown_Captions(album), QStringList{QStringLiteral("2024.01.01 00:00:05")});
        album.Text2[0]->insertPlainText(QStringLiteral("最後"));
        // The text belongs to photo 5, shown before the move; storing it by the new position would
        // put it in row 0.
        album.HScroll1->setValue(0);
        QCOMPARE(Photo_Rows()[5], QStringLiteral("20240101 000005 最後"));
    }

    // The boundary case: five frames hold five photos, so there is nothing to scroll, while six
    // rows enable the bar.
    void fivePhotosFitOnePage()
    {
        for (int i = 0; i < 5; ++i)
            Add_Row(i);
        AlbumOnScreen screen;
        QVERIFY(!screen.album->HScroll1->isEnabled());
        QCOMPARE(Shown_Captions(*screen.album).size(), 5);
    }

    void tickedPhotosAreDeletedWithTheirOwnFiles()
    {
        for (int i = 0; i < 7; ++i)
            Add_Photo_With_Files(i);
        AlbumOnScreen screen;
        PhotoAlbum& album = *screen.album;

        // Nothing ticked: nothing goes, the comments are stored.
        album.Text2[0]->insertPlainText(QStringLiteral("初"));
        QTest::mouseClick(album.Command2, Qt::LeftButton);
        QCOMPARE(Photo_Rows().size(), 7);
        QCOMPARE(Photo_Rows()[0], QStringLiteral("20240101 000000 初"));

        // Slots now count from photo 2, so ticks in slots 1 and 3 mean photos 3 and 5, whose times
        // end in 000003 and 000005.
        album.HScroll1->setValue(2);
        album.Check2[1]->setChecked(true);  // the fourth photo
        album.Check2[3]->setChecked(true);  // the sixth
        album.Text2[0]->insertPlainText(QStringLiteral("残る"));
        QTest::mouseClick(album.Command2, Qt::LeftButton);
        QCOMPARE(Photo_Rows(), QStringList({QStringLiteral("20240101 000000 初"), QStringLiteral("20240101 000001 "),
                                            QStringLiteral("20240101 000002 残る"), QStringLiteral("20240101 000004 "),
                                            QStringLiteral("20240101 000006 ")}));
        const QStringList files = QDir(home->file(QStringLiteral("JPEG"))).entryList(QDir::Files);
        // Each photo has a _1 and a _2 file, so the five remaining ones account for ten.
        QCOMPARE(files.size(), 10);
        QVERIFY(!files.join(QLatin1Char(' ')).contains(QStringLiteral("000003")));
        QVERIFY(!files.join(QLatin1Char(' ')).contains(QStringLiteral("000005")));

        // Five photos left: the page goes back to the first one.
        QVERIFY(!album.HScroll1->isEnabled());
        QCOMPARE(Shown_Captions(album).size(), 5);
        QCOMPARE(Shown_Captions(album)[0], QStringLiteral("2024.01.01 00:00:00"));
    }

    void aDoubleClickOpensTheStoredCopy()
    {
        Add_Photo_With_Files(0);
        QList<QUrl> opened;
        // The replacement opener records the URL instead of starting a program. It holds a
        // reference to the local list, so it must not outlive this test.
        const ShellOpener previous = Shell_Opener_Set([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        AlbumOnScreen screen;
        QTest::mouseDClick(screen.album->Picture1[0], Qt::LeftButton);
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the opener pointing at a dead list.
        Shell_Opener_Set(previous);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(
                             home->file(QStringLiteral("JPEG/03-1234-5678_山田_ポチ_20240101_000000_2.jpg")))});
    }

private:
    // Pads to two digits, so 3 gives "000003"; i is used as the seconds and has to stay below 60.
    static QString Time_Of(int i) { return QStringLiteral("0000%1").arg(i, 2, 10, QLatin1Char('0')); }

    static void Add_Row(int i)
    {
        // Inserts only the row, with no picture files, so thumbnails stay null. The literal names
        // must equal those set in init().
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO picture_table (owner_tel1, owner_name, pet_name, yyyymmdd, hhmmss,"
                                  " comment) VALUES (?, '山田', 'ポチ', '20240101', ?, '')"),
                   {kTel, Time_Of(i)});
    }

    void Add_Photo_With_Files(int i) const
    {
        const QString file = home->file(QStringLiteral("in/%1.jpg").arg(i));
        // The last two digits become the embedded seconds, so photo 3 carries 00:00:03 and is
        // stored under 000003. Hue i * 40 must not pass 359, which limits i to 8.
        Write_File(file, Sample_Jpeg(QColor::fromHsv(i * 40, 255, 255),
                                     QByteArrayLiteral("2024:01:01 00:00:") + Time_Of(i).right(2).toLatin1()));
        // An empty result means the photo was stored. On failure QCOMPARE returns only from this
        // helper, so the calling test is marked failed but runs on.
        QCOMPARE(Photo_Entry(file, owner_record, pet_record), QString());
    }

    std::unique_ptr<TempHome> home;
    // Created once with the test object and shared by all its tests, unlike home, which is
    // replaced for each one.
    std::unique_ptr<MsgBoxRecorder> boxes = std::make_unique<MsgBoxRecorder>();
};

QTEST_MAIN(PhotoAlbumTest)
#include "photo_album_test.moc"
