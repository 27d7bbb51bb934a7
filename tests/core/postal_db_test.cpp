/*
 * These tests build small regional postal databases and check which ones start-up accepts and what
 * address a code gives. Region_Install copies a shipped empty file and fills it. Postal_DB_Init,
 * called directly or through Globals_Init, then records path, availability and first and last code
 * of each region in the global postal_db_table. Postal_Address_Find relies on that table, so files
 * must be in place and the folder set before the initialization. A region that is missing or
 * cannot be read must not disturb the others.
 */
#include "core/postal_db.h"
#include "core/ini_files.h"
#include "core/startup.h"
#include "platform/database.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

struct Code {
    const char* zip7;
    const char* prefecture;
    const char* city;
    // A null pointer here is stored as SQL NULL, not as empty text.
    const char* town;
};

// Copies the shipped empty database of a region into folder and adds codes.
void Region_Install(const QString& folder, int region, std::initializer_list<Code> codes)
{
    // The names are simply joined, so folder must end with a slash.
    const QString path = folder + Postal_Region_File(region);
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so a file left in place would make the copy fail.
    QFile::remove(path);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(QFile::copy(Dist_File(Postal_Region_File(region)), path));
    // A copy takes over the permissions of its source, so a read-only shipped file would refuse
    // the inserts below.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Declared before db so that it is destroyed after it: the handle is gone by the time the
    // closer runs.
    const SqliteConnectionCloser closer(QStringLiteral("fill"));
    const QSqlDatabase db = Sqlite_Open(QStringLiteral("fill"), path);
    for (const Code& code : codes) {
        Db_Execute(
            db,
            QStringLiteral("INSERT INTO KEN_ALL (zenkoku_dantai_code, zip7, todofuken_kanji, "
                           "shikuchoson_kanji, chomei_kanji) VALUES ('13', ?, ?, ?, ?)"),
            {QString::fromUtf8(code.zip7), QString::fromUtf8(code.prefecture), QString::fromUtf8(code.city),
             code.town ? QVariant(QString::fromUtf8(code.town)) : QVariant()});
    }
}

void Kanto_Install(const QString& folder)
{
    // The lowest and highest codes, 1000001 and 2400000, are neither the first nor the last row
    // added, so the range cannot be taken from the row order.
    Region_Install(folder, 2,
                   {{"1234567", "東京都", "千代田区", "千代田"},
                    {"1000001", "東京都", "千代田区", "千代田"},
                    {"2400000", "神奈川県", "横浜市保土ケ谷区", "以下に掲載がない場合"},
                    {"1500000", "東京都", "渋谷区", nullptr}});
}

}  // namespace

TEST(PostalDb, WithOnlyKantoPresentOnlyEntryTwoIsAvailableWithItsRange)
{
    TempHome home;
    Kanto_Install(home.path());
    home.Open_Empty_Db();  // Globals_Init loads settings from the database
    Globals_Init();
    // Entry 2 is checked in detail after the loop; each other entry must be unavailable and have
    // no range.
    for (int i = 0; i < kPostalDbTableSize; ++i) {
        const PostalDbRec& entry = postal_db_table[i];
        EXPECT_EQ(entry.available, i == 2) << i;
        if (i == 2)
            continue;
        EXPECT_TRUE(entry.first_zip.isEmpty()) << i;
        EXPECT_TRUE(entry.last_zip.isEmpty()) << i;
    }
    EXPECT_EQ(postal_db_table[2].path, home.file(QStringLiteral("ken_all_kanto.mdb")));
    EXPECT_EQ(postal_db_table[2].first_zip, QStringLiteral("1000001"));
    EXPECT_EQ(postal_db_table[2].last_zip, QStringLiteral("2400000"));
    // The path is filled in even for a region whose file is absent. Entry 10 has no region file
    // and keeps an empty path.
    EXPECT_EQ(postal_db_table[9].path, home.file(QStringLiteral("ken_all_okinawa.mdb")));
    EXPECT_TRUE(postal_db_table[10].path.isEmpty());
}

