/*
 * Starts the program in two processes that share one folder with an old database, and checks that
 * the upgrade was applied once. The parent test writes old-style rows, closes the database and
 * lets PeerPcs run UpgradePeer as PC_A and PC_B. Each peer goes through Main and App_End. The
 * parent then opens the database again and inspects the converted rows.
 */
#include "core/app_state.h"
#include "core/db_access.h"
#include "core/db_file_lock.h"
#include "core/db_version.h"
#include "core/ini_files.h"
#include "core/settings_store.h"
#include "core/startup.h"
#include "platform/database.h"
#include "platform/text_file.h"
#include "tests/support/peer_pcs.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

// Carries the lock wait, in seconds, from the parent test to its peer processes.
const char* const kWaitVariable = "ZOLVARO_PEER_LOCK_WAIT";

// Lets Main run its whole start-up without showing a window.
class NoWindows : public StartupWindows {
public:
    void Postal_Builder_Show() override {}
    void Splash_Show() override {}
    void Main_Window_Show() override {}
};

// Returns the first column of each row in query order; comparing the whole list also catches
// surplus rows.
QStringList Column(const QString& sql)
{
    QStringList values;
    for (Recordset rs(main_db(), sql); !rs.eof(); rs.move_next())
        values << rs.text(0);
    return values;
}

}  // namespace

// One PC of TwoPcs.StartingTogetherOnAnOldDatabaseApplyEveryStepOnce.
TEST(UpgradePeer, StartsTheProgramWhenTold)
{
    // In an ordinary run nobody gives the signal, so this test skips itself.
    if (!Peer_Wait_For_Go())
        GTEST_SKIP() << "started by the two-PC upgrade test only";
    // Set before Main, so that the start-up already runs with the parent's value.
    db_lock_wait_seconds = qEnvironmentVariable(kWaitVariable).toDouble();
    NoWindows windows;
    ASSERT_TRUE(Main(windows));
    EXPECT_EQ(environment_setting.db_version, kCurrentDbVersion);
    App_End();
}

TEST(TwoPcs, StartingTogetherOnAnOldDatabaseApplyEveryStepOnce)
{
    TempHome home(QStringLiteral("SERVER"));
    home.Open_Empty_Db();
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name) VALUES ('03-1', '山田太郎')"));
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name) VALUES ('03-1', 'ポチ')"));
    Db_Execute(main_db(), QStringLiteral("INSERT INTO code_table (code, no, code_text) VALUES "
                                         "('kaikei_menu', '0', '初診料,1500,1,回,'), "
                                         "('detail_contents', '0', '爪切り|500|回')"));
    // Closed before the peers start, so that this process has no connection open while they
    // upgrade.
    DB_Close();
    // No backup today: the weekday is none of the seven.
    Write_File(home.file(QStringLiteral("DB.ini")), Cp932_Encode(QStringLiteral("backup,9,なし")) + "\r\n");

    QProcessEnvironment wait;
    wait.insert(QString::fromLatin1(kWaitVariable), QStringLiteral("0.1"));
    PeerPcs peers(home.path(), {QStringLiteral("PC_A"), QStringLiteral("PC_B")}, QStringLiteral("UpgradePeer.*"),
                  wait);
    ASSERT_TRUE(peers.go());
    const QString failure = peers.failure();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();

    DB_Open();
    // The peers filled environment_setting in their own processes, so this one has to load it for
    // itself.
    Environment_Path_Load();
    EXPECT_EQ(environment_setting.db_version, kCurrentDbVersion);
    EXPECT_EQ(Column(QStringLiteral("SELECT owner_name_kana FROM owner_table")), QStringList{"ヤマダタロウ"});
    // The old row had no = '0' and began with 初診料. Now no is '0,0' and the text begins with
    // "会計,1,".
    EXPECT_EQ(
        Column(QStringLiteral("SELECT no || ' ' || code_text FROM code_table WHERE code = 'kaikei_menu' "
                              "AND no NOT LIKE '99,%'")),
        QStringList{"0,0 会計,1,初診料,1500,1,回,"});
    // The number of rows shows whether the added ones went in twice.
    EXPECT_EQ(
        Column(QStringLiteral("SELECT code_text FROM code_table WHERE no LIKE '99,%' ORDER BY rowid")).size(),
        41);
    // The old text 爪切り|500|回 comes back in the new comma form.
    EXPECT_EQ(Column(QStringLiteral("SELECT code_text FROM code_table WHERE no = '99,0'")),
              QStringList{"履歴,0,爪切り,500,,回,"});
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));
}
