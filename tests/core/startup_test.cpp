/*
 * Runs the program's start-up (Main) and shutdown (App_End) against temporary home folders and
 * checks what the user sees, what is left on disk and which globals are set. Main gets a
 * RecordingWindows in place of real windows, so the order of the windows and the state of the
 * database at each one can be compared. MsgBoxRecorder collects the messages, and Snapshot shows
 * whether a refused start changed anything in the folder. Main opens the database and App_End
 * closes it, so a test that starts successfully must also call App_End.
 */
#include "core/startup.h"
#include "core/app_state.h"
#include "core/categories.h"
#include "core/data_files.h"
#include "core/db_access.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/single_instance.h"
#include "platform/text_file.h"
#include "tests/core/lock_rows.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Records the windows start-up shows, and whether the database was open then.
class RecordingWindows : public StartupWindows {
public:
    void Postal_Builder_Show() override { shown << QStringLiteral("builder") + Db_State(); }
    void Splash_Show() override { shown << QStringLiteral("splash") + Db_State(); }
    void Main_Window_Show() override { shown << QStringLiteral("main") + Db_State(); }
    // Holds the windows in the order they were shown, so "builder-db" followed by "splash+db"
    // means the database was opened between the two.
    QStringList shown;

private:
    // Asked anew at each call, since the state changes while Main runs.
    static QString Db_State() { return DB_Is_Open() ? QStringLiteral("+db") : QStringLiteral("-db"); }
};

}  // namespace

