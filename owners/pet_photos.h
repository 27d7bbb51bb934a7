#pragma once

#include "core/picture_list.h"
#include "core/records.h"
#include "platform/widgets/twips.h"

#include <QImage>
#include <QSize>
#include <QString>

// The pet photos: each one is a picture_table row and two files in the folder
// "JPEG" of the database folder, named after the row:
//   <tel>_<owner>_<pet>_<yyyymmdd>_<hhmmss>_1.jpg  the thumbnail, BMP data
//   <tel>_<owner>_<pet>_<yyyymmdd>_<hhmmss>_2.jpg  the dropped file, byte for byte
// Each part of the name passes Safe_File_Name_Part; the row keeps the real values.

// The size of the album's picture boxes, which the thumbnails are drawn to.
inline constexpr QSize kPhotoThumbnailSize = Twips_Size(1155, 1005);

// The photo folder, ending in "/".
QString Photo_Folder();
// The photo folder and the base name of the photo's two files.
QString Photo_Path(const PictureRec& photo);
// The stored copy of the dropped file.
QString Photo_Copy_Path(const PictureRec& photo);

// True for the file endings that are taken: ".JPG", ".jpg", ".BMP", ".bmp".
bool Photo_File_Taken(const QString& file);

// When the picture was taken, as "yyyymmdd" and "hhmmss": the Exif date and
// time (tag 36867) when the file holds a valid one, else the clock's.
struct PhotoTime {
    QString yyyymmdd;
    QString hhmmss;
};
PhotoTime Photo_Time_Get(const QString& file);

// The picture in bytes, whatever its format, drawn over the whole thumbnail
// size (its aspect ratio is not kept); a null image when it is no picture.
QImage Photo_Thumbnail_Make(const QByteArray& bytes);
// The thumbnail of a stored photo, read by its content; null when missing.
QImage Photo_Thumbnail_Read(const PictureRec& photo);

// Adds the file as a photo of the owner and pet, both read from the
// database (else nothing is stored: "E000-001"). The place (owner, date,
// time) is checked before any file is written: the same picture dropped
// again for the same pet takes its own place back (files replaced, comment
// kept); any other picture whose place is taken moves on to the next free
// second. Files that are not taken are ignored. Returns "" when stored or
// ignored, else why nothing was stored (then no file was written). A busy
// database (DbBusyError) passes on and leaves no new file either.
QString Photo_Entry(const QString& file, const OwnerRec& owner, const PetRec& pet);

// Deletes the photo's row and, when there was one, its two files. False when
// there was no row.
bool Photo_Delete(const PictureRec& photo);
