/*
 * Copies a real SQLite file with Sqlite_Backup while a second connection tries to write to it,
 * then counts rows and files to see what the copy holds. A table of file names checks how
 * leftovers of an interrupted copy are told from finished ones.
 */
#include "platform/sqlite_backup.h"
#include "platform/database.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

int Rows(const QString& connection, const QString& path)
{
    // Declared before the recordset and so destroyed after it: the query is gone before the closer
    // ends.
    const SqliteConnectionCloser closer(connection);
    const Recordset rs(Sqlite_Open(connection, path, SqliteOpen::ReadOnly),
                       QStringLiteral("SELECT count(*) FROM t"));
    return rs.value(0).toInt();
}

}  // namespace

// A copy of many slices calls `working` between them and is read in one
// piece: another PC's write waits until the copy is read.
TEST(SqliteBackup, ALongCopyReportsItsWorkAndIsReadInOnePiece)
{
    TempHome home;
    const QString source = home.file(QStringLiteral("pet.mdb"));
    const QString target = home.file(QStringLiteral("pet.mdb_B2024-01-10"));
    {
        const SqliteConnectionCloser closer(QStringLiteral("fill"));
        const QSqlDatabase db = Sqlite_Create(QStringLiteral("fill"), source);
        Db_Execute(db, QStringLiteral("CREATE TABLE t (b BLOB)"));
        Transaction transaction(db);
        // 600 rows of 4000 random bytes make about 2.4 MB, enough for the callback to run more
        // than once.
        for (int i = 0; i < 600; ++i)
            Db_Execute(db, QStringLiteral("INSERT INTO t (b) VALUES (randomblob(4000))"));
        transaction.commit();
    }
    // A blocked write now gives up after 50 ms. The variable is global, so it is set back below.
    db_busy_timeout_ms = 50;
    const QSqlDatabase other = Sqlite_Open(QStringLiteral("other_pc"), source);
    int calls = 0;
    bool other_waited = false;
    Sqlite_Backup(source, target, [&] {
        if (++calls == 1) {
            try {
                Db_Execute(other, QStringLiteral("INSERT INTO t (b) VALUES (x'00')"));
            } catch (const DbBusyError&) {
                other_waited = true;
            }
        }
    });
    Sqlite_Close(QStringLiteral("other_pc"));
    db_busy_timeout_ms = 15000;
    EXPECT_GE(calls, 2);
    EXPECT_TRUE(other_waited);
    // 600 and not 601: the refused row is in neither file.
    EXPECT_EQ(Rows(QStringLiteral("copy"), target), 600);
    // The source and the copy, with no part or journal left beside them.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 2);
}

// A part is the prefix, a middle, ".part" and six characters, with "-journal" as the one accepted
// ending: ".partial" has just three characters after ".part", and "pet.mdb.partAb12Cd" lacks the
// "_B".
TEST(SqliteBackup, ThePartsOfAKilledCopyAreKnownByTheirNames)
{
    const QString prefix = QStringLiteral("pet.mdb_B");
    const struct {
        const char* name;
        bool part;
    } cases[] = {
        {"pet.mdb_B2024-01-10.partAb12Cd", true},
        {"pet.mdb_B2024-01-10.partAb12Cd-journal", true},
        {"pet.mdb_B2024-01-10", false},
        {"pet.mdb_B2024-01-10.partial", false},
        {"pet.mdb_B2024-01-10.partAb12Cd-wal", false},
        {"clinic.mdb_B2024-01-10.partAb12Cd", false},
        {"pet.mdb.partAb12Cd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sqlite_Backup_Part(QString::fromUtf8(c.name), prefix), c.part) << c.name;
}
