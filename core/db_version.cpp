#include "core/db_version.h"

void DB_Version_Up() {}
