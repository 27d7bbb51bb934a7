/*
 * Follows the postal code list from its CP932 text to the regional databases. Ken_All_Read and
 * Ken_All_Parse turn the lines into KenAllRow entries or give a refusal text, and Postal_DB_Build
 * then picks one region's entries and writes them to that region's file. The list tests compare
 * parsed rows and exact refusals, while the builder tests open the finished files again and read
 * their rows. Several of them also look at the folder itself, because a build must replace its own
 * file as a whole, leave the other regions alone and leave no temporary file behind.
 */
#include "owners/postal_builder.h"
#include "core/postal_db.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

// Readable rows in test failures.
void PrintTo(const KenAllRow& row, std::ostream* os)
{
    *os << QStringList{row.zenkoku_dantai_code, row.zip7, row.todofuken_kanji, row.shikuchoson_kanji,
                       row.chomei_kanji}
               .join(QLatin1Char('|'))
               .toStdString();
}

namespace {

// The data folder is a string macro set by the build and joined to the literal at compile time.
const QString kFixture = QStringLiteral(ZOLVARO_TEST_DATA_DIR "/postal/KEN_ALL.csv");

// The arguments follow the member order of KenAllRow, which is filled as an aggregate; reordering
// its members would silently mix up the columns.
KenAllRow Row(const char* code, const char* zip7, const char* prefecture, const char* city, const char* town)
{
    return {QString::fromUtf8(code), QString::fromUtf8(zip7), QString::fromUtf8(prefecture),
            QString::fromUtf8(city), QString::fromUtf8(town)};
}

// Every row of a regional database, in code order.
QList<KenAllRow> Region_Rows(const QString& folder, int region)
{
    QList<KenAllRow> rows;
    // Declared before the handle and the recordset, so it is destroyed after both; a Qt connection
    // must not be removed while a handle or query still uses it.
    const SqliteConnectionCloser closer(QStringLiteral("check"));
    const QSqlDatabase db =
        Sqlite_Open(QStringLiteral("check"), folder + Postal_Region_File(region), SqliteOpen::ReadOnly);
    for (Recordset rs(db, QStringLiteral("SELECT * FROM KEN_ALL ORDER BY zip7")); !rs.eof(); rs.move_next()) {
        rows.append({rs.text(QStringLiteral("zenkoku_dantai_code")), rs.text(QStringLiteral("zip7")),
                     rs.text(QStringLiteral("todofuken_kanji")), rs.text(QStringLiteral("shikuchoson_kanji")),
                     rs.text(QStringLiteral("chomei_kanji"))});
    }
    return rows;
}

QList<KenAllRow> Fixture_Rows()
{
    const KenAllList list = Ken_All_Read(kFixture);
    // A refusal marks the test as failed but does not stop it; the caller then goes on with
    // whatever rows came back.
    EXPECT_EQ(list.refusal, QString());
    return list.rows;
}

// A line of the list with the given code, prefecture and town, all 15 fields.
QString Line(const char* zip7, const char* prefecture, const char* town)
{
    // Code 47201 and the city are fixed, so just the postal code, prefecture and town vary. The
    // three texts go into one arg call, which fills all places in a single pass and would not take
    // a "%1" inside a text for a placeholder.
    return QStringLiteral(
               "47201,\"900  \",\"%1\",\"ｵｷﾅﾜｹﾝ\",\"ﾅﾊｼ\",\"ﾖｷﾞ\",\"%2\",\"那覇市\",\"%3\",0,0,0,0,0,0")
        .arg(QString::fromUtf8(zip7), QString::fromUtf8(prefecture), QString::fromUtf8(town));
}

}  // namespace

