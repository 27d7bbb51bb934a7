/*
 * Tests clsExifReader on JPEG files built byte by byte in memory and written to a temporary home.
 * ExifFile lays out a valid Exif block in either byte order, and single tests then cut, patch or
 * overlap its bytes. A reader gets its file through picFile, after which Tag loads it on demand,
 * or directly through Load. Tag(0) gives the number of entries read, which shows how far the walk
 * through IFD0, the chained directories and the Exif sub-directory came. A MsgBoxRecorder stands
 * in for the user where the reader may ask or report something.
 */
#include "owners/exif_reader.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    // Stored here at its true length; Bytes() pads shorter values with zeros to fill the four-byte
    // field.
    QByteArray value;  // in the file's byte order; more than 4 bytes go to the data area
};

// Builds a JPEG with an Exif block: IFD0, the chained directories and the
// Exif sub-directory, one after another, then the values that do not fit.
class ExifFile {
public:
    // True writes numbers low byte first under the mark "II", false high byte first under "MM".
    explicit ExifFile(bool intel) : intel_(intel) {}

    QByteArray u16(uint16_t v) const { return Number(v, 2); }
    QByteArray u32(uint32_t v) const { return Number(v, 4); }

    // The two value bytes come first and the padding after them in both byte orders, so the value
    // cannot be written as one 32-bit number.
    Entry Short(uint16_t tag, uint16_t v) const { return {tag, 3, 1, u16(v) + u16(0)}; }
    Entry Ascii(uint16_t tag, const QByteArray& text) const
    {
        return {tag, 2, static_cast<uint32_t>(text.size()), text};
    }

    // The first list is IFD0 and must exist when exif is filled, because the pointer entry is
    // appended to it.
    QList<QList<Entry>> chain;
    QList<Entry> exif;
    bool self_loop = false;  // IFD0 names itself as the next directory

    // Works in two passes: the first adds up directory sizes to find where each one starts, the
    // second writes them in that same order. Changing the order in one pass alone would make the
    // offsets point to the wrong place.
    QByteArray Bytes() const
    {
        QList<QList<Entry>> dirs = chain;
        // The empty value marks the entry to be filled in later. It is added before the sizes are
        // summed, since it makes IFD0 twelve bytes longer.
        if (!exif.isEmpty())
            dirs[0].append(Entry{34665, 4, 1, {}});  // offset filled below
        QList<int> at;
        // Offsets count from the TIFF header, whose eight bytes come first. A directory takes 2
        // bytes for its count, 12 per entry and 4 for the next pointer. With 10 and 6 entries,
        // IFD0 starts at 8, IFD1 at 8 + 126 = 134 and the Exif sub-directory at 134 + 78 = 212.
        int offset = 8;
        for (const auto& dir : dirs) {
            at << offset;
            offset += 2 + 12 * dir.size() + 4;
        }
        const int exif_at = offset;
        if (!exif.isEmpty())
            offset += 2 + 12 * exif.size() + 4;

        QByteArray data;
        // Appends long values to the shared data area as a side effect, so the area is complete
        // only after the last directory has been written.
        auto directory = [&](const QList<Entry>& entries, uint32_t next) {
            QByteArray out = u16(entries.size());
            for (Entry e : entries) {
                if (e.tag == 34665 && e.value.isEmpty())
                    e.value = u32(exif_at);
                out += u16(e.tag) + u16(e.type) + u32(e.count);
                if (e.value.size() <= 4) {
                    out += e.value + QByteArray(4 - e.value.size(), '\0');
                } else {
                    // By now offset is the end of the last directory, where the data area begins.
                    // The current length of data is added before the value itself is appended.
                    out += u32(offset + data.size());
                    data += e.value;
                }
            }
            return out + u32(next);
        };

        QByteArray tiff = (intel_ ? QByteArray("II") : QByteArray("MM")) + u16(42) + u32(8);
        // The last directory of the chain gets 0 as its next pointer. The Exif sub-directory is
        // not linked here but through its entry in IFD0.
        for (int i = 0; i < dirs.size(); ++i)
            tiff += directory(dirs[i], self_loop && i == 0 ? 8 : (i + 1 < dirs.size() ? at[i + 1] : 0));
        if (!exif.isEmpty())
            tiff += directory(exif, 0);
        tiff += data;
        // The literal is split because \x00 followed by E would be read as one longer hex escape,
        // and its length is given because it contains zero bytes. The TIFF header thus starts at
        // file byte 12. The segment's length field stays zero.
        return QByteArray("\xFF\xD8\xFF\xE1\x00\x00" "Exif\0\0", 12) + tiff + QByteArray("\xFF\xD9");
    }

private:
    QByteArray Number(uint32_t v, int size) const
    {
        QByteArray out;
        // For 0x0102 in two bytes this gives 02 01 in Intel order and 01 02 otherwise.
        for (int i = 0; i < size; ++i)
            out += static_cast<char>(intel_ ? (v >> (8 * i)) & 0xFF : (v >> (8 * (size - 1 - i))) & 0xFF);
        return out;
    }
    bool intel_;
};

