#pragma once

#include <QString>

struct DbSettingRec {
    QString backup_weekday;       // "1" (Sunday) to "7" (Saturday)
    QString backup_weekday_name;  // "日曜日" to "土曜日"
    QString db_folder;            // ending in "/"
    QString db_file;
};

extern DbSettingRec db_setting;

// False while "DB.ini" exists but gave no usable weekday: it is then left as
// it is at exit. Whoever sets a weekday in db_setting sets this true.
extern bool db_ini_weekday_known;

// Fills db_setting from the defaults, "zolvaro.ini" in the program folder and
// "DB.ini" in the database folder. A line that cannot be used is skipped.
void DB_Ini_Read();
// Rewrites "DB.ini" as the one backup line of db_setting.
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
