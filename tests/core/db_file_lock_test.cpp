/*
 * Exercises the lock file that PCs sharing one database use to take turns, and the dated weekly
 * copy made under that lock. Everything works on real files in a temporary home: a test plants a
 * lock file, database or leftover, sets the clock, runs DB_File_Lock, DB_File_Lock_Touch or
 * DB_Backup, and then looks at what is on disk and which message boxes were recorded. Time limits
 * are half of the test, since an empty result alone does not tell whether the call waited. The
 * clock, db_setting and db_lock_wait_seconds are globals that DB_Backup reads, so they have to be
 * set before it is called.
 */
#include "core/app_state.h"
#include "core/db_access.h"
#include "core/db_file_lock.h"
#include "core/ini_files.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace {

const QString kLockFile = QStringLiteral("pet.mdb.LOCK");

// Wednesday, the default backup weekday.
const QDateTime kWednesday(QDate(2024, 1, 10), QTime(8, 30));

// Writes the name in code page 932 with a line ending, the same bytes that the "open" command
// leaves behind, so a planted holder looks like a real one.
void Lock_File_Write(const TempHome& home, const QString& holder)
{
    Write_File(home.file(kLockFile), Cp932_Encode(holder) + "\r\n");
}

// The pattern is wider than a dated copy: unfinished parts and names that merely begin alike are
// listed too, so a leftover makes a comparison fail. Sorting by name puts the dates in order, as
// they are written year first.
QStringList Backups(const TempHome& home, const QString& db_file = QStringLiteral("pet.mdb"))
{
    return QDir(home.path()).entryList({db_file + QStringLiteral("_B*")}, QDir::Files, QDir::Name);
}

// The names of the dated copies of 2023-12-01 onwards, one a day.
QStringList Old_Backups_Make(const TempHome& home, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // With a count of 12 this runs from "pet.mdb_B2023-12-01" to "pet.mdb_B2023-12-12", oldest
        // first.
        names << QStringLiteral("pet.mdb_B") + QDate(2023, 12, 1).addDays(i).toString(QStringLiteral("yyyy-MM-dd"));
        Write_File(home.file(names.last()), "old");
    }
    return names;
}

double Seconds_Since(const QElapsedTimer& timer)
{
    // The cast comes before the division; in whole numbers 300 ms would give 0 instead of 0.3.
    return static_cast<double>(timer.elapsed()) / 1000;
}

void Last_Touched_Set(const QString& path, int seconds_ago)
{
    QFile file(path);
    // ReadWrite opens without truncating, so the holder's name survives while the time is changed.
    // The file time can be set only on an open file.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds_ago), QFileDevice::FileModificationTime);
}

int Seconds_Untouched(const QString& path)
{
    // Whole seconds since the last write: about 0 for a file just touched. Last_Touched_Set is the
    // counterpart that makes this number large.
    return static_cast<int>(QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()));
}

// The empty database with rows spread over many pages, one of which is then
// overwritten with garbage.
void Garbage_Page_Db_Install(const TempHome& home)
{
    // The filler rows take about 100 KB, which gives the file plenty of pages past the header. The
    // inner block ends the connection before the file is overwritten from outside SQLite.
    home.Install_Empty_Db();
    {
        // Declared before db and so destroyed after it: Qt wants no QSqlDatabase handle left when
        // its connection is removed.
        const SqliteConnectionCloser closer(QStringLiteral("filler"));
        const QSqlDatabase db = Sqlite_Open(QStringLiteral("filler"), home.file(QStringLiteral("pet.mdb")));
        Db_Execute(db, QStringLiteral("CREATE TABLE filler (b BLOB)"));
        for (int i = 0; i < 100; ++i)
            Db_Execute(db, QStringLiteral("INSERT INTO filler (b) VALUES (randomblob(1000))"));
    }
    QFile file(home.file(QStringLiteral("pet.mdb")));
    file.open(QIODevice::ReadWrite);
    constexpr qint64 kPage = 4096;
    // Picks the last page but one. A file of 40 pages is written at 38 * 4096 = 155648. The first
    // page with the SQLite header stays intact, so the file still passes for a database until its
    // contents are read.
    file.seek((file.size() / kPage - 2) * kPage);
    file.write(QByteArray(kPage, '\x55'));
}

