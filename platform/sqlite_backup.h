#pragma once

#include <QString>

// Copies a database file through SQLite's backup API: a consistent copy even
// while another connection writes to it. The source is opened read-only and
// never created; the copy is written beside the target and renamed over it,
// with the source's permissions. Any failure ends in FatalError, and no part
// of a copy is left behind.
void Sqlite_Backup(const QString& source_path, const QString& target_path);
