#pragma once

#include <QString>

// Program-wide values set once at start-up.
extern QString app_path;         // the program folder, ending in "/"
extern QString default_db_file;  // "pet.mdb"
extern QString computer_name;    // this PC's identity in every record shared between PCs