TEST(KenAllList, TheFixtureReadsAsItsEntriesWithTheListsQuirksSmoothed)
{
    // The rows stay in the order of the list, and a code may appear more than once, as 9000001 and
    // 9041402 do; picking one entry per code is left to the build. An entry with an empty
    // prefecture, 9009999, is also kept at this stage.
    const QList<KenAllRow> expected = {
        Row("01", "0600000", "北海道", "札幌市中央区", ""),
        Row("01", "0640941", "北海道", "札幌市中央区", "旭ケ丘"),
        Row("13", "1000001", "東京都", "千代田区", "千代田"),
        Row("04", "9800000", "宮城県", "仙台市青葉区", ""),
        Row("15", "9500000", "新潟県", "新潟市北区", ""),
        Row("26", "6030000", "京都府", "京都市北区", ""),
        Row("33", "7000000", "岡山県", "岡山市北区", ""),
        Row("37", "7600000", "香川県", "高松市", ""),
        Row("23", "4980000", "愛知県", "弥富市", ""),
        Row("24", "4980000", "三重県", "桑名郡木曽岬町", ""),
        Row("46", "8900000", "鹿児島県", "鹿児島市", ""),
        Row("46", "8915400", "鹿児島県", "大島郡与論町", "茶花"),
        Row("47", "9000000", "沖縄県", "那覇市", ""),
        Row("47", "9000001", "沖縄県", "那覇市", "与儀"),
        Row("47", "9000001", "沖縄県", "那覇市", "与儀西"),
        Row("47", "9009999", "", "那覇市", "空欄"),
        Row("47", "9041401", "沖縄県", "国頭郡伊平屋村",
            "字十（１～３番地、１０番地、２０番地、３０番地、４０番地、５０番地、表六番地、６０番地）"),
        Row("47", "9041401", "沖縄県", "国頭郡伊平屋村", "字十（その他）"),
        Row("46", "9041402", "鹿児島県", "大島郡与論町", "立長"),
        Row("47", "9041402", "沖縄県", "国頭郡伊平屋村", "田名"),
        Row("47", "9013500", "沖縄県", "島尻郡久米島町", ""),
    };
    EXPECT_EQ(Fixture_Rows(), expected);
}

// Whether a town name goes on is decided by counting brackets. "字（一（二" leaves two open, "三）"
// closes one and "四）" the other, so three lines make one row. "字）（一" has one of each and counts as
// closed although they are in the wrong order, so the next line starts a new row.
TEST(KenAllList, LinesAreSplitAsTheListIsWritten)
{
    const struct {
        QStringList lines;
        QList<KenAllRow> rows;
    } cases[] = {
        // A local-government code of any length gives at most two characters.
        {{QStringLiteral("4,,9000001,,,,沖縄県,那覇市,与儀,0,0,0,0,0,0")},
         {Row("4", "9000001", "沖縄県", "那覇市", "与儀")}},
        // Blank lines carry nothing and are passed over.
        {{QString(), Line("9000001", "沖縄県", "与儀"), QStringLiteral(" ")},
         {Row("47", "9000001", "沖縄県", "那覇市", "与儀")}},
        // A town name goes on while any of its "（" stays open.
        {{Line("9000001", "沖縄県", "字（一（二"), Line("9000001", "沖縄県", "三）"),
          Line("9000001", "沖縄県", "四）"), Line("9000001", "沖縄県", "字（五）")},
         {Row("47", "9000001", "沖縄県", "那覇市", "字（一（二三）四）"),
          Row("47", "9000001", "沖縄県", "那覇市", "字（五）")}},
        {{Line("9000001", "沖縄県", "字）（一"), Line("9000001", "沖縄県", "二）")},
         {Row("47", "9000001", "沖縄県", "那覇市", "字）（一"),
          Row("47", "9000001", "沖縄県", "那覇市", "二）")}},
        // An open town name does not run into the next code.
        {{Line("9000001", "沖縄県", "字（一"), Line("9000002", "沖縄県", "二）")},
         {Row("47", "9000001", "沖縄県", "那覇市", "字（一"),
          Row("47", "9000002", "沖縄県", "那覇市", "二）")}},
        // The phrase inside a longer name stays.
        {{Line("9000001", "沖縄県", "以下に掲載がない場合の町")},
         {Row("47", "9000001", "沖縄県", "那覇市", "以下に掲載がない場合の町")}},
    };
    for (const auto& c : cases) {
        const KenAllList list = Ken_All_Parse(c.lines);
        // The input lines are joined into the failure text, since a loop over unnamed cases would
        // not show which one failed.
        EXPECT_EQ(list.refusal, QString()) << c.lines.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(list.rows, c.rows) << c.lines.join(QLatin1Char('/')).toStdString();
    }
}

