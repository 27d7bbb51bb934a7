/*
 * Covers reading, checking and writing the ini file that names the database. The tests put CP932
 * lines into a temporary home and read them through Config_Ini_Read. What Config_Ini_Write stores
 * must come back unchanged, both there and through DB_Ini_Read, which leaves its result in the
 * global db_setting. Config_Path_Check is tested on its own, for paths that would not survive that
 * round trip.
 */
#include "dbpath_tool/config_ini.h"
#include "core/app_state.h"
#include "core/ini_files.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

// Each line is encoded by itself and ends in CR LF, so "other,x" gives nine bytes.
QByteArray Ini_Bytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp932_Encode(line) + "\r\n";
    return bytes;
}

}  // namespace

TEST(ConfigIniRead, ShowsTheLastPathTheMainProgramWouldRead)
{
    TempHome home;
    const QString ini = home.file(kProgramIni);
    const QString default_path = home.path() + QStringLiteral("pet.mdb");
    EXPECT_EQ(Config_Ini_Read(home.path()).path, default_path);

    // The last matching line wins, the key is matched by case, and the value ends at the next
    // comma: "mdb_name,/srv/clinic/a,b" gives /srv/clinic/a. An empty value in the last line gives
    // an empty path, not the default.
    const struct {
        QStringList lines;
        QString path;
    } cases[] = {
        {{"mdb_name,/srv/a.mdb", "other,x", "mdb_name,/srv/Clinic/B.mdb"}, "/srv/Clinic/B.mdb"},
        {{"MDB_NAME,/srv/a.mdb"}, default_path},
        {{"mdb_name,/srv/clinic/a,b"}, "/srv/clinic/a"},
        {{"", "mdb_name", "mdb_name,"}, ""},
    };
    for (const auto& c : cases) {
        Write_File(ini, Ini_Bytes(c.lines));
        const ConfigIniRecord read = Config_Ini_Read(home.path());
        EXPECT_EQ(read.path, c.path) << c.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(read.error, QString());
    }
}

TEST(ConfigIniRead, AFileThatCannotBeReadGivesItsNameAndTheDefault)
{
    TempHome home;
    // A directory under the ini file's name makes the read fail whatever rights the test runs
    // with.
    ASSERT_TRUE(QDir(home.path()).mkdir(kProgramIni));
    const ConfigIniRecord read = Config_Ini_Read(home.path());
    EXPECT_EQ(read.path, home.path() + QStringLiteral("pet.mdb"));
    EXPECT_TRUE(read.error.contains(home.file(kProgramIni))) << read.error.toStdString();
    EXPECT_GT(read.error.size(), home.file(kProgramIni).size() + 20) << "the reason is given";
}

TEST(ConfigPathCheck, RefusesWhatWouldBeReadBackAsAnotherPath)
{
    // A comma would cut the value short on reading. Spaces at the ends, mixed case and an empty
    // path are accepted as they are.
    const struct {
        const char* path;
        const char* refused_for;  // empty: stored as typed
    } cases[] = {
        {"/srv/clinic/ペット.MDB", ""},   {" /srv/Clinic/pet.mdb ", ""},     {"", ""},
        {"/srv/clinic/a,b.mdb", "「,」"}, {"/srv/健診〜/pet.mdb", "「〜」"}, {"/srv/🐶/pet.mdb", "「🐶」"},
        {"/srv/한/pet.mdb", "「한」"},
    };
    for (const auto& c : cases) {
        const QString refusal = Config_Path_Check(QString::fromUtf8(c.path));
        if (*c.refused_for == '\0')
            EXPECT_EQ(refusal, QString()) << c.path;
        else
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refused_for)))
                << c.path << " " << refusal.toStdString();
    }
}

TEST(ConfigIniWrite, TheOneLineIsWhatTheMainProgramOpens)
{
    TempHome home;
    const QString ini = home.file(kProgramIni);
    Write_File(ini, Ini_Bytes({"mdb_name,/srv/a.mdb", "mdb_name,/srv/b.mdb", "other,x"}));
    const QString path = home.path() + QStringLiteral("Data/ペット.MDB");
    EXPECT_EQ(Config_Ini_Write(home.path(), path), QString());
    EXPECT_EQ(Read_File(ini), Cp932_Encode(QStringLiteral("mdb_name,") + path) + "\r\n");
    EXPECT_EQ(Config_Ini_Read(home.path()).path, path);
    DB_Ini_Read();
    // db_setting keeps folder and file apart, so they are joined again before the comparison.
    EXPECT_EQ(db_setting.db_folder + db_setting.db_file, path);

    EXPECT_EQ(Config_Ini_Write(home.path(), QString()), QString());
    EXPECT_EQ(Read_File(ini), QByteArray("mdb_name,\r\n"));
}
