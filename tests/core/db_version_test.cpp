/*
 * Takes a database through its version steps and checks the schema and data each step leaves. One
 * call of DB_Version_Up makes one step at most, beginning from the version stored in code_table,
 * and updates environment_setting.db_version to match. The fixtures therefore open a database at a
 * chosen version, a test inserts rows in the old form, calls once, and reads them back through
 * main_db(). Opening the empty database directly requires Environment_Path_Load afterwards, so
 * that the version in memory agrees with the stored one.
 */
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

// Gives the first column only, one text per row in the order of the query; no rows give an empty
// list, which several checks rely on.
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

// Joined with "|", so a version stored twice shows up as "1.04|1.04" and fails the comparison. A
// missing row reads as an empty text.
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
        // One step per call: the first takes the empty version to "1.04", the twelfth takes
        // "1.082" to "1.084".
        DB_Version_Up();
        versions << environment_setting.db_version;
    }
    EXPECT_EQ(versions, (QStringList{"1.04", "1.05", "1.06", "1.06-3", "1.06-4", "1.06-5", "1.06-8", "1.06-9",
                                     "1.07", "1.071", "1.082", "1.084"}));
    EXPECT_EQ(Stored_Version(), QStringLiteral("1.084"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));

    // A thirteenth call finds nothing left to do and must leave the version alone.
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
    // Eight calls lead from "1.06-3" to "1.084". The second reaches "1.06-5" and brings
    // gage_table, the third "1.06-8" with owner_lock_table, the fourth "1.06-9" with
    // picture_table.
    for (int call = 1; call <= 8; ++call) {
        DB_Version_Up();
        for (const QString& table : tables) {
            // Notes only the first call after which a table is there. The "@" ends the name in the
            // search, so a table whose name merely begins alike would not count as already noted.
            if (!Table_Columns(table).isEmpty() && created.filter(table + QLatin1Char('@')).isEmpty())
                created << table + QLatin1Char('@') + QString::number(call);
        }
    }
    EXPECT_EQ(created, (QStringList{"gage_table@2", "owner_lock_table@3", "picture_table@4"}));
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.084"));
}

// Checks the fixture the other tests stand on: the version in memory and the stored one must both
// be the version asked for, from the empty one to the newest. Each turn has its own home, so no
// database is carried over.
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

TEST(DbVersionUp, OwnerNamesGetTheirReadings)
{
    TempHome home;
    home.Open_Empty_Db();
    Environment_Path_Load();
    // One name in kanji, one in hiragana that only changes to katakana, and one NULL that must
    // give an empty reading instead of an error. "03-1" appears twice on purpose.
    Execute(QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name) VALUES "
                           "('03-1', '山田太郎'), ('03-2', 'さくら'), ('03-3', NULL), ('03-1', '鈴木')"));
    DB_Version_Up();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.04"));
    // The rows of one telephone number take the reading of the last of them.
    EXPECT_EQ(Column(QStringLiteral("SELECT owner_name_kana FROM owner_table ORDER BY rowid")),
              (QStringList{"スズキ", "サクラ", "", "スズキ"}));
}

