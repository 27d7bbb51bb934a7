#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// The entries of the list's lines in file order. Double quotes are dropped
// and the fields split at ","; a line with fewer than nine fields is skipped.
// "以下に掲載がない場合" stands for no town name and becomes empty; a town name
// whose "（" stays open goes on in the following lines of the same code and is
// joined into one.
QList<KenAllRow> Ken_All_Parse(const QStringList& lines);
// Reads the list file (code page 932). Nothing when it cannot be read.
std::optional<QList<KenAllRow>> Ken_All_Read(const QString& path);

// Replaces the database of region 0 to 9 in folder with the entries of the
// region's prefectures, the first entry of each code. It is built in a
// temporary file renamed over the old one, so a failed build leaves the old
// database whole. Returns the number of codes stored.
int Postal_DB_Build(int region, const QList<KenAllRow>& rows, const QString& folder);
// Creates every regional database missing from folder, with its empty table.
void Postal_DB_Create_Missing(const QString& folder);
