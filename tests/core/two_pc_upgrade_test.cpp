#include "core/app_state.h"
#include "core/db_access.h"
#include "core/db_file_lock.h"
#include "core/db_version.h"
#include "core/ini_files.h"
#include "core/settings_store.h"
#include "core/startup.h"
#include "platform/database.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Set for the two copies of this test program that play the PCs.
const char* const kGoVariable = "ZOLVARO_PEER_GO";
const char* const kWaitVariable = "ZOLVARO_PEER_LOCK_WAIT";

class NoWindows : public StartupWindows {
public:
    void Postal_Builder_Show() override {}
    void Splash_Show() override {}
    void Main_Window_Show() override {}
};

QString Ready_Marker(const QString& go, const QString& pc)
{
    return go + QLatin1Char('.') + pc;
}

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
    const QString go = qEnvironmentVariable(kGoVariable);
    if (go.isEmpty())
        GTEST_SKIP() << "started by the two-PC upgrade test only";
    db_lock_wait_seconds = qEnvironmentVariable(kWaitVariable).toDouble();
    Write_File(Ready_Marker(go, Computer_Name_Get()), "");
    ASSERT_TRUE(Wait_For([&go] { return QFileInfo::exists(go); }));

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
    DB_Close();
    // No backup today: the weekday is none of the seven.
    Write_File(home.file(QStringLiteral("DB.ini")), Cp932_Encode(QStringLiteral("backup,9,なし")) + "\r\n");

    const QString go = home.file(QStringLiteral("go"));
    const QStringList pcs{QStringLiteral("PC_A"), QStringLiteral("PC_B")};
    std::vector<std::unique_ptr<QProcess>> peers;
    for (const QString& pc : pcs) {
        const QString folder = home.path() + pc + QLatin1Char('/');
        Write_File(folder + QStringLiteral("zolvaro.ini"),
                   Cp932_Encode(QStringLiteral("mdb_name,") + home.file(QStringLiteral("pet.mdb"))) + "\r\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZOLVARO_HOME"), folder);
        environment.insert(QStringLiteral("ZOLVARO_COMPUTER_NAME"), pc);
        environment.insert(QString::fromLatin1(kGoVariable), go);
        environment.insert(QString::fromLatin1(kWaitVariable), QStringLiteral("0.1"));
        auto& peer = peers.emplace_back(std::make_unique<QProcess>());
        peer->setProcessEnvironment(environment);
        peer->setProcessChannelMode(QProcess::MergedChannels);
        peer->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=UpgradePeer.*")});
        ASSERT_TRUE(peer->waitForStarted());
    }
    ASSERT_TRUE(Wait_For([&] {
        return std::all_of(pcs.begin(), pcs.end(),
                           [&](const QString& pc) { return QFileInfo::exists(Ready_Marker(go, pc)); });
    }));
    Write_File(go, "");
    for (const auto& peer : peers) {
        ASSERT_TRUE(peer->waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(peer->readAll());
        EXPECT_EQ(peer->exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    }

    DB_Open();
    Environment_Path_Load();
    EXPECT_EQ(environment_setting.db_version, kCurrentDbVersion);
    EXPECT_EQ(Column(QStringLiteral("SELECT owner_name_kana FROM owner_table")), QStringList{"ヤマダタロウ"});
    EXPECT_EQ(
        Column(QStringLiteral("SELECT no || ' ' || code_text FROM code_table WHERE code = 'kaikei_menu' "
                              "AND no NOT LIKE '99,%'")),
        QStringList{"0,0 会計,1,初診料,1500,1,回,"});
    EXPECT_EQ(
        Column(QStringLiteral("SELECT code_text FROM code_table WHERE no LIKE '99,%' ORDER BY rowid")).size(),
        41);
    EXPECT_EQ(Column(QStringLiteral("SELECT code_text FROM code_table WHERE no = '99,0'")),
              QStringList{"履歴,0,爪切り,500,,回,"});
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));
}