// The database as a PC killed while it committed leaves it: pages of the
// write already in the file, the journal that undoes them beside it.
void Hot_Journal_Leave(const TempHome& home)
{
    const QString db = home.file(QStringLiteral("pet.mdb"));
    const QString journal = db + QStringLiteral("-journal");
    sqlite3* writer = nullptr;
    // The plain SQLite API is used because the transaction has to stay open while the files are
    // read. The 200 rows of 1000 bytes are far more than ten cached pages can hold.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db).constData(), &writer, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // A small page cache spills the write into the file before the commit.
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA cache_size = 10; BEGIN; CREATE TABLE cut_off (b BLOB);"
                           " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
                           " INSERT INTO cut_off SELECT randomblob(1000) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Both files are read while the transaction is open. Closing the connection rolls it back and
    // removes the journal, so the half-written state has to be saved first and put back
    // afterwards.
    const QByteArray db_bytes = Read_File(db);
    const QByteArray journal_bytes = Read_File(journal);
    sqlite3_close(writer);
    // Without journal content there would be nothing to roll back, and the backup test would pass
    // without testing anything.
    ASSERT_FALSE(journal_bytes.isEmpty());
    Write_File(db, db_bytes);
    Write_File(journal, journal_bytes);
}

}  // namespace

TEST(DbFileLock, WithThisPcsLockFileEveryCommandActsAtOnce)
{
    // The name given to TempHome is the one DB_File_Lock writes and recognises as this PC's.
    TempHome home(QStringLiteral("受付PC"));
    for (const char* command : {"open", "close", "delete"}) {
        // Planted anew for each command, since "close" and "delete" both remove the file.
        Lock_File_Write(home, QStringLiteral("受付PC"));
        QElapsedTimer timer;
        timer.start();
        // The last argument is the longest wait in seconds. An empty result means the command was
        // carried out, "lock" that the wait ran out.
        EXPECT_EQ(DB_File_Lock(QString::fromUtf8(command), kDbLockFileName, 60), QString()) << command;
        // Half of the permitted 60 seconds: a slow machine still passes, a call that waited to the
        // end does not.
        EXPECT_LT(Seconds_Since(timer), 30) << command;
        EXPECT_EQ(QFileInfo::exists(home.file(kLockFile)), QByteArray(command) == "open") << command;
    }
    EXPECT_EQ(DB_File_Lock(QStringLiteral("open"), kDbLockFileName, 60), QString());
    EXPECT_EQ(Read_File(home.file(kLockFile)), Cp932_Encode(QStringLiteral("受付PC")) + "\r\n");
    // An unknown command is no error: it returns empty like a success and leaves the lock file
    // where it is.
    EXPECT_EQ(DB_File_Lock(QStringLiteral("unknown"), kDbLockFileName, 60), QString());
    EXPECT_TRUE(QFileInfo::exists(home.file(kLockFile)));
}

TEST(DbFileLock, ThisPcKnowsItsOwnLockFileWhenItsNameHoldsALookAlike)
{
    // The file holds the code page's own "～" for the typed "〜".
    TempHome home(QStringLiteral("受付〜1"));
    // The first call creates the file, the second has to recognise it. Compared as typed, "受付〜1"
    // differs from the "受付～1" read back, and this PC would wait 3 seconds for itself.
    ASSERT_EQ(DB_File_Lock(QStringLiteral("open"), kDbLockFileName, 3), QString());
    EXPECT_EQ(Read_File(home.file(kLockFile)), Cp932_Encode(QStringLiteral("受付～1")) + "\r\n");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(DB_File_Lock(QStringLiteral("delete"), kDbLockFileName, 3), QString());
    EXPECT_LT(Seconds_Since(timer), 3);
    EXPECT_FALSE(QFileInfo::exists(home.file(kLockFile)));
}

// An empty file and a bare line ending both count as no holder. The files are freshly written, so
// it is the missing name and not their age that lets "open" put its own name in.
TEST(DbFileLock, ALockFileWithoutANameIsHeldByNobody)
{
    TempHome home(QStringLiteral("PC1"));
    for (const QByteArray& content : {QByteArray(), QByteArray("\r\n")}) {
        Write_File(home.file(kLockFile), content);
        EXPECT_EQ(DB_File_Lock(QStringLiteral("open"), kDbLockFileName, 60), QString());
        EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray("PC1\r\n"));
    }
}

