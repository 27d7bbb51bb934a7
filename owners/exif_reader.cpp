/*
 * Reads a JPEG file into memory, finds its Exif block and lists the directory entries in
 * tag_table. Tag triggers Load on first use; Load reads the bytes, lets IsExif set tiff_pos, then
 * ReadIfd walks the directories and Read_Entry fills one record per entry. Offsets in the data
 * count from tiff_pos, while the positions passed between the methods count from the start of the
 * file. Value_Of makes a value from the kept bytes later, so file_bytes must stay unchanged after
 * loading.
 */
#include "owners/exif_reader.h"

#include "platform/msgbox.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

constexpr int32_t kExifIfdTag = 34665;
// Bytes of a value that lies elsewhere turned into its text, whatever its count.
constexpr int kTextLimit = 61;
constexpr int kEntrySize = 12;
constexpr int kPointerSize = 4;  // the next directory's offset after the entries

const QString kOutOfRange = QStringLiteral("Subscript out of range");

QString Latin1_Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

// The size of one value of the type; 0 for a type without values.
int Unit_Size(int32_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: return 4;
    case 5: case 10: return 8;
    default: return 0;
    }
}

// True when the value lies in the entry's four value bytes.
bool Fits_In_Entry(const ExifTagRec& rec)
{
    // Two shorts take 2 * 2 = 4 bytes and fit; five characters do not. The test for 8-byte units
    // keeps a fraction with count 0 from passing as 0 bytes.
    const int unit = Unit_Size(rec.tag_type);
    return unit < 8 && static_cast<qint64>(rec.tag_count) * unit <= 4;
}

// The bytes read of a value that lies elsewhere.
qint64 Bytes_Read_Elsewhere(const ExifTagRec& rec)
{
    // A fraction needs its 8 bytes whatever the count, since one numerator and one denominator are
    // read.
    return rec.tag_type == 5 || rec.tag_type == 10 ? 8 : std::min<qint64>(rec.tag_count, kTextLimit);
}

}  // namespace

QString PadLeft(const QString& text, int length, QChar fill)
{
    // Longer text is returned whole, never cut.
    if (text.size() >= length)
        return text;
    return QString(length - text.size(), fill) + text;
}

uint32_t ReadBigEndian(const QByteArray& bytes, qint64 position, int count)
{
    uint32_t value = 0;
    // Does not check the range: the caller must make sure that count bytes exist from position.
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes[position + i]);
    return value;
}

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void clsExifReader::picFile(const QString& path)
{
    // A refused path leaves the name taken earlier in place.
    if (FileExists(path) && (path.endsWith(QLatin1Char('g')) || path.endsWith(QLatin1Char('G'))))
        file_name = path;
}

QVariant clsExifReader::Tag(int32_t ExifTag)
{
    if (!loaded) {
        // Without a file name the answer is empty and no message appears. After a failed load,
        // loaded stays false, so the next call tries again.
        if (file_name.isEmpty())
            return QVariant();
        if (!Load()) {
            MsgBox(QStringLiteral("Cannot load file\r\n\r\n") + file_name, MsgButtons::Ok, MsgIcon::Stop,
                   QStringLiteral("Get JPEG file tag"));
            return QVariant();
        }
    }
    if (ExifTag == 0)
        return tag_table.isEmpty() ? QVariant() : QVariant(static_cast<int>(tag_table.size()));
    // The first match wins when a tag occurs in several directories, and IFD0 comes first in the
    // table.
    for (ExifTagRec& rec : tag_table) {
        if (rec.tag_id != ExifTag)
            continue;
        // An invalid tag_value marks a value not made yet; once made it is kept in the table for
        // later calls.
        if (!rec.tag_value.isValid())
            rec.tag_value = Value_Of(rec);
        return rec.tag_value;
    }
    return QVariant();
}

bool clsExifReader::Load(const QString& file)
{
    // A name taken by picFile or an earlier call wins over the argument.
    if (file_name.isEmpty())
        file_name = file;
    if (file_name.isEmpty())
        return false;
    if (!ReadFileBytes(file_name) || !IsExif()) {
        loaded = false;
        return false;
    }
    // The offset of IFD0 is the second group of four bytes in the TIFF header, after the
    // byte-order mark and the number 42.
    if (Bytes_Available(tiff_pos + 4) < 4) {
        loaded = false;
        return false;
    }
    ifd0_offset = static_cast<int32_t>(Bytes_At(tiff_pos + 4, 4));
    // Set before the walk: if the user stops it halfway, Load still succeeds and the entries read
    // so far can be asked for.
    loaded = true;
    ReadIfd(tiff_pos + ifd0_offset);
    return true;
}

