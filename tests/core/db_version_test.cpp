#include "core/app_state.h"
#include "core/db_access.h"
#include "core/db_file_lock.h"
#include "core/db_version.h"
#include "core/kaikei_menu.h"
#include "core/settings_store.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "tests/support/db_fixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QStringList Column(const QString& sql, const QVariantList& params = {})
{
    QStringList values;
    Recordset rs(main_db(), sql, params);
    for (; !rs.eof(); rs.move_next())
        values << rs.text(0);
    return values;
}

QStringList Table_Columns(const QString& table)
{
    return Column(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
}

QString Stored_Version()
{
    return Column(QStringLiteral("SELECT code_text FROM code_table WHERE code = 'environment_path' AND no = '3' "
                                 "AND code_content = 'db_version'"))
        .join(QLatin1Char('|'));
}

void Execute(const QString& sql, const QVariantList& params = {})
{
    Db_Execute(main_db(), sql, params);
}

}  // namespace

TEST(DbVersionUp, TheEmptyVersionReachesTheCurrentOneInTwelveSteps)
{
    TempHome home;
    home.Open_Empty_Db();
    Environment_Path_Load();
    QStringList versions;
    for (int i = 0; i < 12; ++i) {
        DB_Version_Up();
        versions << environment_setting.db_version;
    }
    EXPECT_EQ(versions, (QStringList{"1.04", "1.05", "1.06", "1.06-3", "1.06-4", "1.06-5", "1.06-8", "1.06-9",
                                     "1.07", "1.071", "1.082", "1.084"}));
    EXPECT_EQ(Stored_Version(), QStringLiteral("1.084"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));

    DB_Version_Up();
    EXPECT_EQ(Stored_Version(), QStringLiteral("1.084"));
    EXPECT_TRUE(Table_Columns(QStringLiteral("owner_table")).contains(QStringLiteral("owner_name_kana")));
    EXPECT_TRUE(Table_Columns(QStringLiteral("pet_table")).contains(QStringLiteral("pet_blood_type")));
    EXPECT_TRUE(Table_Columns(QStringLiteral("code_table")).contains(QStringLiteral("pc_name")));
}

TEST(DbVersionUp, FromStep1063TheTablesComeOneCallAfterAnother)
{
    TempHome home;
    Open_Db_At_Version(home, QStringLiteral("1.06-3"));
    const QStringList tables{QStringLiteral("gage_table"), QStringLiteral("owner_lock_table"),
                             QStringLiteral("picture_table")};
    QStringList created;  // table@call
    for (int call = 1; call <= 8; ++call) {
        DB_Version_Up();
        for (const QString& table : tables) {
            if (!Table_Columns(table).isEmpty() && created.filter(table + QLatin1Char('@')).isEmpty())
                created << table + QLatin1Char('@') + QString::number(call);
        }
    }
    EXPECT_EQ(created, (QStringList{"gage_table@2", "owner_lock_table@3", "picture_table@4"}));
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.084"));
}

TEST(DbFixtures, OpenTheDatabaseAtAnyVersion)
{
    for (const char* version : {"", "1.06", "1.071", "1.084"}) {
        TempHome home;
        Open_Db_At_Version(home, QString::fromUtf8(version));
        EXPECT_TRUE(DB_Is_Open());
        EXPECT_EQ(environment_setting.db_version, QString::fromUtf8(version));
        EXPECT_EQ(Stored_Version(), QString::fromUtf8(version));
    }
    TempHome home;
    Open_Current_Db(home);
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.084"));
}
