#pragma once

#include <QString>

// Seconds a foreign lock file is waited for (120; tests shorten it).
extern double db_lock_wait_seconds;

// The file name every caller guards: the lock file is always "pet.mdb.LOCK",
// whatever the database file is called.
inline const QString kDbLockFileName = QStringLiteral("pet.mdb");

// "open", "close" or "delete" the lock file of file_name in the database
// folder. A lock file naming another PC is waited for the whole wait first;
// when it is still there the command is not carried out and "lock" is
// returned. Returns "" when done (or when there was nothing to do). A lock
// file without a name is held by nobody.
QString DB_File_Lock(const QString& command, const QString& file_name, double wait_seconds);

// The weekly copy of the database file on the backup weekday of db_setting:
// database file, "_B" and today's date "yyyy-mm-dd", once a day. Before the
// copy, the oldest copies are deleted while more than ten remain. A failure
// is reported in a message box and start-up goes on.
void DB_Backup();

// The message of a backup that could not be made.
inline const QString kBackupFailedMessage = QStringLiteral("ＤＢ使用中のため、ＤＢバックアップは行いませんでした。");
