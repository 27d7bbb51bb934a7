/*
 * Checks how a postcard layout travels between its text file and the records in dm_layout.
 * Dm_File_Parse turns lines into two optional switches and a list of items, Dm_Layout_Load puts
 * the items into records together with the current data texts, and Dm_File_Lines turns the used
 * records back into lines for Dm_File_Write. The records are global and outlive a test, so each
 * test loads or clears them before relying on them. Comparing with stored files byte for byte
 * keeps the format readable in both directions.
 */
#include "search_mail/postcard_layout_file.h"

#include "core/text_helpers.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

// Returns the raw bytes, so comparisons also cover line ends and encoding.
QByteArray Golden(const char* name)
{
    return Read_File(QStringLiteral(ZOLVARO_TEST_DATA_DIR "/postcard/") + QString::fromUtf8(name));
}

std::array<QString, kDmKindCount> Texts()
{
    // Each text carries the number of its kind, so a loaded record shows which entry it was given:
    // kind 2 gets data2.
    std::array<QString, kDmKindCount> texts;
    for (int kind = 0; kind < kDmKindCount; ++kind)
        texts[kind] = QStringLiteral("data%1").arg(kind);
    texts[kDmKindOwnerPost] = QStringLiteral("1234567");
    texts[kDmKindLogo] = QStringLiteral("/clinic/logo.png");
    return texts;
}

void Load(const QStringList& lines)
{
    Dm_Layout_Load(Dm_File_Parse(lines), Texts());
}

// Reads the file into the records and writes them back to it.
void Load_And_Save(const QString& path)
{
    // A switch the file does not hold counts as on when written back. The ASSERT checks leave only
    // this helper, so the caller goes on after a failure.
    const std::optional<DmFile> file = Dm_File_Read(path);
    ASSERT_TRUE(file);
    Dm_Layout_Load(*file, Texts());
    QString error;
    ASSERT_TRUE(
        Dm_File_Write(path, Dm_File_Lines(file->stamp.value_or(true), file->postal.value_or(true)), error))
        << error.toStdString();
}

// The fields are kind, side, top, left, height, width, font name, font size, a code from 0 to 2,
// and the text. The text comes last and takes the rest of the line, so the commas in kItemC need
// no quoting.
const QString kItemA = QStringLiteral("2,0,960,960,600,1500,ＭＳ Ｐゴシック,10.5,0,");
const QString kItemB = QStringLiteral("3,1,360,60,300,900,ＭＳ 明朝,9,2,");
const QString kItemC = QStringLiteral("18,0,400,130,525,1515,ＭＳ ゴシック,9.75,1,a, b,c");

}  // namespace

TEST(PostcardLayoutFile, OldWritersFileLoadsAndTwoSavesGiveItBackByteForByte)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("default.dm"));
    Write_File(path, Golden("old_writer.dm"));

    const std::optional<DmFile> file = Dm_File_Read(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->stamp, true);
    EXPECT_EQ(file->postal, false);
    ASSERT_EQ(file->items.size(), 4);
    Dm_Layout_Load(*file, Texts());
    // Loading fills from record 50 downwards, so the second item of the file is in 49 and the
    // third in 48.
    const DmLayoutRec& free_text = dm_layout[49];
    EXPECT_TRUE(free_text.used);
    EXPECT_EQ(free_text.kind, kDmKindFreeText);
    EXPECT_EQ(free_text.text,
              QStringLiteral("春の健康診断のお知らせ～①\r\nご来院を、お待ちしております, 院長"));
    EXPECT_EQ(free_text.look, (DmLook{QStringLiteral("ＭＳ 明朝"), 9.75f, false, false, kDmAlignCenter}));
    const DmLayoutRec& post = dm_layout[48];
    EXPECT_EQ(post.side, 1);
    // A postal code item shows the current owner's code from Texts(), with the hyphen added, and
    // not a text from the file.
    EXPECT_EQ(post.text, QStringLiteral("123-4567"));
    EXPECT_EQ(post.place, (DmRect{400, 2268, 300, 1202.5f}));  // loaded without snapping
    EXPECT_EQ(dm_layout[50].look.font_size, 10.5f);

    // Loading fills from the top and saving runs from the bottom, so one round reverses the items
    // and a second restores their order. Each load also replaces the earlier records; otherwise
    // the items would double.
    Load_And_Save(path);
    EXPECT_EQ(Read_File(path), Golden("old_writer_saved.dm"));  // the items in reverse
    Load_And_Save(path);
    EXPECT_EQ(Read_File(path), Golden("old_writer.dm"));
}

