#include "core/db_file_lock.h"

double db_lock_wait_seconds = 120;

QString DB_File_Lock(const QString&, const QString&, double)
{
    return QString();
}

void DB_Backup() {}