TEST(Startup, UpgradeStepsByStoredVersion)
{
    // The number is how many upgrade steps are still to run: an empty version needs 12, 1.082
    // needs one and 1.084 none. The text must match a known version exactly. "1.06-4" needs 7
    // steps, but with a trailing space it counts as unknown and gets 0, like "abc".
    const struct {
        const char* version;
        int calls;
    } cases[] = {
        {"", 12},      {"1.04", 11},  {"1.05", 10},   {"1.06", 9}, {"1.06-3", 8}, {"1.06-4", 7},
        {"1.06-5", 6}, {"1.06-8", 5}, {"1.06-9", 4},  {"1.07", 3}, {"1.071", 2},  {"1.082", 1},
        {"1.084", 0},  {"1.09", 0},   {"1.06-4 ", 0}, {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DB_Version_Up_Count(QString::fromUtf8(c.version)), c.calls) << c.version;
}

TEST(Startup, ASecondStartOnTheSameFolderOrUnderTheSameComputerNameIsRefusedAndChangesNothing)
{
    TempHome home(QStringLiteral("RECEPTION"));
    home.Install_Empty_Db();
    const QTemporaryDir other_folder;
    const auto before = home.Snapshot();
    // The first instance shares only the folder and the second only the computer name, so each
    // reason for refusal is tested alone.
    const struct {
        QString folder;
        QString pc;
    } running_instances[] = {
        {home.path(), QStringLiteral("EXAM")},
        {other_folder.path(), QStringLiteral("RECEPTION")},
    };
    for (const auto& running_instance : running_instances) {
        // Stands for the program already running and lives until the end of this pass.
        const SingleInstance running(running_instance.folder, running_instance.pc);
        MsgBoxRecorder boxes;
        RecordingWindows windows;
        EXPECT_FALSE(Main(windows)) << running_instance.pc.toStdString();
        // Has to be an ASSERT, because first() below must not be called on an empty list.
        ASSERT_EQ(boxes.prompts(), QStringList{kAlreadyRunningMessage});
        EXPECT_EQ(boxes.boxes().first().icon, MsgIcon::Stop);
        EXPECT_TRUE(windows.shown.isEmpty());
        // The refusal comes before the database is opened.
        EXPECT_FALSE(DB_Is_Open());
        EXPECT_EQ(home.Snapshot(), before);
    }
}

TEST(Startup, TwoComputerNamesOnOneHostBothRunAndKeepTheirOwnLocks)
{
    const QString reception = QStringLiteral("受付");
    const QString exam = QStringLiteral("診察室");
    TempHome home(reception);
    home.Install_Empty_Db();
    RecordingWindows windows;
    ASSERT_TRUE(Main(windows));
    // Leaves one lock for each PC behind when the program ends, as if neither had been released.
    Lock_As(exam, QStringLiteral("lock"), QStringLiteral("03-1"));
    Lock_As(reception, QStringLiteral("lock"), QStringLiteral("03-2"));
    App_End();

    // The other PC runs from another folder on this host while this one starts again.
    const QTemporaryDir exam_folder;
    // This instance differs from the starting one in both folder and name, so neither ground for
    // refusal applies.
    const SingleInstance running(exam_folder.path(), exam);
    ASSERT_TRUE(Main(windows));
    // Starting again as 受付 removes its own leftover lock on 03-2 and keeps the one of 診察室 on 03-1.
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1:診察室")});
    App_End();
}

TEST(Startup, WhileAnotherPcHoldsTheDatabaseItSaysSoAndStartsWithItsOldLocksKept)
{
    TempHome home(QStringLiteral("RECEPTION"));
    // Prepares an up-to-date database with an old lock of this PC, then closes it so that Main can
    // open it itself.
    Open_Current_Db(home);
    Lock_As(QStringLiteral("RECEPTION"), QStringLiteral("lock"), QStringLiteral("03-1"));
    DB_Close();
    Clock_Set(QDateTime(QDate(2024, 1, 6), QTime(9, 0)));  // no backup day
    MsgBoxRecorder boxes;
    RecordingWindows windows;
    {
        // The block limits the hold to the run of Main, so the database is free again when
        // Lock_Rows reads it.
        OtherPcHolding other_pc;
        ASSERT_TRUE(Main(windows));
    }
    EXPECT_EQ(boxes.prompts(), QStringList{kDbBusyMessage});
    EXPECT_EQ(windows.shown, (QStringList{"splash+db", "main+db"}));
    // A normal start removes this PC's old locks, but here the database was busy, so the lock
    // stays and the start goes on.
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1:RECEPTION")});
    App_End();
}

TEST(Startup, AComputerNameTheLockFileCannotHoldIsRefusedWithItsCharacter)
{
    // The dog emoji has no character in code page 932, while 受付 does, so the message can point at
    // the one character that is at fault.
    TempHome home(QStringLiteral("受付🐶"));
    home.Install_Empty_Db();
    const auto before = home.Snapshot();
    MsgBoxRecorder boxes;
    RecordingWindows windows;
    EXPECT_FALSE(Main(windows));
    ASSERT_EQ(boxes.prompts().size(), 1);
    // The message has to quote both the full name and the offending character, and to mention
    // ZOLVARO_COMPUTER_NAME.
    EXPECT_TRUE(boxes.prompts().first().contains(QStringLiteral("「受付🐶」の「🐶」")));
    EXPECT_TRUE(boxes.prompts().first().contains(QStringLiteral("ZOLVARO_COMPUTER_NAME")));
    EXPECT_EQ(boxes.boxes().first().icon, MsgIcon::Stop);
    EXPECT_TRUE(windows.shown.isEmpty());
    // The name is checked before anything is written to the folder.
    EXPECT_EQ(home.Snapshot(), before);
}

TEST(Startup, RunsInOrderAndLeavesTheGlobalsReady)
{
    TempHome home(QStringLiteral("RECEPTION"));
    home.Install_Empty_Db();
    // The presence of this empty file makes start-up show the postal builder. Without it the first
    // window is the splash, as in the test with the busy database.
    Write_File(home.file(kDeveloperMarkerFile), "");
    Clock_Set(QDateTime(QDate(2024, 1, 6), QTime(9, 0)));

    RecordingWindows windows;
    ASSERT_TRUE(Main(windows));
    // The builder comes before the database is opened, the other two windows after it.
    EXPECT_EQ(windows.shown, (QStringList{"builder-db", "splash+db", "main+db"}));
    EXPECT_EQ(app_path, home.path());
    EXPECT_EQ(computer_name, QStringLiteral("RECEPTION"));
    // Comes from the clock set above, not from the real date.
    EXPECT_EQ(calendar_date, QStringLiteral("2024/01/06"));
    EXPECT_EQ(Message_Get(QStringLiteral("N000-001"), QString()),
              QStringLiteral("N000-001 データは追加されました。"));
    EXPECT_EQ(schedule_kind_names[7], QStringLiteral("全ての日程"));
    EXPECT_EQ(print_settings[4].file, QStringLiteral("PR_ICHIRAN.PRI"));
    EXPECT_TRUE(print_settings[7].file.isEmpty());
    EXPECT_EQ(owner_record.found, 0);
    EXPECT_EQ(pet_record.next_day[6], QStringLiteral("----.--.--"));
    EXPECT_FALSE(forms_state[2].open);

    App_End();
    EXPECT_FALSE(DB_Is_Open());
    // DB.ini is written by App_End, so it must exist after shutdown.
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("DB.ini"))));
}

TEST(Startup, TheDatabaseNamedInTheIniFileIsOpenedWithItsCaseKept)
{
    TempHome home;
    const QString data = home.path() + QStringLiteral("Share/");
    QDir().mkpath(data);
    // Makes two databases whose names differ only in case and marks each with its own name. If the
    // path from the ini file were changed to lower case, the mark read below would be clinic.mdb.
    // This needs a file system that tells the two names apart.
    for (const QString& name : {QStringLiteral("Clinic.mdb"), QStringLiteral("clinic.mdb")}) {
        home.Install_Empty_Db(QStringLiteral("Share/") + name);
        QSqlDatabase db = Sqlite_Open(QStringLiteral("mark"), data + name);
        Db_Execute(db, QStringLiteral("INSERT INTO code_table (code, code_text) VALUES ('mark', ?)"), {name});
        // Drops the handle before the connection is closed, because Qt expects no QSqlDatabase
        // object to be using a connection that is being removed.
        db = QSqlDatabase();
        Sqlite_Close(QStringLiteral("mark"));
    }
    Write_File(home.file(QStringLiteral("zolvaro.ini")),
               QByteArray("mdb_name,") + data.toUtf8() + "Clinic.mdb\r\n");

    RecordingWindows windows;
    ASSERT_TRUE(Main(windows));
    Recordset rs(main_db(), QStringLiteral("SELECT code_text FROM code_table WHERE code = 'mark'"));
    EXPECT_EQ(rs.text(0), QStringLiteral("Clinic.mdb"));
    App_End();
}

