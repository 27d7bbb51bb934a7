/*
 * Checks the Owner_Lock commands by their answers and by the rows left in owner_lock_table, where
 * a row ties one owner to the PC holding it. An empty answer means that nothing stands in the way,
 * and "lock" that another PC has the owner. The fixture tests play both PCs in one process by
 * switching computer_name through Lock_As. The race test starts a real second process and meets it
 * through three files in its home: peer.ready, peer.go with the start time, and peer.won with the
 * owners taken.
 */
#include "core/owner_lock.h"
#include "core/ini_files.h"
#include "tests/core/lock_rows.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

TEST_F(OwnerLockTest, OnePcHoldsAnOwnerAndOnlyItsOwnRowsAreReleased)
{
    const QString tel = QStringLiteral("03-1111");
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("lock"), tel), QString());
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("lock"), tel), QStringLiteral("lock"));
    // Taking an owner again on the same PC succeeds without a second row, so the single unlock
    // further down is enough to free it.
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("lock"), tel), QString());
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-A")});

    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("check"), tel), QStringLiteral("lock"));
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("check"), tel), QString());
    // The answer is empty although the row of PC-A stays: for an unlock it does not tell whether a
    // row was removed.
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("unlock"), tel), QString());
    // Commands compare with case. Read as "lock", this would have been refused, since PC-A holds
    // the owner.
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("Lock"), tel), QString());
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("all_unlock"), tel), QString());
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-A")});

    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("unlock"), tel), QString());
    EXPECT_EQ(Lock_Rows(), QStringList());
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("check"), tel), QString());
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("lock"), tel), QString());
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-B")});
}

TEST_F(OwnerLockTest, AllUnlockReleasesEveryRowOfThisPcAndNoOther)
{
    for (const char* tel : {"01", "02", "03"})
        Lock_As(kPcA, QStringLiteral("lock"), QString::fromUtf8(tel));
    Lock_As(kPcB, QStringLiteral("lock"), QStringLiteral("04"));
    // A stopped PC keeps its rows until it starts again.
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("lock"), QStringLiteral("02")), QStringLiteral("lock"));

    // The owner passed along plays no part: "99" was never locked, and still the three rows of
    // PC-A go.
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("all_unlock"), QStringLiteral("99")), QString());
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("04:PC-B")});
}

TEST_F(OwnerLockTest, AnEmptyOwnerIsLockedAndReleasedLikeAnyOther)
{
    // An owner read in vain (deleted by another PC meanwhile) has an empty number.
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("lock"), QString()), QString());
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("lock"), QString()), QString());
    EXPECT_EQ(Lock_As(kPcB, QStringLiteral("lock"), QString()), QStringLiteral("lock"));
    // The owner part before the colon is empty, leaving only the PC name.
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral(":PC-A")});
    EXPECT_EQ(Lock_As(kPcA, QStringLiteral("unlock"), QString()), QString());
    EXPECT_EQ(Lock_Rows(), QStringList());
}

namespace {

// 200 owners at 3 ms each spread the contest over about 600 ms; owner 100, for example, is due 300
// ms after the start.
constexpr int kRaceOwners = 200;
constexpr int kRaceSlotMs = 3;

// Takes owners "0", "1", ... each at its own moment from start (ms since the
// epoch), so that two processes doing the same take each owner at once.
QStringList Take_Owners_In_Step(qint64 start)
{
    QStringList won;
    for (int i = 0; i < kRaceOwners; ++i) {
        // The wall clock serves because both processes can compare it with the same start value. A
        // process that falls behind finds its moment already past and goes on without waiting
        // until it has caught up.
        while (QDateTime::currentMSecsSinceEpoch() < start + i * kRaceSlotMs)
            QThread::usleep(50);
        const QString tel = QString::number(i);
        // A refused owner is not tried again, so it stays with the process that got it.
        if (Owner_Lock(QStringLiteral("lock"), Owner(tel)).isEmpty())
            won << tel;
    }
    return won;
}

}  // namespace

// Two processes on one database take the same owners at the same moments: this
// test starts the test program again as the second PC (OwnerLockPeer).
TEST(OwnerLockRace, TwoPcsTakingTheSameOwnersEndWithOneHolderEach)
{
    TempHome home(kPcA);
    Open_Current_Db(home);
    const QString ready = home.file(QStringLiteral("peer.ready"));

    QProcess peer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tells the peer which database to open and also switches its test on, which is skipped
    // without this variable.
    env.insert(QStringLiteral("ZOLVARO_LOCK_PEER_DB"), db_setting.db_folder + db_setting.db_file);
    peer.setProcessEnvironment(env);
    // Only the error output passes through; the standard output is kept for the failure message
    // below.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The filter keeps the child to the peer test; without it the child would run this race as
    // well and start further processes.
    peer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=OwnerLockPeer.*")});
    ASSERT_TRUE(peer.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(ready) && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_TRUE(QFile::exists(ready));

    // The lead of 200 ms lets the peer notice peer.go and read the start time before the first
    // owner is due.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 200;
    Write_File(home.file(QStringLiteral("peer.go")), QByteArray::number(start));
    const QStringList mine = Take_Owners_In_Step(start);
    // The peer writes peer.won after its last owner, so the file is read only once the process has
    // ended.
    ASSERT_TRUE(peer.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(peer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(peer.exitCode(), 0) << peer.readAllStandardOutput().toStdString();

    const QStringList theirs = QString::fromUtf8(Read_File(home.file(QStringLiteral("peer.won"))))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList expected;
    for (int i = 0; i < kRaceOwners; ++i) {
        const QString tel = QString::number(i);
        // Fails if both processes won the owner and also if neither did.
        EXPECT_NE(mine.contains(tel), theirs.contains(tel)) << tel.toStdString();
        expected << tel + QLatin1Char(':') + (mine.contains(tel) ? kPcA : kPcB);
    }
    // Both lists are sorted as whole strings, because the table's order is by key alone: there "1"
    // precedes "10", but "10:PC-A" sorts before "1:PC-A".
    expected.sort();
    QStringList rows = Lock_Rows();
    rows.sort();
    EXPECT_EQ(rows, expected);
}

// The second PC of OwnerLockRace; does nothing when run on its own.
TEST(OwnerLockPeer, TakesTheSameOwners)
{
    const QString db = qEnvironmentVariable("ZOLVARO_LOCK_PEER_DB");
    if (db.isEmpty())
        GTEST_SKIP() << "the second PC of OwnerLockRace";
    TempHome home(kPcB);
    // The folder of the first PC's database, where the three meeting files lie as well; the peer's
    // own TempHome only gives it another name and home.
    const QString dir = QFileInfo(db).absolutePath() + QLatin1Char('/');
    db_setting.db_folder = dir;
    db_setting.db_file = QFileInfo(db).fileName();
    DB_Open();
    // Written after the database is open, so that start-up and opening take no time from the
    // shared schedule.
    Write_File(dir + QStringLiteral("peer.ready"), "");
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(dir + QStringLiteral("peer.go")) && !deadline.hasExpired())
        QThread::msleep(1);
    const qint64 start = Read_File(dir + QStringLiteral("peer.go")).toLongLong();
    // One owner per line; the reader skips empty parts, so a peer that won nothing yields an empty
    // list.
    Write_File(dir + QStringLiteral("peer.won"), Take_Owners_In_Step(start).join(QLatin1Char('\n')).toUtf8());
}
