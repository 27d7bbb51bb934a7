#include "owners/postal_builder.h"
#include "core/postal_db.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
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

const QString kFixture = QStringLiteral(ZOLVARO_TEST_DATA_DIR "/postal/KEN_ALL.csv");

KenAllRow Row(const char* code, const char* zip7, const char* prefecture, const char* city, const char* town)
{
    return {QString::fromUtf8(code), QString::fromUtf8(zip7), QString::fromUtf8(prefecture),
            QString::fromUtf8(city), QString::fromUtf8(town)};
}

// Every row of a regional database, in code order.
QList<KenAllRow> Region_Rows(const QString& folder, int region)
{
    QList<KenAllRow> rows;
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
    const auto rows = Ken_All_Read(kFixture);
    if (!rows)
        ADD_FAILURE() << "the fixture cannot be read";
    return rows.value_or(QList<KenAllRow>{});
}

}  // namespace

TEST(KenAllList, TheFixtureReadsAsItsEntriesWithTheListsQuirksSmoothed)
{
    const QList<KenAllRow> expected = {
        Row("01", "0600000", "北海道", "札幌市中央区", ""),
        Row("01", "0640941", "北海道", "札幌市中央区", "旭ケ丘"),
        Row("13", "1000001", "東京都", "千代田区", "千代田"),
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

TEST(KenAllList, LinesAreSplitAsTheListIsWritten)
{
    const struct {
        QStringList lines;
        QList<KenAllRow> rows;
    } cases[] = {
        // A local-government code of any length gives at most two characters.
        {{QStringLiteral("4,,9000001,,,,沖縄県,那覇市,与儀")},
         {Row("4", "9000001", "沖縄県", "那覇市", "与儀")}},
        // Fewer than nine fields: skipped.
        {{QString(), QStringLiteral("47201,\"900  \",\"9000001\",,,,\"沖縄県\",\"那覇市\"")}, {}},
        // An open town name does not run into the next code.
        {{QStringLiteral("47201,,9000001,,,,沖縄県,那覇市,字（一"),
          QStringLiteral("47201,,9000002,,,,沖縄県,那覇市,二）")},
         {Row("47", "9000001", "沖縄県", "那覇市", "字（一"),
          Row("47", "9000002", "沖縄県", "那覇市", "二）")}},
        // The phrase inside a longer name stays.
        {{QStringLiteral("47201,,9000001,,,,沖縄県,那覇市,以下に掲載がない場合の町")},
         {Row("47", "9000001", "沖縄県", "那覇市", "以下に掲載がない場合の町")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ken_All_Parse(c.lines), c.rows) << c.lines.join(QLatin1Char('/')).toStdString();
}

TEST(KenAllList, AMissingListIsNoList)
{
    TempHome home;
    EXPECT_FALSE(Ken_All_Read(home.file(kKenAllFile)).has_value());
}

TEST(PostalBuilder, OkinawaKeepsOnlyItsOwnCodesWithTheFirstEntryOfEach)
{
    TempHome home;
    Postal_DB_Create_Missing(home.path());
    const auto others = home.Snapshot();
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
    EXPECT_THROW(Postal_DB_Build(9, Fixture_Rows(), home.path()), FatalError);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Read_File(home.file(Postal_Region_File(9) + QStringLiteral("/keep"))), QByteArray("x"));
}

TEST(PostalBuilder, MissingFilesAreCreatedEmptyAndPresentOnesKept)
{
    TempHome home;
    Postal_DB_Build(9, Fixture_Rows(), home.path());
    const QByteArray okinawa = Read_File(home.file(Postal_Region_File(9)));
    Postal_DB_Create_Missing(home.path());
    for (int region = 0; region < kPostalRegionCount - 1; ++region)
        EXPECT_TRUE(Region_Rows(home.path(), region).isEmpty()) << region;
    EXPECT_EQ(Read_File(home.file(Postal_Region_File(9))), okinawa);
    EXPECT_EQ(QFile::permissions(home.file(Postal_Region_File(0))) & QFileDevice::ReadOther,
              QFileDevice::ReadOther);
}