TEST(Startup, AMissingDatabaseEndsStartUpBeforeTheSplashAndCreatesNothing)
{
    TempHome home;
    const auto before = home.Snapshot();
    RecordingWindows windows;
    EXPECT_THROW(Main(windows), FatalError);
    EXPECT_TRUE(windows.shown.isEmpty());
    // SQLite by default creates a missing file when it opens it, which would leave the user with
    // an empty database in place of an error.
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("pet.mdb"))));
    EXPECT_EQ(home.Snapshot(), before);
}

TEST(Startup, AnEmptyOrForeignDatabaseEndsStartUpWithTheEnginesErrorNamingTheFile)
{
    // The length is given because the bytes contain a NUL, at which QByteArray would otherwise
    // stop. It is 15 for the text, 1 for the NUL, 7 for "garbage" and 1 for the closing NUL of the
    // literal, 24 in all. SQLite itself accepts an empty file as a new database, yet start-up must
    // report error 26 for it too.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("SQLite format 2\0garbage", 24)}) {
        TempHome home;
        Clock_Set(QDateTime(QDate(2024, 1, 11), QTime(9, 0)));  // no backup day
        Write_File(home.file(QStringLiteral("pet.mdb")), bytes);
        RecordingWindows windows;
        try {
            Main(windows);
            // Reached only when Main returns without throwing, which would otherwise let the test
            // pass unnoticed.
            ADD_FAILURE() << "started on a file of " << bytes.size() << " bytes";
        } catch (const FatalError& error) {
            EXPECT_EQ(Fatal_Error_Text(error),
                      QStringLiteral("26 file is not a database (") + home.file(QStringLiteral("pet.mdb")) + ")");
        }
        EXPECT_TRUE(windows.shown.isEmpty());
        // The file must keep its exact bytes, so a foreign file is not turned into a database.
        EXPECT_EQ(Read_File(home.file(QStringLiteral("pet.mdb"))), bytes);
    }
}

TEST(Shutdown, AFailedStepKeepsNoLaterStepFromRunningAndIsReported)
{
    const char* const files[] = {"schedule.dat", "holiday.dat", "DB.ini"};
    // Each pass blocks a different one of the three files, so a failure is tried at each of these
    // steps of the shutdown.
    for (const char* failing : files) {
        TempHome home;
        home.Open_Empty_Db();
        // A file cannot be written over a folder of its name.
        ASSERT_TRUE(QDir(home.path()).mkdir(QString::fromLatin1(failing)));
        try {
            App_End();
            ADD_FAILURE() << failing << ": no error";
        } catch (const FatalError& error) {
            EXPECT_TRUE(error.text().contains(home.file(QString::fromLatin1(failing))))
                << error.text().toStdString();
        }
        for (const char* written : files) {
            // Comparing the pointers is enough, as both come from the same array.
            if (written != failing) {
                EXPECT_TRUE(QFileInfo(home.file(QString::fromLatin1(written))).isFile())
                    << written << " after " << failing;
            }
        }
        // Closing the database must happen even when a file could not be written.
        EXPECT_FALSE(DB_Is_Open()) << failing;
    }
}

TEST(Shutdown, EveryFailedStepIsReportedOnItsOwnLine)
{
    TempHome home;
    home.Open_Empty_Db();
    // Makes the schedule file fail on its text, while the folder named DB.ini makes a second step
    // fail for another reason.
    schedules[0].subject = QStringLiteral("😀");  // no code page 932 character
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("DB.ini")));
    try {
        App_End();
        ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
        // The combined error keeps the number of the first failure.
        EXPECT_EQ(error.number(), kUnencodableText);
        // Each line starts with its own error number, so the first begins with 5, and the lines
        // follow the order in which the steps failed.
        const QStringList lines = Fatal_Error_Text(error).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << error.text().toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("5 「😀」"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith(home.file(QStringLiteral("DB.ini")) + QLatin1Char(')')))
            << lines[1].toStdString();
    }
    // The holiday file succeeds although the schedule step failed.
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("holiday.dat"))).isFile());
    EXPECT_FALSE(DB_Is_Open());
    // The schedules are global, so the emoji would make App_End fail in later tests too if it
    // stayed.
    schedules[0] = ScheduleRec{};
}
