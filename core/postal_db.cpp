#include "core/postal_db.h"

void Postal_DB_Init() {}