// "pc1" and "PC1" are two different PCs. The wait may be a fraction of a second, is used up in
// full, and the loser leaves the holder's file unchanged whichever command it gave.
TEST(DbFileLock, AnotherPcsLockFileThatStaysIsWaitedForAndWins)
{
    TempHome home(QStringLiteral("PC1"));
    for (const char* command : {"open", "close", "delete"}) {
        Lock_File_Write(home, QStringLiteral("pc1"));  // the case counts
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(DB_File_Lock(QString::fromUtf8(command), kDbLockFileName, 0.3), QStringLiteral("lock"));
        EXPECT_GE(Seconds_Since(timer), 0.3);
        EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray("pc1\r\n"));
    }
}

TEST(DbFileLock, ALockFileThatGoesDuringTheWaitLetsTheCommandRunWhenItIsSeenGone)
{
    TempHome home(QStringLiteral("PC1"));
    Lock_File_Write(home, QStringLiteral("PC2"));
    // The path is copied into the lambda, so the thread does not depend on home. It has to be
    // joined before the test ends, as destroying a running std::thread terminates the program.
    std::thread other_pc([path = home.file(kLockFile)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QFile::remove(path);
    });
    QElapsedTimer timer;
    timer.start();
    const QString result = DB_File_Lock(QStringLiteral("open"), kDbLockFileName, 60);
    // Taken before the join, so that it measures DB_File_Lock and not the end of the thread.
    const double waited = Seconds_Since(timer);
    other_pc.join();
    EXPECT_EQ(result, QString());
    // Looked at about once a second: the command runs at the first look after it went.
    EXPECT_GE(waited, 0.1);
    // Well under the 60 seconds allowed: the call must notice that the file has gone and not sleep
    // through its whole wait.
    EXPECT_LT(waited, 30);
    EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray("PC1\r\n"));
}

TEST(DbFileLock, ALockFileUntouchedForTenMinutesIsTakenOverAtOnce)
{
    TempHome home(QStringLiteral("PC1"));
    // "open" comes last because the check after the loop needs the lock file it leaves, now with
    // PC1 as its holder.
    for (const char* command : {"close", "delete", "open"}) {
        Lock_File_Write(home, QStringLiteral("PC2"));
        // Five seconds past the limit, so that rounding to whole seconds cannot put the file back
        // under it.
        Last_Touched_Set(home.file(kLockFile), kDbLockStaleSeconds + 5);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(DB_File_Lock(QString::fromUtf8(command), kDbLockFileName, 60), QString()) << command;
        EXPECT_LT(Seconds_Since(timer), 30) << command;
        EXPECT_EQ(QFileInfo::exists(home.file(kLockFile)), QByteArray(command) == "open") << command;
    }
    EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray("PC1\r\n"));

    // Just under the age it is still the other PC's.
    Lock_File_Write(home, QStringLiteral("PC2"));
    // Thirty seconds short of the limit, enough that the file does not go stale while the test
    // runs.
    Last_Touched_Set(home.file(kLockFile), kDbLockStaleSeconds - 30);
    EXPECT_EQ(DB_File_Lock(QStringLiteral("open"), kDbLockFileName, 0.2), QStringLiteral("lock"));
    EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray("PC2\r\n"));
}

// Touching is how a holder at work keeps others from taking its file over as stale. It must not
// refresh another PC's file, which would keep a dead PC's lock alive.
TEST(DbFileLock, TouchingKeepsOnlyThisPcsLockFileFresh)
{
    TempHome home(QStringLiteral("PC1"));
    for (const char* holder : {"PC1", "PC2"}) {
        Lock_File_Write(home, QString::fromUtf8(holder));
        Last_Touched_Set(home.file(kLockFile), kDbLockStaleSeconds - 60);
        DB_File_Lock_Touch(kDbLockFileName);
        // Compares two truths: PC1's file must now look recent and PC2's must have kept the age
        // set above.
        EXPECT_EQ(Seconds_Untouched(home.file(kLockFile)) < 60, QByteArray(holder) == "PC1") << holder;
        EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray(holder) + "\r\n");
    }
    QFile::remove(home.file(kLockFile));
    // Touching after the file has gone must not bring it back, or a released lock would be held
    // again.
    DB_File_Lock_Touch(kDbLockFileName);
    EXPECT_FALSE(QFileInfo::exists(home.file(kLockFile)));
}