bool clsExifReader::ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("Error # %1 %2\r\n\r\n%3").arg(static_cast<int>(file.error())).arg(file.errorString(), path),
               MsgButtons::Ok, MsgIcon::Stop, QStringLiteral("Open JPEG File"));
        return false;
    }
    file_bytes = file.readAll();
    // The added zero byte is counted by Bytes_Available but not by File_Bytes_Left or the size in
    // IsExif.
    file_bytes.append('\0');
    return true;
}

bool clsExifReader::IsExif()
{
    const qint64 size = file_bytes.size() - 1;
    if (size < 2 || static_cast<uint8_t>(file_bytes[0]) != 0xFF || static_cast<uint8_t>(file_bytes[1]) != 0xD8)
        return false;
    // 0 can stand for "not found" because the search starts at 2, behind the JPEG start mark.
    app1_pos = 0;
    for (qint64 i = 2; i + 1 < size; ++i) {
        if (static_cast<uint8_t>(file_bytes[i]) == 0xFF && static_cast<uint8_t>(file_bytes[i + 1]) == 0xE1) {
            app1_pos = i;
            break;
        }
    }
    if (app1_pos == 0)
        return false;
    // Skips the marker (2 bytes), the length (2) and "Exif" with two zero bytes (6): a marker at 2
    // puts the TIFF header at 12. The last test below lets IsIntelOrder read the byte at tiff_pos.
    tiff_pos = app1_pos + 10;
    return Bytes_Available(app1_pos + 4) >= 4 && file_bytes.mid(app1_pos + 4, 4) == "Exif"
           && Bytes_Available(tiff_pos) >= 1;
}

bool clsExifReader::IsIntelOrder() const
{
    // 0x49 is "I", from the "II" of little-endian files; another value is taken as big-endian.
    return static_cast<uint8_t>(file_bytes[tiff_pos]) == 0x49;
}

qint64 clsExifReader::Bytes_Available(qint64 position) const
{
    return position < 0 || position >= file_bytes.size() ? 0 : file_bytes.size() - position;
}

qint64 clsExifReader::File_Bytes_Left(qint64 position) const
{
    return std::max<qint64>(0, Bytes_Available(position) - 1);  // without the zero byte added after the file
}

uint32_t clsExifReader::Bytes_At(qint64 position, int count) const
{
    if (!IsIntelOrder())
        return ReadBigEndian(file_bytes, position, count);
    uint32_t value = 0;
    // Starts at the last byte, the highest in little-endian order: 1A 00 gives 0x001A = 26.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(file_bytes[position + i]);
    return value;
}

bool clsExifReader::Continue_After(const WalkError& error) const
{
    return MsgBox(QStringLiteral("Error # %1 %2\r\n\r\nContinue anyway?").arg(error.number).arg(error.description),
                  MsgButtons::YesNo, MsgIcon::Stop, QStringLiteral("Get Directory Entries"))
           == MsgResult::Yes;
}

// Follows the chain from IFD0 to its end, then reads the Exif directory once. The visited set
// stops offsets that lead back to a directory already read.
void clsExifReader::ReadIfd(qint64 position)
{
    bool in_exif = false;
    QSet<qint64> visited;
    // Directories may overlap; the walk reads no more entries than the file
    // holds side by side.
    const qint64 entry_limit = file_bytes.size() / kEntrySize;
    while (true) {
        visited.insert(position);
        // A directory whose entries or next pointer run past the end of the
        // file is read as far as it goes, and the chain after it is not followed.
        bool whole = Bytes_Available(position) >= 2;
        qint64 n = whole ? Bytes_At(position, 2) : 0;
        const qint64 after_entries = File_Bytes_Left(position + 2) - kPointerSize;
        // With 40 file bytes after the entry count, (40 - 4) / 12 = 3 entries fit. When not even
        // the next pointer fits, -1 makes a directory of 0 entries count as cut off too.
        const qint64 room = after_entries < 0 ? -1 : after_entries / kEntrySize;
        if (n > room) {
            n = std::max<qint64>(room, 0);
            whole = false;
        }
        if (!whole && !Continue_After({9, kOutOfRange}))
            return;
        const qint64 entries_left = entry_limit - tag_table.size();
        // Taken before n is cut down. Past the return below, n is the directory's own count, so
        // the next pointer is looked for in the right place.
        const bool limit_reached = n >= entries_left;
        n = std::min(n, entries_left);

        const qsizetype base = tag_table.size();
        tag_table.resize(base + n);
        for (qint64 i = 0; i < n; ++i) {
            try {
                // A failed entry stays in the table; if its value ran past the end, value_pos is
                // still -1 and Tag gives an empty value for it.
                Read_Entry(position + 2 + kEntrySize * i, tag_table[base + i]);
            } catch (const WalkError& error) {
                if (!Continue_After(error))
                    return;
            }
        }
        if (limit_reached)
            return;

        next_ifd_offset = whole && !in_exif ? static_cast<int32_t>(Bytes_At(position + 2 + kEntrySize * n, 4)) : 0;
        if (next_ifd_offset != 0 && visited.contains(tiff_pos + next_ifd_offset))
            next_ifd_offset = 0;
        // The chain has ended or was broken off. With in_exif set, the next round yields offset 0
        // and the walk stops after the Exif directory.
        if (next_ifd_offset == 0 && !in_exif) {
            next_ifd_offset = visited.contains(tiff_pos + exif_ifd_offset) ? 0 : exif_ifd_offset;
            in_exif = true;
        }
        if (next_ifd_offset == 0)
            return;
        position = tiff_pos + next_ifd_offset;
    }
}

