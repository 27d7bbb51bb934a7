#pragma once

#include <QString>

// Seconds a foreign lock file is waited for (120; tests shorten it).
extern double db_lock_wait_seconds;

// "open", "close" or "delete" the lock file of file_name in the database
// folder. Returns "" when done, "lock" when another PC still holds it.
QString DB_File_Lock(const QString& command, const QString& file_name, double wait_seconds);
// The weekly copy of the database file.
void DB_Backup();
