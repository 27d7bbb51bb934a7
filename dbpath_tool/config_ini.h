#pragma once

#include <QString>

// "zolvaro.ini" of the program folder as the configuration tool reads and
// writes it; the main program reads the same file at its next start.

inline const QString kConfigDefaultDbFile = QStringLiteral("pet.mdb");

struct ConfigIniRecord {
    QString path;   // the database path to show
    QString error;  // the message of a file that is there but cannot be read; empty otherwise
};

// The database path that "zolvaro.ini" in the program folder names, read as the
// main program reads it (Mdb_Name_Get); the program folder followed by
// "pet.mdb" when the file is missing, cannot be read or names none.
ConfigIniRecord Config_Ini_Read(const QString& program_folder);

// The message that refuses a path OK cannot store: one with a "," (it would be
// read back cut there) or with a character that the code page 932 file would
// not give back as typed; empty when the path can be stored. Blanks and letter
// case are no reason.
QString Config_Path_Check(const QString& path);

// Replaces "zolvaro.ini" in the program folder by the one line "mdb_name," and
// the path, through a temporary file. Returns an empty text, or the message
// naming the file and the reason it could not be written; the old file stays.
QString Config_Ini_Write(const QString& program_folder, const QString& path);