void clsExifReader::Read_Entry(qint64 e, ExifTagRec& rec)
{
    // An entry is 12 bytes: tag (2), type (2), count (4), then the value itself or its offset (4).
    // Type and count must be set before Fits_In_Entry is asked.
    rec.tag_id = static_cast<int32_t>(Bytes_At(e, 2));
    rec.tag_type = static_cast<int32_t>(Bytes_At(e + 2, 2));
    rec.tag_count = static_cast<int32_t>(Bytes_At(e + 4, 4));

    const int unit = Unit_Size(rec.tag_type);
    // An unknown type is no error: value_pos stays -1 and the value empty.
    if (unit == 0)
        return;
    qint64 value_pos = e + 8;
    if (!Fits_In_Entry(rec)) {
        rec.data_offset = static_cast<int32_t>(Bytes_At(e + 8, 4));
        value_pos = tiff_pos + rec.data_offset;
        if (Bytes_Available(value_pos) < Bytes_Read_Elsewhere(rec))
            throw WalkError{9, kOutOfRange};
    }
    rec.value_pos = value_pos;

    if (rec.tag_id == kExifIfdTag) {
        // This value is made at once because ReadIfd needs the offset during the walk. Text is
        // accepted if it reads as a whole number; if the tag occurs again, the later offset
        // replaces the earlier one.
        rec.tag_value = Value_Of(rec);
        bool ok = rec.tag_value.typeId() == QMetaType::Int;
        qlonglong offset = ok ? rec.tag_value.toInt() : 0;
        if (!ok && rec.tag_value.typeId() == QMetaType::QString)
            offset = rec.tag_value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw WalkError{13, QStringLiteral("Type mismatch")};
        if (offset < INT32_MIN || offset > INT32_MAX)
            throw WalkError{6, QStringLiteral("Overflow")};
        exif_ifd_offset = offset;
    }
}

QVariant clsExifReader::Value_Of(const ExifTagRec& rec) const
{
    const qint64 at = rec.value_pos;
    if (at < 0)
        return QVariant();
    if (Fits_In_Entry(rec)) {
        switch (rec.tag_type) {
        case 1: case 6:
            // The four bytes become one hexadecimal number of eight digits: 01 02 00 00 in a
            // big-endian file gives "01020000".
            return PadLeft(QString::number(Bytes_At(at, 4), 16).toUpper(), 8, QLatin1Char('0'));
        case 2: case 7:
            return Latin1_Text(file_bytes.mid(at, 4));
        case 3: case 8:
            // A single short has zero fill in the other half, so the sum is the short itself: 00
            // 06 00 00 in a big-endian file gives 6 + 0 = 6.
            return static_cast<int>(Bytes_At(at, 2) + Bytes_At(at + 2, 2));
        default:
            return static_cast<int32_t>(Bytes_At(at, 4));
        }
    }

    const qint64 wanted = Bytes_Read_Elsewhere(rec);
    switch (rec.tag_type) {
    case 5: case 10:
        // Kept as text, not divided: 72 and 1 give "72/1", and a denominator of 0 does no harm.
        return QStringLiteral("%1/%2").arg(static_cast<int32_t>(Bytes_At(at, 4)))
            .arg(static_cast<int32_t>(Bytes_At(at + 4, 4)));
    case 2: case 7: {
        QByteArray text = file_bytes.mid(at, wanted);
        // Drops one closing zero byte: a date of count 20 becomes 19 characters. Longer text is
        // cut at kTextLimit bytes and may have none.
        if (text.endsWith('\0'))
            text.chop(1);
        return Latin1_Text(text);
    }
    default: {
        // Single bytes in decimal, joined; big-endian shorts from the last byte to the first.
        const bool reversed = Unit_Size(rec.tag_type) == 2 && !IsIntelOrder();
        QString digits;
        // Nothing separates the numbers: the bytes 2, 2, 0, 0, 1 give "22001".
        for (qint64 i = 0; i < wanted; ++i)
            digits += QString::number(static_cast<uint8_t>(file_bytes[at + (reversed ? wanted - 1 - i : i)]));
        return digits;
    }
    }
}
