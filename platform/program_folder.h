#pragma once

#include <QString>

// The program folder, ending in "/": ZOLVARO_HOME when set, else the folder
// of the executable.
QString Program_Folder_Get();

// A folder path with exactly one trailing "/".
QString Folder_With_Slash(const QString& folder);