// Gives tags counting up from first_tag with the values 0, 1, 2 and so on, so tag 305 of a run
// from 300 holds 5.
QList<Entry> Fillers(const ExifFile& f, int count, uint16_t first_tag)
{
    QList<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries << f.Short(first_tag + i, i);
    return entries;
}

QString Write_Jpeg(const TempHome& home, const QByteArray& bytes, const QString& name = QStringLiteral("p.jpg"))
{
    Write_File(home.file(name), bytes);
    return home.file(name);
}

// Directories 6 bytes apart, each of `entries` entries: each one's count is
// followed by the next pointer of the directory 2 × entries before it.
QByteArray Overlapping_Directories(const ExifFile& f, int directories, int entries)
{
    QByteArray tiff = QByteArray("II") + f.u16(42) + f.u32(8);
    // Directory i starts at 8 + 6i and its next pointer lies 2 + 12 × entries further on, which is
    // the pointer field of slot i + 2 × entries. The slots after the last directory start are
    // needed to hold these pointers.
    for (int slot = 0; slot < directories + 2 * entries; ++slot) {
        const int owner = slot - 2 * entries;
        const bool chained = owner >= 0 && owner + 1 < directories;
        tiff += f.u16(entries) + f.u32(chained ? 8 + 6 * (owner + 1) : 0);
    }
    return QByteArray("\xFF\xD8\xFF\xE1\x00\x00" "Exif\0\0", 12) + tiff;
}

}  // namespace

