/*
 * Manages the clinic database connection, which is looked up by name and not held in a variable.
 */
#include "core/db_access.h"

#include "core/ini_files.h"
#include "platform/database.h"

QSqlDatabase main_db()
{
    // false keeps Qt from opening a closed connection by itself.
    return QSqlDatabase::database(kMainDbConnection, false);
}

void DB_Open()
{
    Sqlite_Open(kMainDbConnection, db_setting.db_folder + db_setting.db_file);
}

void DB_Close()
{
    if (QSqlDatabase::contains(kMainDbConnection))
        Sqlite_Close(kMainDbConnection);
}

bool DB_Is_Open()
{
    return QSqlDatabase::contains(kMainDbConnection) && main_db().isOpen();
}