TEST(DbVersionUp, PetDatesThatAreNoNumbersAreEmptied)
{
    TempHome home;
    Open_Db_At_Version(home, QStringLiteral("1.06"));
    // Anything that does not read as a number is emptied, including a date with slashes or two
    // dots. Spaces around a number do no harm, and the value is kept with them, not trimmed.
    const struct {
        QVariant stored;
        const char* kept;
    } cases[] = {
        {QStringLiteral("20240115"), "20240115"}, {QStringLiteral("2024/01/15"), ""},
        {QStringLiteral("2024.01.15"), ""},       {QStringLiteral(""), ""},
        {QVariant(), ""},                         {QStringLiteral("不明"), ""},
        {QStringLiteral(" 19991231 "), " 19991231 "},
    };
    for (const auto& c : cases) {
        // The same value goes into five date columns and into pet_memo, which serves as the
        // control: the step must not touch a column that holds no date.
        Execute(QStringLiteral("INSERT INTO pet_table (pet_name, pet_birthday, pet_castration_day, "
                               "pet_first_medical_day, pet_health_insurance_limit, pet_rabies_entry_day, pet_memo) "
                               "VALUES ('p', ?, ?, ?, ?, ?, ?)"),
                {c.stored, c.stored, c.stored, c.stored, c.stored, c.stored});
    }
    DB_Version_Up();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.06-3"));
    Recordset rs(main_db(), QStringLiteral("SELECT pet_birthday, pet_castration_day, pet_first_medical_day, "
                                           "pet_health_insurance_limit, pet_rabies_entry_day, pet_memo "
                                           "FROM pet_table ORDER BY rowid"));
    // The rows come back in the order they were inserted, so the n-th row belongs to the n-th
    // case.
    for (const auto& c : cases) {
        ASSERT_FALSE(rs.eof());
        for (int field = 0; field < 5; ++field) {
            EXPECT_EQ(rs.text(field), QString::fromUtf8(c.kept)) << c.stored.toString().toStdString() << field;
            // NULL has to become an empty text, not stay NULL; the text comparison above need not
            // show the difference.
            EXPECT_FALSE(rs.value(field).isNull());
        }
        EXPECT_EQ(rs.text(5), c.stored.toString());  // not a date: untouched
        rs.move_next();
    }
}

TEST(DbVersionUp, TheCreatedTablesKeepTheirKeys)
{
    TempHome home;
    Open_Current_Db(home);
    // No seq_no is given, so the table has to number the rows itself.
    Execute(QStringLiteral("INSERT INTO gage_table (gage_no, status_) VALUES ('1', '0'), ('2', '0')"));
    EXPECT_EQ(Column(QStringLiteral("SELECT seq_no FROM gage_table ORDER BY seq_no")), (QStringList{"1", "2"}));
    Execute(QStringLiteral("INSERT INTO owner_lock_table (owner_tel, pc_name) VALUES ('03-1', 'PC1')"));
    // One owner can be locked by one PC at a time: the second insert fails on the telephone number
    // although the PC differs.
    EXPECT_THROW(Execute(QStringLiteral("INSERT INTO owner_lock_table (owner_tel, pc_name) VALUES ('03-1', 'PC2')")),
                 FatalError);

    const QString picture = QStringLiteral(
        "INSERT INTO picture_table (owner_tel1, pet_name, yyyymmdd, hhmmss) VALUES ('03-1', ?, '20240115', ?)");
    Execute(picture, {QStringLiteral("ポチ"), QStringLiteral("101500")});
    Execute(picture, {QStringLiteral("ポチ"), QStringLiteral("101501")});
    // The pet's name does not make a picture distinct. Two pictures one second apart are accepted,
    // but another pet of the same owner at the same second is refused.
    EXPECT_THROW(Execute(picture, {QStringLiteral("タマ"), QStringLiteral("101500")}), FatalError);
    EXPECT_EQ(Table_Columns(QStringLiteral("picture_table")),
              (QStringList{"owner_tel1", "owner_name", "pet_name", "yyyymmdd", "hhmmss", "comment"}));
}

