#include "core/startup.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "tests/support/peer_pcs.h"
#include "tests/support/temp_home.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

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
    if (!Peer_Wait_For_Go())
        GTEST_SKIP() << "started by the backup-day start-up test only";
    NoWindows windows;
    ASSERT_TRUE(Main(windows));
    App_End();
}

// Four PCs start on the backup day while a fifth PC's lock file is there; once
// it is gone one of them copies, and every PC reaches its main window within
// seconds, not after the two minutes a lock file may be waited for.
TEST(FourPcs, StartingTogetherOnTheBackupDayGoOnOnceTheCopyIsMade)
{
    TempHome home(QStringLiteral("SERVER"));
    home.Install_Empty_Db();
    const QDate today = Clock_Today();
    Write_File(home.file(QStringLiteral("DB.ini")),
               Cp932_Encode(QStringLiteral("backup,%1,今日").arg(today.dayOfWeek() % 7 + 1)) + "\r\n");
    Write_File(home.file(QStringLiteral("pet.mdb.LOCK")), "PC0\r\n");

    PeerPcs peers(home.path(),
                  {QStringLiteral("PC_A"), QStringLiteral("PC_B"), QStringLiteral("PC_C"), QStringLiteral("PC_D")},
                  QStringLiteral("BackupDayPeer.*"));
    ASSERT_TRUE(peers.go());
    // The four find the lock file at their start; then its PC lets go.
    QThread::msleep(500);
    QFile::remove(home.file(QStringLiteral("pet.mdb.LOCK")));
    QElapsedTimer since_release;
    since_release.start();

    const QString failure = peers.failure();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_LT(since_release.elapsed(), 30 * 1000);
    EXPECT_TRUE(
        QFileInfo::exists(home.file(QStringLiteral("pet.mdb_B") + today.toString(QStringLiteral("yyyy-MM-dd")))));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb.LOCK"))));
}
