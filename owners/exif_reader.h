#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

// One directory entry of the Exif data.
struct ExifTagRec {
    int32_t tag_id = 0;
    int32_t tag_type = 0;
    int32_t tag_count = 0;
    int32_t data_offset = 0;  // set only when the value lies outside the entry
    qint64 value_pos = -1;    // where the value's bytes lie in the file; -1: no value
    QVariant tag_value;       // text, number or empty; turned from its bytes when first asked for
};

// Reads the Exif tags of a JPEG file: IFD0, the directories chained after
// it, then the Exif sub-directory. Reads and never writes. A value's place
// is checked as its entry is read; its text or number is made only when the
// tag is asked for, so a file of many entries costs no more than its size.
class clsExifReader {
public:
    // The file to read; taken only when it exists and its name ends in "g" or "G".
    void picFile(const QString& path);
    // The value of the first entry with that tag; for 0 the number of entries.
    // Loads the file first when it has not been loaded.
    QVariant Tag(int32_t ExifTag);
    // Reads the file and its tags; true when Exif data was found.
    bool Load(const QString& file = QString());

    const QList<ExifTagRec>& tags() const { return tag_table; }

private:
    // A step of the directory walk that cannot be done.
    struct WalkError {
        int number;
        QString description;
    };

    bool ReadFileBytes(const QString& path);
    bool IsExif();
    bool IsIntelOrder() const;
    void ReadIfd(qint64 position);
    bool Continue_After(const WalkError& error) const;
    void Read_Entry(qint64 e, ExifTagRec& rec);
    QVariant Value_Of(const ExifTagRec& rec) const;

    uint32_t Bytes_At(qint64 position, int count) const;  // in the file's byte order
    qint64 Bytes_Available(qint64 position) const;  // the zero byte after the file included
    qint64 File_Bytes_Left(qint64 position) const;

    QString file_name;
    bool loaded = false;
    QByteArray file_bytes;
    qint64 app1_pos = 0;
    qint64 tiff_pos = 0;
    qint64 ifd0_offset = 0;
    qint64 next_ifd_offset = 0;
    qint64 exif_ifd_offset = 0;
    QList<ExifTagRec> tag_table;
};

QString PadLeft(const QString& text, int length, QChar fill);
// The count bytes from position as an unsigned big-endian number, at most 4.
uint32_t ReadBigEndian(const QByteArray& bytes, qint64 position, int count);
// True when path names an existing normal file that is not hidden.
bool FileExists(const QString& path);