TEST(PostcardLayoutFile, ItemLinesFillTheHighestFreeRecordsAndSaveInReverse)
{
    Load({kItemA, kItemB, kItemC});
    EXPECT_EQ(dm_layout[50].kind, 2);
    EXPECT_EQ(dm_layout[49].kind, 3);
    EXPECT_EQ(dm_layout[48].kind, kDmKindFreeText);
    EXPECT_EQ(dm_layout[48].text, QStringLiteral("a, b,c"));
    EXPECT_EQ(dm_layout[50].text, QStringLiteral("data2"));
    EXPECT_EQ(Dm_First_Free(), 0);
    // The switch lines come first, then the records from the lowest index up: 48, 49, 50.
    EXPECT_EQ(Dm_File_Lines(true, false),
              (QStringList{QStringLiteral("stampline,True"), QStringLiteral("postalline,False"), kItemC,
                           kItemB, kItemA}));

    QStringList many;
    // The remainder keeps the kinds between 0 and 16, below the logo and the free text, so the one
    // line format suits them all.
    for (int i = 0; i < kDmLayoutSize + 3; ++i)
        many << QStringLiteral("%1,0,210,60,255,900,ＭＳ ゴシック,9,0,").arg(i % 17);
    Load(many);
    EXPECT_EQ(Dm_Last_Free(), -1);
    // The line with i = 50 lands in record 0, which gives kind 50 % 17 = 16.
    EXPECT_EQ(dm_layout[0].kind, (kDmLayoutSize - 1) % 17);  // the 51st line; the rest is dropped
}