TEST(PostalDb, FilesAreLookedForInTheDatabaseFolderOnly)
{
    TempHome home;
    Kanto_Install(home.path());
    Region_Install(home.path() + QStringLiteral("Data/"), 9, {{"9000001", "沖縄県", "那覇市", "与儀"}});
    // This must be set before the initialization, which takes the folder from it. The Kanto file
    // lies one level up and so is not found.
    db_setting.db_folder = home.path() + QStringLiteral("Data/");
    Postal_DB_Init();
    EXPECT_FALSE(postal_db_table[2].available);
    EXPECT_TRUE(postal_db_table[9].available);
    EXPECT_EQ(postal_db_table[9].first_zip, QStringLiteral("9000001"));
}

TEST(PostalDb, AnEmptyOrUnreadableFileIsUnavailableAndStopsNothing)
{
    TempHome home;
    // Four ways to be unusable: a valid database without codes, which has no range, a text file, a
    // file of zero bytes and, for region 4, a directory under the file's name.
    Region_Install(home.path(), 0, {});
    Write_File(home.file(Postal_Region_File(1)), "not a database, just some text that is long enough");
    Write_File(home.file(Postal_Region_File(3)), "");
    QDir(home.path()).mkdir(Postal_Region_File(4));
    Kanto_Install(home.path());
    Postal_DB_Init();
    for (int i : {0, 1, 3, 4}) {
        EXPECT_FALSE(postal_db_table[i].available) << i;
        EXPECT_TRUE(postal_db_table[i].first_zip.isEmpty()) << i;
    }
    EXPECT_TRUE(postal_db_table[2].available);
    EXPECT_EQ(Postal_Address_Find(QStringLiteral("1234567")), QStringLiteral("東京都千代田区千代田"));
}

TEST(PostalDb, TheLookUpJoinsTheNamesOfTheCodesRow)
{
    TempHome home;
    Kanto_Install(home.path());
    Postal_DB_Init();
    // A NULL town adds nothing to the address, and the town text of 2400000 is joined as it
    // stands. 1234568 lies inside the range without having a row, while 0999999 and, as text,
    // abcdefg lie outside it. These give no value, which differs from an empty address.
    const struct {
        const char* code;
        std::optional<QString> address;
    } cases[] = {
        {"1234567", QStringLiteral("東京都千代田区千代田")},
        {"1500000", QStringLiteral("東京都渋谷区")},
        {"2400000", QStringLiteral("神奈川県横浜市保土ケ谷区以下に掲載がない場合")},
        {"1234568", std::nullopt},
        {"0999999", std::nullopt},
        {"abcdefg", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Postal_Address_Find(QString::fromUtf8(c.code)), c.address) << c.code;
}

TEST(PostalDb, ACodeInTwoRangesIsFoundInTheFileThatHoldsIt)
{
    TempHome home;
    Region_Install(home.path(), 1,
                   {{"1000000", "青森県", "青森市", "新町"}, {"3000000", "青森県", "青森市", "本町"}});
    Kanto_Install(home.path());
    Postal_DB_Init();
    // Both checks secure the premise: 1234567 lies in the range of region 1 too, though that file
    // lacks it. The search must therefore go on to region 2 after a miss.
    ASSERT_TRUE(postal_db_table[1].first_zip <= QStringLiteral("1234567"));
    ASSERT_TRUE(postal_db_table[1].last_zip >= QStringLiteral("1234567"));
    EXPECT_EQ(Postal_Address_Find(QStringLiteral("1234567")), QStringLiteral("東京都千代田区千代田"));
    EXPECT_EQ(Postal_Address_Find(QStringLiteral("3000000")), QStringLiteral("青森県青森市本町"));
}

TEST(PostalDb, AFileThatGoesAwayAfterStartUpIsPassedOver)
{
    TempHome home;
    Region_Install(home.path(), 1,
                   {{"1000000", "青森県", "青森市", "新町"}, {"3000000", "青森県", "青森市", "本町"}});
    Kanto_Install(home.path());
    Postal_DB_Init();
    // The table still lists region 1 as available, since it was filled before the file went.
    ASSERT_TRUE(QFile::remove(home.file(Postal_Region_File(1))));
    EXPECT_EQ(Postal_Address_Find(QStringLiteral("1234567")), QStringLiteral("東京都千代田区千代田"));
    EXPECT_EQ(Postal_Address_Find(QStringLiteral("3000000")), std::nullopt);
    // Opening a missing SQLite file normally creates it, so this checks that the lookup left no
    // empty file behind.
    EXPECT_FALSE(QFile::exists(home.file(Postal_Region_File(1))));
}
