#pragma once

#include <QString>
#include <vector>

// The searches of the main window's search panel: owners with their pets by
// a key and a pattern, owners by the kana row of their reading, and
// reservations with their owners. Every search refreshes the two counts.

// The number of owners, and of owner-and-pet pairs (pets whose owner
// exists), in the whole database, as of the last search.
extern int total_owner_count;
extern int total_pet_count;
void Total_Counts_Refresh();

// The keys of the key list, in their order; the fifth is the reservation search.
inline const QString kKeyTel = QStringLiteral("電話番号");
inline const QString kKeyOwnerName = QStringLiteral("飼主名");
inline const QString kKeyPetName = QStringLiteral("ペット名");
inline const QString kKeyOwnerNo = QStringLiteral("カルテNo");
inline const QString kKeyVisitDay = QStringLiteral("来院日");

// The keys of the search window's owner searches, besides kKeyTel and kKeyOwnerName.
inline const QString kKeyPost = QStringLiteral("郵便番号");
inline const QString kKeyAddr1 = QStringLiteral("住所１");
inline const QString kKeyAddr2 = QStringLiteral("住所２");
inline const QString kKeyAnimalKind = QStringLiteral("動物種");
inline const QString kKeyDm = QStringLiteral("ＤＭ発送");
// The direct-mail mark of an owner whose owner_dm is on (Flag_Is_Set).
inline const QString kDmMark = QStringLiteral("印刷");

// One row of a result: an owner with one pet (an empty pet name for an owner
// without pets), or the owner and pet of one reservation.
struct OwnerSearchRow {
    QString owner_tel1;
    QString owner_name;
    QString owner_name_kana;
    QString pet_name;
    QString owner_no;
    QString owner_dm;
    QString owner_post;
    QString owner_addr1;
    QString owner_addr2;
    QString pet_animal_kind;  // empty in a reservation row
};

struct ReserveSearchRow {
    OwnerSearchRow owner;  // pet_name is the reservation's pet
    QString date;          // "yyyy.mm.dd"
    QString kind_name;     // the category's name
    QString status;
};

// The pattern of the search text by match kind: 0 the text as typed, 1 the
// text and "*", 2 "*", the text and "*"; "" for any other kind. "*" is the
// wildcard; "%" and "_" match themselves.
QString Search_Pattern(const QString& text, int match);

// Owners with their pets whose key field matches the pattern ("" means "*"),
// ordered by that field. For "カルテNo" a number is first written with five
// digits (7 becomes "00007"). Another key finds nothing.
std::vector<OwnerSearchRow> Owner_Search(const QString& key, const QString& pattern);
// The result column that the rows of a key end sorted by (1 to 5).
int Owner_Search_Sort_Col(const QString& key);

// The kana rows: 0 "ア" to 9 "ワ" hold the katakana of their row with every
// voiced, semi-voiced and small form; 10 "他" holds every reading that no
// row holds, the empty one included; 11 is the reset button.
inline constexpr int kKanaRows = 10;
inline constexpr int kKanaRowOther = 10;
inline constexpr int kKanaRowReset = 11;
// The first characters of a row 0 to 9.
QString Kana_Row_Chars(int kana_row);
// The row 0 to 10 that lists a reading.
int Kana_Row_Of(const QString& reading);
// Owners with their pets whose reading falls in the row 0 to 10, ordered by reading.
std::vector<OwnerSearchRow> Owner_Kana_Search(int kana_row);

// The 8-character date pattern of the reservation search: the year or
// "****", the month or "**", the day or "**", each "*" standing for a free part.
QString Reserve_Date_Pattern(const QString& year, const QString& month, const QString& day);
// Every reservation whose category, date and status match the patterns, with
// its owner, ordered by owner name. The date pattern has 8 characters
// (yyyymmdd, "" means "*"); a 10-character date loses its separators.
std::vector<ReserveSearchRow> Reserve_Search(const QString& date, const QString& category,
                                             const QString& status);

// The direct-mail column of an owner: kDmMark when owner_dm is on, else "".
QString Dm_Mark(const QString& owner_dm);

// Owners, one row each (pet fields empty), whose field for the key matches
// the pattern ("" means "*"), ordered by that field: "電話番号" owner_tel1,
// "飼主名" owner_name, "郵便番号" owner_post (a number is first written with
// seven digits: 12345 becomes "0012345"), "住所１" owner_addr1, "住所２"
// owner_addr2, "動物種" the owners with a pet whose pet_animal_kind matches
// (by owner_tel1), "ＤＭ発送" every owner (in stored order). Another key finds nothing.
std::vector<OwnerSearchRow> Dm_Owner_Search(const QString& key, const QString& pattern);

// Owners with each of their pets (an owner without pets once, its pet fields
// empty) whose field for the key matches the pattern ("" means "*"), ordered
// by owner_tel1: "電話番号", "飼主名", "郵便番号" (owner_post as typed),
// "住所１", "動物種" (the pet's pet_animal_kind); "ＤＭ発送" every owner and
// pet in stored order. Another key finds nothing.
std::vector<OwnerSearchRow> Owner_Pet_Key_Search(const QString& key, const QString& pattern);
