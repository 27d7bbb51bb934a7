/*
 * Puts two connections on one SQLite file to see how the program copes while another PC holds it.
 * Work goes through Db_Action, which turns a busy database into one message and a false result, so
 * that the same action can be run again; other errors pass through it. The first test locks the
 * file from a second connection on the same thread, while the later ones need a real second thread
 * with its own SQLite handle. The waiting time is a global, which the fixture shortens and puts
 * back.
 */
#include "platform/database.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"

#include <QElapsedTimer>
#include <QFile>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace {

const QString kConnection = QStringLiteral("this_pc");
const QString kOther = QStringLiteral("other_pc");
constexpr int kTimeoutMs = 150;

// This PC's connection and another PC's on one file; this PC waits only
// kTimeoutMs for a busy database.
class BusyDatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        db_busy_timeout_ms = kTimeoutMs;
        db_ = Sqlite_Create(kConnection, path_);
        Db_Execute(db_, QStringLiteral("CREATE TABLE t (n INTEGER)"));
        Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (1), (2)"));
        other_ = Sqlite_Open(kOther, path_);
    }
    void TearDown() override
    {
        // Both handles are let go before the closing, because Qt cannot properly remove a
        // connection that is still referred to.
        db_ = QSqlDatabase();
        other_ = QSqlDatabase();
        Sqlite_Close(kConnection);
        Sqlite_Close(kOther);
        // The setting outlives the fixture, so later tests in the same program would otherwise run
        // with the short wait.
        db_busy_timeout_ms = 15000;
    }
    int Count()
    {
        Recordset rs(db_, QStringLiteral("SELECT count(*) FROM t"));
        return rs.value(0).toInt();
    }
    void Insert_In_Transaction()
    {
        // Undone on destruction unless commit was reached, so an error in the insert or in the
        // commit leaves no row.
        Transaction t(db_);
        Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (3)"));
        t.commit();
    }

    TempHome home_;
    // Built from home_, which must therefore stay declared above it.
    const QString path_ = home_.file(QStringLiteral("shared.mdb"));
    QSqlDatabase db_;
    QSqlDatabase other_;
};

}  // namespace

