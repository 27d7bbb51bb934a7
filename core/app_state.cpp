/*
 * Defines the program-wide strings; only the database file name starts filled.
 */
#include "core/app_state.h"

QString app_path;
QString default_db_file = QStringLiteral("pet.mdb");
QString computer_name;