// The weekday setting counts from Sunday as 1, so "4" is Wednesday 2024-01-10 and "5" Thursday
// 2024-01-11. Settings that name no day, such as "0", "8", an empty text or "四", mean no backup
// and raise no error.
TEST(DbBackup, OnlyOnTheBackupWeekdayAndOnceADay)
{
    TempHome home;
    home.Install_Empty_Db();
    Clock_Set(kWednesday);
    for (const char* weekday : {"5", "0", "8", "", "四"}) {
        db_setting.backup_weekday = QString::fromUtf8(weekday);
        DB_Backup();
        EXPECT_TRUE(Backups(home).isEmpty()) << weekday;
    }
    Clock_Set(kWednesday.addDays(1));
    db_setting.backup_weekday = QStringLiteral("5");
    DB_Backup();
    EXPECT_EQ(Backups(home), QStringList{"pet.mdb_B2024-01-11"});

    Clock_Set(kWednesday);
    db_setting.backup_weekday = QStringLiteral("4");
    MsgBoxRecorder boxes;
    DB_Backup();
    EXPECT_EQ(Backups(home), (QStringList{"pet.mdb_B2024-01-10", "pet.mdb_B2024-01-11"}));
    // The copy's content is replaced by a marker, because a second copy of an unchanged database
    // could not be told from the first.
    Write_File(home.file(QStringLiteral("pet.mdb_B2024-01-10")), "first copy");
    DB_Backup();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("pet.mdb_B2024-01-10"))), QByteArray("first copy"));
    // Finding today's copy already there is the normal case on later starts, so it shows no
    // message, and the lock file is not left behind either.
    EXPECT_TRUE(boxes.prompts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.file(kLockFile)));
}

TEST(DbBackup, TheTenNewestCopiesStayBesideTodaysOne)
{
    TempHome home;
    home.Install_Empty_Db();
    Clock_Set(kWednesday);
    const QStringList old = Old_Backups_Make(home, 12);
    // These match the pattern of Backups but carry no valid date: plain text, a date with a
    // suffix, and month 13. The clean-up must neither delete them nor count them among the ten.
    const QStringList others{QStringLiteral("pet.mdb_Bold"), QStringLiteral("pet.mdb_B2023-01-01.txt"),
                             QStringLiteral("pet.mdb_B2023-13-45")};
    for (const QString& name : others)
        Write_File(home.file(name), "not a copy");

    DB_Backup();
    // Of the twelve old copies 2023-12-01 and 2023-12-02 go; ten remain beside the new one. The
    // list is sorted afterwards to match the name order of Backups.
    QStringList expected = old.mid(2) + others + QStringList{QStringLiteral("pet.mdb_B2024-01-10")};
    expected.sort();
    EXPECT_EQ(Backups(home), expected);

    // Eleven copies on the next backup day: the oldest goes once the new copy is there.
    Clock_Set(kWednesday.addDays(7));
    DB_Backup();
    // old[2] is 2023-12-03. Ten old copies and 2024-01-10 make eleven, the new 2024-01-17 makes
    // twelve, and removing one brings the number back to eleven.
    EXPECT_FALSE(QFileInfo::exists(home.file(old[2])));
    EXPECT_TRUE(QFileInfo::exists(home.file(old[3])));
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb_B2024-01-17"))));
    EXPECT_EQ(Backups(home).size(), 11 + others.size());
}

TEST(DbBackup, TheCopyIsAConsistentDatabaseEvenWhileAnotherPcWrites)
{
    TempHome home;
    home.Open_Empty_Db();
    Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name) VALUES ('03-1', '山田')"));
    // main_db() plays the other PC: the first owner is committed, the second is still inside this
    // open transaction while the backup runs.
    Transaction other_pc(main_db());
    Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name) VALUES ('03-2', '未確定')"));
    Clock_Set(kWednesday);
    DB_Backup();
    // Committed only after the copy, so "未確定" belongs in the original and must be missing from the
    // copy.
    other_pc.commit();

    const QSqlDatabase copy =
        Sqlite_Open(QStringLiteral("copy"), home.file(QStringLiteral("pet.mdb_B2024-01-10")), SqliteOpen::ReadOnly);
    {
        // The block ends the Recordset before its connection is closed. Had the uncommitted row
        // been copied, the text would be "山田,未確定".
        Recordset rs(copy, QStringLiteral("SELECT group_concat(owner_name) FROM owner_table"));
        EXPECT_EQ(rs.text(0), QStringLiteral("山田"));
    }
    Sqlite_Close(QStringLiteral("copy"));
    // The copy must be open to the same users as the database itself, so it has to take over the
    // permissions and not those of a newly made file.
    EXPECT_EQ(QFileInfo(home.file(QStringLiteral("pet.mdb_B2024-01-10"))).permissions(),
              QFileInfo(home.file(QStringLiteral("pet.mdb"))).permissions());
}

