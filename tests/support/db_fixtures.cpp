/*
 * Prepares databases for tests by running the real upgrade steps one at a time until
 * environment_setting reports the wanted version.
 */
#include "tests/support/db_fixtures.h"

#include "core/db_version.h"
#include "core/settings_store.h"

void Open_Db_At_Version(TempHome& home, const QString& version)
{
    home.Open_Empty_Db();
    Environment_Path_Load();
    // Twelve steps lead from the empty version to the current one.
    for (int step = 0; step < 12 && environment_setting.db_version != version; ++step)
        DB_Version_Up();
    // The loop also ends when twelve steps brought no match, so the version is compared again and
    // a miss aborts the program.
    if (environment_setting.db_version != version)
        qFatal("no upgrade step leads to schema version %s", qPrintable(version));
}

void Open_Current_Db(TempHome& home)
{
    Open_Db_At_Version(home, kCurrentDbVersion);
}