TEST(KenAllList, ABrokenListIsRefusedNamingItsLine)
{
    TempHome home;
    const QString path = home.file(kKenAllFile);
    // One valid line in the encoding and with the line ending of the real list. Placed before a
    // broken line it moves the fault down, so the line number in the refusal can be checked.
    const QByteArray good = Cp932_Encode(Line("9000001", "沖縄県", "与儀")) + "\r\n";
    const QByteArray fixture = Read_File(kFixture);
    // One bad line refuses the whole list, so the good lines before it must not come back either.
    // In the third row 0x82 opens a two-byte character, and the quote after it cannot be its
    // second byte. The cut at 40 bytes falls just after the opening quote of the sixth field,
    // because half-width kana take one byte each, hence the six fields in the message.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* refusal;
    } cases[] = {
        {"UTF-8", Cp932_Decode(fixture).toUtf8(), "の1行目はシフトJISのテキストではありません。"},
        {"bad byte on line 3", good + good + "47201,\x82\"\r\n" + good,
         "の3行目はシフトJISのテキストではありません。"},
        {"cut in a field", good + good.left(40), "の2行目は項目が6個しかありません（15個必要です）。"},
        {"laid out with nine fields",
         good + Cp932_Encode(QStringLiteral("47201,,9000001,,,,沖縄県,那覇市,与儀\r\n")),
         "の2行目は項目が9個しかありません（15個必要です）。"},
    };
    for (const auto& c : cases) {
        Write_File(path, c.bytes);
        const KenAllList list = Ken_All_Read(path);
        EXPECT_TRUE(list.rows.isEmpty()) << c.what;
        EXPECT_EQ(list.refusal, QStringLiteral("郵便番号データ「KEN_ALL.csv」") +
                                    QString::fromUtf8(c.refusal) +
                                    QStringLiteral("\nデータベースは変更していません。"))
            << c.what;
    }
}

TEST(KenAllList, AMissingListIsRefused)
{
    TempHome home;
    const KenAllList list = Ken_All_Read(home.file(kKenAllFile));
    EXPECT_TRUE(list.rows.isEmpty());
    // The message gives the full path, so the user can see where the list was looked for.
    EXPECT_TRUE(list.refusal.contains(home.file(kKenAllFile)));
}

TEST(KenAllList, ARegionWithoutEntriesIsRefused)
{
    const QList<KenAllRow> rows = Fixture_Rows();
    for (int region = 0; region < kPostalRegionCount; ++region)
        EXPECT_EQ(Ken_All_Region_Refusal(rows, region), QString()) << region;
    // With one Okinawa entry, region 9 is satisfied while region 7 is refused by name together
    // with its four prefectures, so a list cut short is noticed before a database is replaced.
    const QList<KenAllRow> okinawa_only = {Row("47", "9000001", "沖縄県", "那覇市", "与儀")};
    EXPECT_EQ(Ken_All_Region_Refusal(okinawa_only, 9), QString());
    EXPECT_EQ(Ken_All_Region_Refusal(okinawa_only, 7),
              QStringLiteral(
                  "郵便番号データ「KEN_ALL.csv」に四国（徳島県、香川県、愛媛県、高知県）の行がありません。\n"
                  "データベースは変更していません。"));
    EXPECT_FALSE(Ken_All_Region_Refusal({}, 0).isEmpty());
}

