/*
 * Looks up addresses by postal code in the regional SQLite files. Postal_DB_Init must run first:
 * it sets paths and availability, then has Postal_DB_Range_Load read the code range of each
 * available file. Lookups compare a code with these ranges in memory, and Postal_Address_Find
 * opens just the files that could hold it. The reads share one connection name and close it
 * afterwards, so they must not be nested.
 */
#include "core/postal_db.h"

#include "core/ini_files.h"
#include "platform/database.h"
#include "platform/fatal_error.h"

#include <QFileInfo>
#include <algorithm>

std::array<PostalDbRec, kPostalDbTableSize> postal_db_table;

namespace {

const QString kPostDbConnection = QStringLiteral("post_db");

struct PostalRegion {
    const char* file;
    QStringList prefectures;
};

// The position in this list is the region number and also the index into postal_db_table, so the
// order matters. The list is built at the first call.
const std::array<PostalRegion, kPostalRegionCount>& Regions()
{
    static const std::array<PostalRegion, kPostalRegionCount> regions = {{
        {"ken_all_hokkaido.mdb", {QStringLiteral("北海道")}},
        {"ken_all_tohoku.mdb",
         {QStringLiteral("青森県"), QStringLiteral("岩手県"), QStringLiteral("宮城県"),
          QStringLiteral("秋田県"), QStringLiteral("山形県"), QStringLiteral("福島県")}},
        {"ken_all_kanto.mdb",
         {QStringLiteral("茨城県"), QStringLiteral("栃木県"), QStringLiteral("群馬県"),
          QStringLiteral("埼玉県"), QStringLiteral("千葉県"), QStringLiteral("東京都"),
          QStringLiteral("神奈川県"), QStringLiteral("山梨県")}},
        {"ken_all_chubu.mdb",
         {QStringLiteral("新潟県"), QStringLiteral("富山県"), QStringLiteral("石川県"),
          QStringLiteral("長野県"), QStringLiteral("福井県")}},
        {"ken_all_kinki.mdb",
         {QStringLiteral("岐阜県"), QStringLiteral("静岡県"), QStringLiteral("愛知県"),
          QStringLiteral("三重県")}},
        {"ken_all_kansai.mdb",
         {QStringLiteral("滋賀県"), QStringLiteral("京都府"), QStringLiteral("大阪府"),
          QStringLiteral("兵庫県"), QStringLiteral("奈良県"), QStringLiteral("和歌山県")}},
        {"ken_all_chugoku.mdb",
         {QStringLiteral("鳥取県"), QStringLiteral("島根県"), QStringLiteral("岡山県"),
          QStringLiteral("広島県"), QStringLiteral("山口県")}},
        {"ken_all_shikoku.mdb",
         {QStringLiteral("徳島県"), QStringLiteral("香川県"), QStringLiteral("愛媛県"),
          QStringLiteral("高知県")}},
        {"ken_all_kyushu.mdb",
         {QStringLiteral("福岡県"), QStringLiteral("佐賀県"), QStringLiteral("長崎県"),
          QStringLiteral("熊本県"), QStringLiteral("大分県"), QStringLiteral("宮崎県"),
          QStringLiteral("鹿児島県")}},
        {"ken_all_okinawa.mdb", {QStringLiteral("沖縄県")}},
    }};
    return regions;
}

// The smallest and largest code of one file; nothing when the file cannot be
// read or holds no code.
std::optional<std::pair<QString, QString>> Zip_Range_Read(const QString& path)
{
    try {
        // Declared first so that it is destroyed last, after the query and the database handle: Qt
        // wants neither in use when a connection is removed.
        const SqliteConnectionCloser closer(kPostDbConnection);
        const QSqlDatabase db = Sqlite_Open(kPostDbConnection, path, SqliteOpen::ReadOnly);
        const Recordset rs(db, QStringLiteral("SELECT min(zip7), max(zip7) FROM KEN_ALL WHERE zip7 > ?"),
                           {QStringLiteral("0000000")});
        // min and max give one row even when no code matches, with NULL in it, so eof alone would
        // not show an empty file.
        if (rs.eof() || rs.value(0).isNull())
            return std::nullopt;
        return std::make_pair(rs.text(0), rs.text(1));
    } catch (const FatalError&) {
        return std::nullopt;
    }
}

}  // namespace

QString Postal_Region_File(int region)
{
    // at() throws for a region outside 0 to 9.
    return QString::fromLatin1(Regions().at(region).file);
}

const QStringList& Postal_Region_Prefectures(int region)
{
    return Regions().at(region).prefectures;
}

void Postal_DB_Init()
{
    postal_db_table = {};
    // The folder and file name are joined as they are, so db_folder must end with its separator.
    for (int i = 0; i < kPostalRegionCount; ++i)
        postal_db_table[i].path = db_setting.db_folder + Postal_Region_File(i);
    // The last entry has an empty path and so stays unavailable.
    for (PostalDbRec& entry : postal_db_table)
        entry.available = !entry.path.isEmpty() && QFileInfo(entry.path).isFile();
    Postal_DB_Range_Load();
}

void Postal_DB_Range_Load()
{
    for (PostalDbRec& entry : postal_db_table) {
        // A file once marked unavailable is not tried again here; Postal_DB_Init has to look for
        // it anew.
        if (!entry.available)
            continue;
        const auto range = Zip_Range_Read(entry.path);
        entry.available = range.has_value();
        entry.first_zip = range ? range->first : QString();
        entry.last_zip = range ? range->second : QString();
    }
}

bool Postal_Range_Holds(const QString& zip7)
{
    return std::any_of(postal_db_table.begin(), postal_db_table.end(), [&zip7](const PostalDbRec& entry) {
        // The codes are compared as text, which matches their numeric order as long as they have
        // seven digits and no hyphen. True means that a range covers the code, not that a row
        // exists for it.
        return entry.available && zip7 >= entry.first_zip && zip7 <= entry.last_zip;
    });
}

std::optional<QString> Postal_Address_Find(const QString& zip7)
{
    for (const PostalDbRec& entry : postal_db_table) {
        // Ranges may overlap, so a file that covers the code but lacks it does not end the search.
        if (!entry.available || zip7 < entry.first_zip || zip7 > entry.last_zip)
            continue;
        try {
            const SqliteConnectionCloser closer(kPostDbConnection);
            const QSqlDatabase db = Sqlite_Open(kPostDbConnection, entry.path, SqliteOpen::ReadOnly);
            const Recordset rs(db,
                               QStringLiteral("SELECT todofuken_kanji, shikuchoson_kanji, chomei_kanji "
                                              "FROM KEN_ALL WHERE zip7 = ? ORDER BY rowid"),
                               {zip7});
            // When several rows share the code, the first stored one gives the address.
            if (!rs.eof())
                return rs.text(0) + rs.text(1) + rs.text(2);
        } catch (const FatalError&) {
            // Removed, damaged or locked since start-up: try the next file.
        }
    }
    return std::nullopt;
}