TEST(DbOrphanDelete, OwnersWithoutPetsThenPetsWithoutOwnersWithTheirReservations)
{
    TempHome home;
    Open_Db_At_Version(home, QStringLiteral("1.07"));
    // "03-2" is an owner without pets, and "03-9" has a pet and reservations but no owner. Only
    // "03-1" is complete.
    Execute(QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name) VALUES "
                           "('03-1', '犬の家'), ('03-2', 'ペットなし')"));
    Execute(QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name) VALUES "
                           "('03-1', 'ポチ'), ('03-9', 'ミケ')"));
    Execute(QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name) VALUES "
                           "('03-1', 'ポチ'), ('03-2', '昔の子'), ('03-9', 'ミケ'), ('03-9', 'クロ'), "
                           "('ALL', 'ALL')"));
    DB_Version_Up();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.071"));
    EXPECT_EQ(Column(QStringLiteral("SELECT owner_tel1 FROM owner_table")), QStringList{"03-1"});
    EXPECT_EQ(Column(QStringLiteral("SELECT pet_name FROM pet_table")), QStringList{"ポチ"});
    // Reservations go with the telephone number of a removed pet: both of "03-9" go, even that of
    // クロ, who has no pet row. "昔の子" stays although its owner was removed, since "03-2" had no pet
    // to remove, and the "ALL" row stays too.
    EXPECT_EQ(Column(QStringLiteral("SELECT reservation_pet_name FROM reservation_table ORDER BY rowid")),
              (QStringList{"ポチ", "昔の子", "ALL"}));
}

TEST(DbVersionUp, MenusBecomePagesAndTheHistoryPage99)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Db_At_Version(home, QStringLiteral("1.071"));
    const QString insert = QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content) VALUES (?, ?, ?, ?)");
    Execute(insert, {QStringLiteral("kaikei_menu"), QStringLiteral("0"), QStringLiteral("初診料,1500,1,回,"),
                     QStringLiteral("会計メニュー")});
    Execute(insert, {QStringLiteral("kaikei_menu"), QStringLiteral("1"), QStringLiteral("再診料,800,1,回,"),
                     QStringLiteral("会計メニュー")});
    Execute(insert, {QStringLiteral("kaikei_menu_fix"), QStringLiteral("0"), QStringLiteral("x"), QString()});
    // Stored as "1" before "0", so that the result shows whether the history is sorted by its
    // number.
    Execute(insert, {QStringLiteral("detail_contents"), QStringLiteral("1"), QStringLiteral("爪切り|500"), QString()});
    Execute(insert, {QStringLiteral("detail_contents"), QStringLiteral("0"), QStringLiteral("注射|2000|本"), QString()});
    // Adds the numbers "902" to "944", which are 43 rows and with the two above 45. Page 5 takes
    // 41 of them, "5,0" to "5,40", so "薬40" is the last one kept and "薬41" to "薬44" are dropped.
    for (int i = 2; i < 45; ++i)
        Execute(insert, {QStringLiteral("detail_contents"), QStringLiteral("9%1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("薬%1|100|錠").arg(i), QString()});

    DB_Version_Up();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.082"));
    const QString page5 = QStringLiteral("SELECT no FROM code_table WHERE code = 'kaikei_menu' AND no LIKE '5,%'");
    EXPECT_EQ(Column(page5).size(), 41);
    // "注射|2000|本" gets the menu name and a "0" in front and an empty field between price and unit.
    // Where the old text had no unit, as "爪切り|500", that field stays empty.
    EXPECT_EQ(Column(QStringLiteral("SELECT code_text FROM code_table WHERE no IN ('5,0', '5,1', '5,40') "
                                    "ORDER BY length(no), no")),
              (QStringList{"履歴,0,注射,2000,,本,", "履歴,0,爪切り,500,,,", "履歴,0,薬40,100,,錠,"}));
    // The old menu goes to page 0: number "1" becomes "0,1", and "会計,1," is put before the
    // unchanged text.
    EXPECT_EQ(Column(QStringLiteral("SELECT no || ' ' || code_text FROM code_table "
                                    "WHERE code = 'kaikei_menu' AND no NOT LIKE '5,%' ORDER BY no")),
              (QStringList{"0,0 会計,1,初診料,1500,1,回,", "0,1 会計,1,再診料,800,1,回,"}));
    EXPECT_TRUE(Column(QStringLiteral("SELECT code FROM code_table WHERE code IN ('kaikei_menu_fix', "
                                      "'detail_contents')"))
                    .isEmpty());
    // IS NOT also counts a NULL as different, so this finds rows that got no PC name as well as
    // rows with a wrong one.
    EXPECT_TRUE(Column(QStringLiteral("SELECT code FROM code_table WHERE pc_name IS NOT 'RECEPTION'")).isEmpty());

    // The next step: page 5 becomes 99, page 6 becomes 5, a no without "," stays.
    const QString menu_row = QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content, pc_name) "
                                            "VALUES ('kaikei_menu', ?, ?, '会計メニュー', 'RECEPTION')");
    // "6,2" must end as "5,2". Were page 6 moved before page 5 was emptied, this row would travel
    // on to page 99.
    Execute(menu_row, {QStringLiteral("6,2"), QStringLiteral("処置,0,点滴,3000,1,回,")});
    // The page stays 7, but the number is written anew without its leading zeros: "07,03" becomes
    // "7,3".
    Execute(menu_row, {QStringLiteral("07,03"), QStringLiteral("他,0,a,1,1,回,")});
    Execute(menu_row, {QStringLiteral("3"), QStringLiteral("他,0,b,1,1,回,")});
    DB_Version_Up();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.084"));
    EXPECT_EQ(Column(QStringLiteral("SELECT no FROM code_table WHERE code = 'kaikei_menu' AND no LIKE '99,%'")).size(),
              41);
    EXPECT_EQ(Column(QStringLiteral("SELECT no FROM code_table WHERE code = 'kaikei_menu' AND no NOT LIKE '99,%' "
                                    "ORDER BY no")),
              (QStringList{"0,0", "0,1", "3", "5,2", "7,3"}));

    // Reads the converted rows the way the program does: "99,1" fills item 1 of page 99, and the
    // first two fields of the text become menu_name and first_display.
    Kaikei_Menu_Read(QStringLiteral("RECEPTION"));
    EXPECT_EQ(kaikei_menu_pages[99].menu_name, QStringLiteral("履歴"));
    EXPECT_EQ(kaikei_menu_pages[99].kaikei_item[1], QStringLiteral("爪切り"));
    EXPECT_EQ(kaikei_menu_pages[5].kaikei_item[2], QStringLiteral("点滴"));
    EXPECT_EQ(kaikei_menu_pages[0].menu_name, QStringLiteral("会計"));
    EXPECT_EQ(kaikei_menu_pages[0].first_display, QStringLiteral("1"));
}

