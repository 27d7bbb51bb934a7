/*
 * Checks how paths, the computer name and the two ini files are read and written. The tests lay
 * files out in a TempHome as CP932 text, call DB_Ini_Read and look at the global db_setting, or
 * call DB_Ini_Write and compare the bytes of DB.ini. The path found in zolvaro.ini decides the
 * folder in which DB.ini is then looked up. Each write test reads first, because the write acts on
 * what was loaded or chosen since.
 */
#include "core/app_state.h"
#include "core/ini_files.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

// Outer blanks are dropped and backslashes become slashes, while letter case stays. A last part
// without a dot counts as a folder for GetPath, yet GetFilename still returns it:
// "/srv/clinic/data" gives "/srv/clinic/data/" and "data". The closing slash is added even after
// an existing one, and a bare "pet.mdb" comes back as the folder with no file.
TEST(PathHelpers, SplitAPathAsTheIniFileGivesIt)
{
    const struct {
        const char* path;
        const char* folder;
        const char* file;
    } cases[] = {
        {"/srv/Clinic/Pet.MDB", "/srv/Clinic/", "Pet.MDB"},
        {"  /srv/clinic/pet.mdb ", "/srv/clinic/", "pet.mdb"},
        {"\\\\server\\Share\\PET.mdb", "//server/Share/", "PET.mdb"},
        {"/srv/clinic/data", "/srv/clinic/data/", "data"},
        {"c:pet.mdb", "c:", "pet.mdb"},
        {"pet.mdb", "pet.mdb", ""},
        {"/srv/clinic/", "/srv/clinic//", ""},
        {"", "/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(GetFilename(QString::fromUtf8(c.path)), QString::fromUtf8(c.file)) << c.path;
    }
}

TEST(ComputerName, TheEnvironmentOverridesTheHostName)
{
    TempHome home(QStringLiteral("受付PC"));
    EXPECT_EQ(Computer_Name_Get(), QStringLiteral("受付PC"));
}

namespace {

// Ends every line with CRLF, the last one too; an empty string gives a blank line and an empty
// list an empty file.
void Write_Lines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp932_Encode(line) + "\r\n";
    Write_File(path, bytes);
}

}  // namespace

// The key must match in exact lower case, and the path is the text between the first and second
// comma, blanks kept. "mdb_name," carries an empty path and overrides an earlier line, whereas
// "mdb_name" without a comma is passed over.
TEST(MdbNameGet, TheLastLineThatCarriesAPathWins)
{
    const struct {
        QStringList lines;
        std::optional<QString> path;
    } cases[] = {
        {{}, std::nullopt},
        {{"", "mdb_name", "MDB_NAME,/x/a.mdb", "Mdb_name,/x/b.mdb", "other,/y.mdb"}, std::nullopt},
        {{"mdb_name,/srv/a.mdb", "other", "mdb_name,/srv/b.mdb"}, "/srv/b.mdb"},
        {{"mdb_name,/srv/clinic/a,b"}, "/srv/clinic/a"},
        {{"mdb_name,/srv/a.mdb", "mdb_name,"}, ""},
        {{"mdb_name,/srv/a.mdb", "mdb_name", ""}, "/srv/a.mdb"},
        {{"mdb_name, /srv/Pet.MDB "}, " /srv/Pet.MDB "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mdb_Name_Get(c.lines), c.path) << c.lines.join(QLatin1Char('|')).toStdString();
}

TEST(DbIniRead, WithoutFilesTheDefaultsStand)
{
    TempHome home;
    DB_Ini_Read();
    EXPECT_EQ(db_setting.db_folder, home.path());
    EXPECT_EQ(db_setting.db_file, QStringLiteral("pet.mdb"));
    // Weekdays count from 1 for Sunday, so 4 is Wednesday.
    EXPECT_EQ(db_setting.backup_weekday, QStringLiteral("4"));
    EXPECT_EQ(db_setting.backup_weekday_name, QStringLiteral("水曜日"));
}

TEST(DbIniRead, TheLastUsableLinesWinAndUnusableOnesAreSkipped)
{
    TempHome home;
    const QString data = home.path() + QStringLiteral("Data/");
    Write_Lines(home.file(QStringLiteral("zolvaro.ini")),
                {QString(), QStringLiteral("mdb_name"), QStringLiteral("other,/x/y.mdb"),
                 QStringLiteral("mdb_name,/nowhere/a.mdb"), QStringLiteral("mdb_name,") + data + "Clinic.MDB,rest"});
    // DB.ini lies beside the database, not in the home folder, so it is found only if the path
    // from zolvaro.ini was taken first. "backup,2" lacks the weekday name and is skipped.
    Write_Lines(data + QStringLiteral("DB.ini"),
                {QStringLiteral("backup,2"), QString(), QStringLiteral("backup,1,日曜日")});
    DB_Ini_Read();
    EXPECT_EQ(db_setting.db_folder, data);
    EXPECT_EQ(db_setting.db_file, QStringLiteral("Clinic.MDB"));
    EXPECT_EQ(db_setting.backup_weekday, QStringLiteral("1"));
    EXPECT_EQ(db_setting.backup_weekday_name, QStringLiteral("日曜日"));
}

TEST(DbIniWrite, AtExitAWeekdayThisPcDidNotChangeIsLeftAsTheFileHasIt)
{
    TempHome home;
    Write_File(home.file(QStringLiteral("DB.ini")), Cp932_Encode(QStringLiteral("backup,1,日曜日")) + "\r\n");
    DB_Ini_Read();
    EXPECT_EQ(db_setting.backup_weekday, QStringLiteral("1"));
    // Another PC, or someone by hand, chooses Friday meanwhile.
    const QByteArray changed = Cp932_Encode(QStringLiteral("backup,6,金曜日")) + "\r\n";
    Write_File(home.file(QStringLiteral("DB.ini")), changed);
    // db_setting still holds Sunday here; writing it out would undo the Friday that is now in the
    // file.
    DB_Ini_Write();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))), changed);
}

TEST(DbIniWrite, AMissingFileIsWrittenWithTheDefault)
{
    TempHome home;
    DB_Ini_Read();
    DB_Ini_Write();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))),
              Cp932_Encode(QStringLiteral("backup,4,水曜日")) + "\r\n");
}

TEST(DbIniWrite, AWeekdayChosenOnThisPcIsWrittenOnceEvenOverADamagedFile)
{
    TempHome home;
    // Semicolons leave no comma fields to read, so the default stands in memory. The file exists
    // and nothing was chosen here, so the first write keeps its bytes.
    const QByteArray damaged("backup;1;Sunday\r\n");
    Write_File(home.file(QStringLiteral("DB.ini")), damaged);
    DB_Ini_Read();
    EXPECT_EQ(db_setting.backup_weekday, QStringLiteral("4"));
    DB_Ini_Write();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))), damaged);

    DB_Ini_Weekday_Set(QStringLiteral("7"), QStringLiteral("土曜日"));
    // A choice made here replaces the whole content, the unreadable line included.
    DB_Ini_Write();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))),
              Cp932_Encode(QStringLiteral("backup,7,土曜日")) + "\r\n");

    // Written once: a later change by another PC stays at exit.
    const QByteArray changed = Cp932_Encode(QStringLiteral("backup,2,月曜日")) + "\r\n";
    Write_File(home.file(QStringLiteral("DB.ini")), changed);
    DB_Ini_Write();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))), changed);
}