TEST(ExifReader, ReadsTheDateTakenThroughTheWholeWalkInBothByteOrders)
{
    TempHome home;
    for (const bool intel : {true, false}) {
        ExifFile f(intel);
        f.chain = {Fillers(f, 9, 100), Fillers(f, 6, 200)};
        f.exif = Fillers(f, 19, 300);
        f.exif << f.Ascii(36867, QByteArray("2005:01:02 03:04:05", 20));
        MsgBoxRecorder boxes;
        clsExifReader reader;
        reader.picFile(Write_Jpeg(home, f.Bytes()));
        EXPECT_EQ(reader.Tag(36867).toString(), QStringLiteral("2005:01:02 03:04:05")) << intel;
        // IFD0 has 9 fillers and the Exif pointer, IFD1 has 6 and the sub-directory 19 and the
        // date: 10 + 6 + 20 = 36.
        EXPECT_EQ(reader.Tag(0).toInt(), 36) << intel;
        EXPECT_EQ(reader.Tag(305).toInt(), 5);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

TEST(ExifReader, ValuesByType)
{
    TempHome home;
    for (const bool intel : {true, false}) {
        ExifFile f(intel);
        QByteArray hundred(100, 'a');
        hundred[60] = '\0';
        // The fields are tag, type, count and value. Values of up to four bytes stay in the entry;
        // the rationals, the long text and the five bytes go to the data area.
        f.chain = {{
            {1, 1, 1, QByteArray("\x01\x00\x00\x00", 4)},
            {2, 7, 4, QByteArray("0100")},
            {3, 5, 1, f.u32(72) + f.u32(1)},
            {4, 2, 100, hundred},
            {5, 1, 5, QByteArray("\x01\x02\x0A\x00\x03", 5)},
            {6, 4, 1, f.u32(static_cast<uint32_t>(-7))},
            {7, 10, 1, f.u32(static_cast<uint32_t>(-1)) + f.u32(3)},
            {8, 11, 1, f.u32(5)},
        }};
        clsExifReader reader;
        ASSERT_TRUE(reader.Load(Write_Jpeg(home, f.Bytes())));
        // A single byte is shown as the whole four-byte field in hex, so the same bytes read
        // differently in the two byte orders.
        EXPECT_EQ(reader.Tag(1).toString(), intel ? QStringLiteral("00000001") : QStringLiteral("01000000"));
        EXPECT_EQ(reader.Tag(2).toString(), QStringLiteral("0100"));
        EXPECT_EQ(reader.Tag(3).toString(), QStringLiteral("72/1"));
        // The text ends at its first zero byte, which was put at index 60.
        EXPECT_EQ(reader.Tag(4).toString(), QString(60, QLatin1Char('a')));
        // Bytes from the data area are strung together in decimal without separators: 1, 2, 10, 0,
        // 3.
        EXPECT_EQ(reader.Tag(5).toString(), QStringLiteral("121003"));
        EXPECT_EQ(reader.Tag(6).toInt(), -7);
        EXPECT_EQ(reader.Tag(7).toString(), QStringLiteral("-1/3"));
        // Type 11 gives no value, just as a tag that is not in the file does.
        EXPECT_FALSE(reader.Tag(8).isValid());
        EXPECT_FALSE(reader.Tag(9).isValid());
    }
}

TEST(ExifReader, AValueElsewhereGivesTheTextOfItsFirst61BytesWhateverItsCount)
{
    TempHome home;
    // 0x7B is 123 in decimal and "{" in ASCII, so the text shows which way the bytes were turned
    // into characters.
    const struct {
        uint16_t type;
        uint32_t count;
        const char* text;  // the value's bytes are all 7B
    } cases[] = {
        {1, 200, "123"},         // BYTE
        {3, 200, "123"},         // SHORT: single bytes too
        {4, 200, "123"},         // LONG
        {1, 0x7FFFFFFF, "123"},  // a count far past the end of the file
        {7, 200, "{"},           // UNDEFINED, as ASCII always was
    };
    for (const auto& c : cases) {
        ExifFile f(true);
        f.chain = {{{1, c.type, c.count, QByteArray(200, '\x7B')}}};
        MsgBoxRecorder boxes;
        clsExifReader reader;
        ASSERT_TRUE(reader.Load(Write_Jpeg(home, f.Bytes()))) << c.type;
        EXPECT_EQ(reader.Tag(1).toString(), QString::fromLatin1(c.text).repeated(61))
            << c.type << " " << c.count;
        EXPECT_TRUE(boxes.boxes().isEmpty()) << c.type << " " << c.count;
    }
}

TEST(ExifReader, OverlappingDirectoriesGiveNoMoreEntriesThanTheFileHolds)
{
    TempHome home;
    const ExifFile f(true);
    const QByteArray bytes = Overlapping_Directories(f, 40, 20);  // 800 entries read over and over
    MsgBoxRecorder boxes;
    clsExifReader reader;
    ASSERT_TRUE(reader.Load(Write_Jpeg(home, bytes)));
    // The file has 12 + 8 + 80 × 6 = 500 bytes, so the limit is 501 / 12 = 41 entries instead of
    // 800.
    EXPECT_EQ(reader.Tag(0).toInt(), (bytes.size() + 1) / 12);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(ExifReader, TheFirstDirectoryWinsAndAMissingLinkGoesStraightOn)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {{f.Short(274, 1)}, {f.Short(274, 6)}};
    f.exif = {f.Short(40962, 640)};
    clsExifReader reader;
    ASSERT_TRUE(reader.Load(Write_Jpeg(home, f.Bytes())));
    EXPECT_EQ(reader.Tag(274).toInt(), 1);
    EXPECT_EQ(reader.Tag(40962).toInt(), 640);

    // No IFD1: from IFD0 straight to the Exif sub-directory.
    f.chain = {{f.Short(274, 1)}};
    clsExifReader single;
    ASSERT_TRUE(single.Load(Write_Jpeg(home, f.Bytes())));
    // One entry of its own, the Exif pointer and the one in the sub-directory.
    EXPECT_EQ(single.Tag(0).toInt(), 3);

    // No Exif pointer: the walk ends after the chain.
    f.exif.clear();
    clsExifReader plain;
    ASSERT_TRUE(plain.Load(Write_Jpeg(home, f.Bytes())));
    EXPECT_EQ(plain.Tag(0).toInt(), 1);
}

TEST(ExifReader, FilesWithoutExifAreNotReadAndSayNothing)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {{f.Short(1, 1)}};
    QByteArray good = f.Bytes();
    QByteArray wrong_start = good;
    // Each copy spoils one thing: the two bytes of the start mark, the APP1 marker at byte 3, or
    // the last letter of "Exif" at byte 9. The two-byte file ends right after the start mark.
    wrong_start[1] = '\xD9';
    QByteArray zero_start = good;
    zero_start[0] = '\0';
    QByteArray no_app1 = good;
    no_app1[3] = '\xE0';
    QByteArray wrong_name = good;
    wrong_name[9] = 'x';
    MsgBoxRecorder boxes;
    for (const QByteArray& bytes : {wrong_start, zero_start, no_app1, wrong_name, QByteArray("\xFF\xD8")}) {
        clsExifReader reader;
        EXPECT_FALSE(reader.Load(Write_Jpeg(home, bytes)));
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(ExifReader, OnlyExistingJpegNamesAreTaken)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {{f.Short(1, 1)}};
    MsgBoxRecorder boxes;
    for (const char* name : {"a.JPG", "b.jpeg"}) {
        clsExifReader reader;
        reader.picFile(Write_Jpeg(home, f.Bytes(), QString::fromLatin1(name)));
        EXPECT_EQ(reader.Tag(1).toInt(), 1) << name;
    }
    for (const char* name : {"c.bmp", "missing.jpg", ".hidden.jpg"}) {
        clsExifReader reader;
        // This one is not written, so its name is acceptable but no file is there.
        if (QString::fromLatin1(name) != QStringLiteral("missing.jpg"))
            Write_Jpeg(home, f.Bytes(), QString::fromLatin1(name));
        // A refused name leaves the reader without a picture: Load() fails and Tag gives an
        // invalid value without a message.
        reader.picFile(home.file(QString::fromLatin1(name)));
        EXPECT_FALSE(reader.Load()) << name;
        EXPECT_FALSE(reader.Tag(1).isValid()) << name;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(clsExifReader().Tag(0).isValid());
}

TEST(ExifReader, ATagOfAFileThatCannotBeLoadedSaysSo)
{
    TempHome home;
    const QString path = Write_Jpeg(home, QByteArray("not a picture"));
    MsgBoxRecorder boxes;
    clsExifReader reader;
    reader.picFile(path);
    // Nothing has called Load yet; asking for a tag does so, and the failure is reported once.
    EXPECT_FALSE(reader.Tag(36867).isValid());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Get JPEG file tag"));
    EXPECT_EQ(boxes.boxes()[0].prompt, QStringLiteral("Cannot load file\r\n\r\n") + path);
}

TEST(ExifReader, ADirectoryThatPointsBackToItselfEndsTheChain)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {{f.Short(1, 1)}};
    f.exif = {f.Short(2, 2)};
    f.self_loop = true;
    clsExifReader reader;
    ASSERT_TRUE(reader.Load(Write_Jpeg(home, f.Bytes())));
    // IFD0 is counted once, with its entry and the Exif pointer, and the walk still goes on to the
    // sub-directory's entry.
    EXPECT_EQ(reader.Tag(0).toInt(), 3);
    EXPECT_EQ(reader.Tag(2).toInt(), 2);
}

TEST(ExifReader, DamageAsksWhetherToGoOnAndKeepsWhatWasRead)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {{f.Short(1, 1), {2, 2, 40, QByteArray(40, 'x')}, f.Short(3, 3)}};
    QByteArray bytes = f.Bytes();
    // The text's data offset points far past the end of the file.
    const int offset_at = bytes.indexOf(QByteArray("\x02\x00\x02\x00\x28\x00\x00\x00", 8)) + 8;
    bytes.replace(offset_at, 4, f.u32(0x7FFFFFF0));
    const QString path = Write_Jpeg(home, bytes);
    {
        MsgBoxRecorder boxes;
        clsExifReader reader;
        EXPECT_TRUE(reader.Load(path));
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Get Directory Entries"));
        EXPECT_TRUE(boxes.boxes()[0].prompt.endsWith(QStringLiteral("\r\n\r\nContinue anyway?")));
        EXPECT_EQ(reader.Tag(3).toInt(), 3);  // Yes goes on
    }
    {
        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::No);
        clsExifReader reader;
        // Load still succeeds after No, because the entry read before the damage is kept.
        EXPECT_TRUE(reader.Load(path));
        EXPECT_EQ(reader.Tag(1).toInt(), 1);
        EXPECT_FALSE(reader.Tag(3).isValid());  // No ends the walk
    }
}

