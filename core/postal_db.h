#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The regional postal-code databases: one SQLite file per region in the
// database folder, each with the table KEN_ALL (one row per postal code).

inline constexpr int kPostalRegionCount = 10;  // regions 0 to 9
inline constexpr int kPostalDbTableSize = 11;  // entry 10 stays empty

struct PostalDbRec {
    QString path;  // full path of the file
    bool available = false;
    QString first_zip;  // smallest zip7 of the file
    QString last_zip;   // largest zip7 of the file
};

extern std::array<PostalDbRec, kPostalDbTableSize> postal_db_table;

// File name of region 0 to 9, e.g. "ken_all_kanto.mdb".
QString Postal_Region_File(int region);
// The prefectures of region 0 to 9, in the order they are shown.
const QStringList& Postal_Region_Prefectures(int region);

// Paths of entries 0 to 9 in the database folder, availability, then the
// code ranges.
void Postal_DB_Init();
// First and last code of every available entry. A file that cannot be read,
// or holds no code, becomes unavailable.
void Postal_DB_Range_Load();

// True when the code range of an available file holds the code.
bool Postal_Range_Holds(const QString& zip7);

// Prefecture, city and town of a postal code run together, from the first
// available file whose range holds the code and that has it. A file that
// cannot be read is passed over.
std::optional<QString> Postal_Address_Find(const QString& zip7);