TEST(PostalBuilder, TheReportGivesTheCodesOfEachRegion)
{
    // The regions are reported in the order they are given, 9 before 0, and a region with no codes
    // is still listed.
    EXPECT_EQ(Postal_Build_Report({{9, 5}, {0, 0}}),
              QStringLiteral("郵便番号データベースを作成しました。\n沖縄（ken_all_okinawa.mdb）　5件\n"
                             "北海道（ken_all_hokkaido.mdb）　0件"));
}

TEST(PostalBuilder, OkinawaKeepsOnlyItsOwnCodesWithTheFirstEntryOfEach)
{
    TempHome home;
    Postal_DB_Create_Missing(home.path());
    // Taken after all the regional files exist, so that the later comparison shows changes to
    // files and not their first creation.
    const auto others = home.Snapshot();
    // Of the fixture's Okinawa codes 9000001 and 9041401 appear twice, and just their first
    // entries go in, which leaves five. 9009999 is missing because its prefecture is empty,
    // although the code lies among those of Okinawa.
    EXPECT_EQ(Postal_DB_Build(9, Fixture_Rows(), home.path()), 5);
    const QList<KenAllRow> expected = {
        Row("47", "9000000", "沖縄県", "那覇市", ""),
        Row("47", "9000001", "沖縄県", "那覇市", "与儀"),
        Row("47", "9013500", "沖縄県", "島尻郡久米島町", ""),
        Row("47", "9041401", "沖縄県", "国頭郡伊平屋村",
            "字十（１～３番地、１０番地、２０番地、３０番地、４０番地、５０番地、表六番地、６０番地）"),
        Row("47", "9041402", "沖縄県", "国頭郡伊平屋村", "田名"),
    };
    EXPECT_EQ(Region_Rows(home.path(), 9), expected);

    // The other regions' files are as they were, and no temporary file is left.
    auto after = home.Snapshot();
    after.remove(home.file(Postal_Region_File(9)));
    auto before = others;
    before.remove(home.file(Postal_Region_File(9)));
    EXPECT_EQ(after, before);
}

// 4980000 belongs to both Aichi and Mie in region 4, and Aichi wins because it comes first in the
// list. 9041402 is shared across regions instead: here it is stored with its Kagoshima entry,
// while the Okinawa file holds the same code with its own. The choice goes by prefecture, not by
// ranges of codes.
TEST(PostalBuilder, ARegionTakesTheFirstOfTwoPrefecturesSharingACode)
{
    TempHome home;
    const QList<KenAllRow> rows = Fixture_Rows();
    Postal_DB_Build(4, rows, home.path());
    Postal_DB_Build(8, rows, home.path());
    EXPECT_EQ(Region_Rows(home.path(), 4), (QList<KenAllRow>{Row("23", "4980000", "愛知県", "弥富市", "")}));
    EXPECT_EQ(Region_Rows(home.path(), 8),
              (QList<KenAllRow>{Row("46", "8900000", "鹿児島県", "鹿児島市", ""),
                                Row("46", "8915400", "鹿児島県", "大島郡与論町", "茶花"),
                                Row("46", "9041402", "鹿児島県", "大島郡与論町", "立長")}));
}

TEST(PostalBuilder, BuildingTwiceGivesTheSameRowsAndNeverWritesIntoTheOldFile)
{
    TempHome home;
    const QList<KenAllRow> rows = Fixture_Rows();
    Postal_DB_Build(9, rows, home.path());
    const QList<KenAllRow> once = Region_Rows(home.path(), 9);
    // A second name for the old file: a build in place would change it too.
    ASSERT_EQ(::link(QFile::encodeName(home.file(Postal_Region_File(9))).constData(),
                     QFile::encodeName(home.file(QStringLiteral("old_hard.mdb"))).constData()),
              0);
    // Both names lead to the same data on disk. Replacing the file moves only the regional name to
    // new data, so these bytes must be the same after the second build.
    const QByteArray old_bytes = Read_File(home.file(QStringLiteral("old_hard.mdb")));

    Postal_DB_Build(9, rows, home.path());
    EXPECT_EQ(Region_Rows(home.path(), 9), once);
    EXPECT_EQ(Read_File(home.file(QStringLiteral("old_hard.mdb"))), old_bytes);
}

