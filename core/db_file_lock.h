#pragma once

#include <QString>

// Seconds a foreign lock file is waited for (120; tests shorten it).
extern double db_lock_wait_seconds;

// The file name every caller guards: the lock file is always "pet.mdb.LOCK",
// whatever the database file is called.
inline const QString kDbLockFileName = QStringLiteral("pet.mdb");

// A lock file left untouched this long is stale: its holder has died.
inline constexpr int kDbLockStaleSeconds = 600;

// "open", "close" or "delete" the lock file of file_name in the database
// folder. A lock file naming another PC is waited for, looked at about once a
// second, until it goes; when it is still there after the wait the command is
// not carried out and "lock" is returned. A stale one is taken over at once
// (the trace point notes it).
// Returns "" when done (or when there was nothing to do). A lock file
// without a name is held by nobody.
QString DB_File_Lock(const QString& command, const QString& file_name, double wait_seconds);

// Marks this PC's lock file of file_name as still in use; a holder that works
// longer than the stale age calls it now and then.
void DB_File_Lock_Touch(const QString& file_name);

// The weekly copy of the database file on the backup weekday of db_setting:
// database file, "_B" and today's date "yyyy-mm-dd", once a day. The copy is
// made and checked first; only then are the oldest copies deleted while more
// than ten remain besides it. The parts that killed copies left are removed
// first. A failure is reported in a message box, naming its cause, and
// start-up goes on; no copy is deleted then.
void DB_Backup();

// The messages of a backup that could not be made: the database in use; and
// the leads of the other causes, which the error's number and text follow.
inline const QString kBackupFailedMessage = QStringLiteral("ＤＢ使用中のため、ＤＢバックアップは行いませんでした。");
inline const QString kBackupDamagedMessage =
    QStringLiteral("データベースが壊れているため、ＤＢバックアップは行いませんでした。");
inline const QString kBackupDiskFullMessage =
    QStringLiteral("ディスクの空きが足りないため、ＤＢバックアップは行いませんでした。");
inline const QString kBackupErrorMessage = QStringLiteral("ＤＢバックアップは行いませんでした。");
