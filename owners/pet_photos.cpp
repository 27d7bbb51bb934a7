/*
 * Keeps a dropped picture as one picture_table row plus files whose names are built from that row.
 * Photo_Entry reads the source, gets its time, draws the thumbnail, looks for a free or matching
 * second of the owner, then writes the files and last the row. Photo_Path is the link between row
 * and files: storing, reading back and deleting build the names through it, so all five values
 * have to match the stored row. Files are written before the commit and replaced ones removed
 * after it, so a committed row finds its copy in place.
 */
#include "owners/pet_photos.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/safe_file_name.h"
#include "owners/exif_reader.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <optional>

namespace {

constexpr int kExifDateTimeOriginal = 36867;
const QString kThumbnailEnd = QStringLiteral("_1.jpg");
const QString kCopyEnd = QStringLiteral("_2.jpg");
const QString kDateForm = QStringLiteral("yyyyMMdd");
const QString kTimeForm = QStringLiteral("HHmmss");

PhotoTime Photo_Time_Of(const QDateTime& at)
{
    return PhotoTime{at.toString(kDateForm), at.toString(kTimeForm)};
}

// A date and time that the file names and the database can hold.
std::optional<QDateTime> Photo_Moment(const PhotoTime& time)
{
    // In UTC every day has all its seconds, so stepping on with addSecs(1) meets no gap or
    // repeated hour of summer time.
    const QDateTime at(QDate::fromString(time.yyyymmdd, kDateForm), QTime::fromString(time.hhmmss, kTimeForm),
                       Qt::UTC);
    // The round trip refuses what the parser stretches (such as "240000").
    const PhotoTime back = Photo_Time_Of(at);
    // QDateTime turns a valid date with an unreadable time into midnight, which isValid() accepts;
    // the comparison tells it from a real "000000". The second after 99991231 235959 needs a
    // five-digit year and is refused, which ends the search in Photo_Place_Find.
    if (!at.isValid() || at.date().year() > 9999 || back.yyyymmdd != time.yyyymmdd || back.hhmmss != time.hhmmss)
        return std::nullopt;
    return at;
}

// True when the stored copy holds these bytes, or is gone (the same photo
// dropped again then brings it back).
bool Copy_Holds(const QString& copy, const QByteArray& bytes)
{
    QFile file(copy);
    if (!file.exists())
        return true;
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Where a photo goes: its date and time, and the row it takes back (0: a new row).
struct PhotoPlace {
    PhotoTime time;
    qint64 rowid = 0;
    QString old_path;  // the files of the row taken back
};

// The first place from the picture's own second on that is free or holds the
// same picture of the same pet. Every second passed holds a row of the owner,
// so the search ends after at most that many seconds.
std::optional<PhotoPlace> Photo_Place_Find(const QByteArray& bytes, const OwnerRec& owner, const PetRec& pet,
                                           const PhotoTime& taken)
{
    std::optional<QDateTime> at = Photo_Moment(taken);
    const Recordset count(main_db(), QStringLiteral("SELECT COUNT(*) FROM picture_table WHERE owner_tel1 = ?"),
                          {Text_Value(owner.owner_tel1)});
    const qint64 rows = count.value(0).toLongLong();
    // With rows at 101500 and 101501 and a picture of 101500, steps 0 and 1 pass them and step 2
    // finds 101502 free; hence <= rows. An empty at, from a bad start or past the year 9999, ends
    // the loop at once.
    for (qint64 step = 0; step <= rows && at; ++step, at = Photo_Moment(Photo_Time_Of(at->addSecs(1)))) {
        const PhotoTime time = Photo_Time_Of(*at);
        const Recordset rs(main_db(),
                           QStringLiteral("SELECT rowid, owner_tel1, owner_name, pet_name, yyyymmdd, hhmmss"
                                          " FROM picture_table WHERE owner_tel1 = ? AND yyyymmdd = ? AND hhmmss = ?"
                                          " ORDER BY rowid LIMIT 1"),
                           {Text_Value(owner.owner_tel1), time.yyyymmdd, time.hhmmss});
        if (rs.eof())
            return PhotoPlace{time, 0, {}};
        const PictureRec held{rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5), {}};
        // The owner name is not compared: a row kept under a former name still counts as the same
        // photo, and old_path then points to the files under that name.
        if (held.pet_name == pet.pet_name && Copy_Holds(Photo_Copy_Path(held), bytes))
            return PhotoPlace{time, rs.value(0).toLongLong(), Photo_Path(held)};
    }
    return std::nullopt;
}

// Writes the file whole or not at all; "" or the reason it failed.
QString File_Write(const QString& path, const QByteArray& bytes)
{
    QString error;
    File_Try_Write_Atomic(path, bytes, &error);
    return error;
}

QByteArray Bmp_Bytes(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

QString Not_Stored(const QString& file, const QString& why)
{
    // Both values go in with one arg() call, so a "%1" inside a file name stays as it is.
    return QStringLiteral("画像を登録できません（%1）：%2").arg(why, file);
}

// Writes the copy, then the thumbnail when there is one; "" or the reason.
// Nothing of new files stays when a write fails.
QString Photo_Files_Write(const QString& path, const QByteArray& bytes, const QImage& thumbnail, bool fresh)
{
    QString error = File_Write(path + kCopyEnd, bytes);
    if (error.isEmpty() && !thumbnail.isNull()) {
        error = File_Write(path + kThumbnailEnd, Bmp_Bytes(thumbnail));
        // With fresh names no stored row owns the copy just written, so it goes again. Otherwise
        // it belongs to a row already stored and has to stay.
        if (!error.isEmpty() && fresh)
            QFile::remove(path + kCopyEnd);
    }
    return error;
}

void Photo_Files_Remove(const QString& path)
{
    QFile::remove(path + kThumbnailEnd);
    QFile::remove(path + kCopyEnd);
}

}  // namespace

QString Photo_Folder()
{
    // db_folder is joined without a separator, so it must already end in one.
    return db_setting.db_folder + QStringLiteral("JPEG/");
}

QString Photo_Path(const PictureRec& photo)
{
    const QStringList parts = {photo.owner_tel1, photo.owner_name, photo.pet_name, photo.yyyymmdd, photo.hhmmss};
    QStringList safe;
    for (const QString& part : parts)
        safe << Safe_File_Name_Part(part);
    return Photo_Folder() + safe.join(QLatin1Char('_'));
}

QString Photo_Copy_Path(const PictureRec& photo)
{
    return Photo_Path(photo) + kCopyEnd;
}

bool Photo_File_Taken(const QString& file)
{
    static const QStringList endings = {QStringLiteral(".JPG"), QStringLiteral(".jpg"), QStringLiteral(".BMP"),
                                        QStringLiteral(".bmp")};
    // The match is exact on the last four characters: "a.jpeg" gives "jpeg" and is refused, as is
    // "a.Jpg".
    return endings.contains(file.right(4));
}

PhotoTime Photo_Time_Get(const QString& file)
{
    clsExifReader reader;
    reader.picFile(file);
    if (reader.Load()) {
        // Exif holds date and time in one text with a blank between, such as "2019:03:02
        // 14:05:09". A text without the blank gives one piece, and the clock is used.
        const QStringList pieces = reader.Tag(kExifDateTimeOriginal).toString().split(QLatin1Char(' '));
        if (pieces.size() >= 2) {
            const PhotoTime taken{Date_Format(pieces[0], QStringLiteral("yyyymmdd")),
                                  Time_Format(pieces[1], QStringLiteral("hhmmss"))};
            if (Photo_Moment(taken))
                return taken;
        }
    }
    return Photo_Time_Of(Clock_Now());
}

QImage Photo_Thumbnail_Make(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Set before read(), so a decoder that can shrink while reading need not unpack a large photo
    // at full size.
    reader.setScaledSize(kPhotoThumbnailSize);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    QImage thumbnail(kPhotoThumbnailSize, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(thumbnail.rect(), picture);
    return thumbnail;
}

QImage Photo_Thumbnail_Read(const PictureRec& photo)
{
    QImageReader reader(Photo_Path(photo) + kThumbnailEnd);
    // The name ends in .jpg but the data is BMP, so the ending must not choose the decoder.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QString Photo_Entry(const QString& file, const OwnerRec& owner, const PetRec& pet)
{
    if (file.isEmpty() || !Photo_File_Taken(file))
        return {};
    if (owner.found != -1 || pet.found != -1)
        return Message_Get(QStringLiteral("E000-001"), QString());
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return Not_Stored(file, source.errorString());
    // The thumbnail, the comparison with stored copies and the new copy all use these bytes, so
    // they agree even if the source file changes meanwhile.
    const QByteArray bytes = source.readAll();
    source.close();

    const PhotoTime taken = Photo_Time_Get(file);
    const QImage thumbnail = Photo_Thumbnail_Make(bytes);

    Transaction transaction(main_db());
    const std::optional<PhotoPlace> place = Photo_Place_Find(bytes, owner, pet, taken);
    if (!place)
        return Not_Stored(file, QStringLiteral("空いている日時がありません"));
    const PictureRec photo{owner.owner_tel1, owner.owner_name, pet.pet_name, place->time.yyyymmdd,
                           place->time.hhmmss, {}};
    if (!QDir().mkpath(Photo_Folder()))
        return Not_Stored(file, QStringLiteral("フォルダ %1 を作れません").arg(Photo_Folder()));
    const QString path = Photo_Path(photo);
    // True when no stored row owns files of this name: a new row, or a row taken back whose owner
    // name has changed since. Such files may be removed after a failure; with false they are the
    // row's existing files and are left.
    const bool fresh_files = place->rowid == 0 || place->old_path != path;
    const QString error = Photo_Files_Write(path, bytes, thumbnail, fresh_files);
    if (!error.isEmpty())
        return Not_Stored(file, error);

    // The search already matched owner_tel1, date, time and pet name, so in a row taken back the
    // owner name is the one value that can differ.
    if (place->rowid == 0) {
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO picture_table (owner_tel1, owner_name, pet_name, yyyymmdd, hhmmss,"
                                  " comment) VALUES (?, ?, ?, ?, ?, '')"),
                   {Text_Value(photo.owner_tel1), Text_Value(photo.owner_name), Text_Value(photo.pet_name),
                    photo.yyyymmdd, photo.hhmmss});
    } else {
        // The photo taken back keeps its comment.
        Db_Execute(main_db(), QStringLiteral("UPDATE picture_table SET owner_name = ? WHERE rowid = ?"),
                   {Text_Value(photo.owner_name), place->rowid});
    }
    try {
        transaction.commit();
    } catch (const DbBusyError&) {
        if (fresh_files)
            Photo_Files_Remove(path);
        throw;
    }
    // The files of the row taken back go once the row names the new ones.
    if (place->rowid != 0 && place->old_path != path)
        Photo_Files_Remove(place->old_path);
    return {};
}

// The inner SELECT limits the deletion to one row, the lowest rowid, should several match. The
// owner name is not part of the match but is part of the file names, so photo must carry the name
// stored in the row or its files are not found.
bool Photo_Delete(const PictureRec& photo)
{
    const int deleted = Db_Execute(
        main_db(),
        QStringLiteral("DELETE FROM picture_table WHERE rowid = (SELECT rowid FROM picture_table WHERE owner_tel1 = ?"
                       " AND pet_name = ? AND yyyymmdd = ? AND hhmmss = ? ORDER BY rowid LIMIT 1)"),
        {Text_Value(photo.owner_tel1), Text_Value(photo.pet_name), Text_Value(photo.yyyymmdd),
         Text_Value(photo.hhmmss)});
    if (deleted == 0)
        return false;
    Photo_Files_Remove(Photo_Path(photo));
    return true;
}