TEST(DbVersionUp, AFailedStepLeavesThePreviousVersionWithNothingDone)
{
    TempHome home;
    Open_Db_At_Version(home, QStringLiteral("1.071"));
    Execute(QStringLiteral("INSERT INTO code_table (code, no, code_text) VALUES ('kaikei_menu', '0', 'a,1,1,回,')"));
    // A column the step means to add is there already: its ALTER fails.
    Execute(QStringLiteral("ALTER TABLE code_table ADD COLUMN pc_name TEXT"));
    EXPECT_THROW(DB_Version_Up(), FatalError);
    // Loads the version again, because the test is about what the database holds after the
    // failure, not what was left in memory.
    Environment_Path_Load();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.071"));
    // The menu row still has its old number and text, so the data changes were undone together
    // with the schema.
    EXPECT_EQ(Column(QStringLiteral("SELECT no || ' ' || code_text FROM code_table WHERE code = 'kaikei_menu'")),
              QStringList{"0 a,1,1,回,"});
    // This PC's lock file stays until its next start.
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));
}

TEST(DbVersionUp, AStepAnotherPcAppliedMeanwhileIsNotAppliedAgain)
{
    TempHome home;
    Open_Db_At_Version(home, QStringLiteral("1.06-5"));
    // This PC still believes the database is at "1.06-4".
    environment_setting.db_version = QStringLiteral("1.06-4");
    DB_Version_Up();
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.06-8"));
    EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'gage_table'")),
              QStringList{"1"});
}