TEST_F(BusyDatabaseTest, AnActionThatCannotGetTheDatabaseSaysSoRollsBackAndCanBeDoneAgain)
{
    // What the other PC holds, and this PC's action that cannot get past it.
    const struct {
        const char* name;
        const char* other_begin;
        bool other_reads;
        bool writes;
    } cases[] = {
        {"a write while the other PC writes", "BEGIN IMMEDIATE", false, true},
        {"a commit while the other PC reads", "BEGIN", true, true},
        {"a read while the other PC commits", "BEGIN EXCLUSIVE", false, false},
    };
    for (const auto& c : cases) {
        const int rows = Count();
        // IMMEDIATE takes the write lock, which stops a second writer. A plain BEGIN takes no lock
        // until the SELECT below reads, and that read lock then holds up the commit. EXCLUSIVE
        // keeps out readers too.
        Db_Execute(other_, QString::fromUtf8(c.other_begin));
        // The recordset is gone at the end of this statement, but its read lock stays until the
        // open transaction ends.
        if (c.other_reads)
            Recordset(other_, QStringLiteral("SELECT count(*) FROM t"));
        const auto action = [&] {
            if (c.writes)
                Insert_In_Transaction();
            else
                Count();
        };
        MsgBoxRecorder boxes;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(Db_Action(action)) << c.name;
        // Shows that the action waited its full time before giving up.
        EXPECT_GE(timer.elapsed(), kTimeoutMs) << c.name;
        ASSERT_EQ(boxes.prompts(), QStringList{kDbBusyMessage}) << c.name;
        EXPECT_EQ(boxes.boxes().first().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(boxes.boxes().first().title.isEmpty());
        Db_Execute(other_, QStringLiteral("ROLLBACK"));
        // Nothing of the refused action remains. The table starts with 2 rows; the first case ends
        // with 3, the second with 4, and the third only reads.
        EXPECT_EQ(Count(), rows) << c.name;

        EXPECT_TRUE(Db_Action(action)) << c.name;
        EXPECT_EQ(boxes.prompts().size(), 1) << c.name;
        EXPECT_EQ(Count(), rows + (c.writes ? 1 : 0)) << c.name;
    }
}

TEST_F(BusyDatabaseTest, InsideATransactionOrForAnyOtherErrorTheErrorPassesOn)
{
    MsgBoxRecorder boxes;
    {
        // The action is only a part of this transaction here, so Db_Action may not settle the
        // error alone: it has to reach the code that owns the whole.
        Transaction outer(db_);
        EXPECT_THROW(Db_Action([] { throw DbBusyError(SQLITE_BUSY, QStringLiteral("database is locked")); }),
                     DbBusyError);
    }
    try {
        Db_Action([this] { Recordset(db_, QStringLiteral("SELECT * FROM no_such_table")); });
        FAIL() << "an error of the program was taken for a busy database";
    } catch (const DbBusyError&) {
        FAIL() << "an error of the program was taken for a busy database";
    } catch (const FatalError& error) {
        // 1 is SQLite's general error code, which it gives for a missing table.
        EXPECT_EQ(error.number(), 1);
    }
    EXPECT_TRUE(boxes.prompts().isEmpty());
}

// The engine refuses a write at once, without waiting, to a connection that
// reads while another PC writes; the write is tried again until the other PC
// lets go.
TEST_F(BusyDatabaseTest, AStatementRefusedAtOnceIsTriedAgainWithinTheTimeout)
{
    // Far longer than the 200 ms for which the other side holds the lock, so the retries have time
    // to succeed.
    db_busy_timeout_ms = 3000;
    std::promise<void> holding;
    // A Qt connection may be used only in the thread that made it, so this thread opens its own
    // handle through the SQLite API.
    std::thread other_pc([this, &holding] {
        sqlite3* other = nullptr;
        sqlite3_open_v2(QFile::encodeName(path_).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    // The insert must not start until the lock is really held, or it would succeed at once and
    // test nothing.
    holding.get_future().wait();
    {
        // Kept alive through the insert: its unfinished SELECT holds the read lock that makes the
        // engine refuse without waiting.
        const Recordset reading(db_, QStringLiteral("SELECT n FROM t"));
        QElapsedTimer timer;
        timer.start();
        EXPECT_NO_THROW(Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (3)")));
        // Less than the 200 ms of the lock, because some of that time may pass before the timer
        // starts.
        EXPECT_GE(timer.elapsed(), 100);
    }
    other_pc.join();
    EXPECT_EQ(Count(), 3);
}

// Two PCs saving back to back: no save ends the program, a save that cannot
// get the database says so, and every save that reported success is stored.
TEST_F(BusyDatabaseTest, TwoPcsSavingBackToBackLoseNoCommittedSave)
{
    constexpr int kRunMs = 1500;
    std::promise<int> other_saved;
    std::thread other_pc([this, &other_saved] {
        sqlite3* other = nullptr;
        sqlite3_open_v2(QFile::encodeName(path_).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(other, kTimeoutMs);
        int saved = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kRunMs) {
            const char* save = "BEGIN IMMEDIATE; INSERT INTO t (n) VALUES (-1); COMMIT";
            // The execution stops at the first statement that fails. A failed COMMIT leaves the
            // transaction open, so it is rolled back; after a failed BEGIN the ROLLBACK has
            // nothing to undo.
            if (sqlite3_exec(other, save, nullptr, nullptr, nullptr) == SQLITE_OK)
                ++saved;
            else
                sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(other);
        other_saved.set_value(saved);
    });
    MsgBoxRecorder boxes;
    int saved = 0;
    int refused = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kRunMs) {
        const bool done = Db_Action([this] {
            Transaction t(db_);
            Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (3)"));
            t.commit();
        });
        ++(done ? saved : refused);
    }
    other_pc.join();
    const int other = other_saved.get_future().get();
    EXPECT_GT(saved, 0);
    // One message for each refused save and none for the others; with no refusal both lists are
    // empty.
    EXPECT_EQ(boxes.prompts(), QStringList(refused, kDbBusyMessage));
    // This side stores 3 and the other -1, so the rows of each can be counted apart, and the
    // starting rows 1 and 2 fall in neither count.
    Recordset mine(db_, QStringLiteral("SELECT count(*) FROM t WHERE n = 3"));
    EXPECT_EQ(mine.value(0).toInt(), saved);
    Recordset theirs(db_, QStringLiteral("SELECT count(*) FROM t WHERE n = -1"));
    EXPECT_EQ(theirs.value(0).toInt(), other);
}
