#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// One entry of the national postal-code list "KEN_ALL.csv", with the fields a
// regional database keeps.
struct KenAllRow {
    QString zenkoku_dantai_code;  // first two characters of the local-government code
    QString zip7;
    QString todofuken_kanji;
    QString shikuchoson_kanji;
    QString chomei_kanji;

    bool operator==(const KenAllRow&) const = default;
};

// The national list, in the program folder.
inline const QString kKenAllFile = QStringLiteral("KEN_ALL.csv");
// The fields of every line of the list.
inline constexpr qsizetype kKenAllFields = 15;

// The list read whole, or why it is refused.
struct KenAllList {
    QList<KenAllRow> rows;
    QString refusal;  // empty when the list is good
};

// The entries of the list's lines in file order. Double quotes are dropped
// and the fields split at ","; blank lines are passed over, and a line with
// fewer than 15 fields refuses the list, naming the line (counted from 1).
// "以下に掲載がない場合" stands for no town name and becomes empty; a town name
// whose "（" stays open goes on in the following lines of the same code and is
// joined into one.
KenAllList Ken_All_Parse(const QStringList& lines);
// Reads the list file, strictly as code page 932: a file that cannot be read,
// or a line with bytes that are no code page 932 text (a UTF-8 list), refuses
// the list.
KenAllList Ken_All_Read(const QString& path);
// The refusal of a list that has no entry for region 0 to 9, else "".
QString Ken_All_Region_Refusal(const QList<KenAllRow>& rows, int region);

// The caption of region 0 to 9 ("北海道" … "沖縄").
QString Postal_Region_Caption(int region);
// What a good build tells: the codes stored for each region built, given as
// (region, codes) in build order.
QString Postal_Build_Report(const QList<std::pair<int, int>>& region_codes);

// Replaces the database of region 0 to 9 in folder with the entries of the
// region's prefectures, the first entry of each code; every text is stored as
// text, an empty one as "". It is built in a temporary file renamed over the
// old one, so a failed build leaves the old database whole. Returns the number
// of codes stored.
int Postal_DB_Build(int region, const QList<KenAllRow>& rows, const QString& folder);
// Creates every regional database missing from folder, with its empty table.
void Postal_DB_Create_Missing(const QString& folder);
// Removes the temporary files (and their journals) that a build stopped
// half-way left in folder.
void Postal_Build_Leftovers_Remove(const QString& folder);
