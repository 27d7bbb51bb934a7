#pragma once

#include "platform/fatal_error.h"

#include <QString>
#include <functional>

// Why a copy was not made.
enum class BackupFailure {
    InUse,     // another PC held the database for the whole busy timeout
    Damaged,   // the source is empty, no database, or fails the check
    DiskFull,  // no room for the copy
    Other,     // anything else (a missing source, a folder that cannot be written)
};

// A copy that was not made: its cause, and the engine's or the file system's
// number and text naming the file.
class SqliteBackupError : public FatalError {
public:
    SqliteBackupError(BackupFailure cause, int number, QString text)
        : FatalError(number, std::move(text)), cause_(cause)
    {
    }
    BackupFailure cause() const { return cause_; }

private:
    BackupFailure cause_;
};

// Copies a database file through SQLite's backup API: a consistent copy even
// while other PCs use it (their writes wait until the copy is read). The
// source is never created, and changed only where the engine rolls back the
// journal of a PC killed while it committed; an empty file is no database. The copy is written beside the target as its name, ".part" and
// six characters, checked with PRAGMA quick_check and only then renamed over
// the target, with the source's permissions. `working` is called between the
// slices of a long copy. Any failure ends in SqliteBackupError, and no part
// of the copy is left behind.
void Sqlite_Backup(const QString& source_path, const QString& target_path,
                   const std::function<void()>& working = {});

// True for a file that a copy to a target whose name begins with
// target_prefix leaves behind when it is killed: its part file or the part's
// journal.
bool Sqlite_Backup_Part(const QString& file_name, const QString& target_prefix);