TEST(DbBackup, ADatabaseThatAKilledWriterLeftHalfWrittenIsRolledBackAndCopied)
{
    TempHome home;
    home.Install_Empty_Db();
    // Needs the installed database, since it adds an unfinished write to that file. SQLite can
    // undo such a journal only through a connection that may write.
    Hot_Journal_Leave(home);
    Clock_Set(kWednesday);
    MsgBoxRecorder boxes;
    DB_Backup();
    EXPECT_TRUE(boxes.prompts().isEmpty()) << boxes.prompts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Backups(home), QStringList{"pet.mdb_B2024-01-10"});
    // The journal's absence shows that the original itself was repaired, not merely read around.
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb-journal"))));

    const SqliteConnectionCloser closer(QStringLiteral("copy"));
    const QSqlDatabase copy =
        Sqlite_Open(QStringLiteral("copy"), home.file(QStringLiteral("pet.mdb_B2024-01-10")), SqliteOpen::ReadOnly);
    EXPECT_EQ(Recordset(copy, QStringLiteral("PRAGMA quick_check")).text(0), QStringLiteral("ok"));
    // The table was created inside the transaction that was cut off, so it must be gone. Finding
    // owner_table next shows that the copy is not simply empty.
    EXPECT_TRUE(Recordset(copy, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'cut_off'")).eof());
    EXPECT_FALSE(Recordset(copy, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'owner_table'")).eof());
}

TEST(DbBackup, ADatabaseOfAnotherNameKeepsItsNameButThePetLockFile)
{
    TempHome home(QStringLiteral("PC1"));
    db_setting.db_file = QStringLiteral("clinic.mdb");
    home.Install_Empty_Db(QStringLiteral("clinic.mdb"));
    Lock_File_Write(home, QStringLiteral("PC2"));
    // Shortened because PC2's fresh lock file stays for the whole test. The global is put back to
    // 120 right after the measurement, before the checks.
    db_lock_wait_seconds = 0.2;
    Clock_Set(kWednesday);
    QElapsedTimer timer;
    timer.start();
    DB_Backup();
    const double waited = Seconds_Since(timer);
    db_lock_wait_seconds = 120;
    // The copy is made although the lock was never obtained: DB_Backup waits for the other PC but
    // does not give up because of it.
    EXPECT_EQ(Backups(home, QStringLiteral("clinic.mdb")), QStringList{"clinic.mdb_B2024-01-10"});
    EXPECT_TRUE(Backups(home).isEmpty());
    // The other PC's "pet.mdb.LOCK" was waited for before and after the copy.
    EXPECT_GE(waited, 0.4);
    EXPECT_EQ(Read_File(home.file(kLockFile)), QByteArray("PC2\r\n"));
}

TEST(DbBackup, AMissingDatabaseGivesTheMessageWithItsCauseAndLeavesNothing)
{
    TempHome home;
    Clock_Set(kWednesday);
    // The snapshot taken before is compared at the end, so a lock file, an unfinished copy or an
    // empty database created by the attempt would all show.
    const auto before = home.Snapshot();
    MsgBoxRecorder boxes;
    DB_Backup();
    // The general text comes first, then on its own line SQLite's error number 14, its wording and
    // the path in brackets.
    ASSERT_EQ(boxes.prompts(),
              QStringList{kBackupErrorMessage + QStringLiteral("\r\n14 unable to open database file (") +
                          home.file(QStringLiteral("pet.mdb")) + QLatin1Char(')')});
    EXPECT_EQ(boxes.boxes().first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.boxes().first().buttons, MsgButtons::Ok);
    EXPECT_TRUE(boxes.boxes().first().title.isEmpty());
    EXPECT_EQ(home.Snapshot(), before);
}

// Runs the whole start-up rather than DB_Backup alone. The failed copy only gives its message; the
// missing database then ends Main with a FatalError, before the splash or main window is shown.
TEST(DbBackup, OnTheBackupDayAMissingDatabaseGivesTheMessageThenEndsStartUp)
{
    class NoWindows : public StartupWindows {
    public:
        void Postal_Builder_Show() override {}
        void Splash_Show() override { ADD_FAILURE() << "splash shown"; }
        void Main_Window_Show() override { ADD_FAILURE() << "main window shown"; }
    };
    TempHome home;
    Clock_Set(kWednesday);
    MsgBoxRecorder boxes;
    NoWindows windows;
    EXPECT_THROW(Main(windows), FatalError);
    // One box only: the FatalError that follows must not add a second one through the recorder.
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts().first().startsWith(kBackupErrorMessage + QStringLiteral("\r\n")));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb"))));
}

TEST(DbBackup, ADatabaseThatIsDamagedOrInUseIsNotCopiedAndNoCopyIsDeleted)
{
    // Each case prepares pet.mdb in its own way. SQLite itself accepts a file of zero bytes as an
    // empty database, so the first case needs refusing on purpose.
    const struct {
        const char* name;
        // A std::function, so that the table can hold the lambdas as well as
        // Garbage_Page_Db_Install.
        std::function<void(const TempHome&)> install;
        bool in_use;
    } cases[] = {
        {"an empty file", [](const TempHome& home) { Write_File(home.file(QStringLiteral("pet.mdb")), {}); },
         false},
        {"no database",
         [](const TempHome& home) {
             // Two pages' worth of "x" without the SQLite header, so opening or reading it as a
             // database fails. The garbage page case differs: its header is good and the damage
             // lies further in.
             Write_File(home.file(QStringLiteral("pet.mdb")), QByteArray(8192, 'x'));
         },
         false},
        {"a garbage page", Garbage_Page_Db_Install, false},
        {"held by another PC", [](const TempHome& home) { home.Install_Empty_Db(); }, true},
    };
    for (const auto& c : cases) {
        TempHome home;
        c.install(home);
        // Twelve copies are more than the ten that are kept, so a clean-up that ran in spite of
        // the failure would be noticed.
        const QStringList old = Old_Backups_Make(home, 12);
        Clock_Set(kWednesday);
        MsgBoxRecorder boxes;
        {
            // Filled only for the case in use. The block ends the other PC's hold before the files
            // are checked.
            std::optional<OtherPcHolding> other_pc;
            if (c.in_use)
                other_pc.emplace(OtherPcHolding::Hold::Exclusive);
            DB_Backup();
        }
        EXPECT_EQ(Backups(home), old) << c.name;
        EXPECT_FALSE(QFileInfo::exists(home.file(kLockFile))) << c.name;
        ASSERT_EQ(boxes.prompts().size(), 1) << c.name;
        const QString message = boxes.prompts().first();
        // A database in use gets the bare message, as trying later may help. A damaged one gets
        // another message, followed by the cause and the path.
        if (c.in_use) {
            EXPECT_EQ(message, kBackupFailedMessage);
        } else {
            EXPECT_TRUE(message.startsWith(kBackupDamagedMessage + QStringLiteral("\r\n")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(home.file(QStringLiteral("pet.mdb")) + QLatin1Char(')')))
                << message.toStdString();
        }
    }
}

TEST(DbBackup, ThePartsThatKilledCopiesLeftGoAtTheNextBackupOfTheLockHolder)
{
    TempHome home(QStringLiteral("PC1"));
    home.Install_Empty_Db();
    // What an interrupted copy leaves: the dated name, ".part" with six characters, and possibly
    // SQLite's journal for it.
    const QStringList parts = {QStringLiteral("pet.mdb_B2024-01-03.partAb12Cd"),
                               QStringLiteral("pet.mdb_B2024-01-03.partAb12Cd-journal")};
    // Near misses that must stay: another ending after ".part", another database's copy, and a
    // name without the "_B" and date.
    const QStringList others = {QStringLiteral("pet.mdb_B2024-01-03.partial"),
                                QStringLiteral("clinic.mdb_B2024-01-03.partAb12Cd"),
                                QStringLiteral("pet.mdb.partAb12Cd")};
    for (const QString& name : parts + others)
        Write_File(home.file(name), "left");

    // While another PC holds the lock they may be its copy at work.
    Lock_File_Write(home, QStringLiteral("PC2"));
    // PC2 keeps the lock, so the copy for 2024-01-10 is still made after the short wait, but the
    // parts are not swept away.
    db_lock_wait_seconds = 0.1;
    Clock_Set(kWednesday);
    DB_Backup();
    db_lock_wait_seconds = 120;
    for (const QString& name : parts)
        EXPECT_TRUE(QFileInfo::exists(home.file(name))) << name.toStdString();

    QFile::remove(home.file(kLockFile));
    // A week later, because 2024-01-10 already has its copy and the same day would not start
    // another backup.
    Clock_Set(kWednesday.addDays(7));
    DB_Backup();
    for (const QString& name : parts)
        EXPECT_FALSE(QFileInfo::exists(home.file(name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(home.file(name))) << name.toStdString();
    for (const char* day : {"2024-01-10", "2024-01-17"})
        EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb_B") + QLatin1String(day)))) << day;
}
