#pragma once

#include "tests/support/temp_home.h"

#include <QString>

// Installs the empty clinic database in the home, brings it to exactly that
// schema version through the real upgrade steps ("" leaves it as it ships)
// and leaves it open as main_db with environment_setting loaded.
void Open_Db_At_Version(TempHome& home, const QString& version);

// The same at the current version "1.084".
void Open_Current_Db(TempHome& home);
