/*
 * Runs pictures through Photo_Entry, which files each one under the JPEG folder as a copy ending
 * in _2.jpg and a thumbnail ending in _1.jpg, with a row in picture_table. Folder, database and
 * clock belong to the fixture, so every expected name and row can be written out in full. The
 * tests follow where the date and time come from, what happens when that second is already taken,
 * and how names are made fit for files. Refusals and deletion are checked on both sides, rows and
 * files, because the two must stay in step.
 */
#include "core/db_access.h"
#include "owners/pet_photos.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "tests/owners/photo_samples.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"

#include <QDir>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// Pictures without a usable date of their own are filed under this moment, as 20240612 and 102030.
const QDateTime kNow(QDate(2024, 6, 12), QTime(10, 20, 30));

// The photo rows as "tel owner pet date time comment", in key order.
QStringList Photo_Rows()
{
    // The comment comes last, so a row without one ends in a blank; the expected strings carry
    // that trailing blank.
    QStringList rows;
    Recordset rs(main_db(), QStringLiteral("SELECT owner_tel1, owner_name, pet_name, yyyymmdd, hhmmss, comment"
                                           " FROM picture_table ORDER BY owner_tel1, yyyymmdd, hhmmss"));
    for (; !rs.eof(); rs.move_next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << rs.text(i);
        rows << row.join(QLatin1Char(' '));
    }
    return rows;
}

class PetPhotos : public ::testing::Test {
protected:
    // Both records are marked as found because Photo_Entry refuses a pet whose found is 0. The
    // clock is set for each test, so no test depends on what another left behind.
    void SetUp() override
    {
        Open_Current_Db(home);
        Clock_Set(kNow);
        owner.found = -1;
        owner.owner_tel1 = QStringLiteral("03-1234-5678");
        owner.owner_name = QStringLiteral("山田");
        pet.found = -1;
        pet.pet_name = QStringLiteral("ポチ");
    }

    // Writes the bytes as a file outside the JPEG folder and hands it to Photo_Entry. The result
    // is the message for the user, empty when there is nothing to report. Calls without a name
    // reuse the same source file, so a later drop overwrites the earlier source but not its stored
    // copy.
    QString Drop(const QByteArray& bytes, const QString& name = QStringLiteral("in/photo.jpg"))
    {
        Write_File(home.file(name), bytes);
        return Photo_Entry(home.file(name), owner, pet);
    }

    QString Jpeg(const QString& base, const QString& end) const
    {
        return home.file(QStringLiteral("JPEG/") + base + end);
    }