TEST(ExifReader, ADirectoryCutInItsNextPointerIsIncomplete)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {{}};  // IFD0 without entries: its count ends at byte 22, its next pointer at 26
    const QByteArray whole = f.Bytes();
    // With 22 to 25 bytes the next pointer is missing or cut, which raises one message; at 26 it
    // is just complete. Load succeeds either way, and Tag(0) is invalid because no entry was read.
    const struct {
        int length;
        int boxes;
    } cases[] = {{22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 0}};
    for (const auto& c : cases) {
        MsgBoxRecorder boxes;
        clsExifReader reader;
        EXPECT_TRUE(reader.Load(Write_Jpeg(home, whole.left(c.length)))) << c.length;
        EXPECT_EQ(boxes.boxes().size(), c.boxes) << c.length;
        EXPECT_FALSE(reader.Tag(0).isValid()) << c.length;
    }
}

TEST(ExifReader, TruncatedAndCorruptedFilesNeverHangOrCrash)
{
    TempHome home;
    ExifFile f(true);
    f.chain = {Fillers(f, 4, 100), {f.Ascii(271, QByteArray("Maker Name Here\0", 16))}};
    f.exif = {f.Ascii(36867, QByteArray("2005:01:02 03:04:05", 20)), {37386, 5, 1, f.u32(50) + f.u32(10)}};
    const QByteArray good = f.Bytes();
    // The fixed seed makes the damage the same in each run, so a failing round can be repeated.
    std::mt19937 random(12345);
    MsgBoxRecorder boxes;
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes = good;
        // The first rounds cut the file at each length from 0 up to one byte short; the rest
        // change one to four bytes at random places.
        if (i < good.size()) {
            bytes.truncate(i);
        } else {
            const int damage = 1 + static_cast<int>(random() % 4);
            for (int d = 0; d < damage; ++d)
                bytes[static_cast<int>(random() % bytes.size())] = static_cast<char>(random() % 256);
        }
        if (i % 3 == 0)
            boxes.answer(MsgResult::No);
        clsExifReader reader;
        reader.Load(Write_Jpeg(home, bytes));
        // Asked even when Load has failed, so that path is exercised too.
        reader.Tag(36867);
    }
    SUCCEED();
}
