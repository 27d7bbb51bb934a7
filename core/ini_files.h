#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct DbSettingRec {
    QString backup_weekday;       // "1" (Sunday) to "7" (Saturday)
    QString backup_weekday_name;  // "日曜日" to "土曜日"
    QString db_folder;            // ending in "/"
    QString db_file;
};

extern DbSettingRec db_setting;

// True while a backup weekday chosen on this PC is not yet in "DB.ini".
extern bool db_ini_weekday_changed;

// The name of the program ini file in the program folder.
inline const QString kProgramIni = QStringLiteral("zolvaro.ini");

// The database path that the lines of "zolvaro.ini" give: the second field of
// the last line whose first field is exactly "mdb_name" (case counts), so the
// path ends at its first ",". Lines without a second field carry no path and
// are skipped; "mdb_name," gives the empty path. Nothing when no line gives one.
std::optional<QString> Mdb_Name_Get(const QStringList& lines);

// Fills db_setting from the defaults, "zolvaro.ini" in the program folder and
// "DB.ini" in the database folder. A line that cannot be used is skipped.
void DB_Ini_Read();
// The backup weekday chosen on this PC (number "1" Sunday to "7", and name):
// sets db_setting and marks it for "DB.ini".
void DB_Ini_Weekday_Set(const QString& weekday, const QString& weekday_name);
// Writes "DB.ini" as the one backup line of db_setting when the file is
// missing or this PC changed the weekday; otherwise the file, which another PC
// may have changed and which may be unreadable, is left as it is.
void DB_Ini_Write();

// Folder part of a path, ending in "/" whenever the path holds a separator.
// "\" counts as a separator too and becomes "/". The case is kept.
QString GetPath(const QString& path);
// File-name part of a path. The case is kept.
QString GetFilename(const QString& path);

// The host name, or ZOLVARO_COMPUTER_NAME when set.
QString Computer_Name_Get();
// The message that refuses a computer name holding a character that code page
// 932 cannot hold (the lock file could not name this PC); empty when it serves.
QString Computer_Name_Check(const QString& name);