    // Hidden files are listed too, so a forgotten temporary file would show up in the comparisons.
    // A missing folder gives an empty list.
    QStringList Photo_Files() const
    {
        return QDir(home.file(QStringLiteral("JPEG"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    TempHome home;
    MsgBoxRecorder boxes;
    OwnerRec owner;
    PetRec pet;
};

}  // namespace

TEST_F(PetPhotos, TheExifDateNamesBothFilesAndTheRow)
{
    const QByteArray jpeg = Sample_Jpeg(Qt::red, "2005:01:02 03:04:05");
    EXPECT_EQ(Drop(jpeg), QString());
    const QString base = QStringLiteral("03-1234-5678_山田_ポチ_20050102_030405");
    // The stored copy must equal the dropped file byte for byte, which keeps its Exif block.
    EXPECT_EQ(Read_File(Jpeg(base, QStringLiteral("_2.jpg"))), jpeg);
    const QByteArray thumbnail = Read_File(Jpeg(base, QStringLiteral("_1.jpg")));
    // The thumbnail is BMP data, recognised by its leading "BM", although its name ends in .jpg.
    EXPECT_TRUE(thumbnail.startsWith("BM"));
    QImageReader reader(Jpeg(base, QStringLiteral("_1.jpg")));
    // Name and content disagree here, so the reader has to go by the content.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), kPhotoThumbnailSize);
    // JPEG compression and scaling can shift the colour a little, so a clearly red pixel is
    // enough.
    EXPECT_EQ(QColor(image.pixel(image.rect().center())).red() > 200, true);
    EXPECT_EQ(Photo_Rows(), QStringList{QStringLiteral("03-1234-5678 山田 ポチ 20050102 030405 ")});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The endings are compared exactly in all-upper or all-lower case: "c.Jpg" is left out, and so is
// "jpg" without a dot. Such a file is passed over silently: the message is empty, yet no row is
// written and the JPEG folder is not even created.
TEST_F(PetPhotos, OnlyTheFourEndingsAreTaken)
{
    const QByteArray jpeg = Sample_Jpeg(Qt::red);
    for (const char* name : {"a.JPG", "b.jpg", "c.BMP", "d.bmp"})
        EXPECT_TRUE(Photo_File_Taken(QString::fromLatin1(name))) << name;
    for (const char* name : {"a.jpeg", "b.png", "c.Jpg", "d.JPEG", "jpg"}) {
        EXPECT_FALSE(Photo_File_Taken(QString::fromLatin1(name))) << name;
        EXPECT_EQ(Drop(jpeg, QStringLiteral("in/") + QString::fromLatin1(name)), QString());
    }
    EXPECT_EQ(Photo_Entry(QString(), owner, pet), QString());
    EXPECT_TRUE(Photo_Rows().isEmpty());
    EXPECT_FALSE(QDir(home.file(QStringLiteral("JPEG"))).exists());
}

TEST_F(PetPhotos, WithoutAUsableDateTakenTheClockGivesDateAndTime)
{
    // Date and time are used together or not at all. "2005:01:02 24:00:00" has a valid day, but
    // its hour is out of range, so the day is dropped as well and both parts come from the clock.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* file;
    } cases[] = {
        {"no Exif", Sample_Jpeg(Qt::red), "a.jpg"},
        {"a BMP file", Sample_Image(Qt::red, "BMP"), "b.bmp"},
        {"no time", Sample_Jpeg(Qt::red, "2005:01:02"), "c.jpg"},
        {"zeros", Sample_Jpeg(Qt::red, "0000:00:00 00:00:00"), "d.jpg"},
        {"blanks", Sample_Jpeg(Qt::red, "    :  :     :  :  "), "e.jpg"},
        {"no such day", Sample_Jpeg(Qt::red, "2005:02:30 03:04:05"), "f.jpg"},
        {"no such time", Sample_Jpeg(Qt::red, "2005:01:02 24:00:00"), "g.jpg"},
    };
    for (const auto& c : cases) {
        Write_File(home.file(QString::fromLatin1(c.file)), c.bytes);
        const PhotoTime time = Photo_Time_Get(home.file(QString::fromLatin1(c.file)));
        EXPECT_EQ(time.yyyymmdd + QLatin1Char(' ') + time.hhmmss, QStringLiteral("20240612 102030")) << c.name;
    }
    // h.jpg is never written, so this asks for the time of a file that does not exist.
    const PhotoTime exif = Photo_Time_Get(home.file(QStringLiteral("h.jpg")));
    EXPECT_EQ(exif.hhmmss, QStringLiteral("102030")) << "a missing file";
}

TEST_F(PetPhotos, TheSamePictureAgainTakesItsPlaceBackAndKeepsTheComment)
{
    const QByteArray jpeg = Sample_Jpeg(Qt::red, "2005:01:02 03:04:05");
    Drop(jpeg);
    // The comment is set behind the album's back to show that registering the same picture again
    // updates its row without replacing it.
    Db_Execute(main_db(), QStringLiteral("UPDATE picture_table SET comment = '初診'"));
    const QString base = QStringLiteral("03-1234-5678_山田_ポチ_20050102_030405");
    // With the thumbnail gone, the next drop has to produce it again although the picture is
    // already known.
    QFile::remove(Jpeg(base, QStringLiteral("_1.jpg")));
    // Another folder and another file name make no difference: the same content with the same date
    // returns to its old place.
    EXPECT_EQ(Drop(jpeg, QStringLiteral("elsewhere/same.JPG")), QString());
    EXPECT_EQ(Photo_Rows(), QStringList{QStringLiteral("03-1234-5678 山田 ポチ 20050102 030405 初診")});
    EXPECT_EQ(Photo_Files(), QStringList({base + QStringLiteral("_1.jpg"), base + QStringLiteral("_2.jpg")}));

    // The owner renamed meanwhile: the photo's files follow the name.
    owner.owner_name = QStringLiteral("山田花子");
    // The row changes its owner name and keeps its comment. Only two files remain, so those under
    // the old name must not be left behind.
    EXPECT_EQ(Drop(jpeg), QString());
    EXPECT_EQ(Photo_Rows(), QStringList{QStringLiteral("03-1234-5678 山田花子 ポチ 20050102 030405 初診")});
    EXPECT_EQ(Photo_Files(), QStringList({QStringLiteral("03-1234-5678_山田花子_ポチ_20050102_030405_1.jpg"),
                                          QStringLiteral("03-1234-5678_山田花子_ポチ_20050102_030405_2.jpg")}));
}

TEST_F(PetPhotos, AnotherPictureAtATakenSecondMovesToTheNextFreeOne)
{
    // All three pictures claim 23:59:58 on the last day of the year. The first takes it, the
    // second moves to 23:59:59, and the third has to cross midnight to 00:00:00 on 20060101, so
    // the step must carry into day, month and year.
    const QByteArray first = Sample_Jpeg(Qt::red, "2005:12:31 23:59:58");
    const QByteArray second = Sample_Jpeg(Qt::blue, "2005:12:31 23:59:58");
    const QByteArray third = Sample_Jpeg(Qt::green, "2005:12:31 23:59:58");
    Drop(first);
    Drop(second);
    // The pet differs but the owner's number is the same, and the third picture still has to move
    // on: a second is taken for the whole owner, not per pet.
    pet.pet_name = QStringLiteral("タマ");  // another pet of the same owner
    EXPECT_EQ(Drop(third), QString());
    EXPECT_EQ(Photo_Rows(), QStringList({QStringLiteral("03-1234-5678 山田 ポチ 20051231 235958 "),
                                         QStringLiteral("03-1234-5678 山田 ポチ 20051231 235959 "),
                                         QStringLiteral("03-1234-5678 山田 タマ 20060101 000000 ")}));
    EXPECT_EQ(Read_File(Jpeg(QStringLiteral("03-1234-5678_山田_ポチ_20051231_235958"), QStringLiteral("_2.jpg"))),
              first);
    EXPECT_EQ(Read_File(Jpeg(QStringLiteral("03-1234-5678_山田_ポチ_20051231_235959"), QStringLiteral("_2.jpg"))),
              second);
    EXPECT_EQ(Read_File(Jpeg(QStringLiteral("03-1234-5678_山田_タマ_20060101_000000"), QStringLiteral("_2.jpg"))),
              third);
    EXPECT_EQ(Photo_Files().size(), 6);

    // Dropped again, each picture finds its own place.
    Drop(third);
    // The second picture was registered for ポチ, so the name is set back before it is dropped
    // again. From 23:59:58 it must go past the first picture and recognise itself at 23:59:59,
    // adding no fourth photo.
    pet.pet_name = QStringLiteral("ポチ");
    Drop(second);
    EXPECT_EQ(Photo_Rows().size(), 3);
    EXPECT_EQ(Photo_Files().size(), 6);
}

// Slash, backslash and colon become their full-width forms in file names, so "../03" turns into
// "..／03" and no longer names a parent folder. The row keeps the text as it was entered, so a file
// name cannot be compared directly with the columns.
TEST_F(PetPhotos, NamesThatCouldLeaveTheFolderAreWrittenInside)
{
    owner.owner_tel1 = QStringLiteral("../03");
    owner.owner_name = QStringLiteral("山田\\");
    pet.pet_name = QStringLiteral("ポチ:1");
    EXPECT_EQ(Drop(Sample_Jpeg(Qt::red, "2005:01:02 03:04:05")), QString());
    EXPECT_EQ(Photo_Files(), QStringList({QStringLiteral("..／03_山田＼_ポチ：1_20050102_030405_1.jpg"),
                                          QStringLiteral("..／03_山田＼_ポチ：1_20050102_030405_2.jpg")}));
    EXPECT_EQ(Photo_Rows(), QStringList{QStringLiteral("../03 山田\\ ポチ:1 20050102 030405 ")});
}

TEST_F(PetPhotos, AFileThatIsNoPictureGetsItsCopyAndRowButNoThumbnail)
{
    // The name ends in .jpg, so the content is not looked at before the file is accepted. With no
    // Exif date to read, it is filed under the fixture's clock.
    EXPECT_EQ(Drop("not a picture"), QString());
    const QString base = QStringLiteral("03-1234-5678_山田_ポチ_20240612_102030");
    EXPECT_EQ(Photo_Files(), QStringList{base + QStringLiteral("_2.jpg")});
    EXPECT_EQ(Photo_Rows().size(), 1);
    // Asking for the missing thumbnail gives a null image and no error.
    EXPECT_TRUE(Photo_Thumbnail_Read(PictureRec{owner.owner_tel1, owner.owner_name, pet.pet_name,
                                                QStringLiteral("20240612"), QStringLiteral("102030"), {}})
                    .isNull());
}

TEST_F(PetPhotos, WhatCannotBeStoredWritesNothingAndSaysWhy)
{
    // The pet still has its name, so it is found alone that leads to the refusal, before the JPEG
    // folder is created.
    pet.found = 0;  // a pet not saved yet, or cleared
    EXPECT_TRUE(Drop(Sample_Jpeg(Qt::red)).startsWith(QStringLiteral("E000-001")));
    EXPECT_FALSE(QDir(home.file(QStringLiteral("JPEG"))).exists());
    pet.found = -1;

    const QString missing = Photo_Entry(home.file(QStringLiteral("gone.jpg")), owner, pet);
    EXPECT_TRUE(missing.contains(home.file(QStringLiteral("gone.jpg")))) << missing.toStdString();

    // An ordinary file called JPEG keeps the folder from being created. The drop must report this
    // and leave no row without files.
    Write_File(home.file(QStringLiteral("JPEG")), "a file where the folder goes");
    const QString no_folder = Drop(Sample_Jpeg(Qt::red));
    EXPECT_TRUE(no_folder.startsWith(QStringLiteral("画像を登録できません"))) << no_folder.toStdString();
    EXPECT_TRUE(Photo_Rows().isEmpty());

    // The last second there is has no next one.
    QFile::remove(home.file(QStringLiteral("JPEG")));
    Drop(Sample_Jpeg(Qt::red, "9999:12:31 23:59:59"));
    const QStringList before = Photo_Files();
    // The blue picture differs from the red one at the same second, so it would need the second
    // after 9999-12-31 23:59:59, which no longer fits an eight-digit date. It is refused, and the
    // first photo stays as it was.
    const QString full = Drop(Sample_Jpeg(Qt::blue, "9999:12:31 23:59:59"), QStringLiteral("in/other.jpg"));
    EXPECT_FALSE(full.isEmpty());
    EXPECT_EQ(Photo_Files(), before);
    EXPECT_EQ(Photo_Rows().size(), 1);
}

TEST_F(PetPhotos, DeletingTakesTheRowAndItsOwnFilesOnly)
{
    Drop(Sample_Jpeg(Qt::red, "2005:01:02 03:04:05"));
    Drop(Sample_Jpeg(Qt::blue, "2005:01:03 03:04:05"));
    // The row is identified by its key fields; the comment is left empty.
    const PictureRec photo{owner.owner_tel1, owner.owner_name, pet.pet_name, QStringLiteral("20050102"),
                           QStringLiteral("030405"), {}};
    EXPECT_TRUE(Photo_Delete(photo));
    EXPECT_EQ(Photo_Rows(), QStringList{QStringLiteral("03-1234-5678 山田 ポチ 20050103 030405 ")});
    EXPECT_EQ(Photo_Files(), QStringList({QStringLiteral("03-1234-5678_山田_ポチ_20050103_030405_1.jpg"),
                                          QStringLiteral("03-1234-5678_山田_ポチ_20050103_030405_2.jpg")}));
    // No row: nothing is deleted, not even files of that name.
    Write_File(Photo_Path(photo) + QStringLiteral("_2.jpg"), "left");
    EXPECT_FALSE(Photo_Delete(photo));
    // Two files belong to the remaining photo, and the third is the one just written, which stays
    // because no row pointed to it.
    EXPECT_EQ(Photo_Files().size(), 3);
}
