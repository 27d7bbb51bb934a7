#include "core/ini_files.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Set for the copies of this test program that play the PCs.
const char* const kGoVariable = "ZOLVARO_BACKUP_PEER_GO";

class NoWindows : public StartupWindows {
public:
    void Postal_Builder_Show() override {}
    void Splash_Show() override {}
    void Main_Window_Show() override {}
};

}  // namespace

// One PC of FourPcs.StartingTogetherOnTheBackupDayGoOnOnceTheCopyIsMade.
TEST(BackupDayPeer, StartsTheProgramWhenTold)
{
    const QString go = qEnvironmentVariable(kGoVariable);
    if (go.isEmpty())
        GTEST_SKIP() << "started by the backup-day start-up test only";
    Write_File(go + QLatin1Char('.') + Computer_Name_Get(), "");
    ASSERT_TRUE(Wait_For([&go] { return QFileInfo::exists(go); }));
    NoWindows windows;
    ASSERT_TRUE(Main(windows));
    App_End();
}

// Four PCs start on the backup day while a fifth holds the lock file; once it
// is gone, one copies and every PC reaches its main window within seconds,
// not after the two minutes a lock file may be waited for.
TEST(FourPcs, StartingTogetherOnTheBackupDayGoOnOnceTheCopyIsMade)
{
    TempHome home(QStringLiteral("SERVER"));
    home.Install_Empty_Db();
    const QDate today = Clock_Today();
    Write_File(home.file(QStringLiteral("DB.ini")),
               Cp932_Encode(QStringLiteral("backup,%1,今日").arg(today.dayOfWeek() % 7 + 1)) + "\r\n");
    Write_File(home.file(QStringLiteral("pet.mdb.LOCK")), "PC0\r\n");

    const QString go = home.file(QStringLiteral("go"));
    const QStringList pcs{QStringLiteral("PC_A"), QStringLiteral("PC_B"), QStringLiteral("PC_C"),
                          QStringLiteral("PC_D")};
    std::vector<std::unique_ptr<QProcess>> peers;
    for (const QString& pc : pcs) {
        const QString folder = home.path() + pc + QLatin1Char('/');
        Write_File(folder + QStringLiteral("zolvaro.ini"),
                   Cp932_Encode(QStringLiteral("mdb_name,") + home.file(QStringLiteral("pet.mdb"))) + "\r\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZOLVARO_HOME"), folder);
        environment.insert(QStringLiteral("ZOLVARO_COMPUTER_NAME"), pc);
        environment.insert(QString::fromLatin1(kGoVariable), go);
        auto& peer = peers.emplace_back(std::make_unique<QProcess>());
        peer->setProcessEnvironment(environment);
        peer->setProcessChannelMode(QProcess::MergedChannels);
        peer->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BackupDayPeer.*")});
        ASSERT_TRUE(peer->waitForStarted());
    }
    ASSERT_TRUE(Wait_For([&] {
        return std::all_of(pcs.begin(), pcs.end(),
                           [&](const QString& pc) { return QFileInfo::exists(go + QLatin1Char('.') + pc); });
    }));
    Write_File(go, "");
    // All four find the lock file of the PC that is copying, which then lets go.
    QThread::msleep(500);
    QFile::remove(home.file(QStringLiteral("pet.mdb.LOCK")));
    QElapsedTimer since_release;
    since_release.start();

    for (const auto& peer : peers) {
        ASSERT_TRUE(peer->waitForFinished(3 * 60 * 1000));
        const QString output = QString::fromLocal8Bit(peer->readAll());
        EXPECT_EQ(peer->exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    }
    EXPECT_LT(since_release.elapsed(), 30 * 1000);
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb_B") + today.toString(QStringLiteral("yyyy-MM-dd")))));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));
}