TEST(PostcardLayoutFile, SwitchLinesAreExactAndAnythingButTrueTurnsOff)
{
    struct Case {
        QStringList lines;
        std::optional<bool> stamp;
        std::optional<bool> postal;
    };
    // The name must match exactly, case and blanks included. Only the field after it counts, and a
    // later line for the same switch wins. A switch without a line stays empty, which leaves the
    // default to the caller.
    const Case cases[] = {
        {{"stampline,False"}, false, std::nullopt},
        {{"stampline,true"}, false, std::nullopt},
        {{"stampline"}, false, std::nullopt},
        {{"stampline,True,False", "postalline,True"}, true, true},
        {{"postalline,False", "postalline,True"}, std::nullopt, true},
        {{"Stampline,False", "stampline ,False"}, std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const DmFile file = Dm_File_Parse(c.lines);
        EXPECT_EQ(file.stamp, c.stamp) << c.lines.join('|').toStdString();
        EXPECT_EQ(file.postal, c.postal) << c.lines.join('|').toStdString();
        EXPECT_TRUE(file.items.isEmpty());
    }
}

TEST(PostcardLayoutFile, LinesTheWriterNeverWritesAreSkipped)
{
    // Each line breaks one rule. A label needs ten fields, so even an empty text needs its comma,
    // while a logo needs nine. The value -100000001 would round to the permitted -100000000 in
    // single precision, so the limit has to be checked before the conversion.
    const char* const skipped[] = {
        "",
        "memo,1,2",
        "24,0,210,60,255,900,ＭＳ ゴシック,9,0,",
        "-1,0,210,60,255,900,ＭＳ ゴシック,9,0,",
        "2.5,0,210,60,255,900,ＭＳ ゴシック,9,0,",
        "2,0,210,60,255,900,ＭＳ ゴシック,9,0",  // nine fields for a label
        "17,0,210,60,255,900,,",                 // eight for a logo
        "2,0,2l0,60,255,900,ＭＳ ゴシック,9,0,",
        "2,0.5,210,60,255,900,ＭＳ ゴシック,9,0,",
        "2,0,210,60,255,900,ＭＳ ゴシック,,0,",
        "2,0,210,60,255,900,ＭＳ ゴシック,0,0,",
        "2,0,210,60,255,900,ＭＳ ゴシック,9,3,",
        "2,0,210,60,inf,900,ＭＳ ゴシック,9,0,",
        "2,0,1e39,60,255,900,ＭＳ ゴシック,9,0,",     // no single-precision number
        "2,0,210,1e30,255,900,ＭＳ ゴシック,9,0,",    // beyond what the editor can place
        "17,0,210,60,-100000001,900,,,a",             // the same for a logo
        "2,0,210,60,255,900,ＭＳ ゴシック,1e-46,0,",  // 0 in single precision
        "2,0,210,60,255,900,ＭＳ ゴシック,1e30,0,",   // beyond the largest font
        "2,0,210,60,255,900,ＭＳ ゴシック,1000.5,0,",
    };
    for (const char* line : skipped)
        EXPECT_TRUE(Dm_File_Parse({QString::fromUtf8(line)}).items.isEmpty()) << line;

    // Blanks around a number and an exponent are accepted, and so is an empty font name. The
    // logo's path is its ninth field alone, so the b after the next comma is ignored.
    const DmFile kept = Dm_File_Parse(
        {QStringLiteral("17,2,210.5,60,255,900,,,a,b"), QStringLiteral(" 2 ,0,1e3,60,255,900,,9,0,x")});
    ASSERT_EQ(kept.items.size(), 2);
    EXPECT_EQ(kept.items[0].side, 2);  // never shown, but kept
    EXPECT_EQ(kept.items[0].picture_path, QStringLiteral("a"));
    EXPECT_EQ(kept.items[1].place.top, 1000);
    EXPECT_EQ(kept.items[1].look.font_name, QString());
    EXPECT_EQ(kept.items[1].text, QString());  // only a free text keeps its text
}

TEST(PostcardLayoutFile, ValuesAtTheLimitsAreSavedAsTheyReadBack)
{
    // 99999999 becomes 100000000 in single precision, and 1e-45 becomes the smallest number above
    // zero. What is saved must still pass the parser's limits and give the same value.
    const char* const lines[] = {
        "2,0,100000000,-100000000,99999999,0.0000001,ＭＳ ゴシック,1000,0,",
        "18,1,-0.5,60,255,900,ＭＳ 明朝,1e-45,2,x",
        "17,0,210,60,100000000,-99999.99,,,",
    };
    for (const char* line : lines) {
        Dm_Layout_Clear();
        Load({QString::fromUtf8(line)});
        const QStringList saved = Dm_File_Lines(true, true);
        // Two switch lines and the one item, which is therefore saved[2].
        ASSERT_EQ(saved.size(), 3) << line;
        const DmFile read = Dm_File_Parse(saved);
        ASSERT_EQ(read.items.size(), 1) << line << " saved as " << saved[2].toStdString();
        EXPECT_EQ(read.items[0].place, dm_layout[50].place) << line;
        // A logo line leaves the font fields empty, so there is no size to compare.
        if (read.items[0].kind != kDmKindLogo) {
            EXPECT_EQ(read.items[0].look.font_size, dm_layout[50].look.font_size) << line;
        }
    }
}

TEST(PostcardLayoutFile, LogosShowTheCurrentLogoAndShareTheLaterPlace)
{
    Load({QStringLiteral("17,0,210,60,900,1200,,,/elsewhere/old.bmp"),
          QStringLiteral("17,1,1200,3000,600,600,,,/elsewhere/old.bmp")});
    // The path in the file is ignored in favour of the current logo. The first line went to record
    // 50 and the second to 49, and both end up with the second one's place while each keeps its
    // side.
    for (const int index : {50, 49}) {
        EXPECT_EQ(dm_layout[index].picture_path, QStringLiteral("/clinic/logo.png"));
        EXPECT_EQ(dm_layout[index].place, (DmRect{1200, 3000, 600, 600}));
    }
    EXPECT_EQ(dm_layout[50].side, 0);
    EXPECT_EQ(dm_layout[49].side, 1);

    Dm_Layout_Clear();
    // The saved line keeps its empty font and path fields, because the parser skips a logo line
    // with fewer than nine.
    dm_layout[0] = {true, 0, kDmKindLogo, {210, 60, 900, 1200}, {}, {}, {}};
    EXPECT_EQ(Dm_File_Lines(false, true),
              (QStringList{QStringLiteral("stampline,False"), QStringLiteral("postalline,True"),
                           QStringLiteral("17,0,210,60,900,1200,,,")}));
    Dm_Layout_Clear();
    EXPECT_EQ(Dm_File_Lines(true, true),
              (QStringList{QStringLiteral("stampline,True"), QStringLiteral("postalline,True")}));
}

TEST(PostcardLayoutFile, NumbersAreWrittenAsPlainSinglePrecisionDecimals)
{
    // Seven significant digits are kept, so 12345678 becomes 12345680. There is no exponent even
    // for very large or small values, and negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {960, "960"},
        {10.5f, "10.5"},
        {9.75f, "9.75"},
        {-37.5f, "-37.5"},
        {0, "0"},
        {-0.0f, "0"},
        {0.1f, "0.1"},
        {1234.5678f, "1234.568"},
        {8162.5f, "8162.5"},
        {12345678, "12345680"},
        {0.00001f, "0.00001"},
        {1e20f, "100000000000000000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Dm_Number_Text(value), QString::fromUtf8(text)) << text;
}

TEST(PostcardLayoutFile, FreeTextsKeepTheLineStructure)
{
    // An item must stay on one line, so a line break is written as ~~. Tildes that stand next to
    // each other or next to a break are widened, or they would be read as a break; a single one
    // stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb", "a~~b"}, {"a\nb", "a~~b"},         {"a\rb", "a~~b"},
        {"a~~b", "a～～b"}, {"a~\r\nb", "a～~~b"},    {"a\n~b", "a~~～b"},
        {"a~b~", "a~b~"},   {"~~~", "～～～"},        {"a,b", "a,b"},
        {"", ""},           {"x\r\n\r\ny", "x~~~~y"},
    };
    for (const auto& [text, field] : cases) {
        const QString written = Dm_Free_Text_Field(QString::fromUtf8(text));
        EXPECT_EQ(written, QString::fromUtf8(field)) << text;
        EXPECT_FALSE(written.contains(QLatin1Char('\n')) || written.contains(QLatin1Char('\r')));
        // Read back, the text keeps its line breaks, each as CR LF.
        const QString read = CrLf_Convert(written);
        // The original's breaks are first brought to CR LF, so a lone CR or LF counts as one
        // break, too.
        EXPECT_EQ(read.count(QStringLiteral("\r\n")), CrLf_Line_Breaks(QString::fromUtf8(text)).count("\r\n"))
            << text;
    }

    Dm_Layout_Clear();
    // The look is left at its defaults, which the saved line shows as ＭＳ Ｐゴシック, 9 and 0.
    dm_layout[0] = {true, 0, kDmKindFreeText, {210, 60, 525, 1515}, {}, QStringLiteral("一行目\n二行目"), {}};
    const QStringList lines = Dm_File_Lines(true, true);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("18,0,210,60,525,1515,ＭＳ Ｐゴシック,9,0,一行目~~二行目"));
    Load({lines[2]});
    EXPECT_EQ(dm_layout[50].text, QStringLiteral("一行目\r\n二行目"));
}

TEST(PostcardLayoutFile, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("a.dm"));
    Write_File(path, "old");
    QString error;
    // The emoji cannot be written, so the save fails, names the character in the error and leaves
    // the old content in place.
    EXPECT_FALSE(Dm_File_Write(path, {QStringLiteral("18,0,1,1,1,1,x,9,0,😀")}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("😀"))) << error.toStdString();
    EXPECT_EQ(Read_File(path), QByteArray("old"));

    error.clear();
    EXPECT_FALSE(Dm_File_Write(home.file(QStringLiteral("no/such/folder/b.dm")), {}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Dm_File_Read(home.file(QStringLiteral("missing.dm"))));

    EXPECT_TRUE(Dm_File_Write(path, {QStringLiteral("stampline,True")}, error));
    // The last line ends with CR LF as well.
    EXPECT_EQ(Read_File(path), QByteArray("stampline,True\r\n"));
    // Neither the failed save nor the good one may leave another file beside the target.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.dm")});
}