TEST(PostalBuilder, AFailedBuildLeavesNoTemporaryFile)
{
    TempHome home;
    // The file cannot be replaced by a folder of its name that holds a file.
    Write_File(home.file(Postal_Region_File(9) + QStringLiteral("/keep")), "x");
    // The rows are valid, so the build gets as far as putting the new file in place before it
    // throws.
    EXPECT_THROW(Postal_DB_Build(9, Fixture_Rows(), home.path()), FatalError);
    // Only files are listed here, not the folder standing in the way, so an empty list means that
    // the temporary file is gone.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Read_File(home.file(Postal_Region_File(9) + QStringLiteral("/keep"))), QByteArray("x"));
}

TEST(PostalBuilder, NoTownIsStoredAsEmptyTextNeverNull)
{
    TempHome home;
    Postal_DB_Build(9, Fixture_Rows(), home.path());
    const SqliteConnectionCloser closer(QStringLiteral("check"));
    const QSqlDatabase db =
        Sqlite_Open(QStringLiteral("check"), home.file(Postal_Region_File(9)), SqliteOpen::ReadOnly);
    // 9000000 and 9013500 have no town.
    const Recordset rs(db, QStringLiteral("SELECT count(*), sum(chomei_kanji IS NULL) FROM KEN_ALL "
                                          "WHERE chomei_kanji = '' OR chomei_kanji IS NULL"));
    EXPECT_EQ(rs.value(0).toInt(), 2);
    EXPECT_EQ(rs.value(1).toInt(), 0);
}

TEST(PostalBuilder, LeftoversOfABuildStoppedHalfWayAreRemoved)
{
    TempHome home;
    const QString kanto = Postal_Region_File(2);
    // A leftover is a regional file name followed by ".build-" and six characters, with or without
    // "-journal".
    const QStringList leftovers = {kanto + QStringLiteral(".build-a1B2c3"),
                                   kanto + QStringLiteral(".build-a1B2c3-journal"),
                                   Postal_Region_File(9) + QStringLiteral(".build-ZZZZZZ")};
    // Each name to be kept misses that pattern in one way: no suffix, another suffix, "old" with
    // three characters where six are needed, and a file that is not a regional database.
    const QStringList kept = {kanto, kanto + QStringLiteral(".backup"), kanto + QStringLiteral(".build-old"),
                              QStringLiteral("pet.mdb.build-a1B2c3")};
    for (const QString& name : leftovers + kept)
        Write_File(home.file(name), "x");
    Postal_Build_Leftovers_Remove(home.path());
    // Hidden files are included, and both lists are sorted so that the order of the folder listing
    // plays no part.
    QStringList left = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(PostalBuilder, MissingFilesAreCreatedEmptyAndPresentOnesKept)
{
    TempHome home;
    Postal_DB_Build(9, Fixture_Rows(), home.path());
    const QByteArray okinawa = Read_File(home.file(Postal_Region_File(9)));
    Postal_DB_Create_Missing(home.path());
    // The loop stops before the last region, 9, which was built above and has rows. Reading each
    // of the others also shows that an empty file already has its KEN_ALL table, since the query
    // would fail without it.
    for (int region = 0; region < kPostalRegionCount - 1; ++region)
        EXPECT_TRUE(Region_Rows(home.path(), region).isEmpty()) << region;
    EXPECT_EQ(Read_File(home.file(Postal_Region_File(9))), okinawa);
    // The mask leaves the one bit that lets other users of the machine read the file, so the
    // remaining permissions do not affect the result.
    EXPECT_EQ(QFile::permissions(home.file(Postal_Region_File(0))) & QFileDevice::ReadOther,
              QFileDevice::ReadOther);
}
