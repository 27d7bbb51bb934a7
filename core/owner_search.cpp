/*
 * Builds SQL for the owner, pet and reservation searches and returns the matches as vectors of
 * text rows. A key selects a fixed column name, while the typed pattern goes through Jet_Like and
 * is bound as a parameter. Searches that list pets run through Owner_Pet_Rows, and the owner-only
 * ones through Rows_Read; both fill rows with Row_Read, which goes by column position.
 * Owner_Search, Owner_Kana_Search and Reserve_Search also refresh the two shared totals, even when
 * nothing is found, while Dm_Owner_Search and Owner_Pet_Key_Search leave them as they were.
 */
#include "core/owner_search.h"

#include "core/categories.h"
#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/leading_number.h"
#include "core/number_format.h"
#include "core/text_helpers.h"
#include "platform/database.h"

#include <QStringList>
#include <algorithm>
#include <array>

// Both totals stay 0 until the first Total_Counts_Refresh, which is the one place in this code
// that writes them.
int total_owner_count = 0;
int total_pet_count = 0;

namespace {

const QString kWildcard = QStringLiteral("*");
// Stands in for the row before the first one, so that Row_Read has something to compare with.
const OwnerSearchRow kNoRow;

// The owner and pet columns of a result row, in OwnerSearchRow order.
const QString kOwnerPetColumns = QStringLiteral(
    "o.owner_tel1, o.owner_name, o.owner_name_kana, p.pet_name, o.owner_no, o.owner_dm, o.owner_post,"
    " o.owner_addr1, o.owner_addr2, p.pet_animal_kind");
// The same for an owner alone: the pet columns empty.
const QString kOwnerOnlyColumns = QStringLiteral(
    "o.owner_tel1, o.owner_name, o.owner_name_kana, NULL, o.owner_no, o.owner_dm, o.owner_post,"
    " o.owner_addr1, o.owner_addr2, NULL");
// The LEFT JOIN keeps an owner without pets as one row whose pet columns are NULL. The text ends
// in WHERE, so a condition must follow.
const QString kOwnerPetFrom =
    QStringLiteral(" FROM owner_table o LEFT JOIN pet_table p ON o.owner_tel1 = p.pet_owner_tel1 WHERE ");

// The katakana of each row, plain letters first, then their voiced,
// semi-voiced and small forms.
const std::array<QString, kKanaRows> kKanaRowChars = {
    QStringLiteral("アイウエオァィゥェォヴ"),
    QStringLiteral("カキクケコガギグゲゴヵヶ"),
    QStringLiteral("サシスセソザジズゼゾ"),
    QStringLiteral("タチツテトダヂヅデドッ"),
    QStringLiteral("ナニヌネノ"),
    QStringLiteral("ハヒフヘホバビブベボパピプペポ"),
    QStringLiteral("マミムメモ"),
    QStringLiteral("ヤユヨャュョ"),
    QStringLiteral("ラリルレロ"),
    QStringLiteral("ワヰヱヲンヮヷヸヹヺ"),
};

// The current row of a query of the columns in OwnerSearchRow order; a text
// the row before holds too is shared with it.
OwnerSearchRow Row_Read(const Recordset& rs, const OwnerSearchRow& before)
{
    // The fields are filled by position, so the column lists, this list and OwnerSearchRow must
    // change together. Columns from 10 on are ignored here, which lets Owner_Pet_Rows append its
    // two rowids.
    return {rs.text(0, before.owner_tel1),      rs.text(1, before.owner_name),
            rs.text(2, before.owner_name_kana), rs.text(3, before.pet_name),
            rs.text(4, before.owner_no),        rs.text(5, before.owner_dm),
            rs.text(6, before.owner_post),      rs.text(7, before.owner_addr1),
            rs.text(8, before.owner_addr2),     rs.text(9, before.pet_animal_kind)};
}

// The rows of such a query.
std::vector<OwnerSearchRow> Rows_Read(const QString& sql, const QVariantList& params)
{
    std::vector<OwnerSearchRow> rows;
    Recordset rs(main_db(), sql, params);
    // Row_Read has returned its new row before push_back can move the vector, so the reference to
    // rows.back() is not used after a reallocation.
    for (; !rs.eof(); rs.move_next())
        rows.push_back(Row_Read(rs, rows.empty() ? kNoRow : rows.back()));
    return rows;
}

// Owner-and-pet rows in the order given, then by owner, then by pet as
// stored. Where the order is an owner's field the engine orders by owner
// alone, as its index gives them, and each owner's pets are put in their
// stored order here: that spares it a sort of the whole list.
std::vector<OwnerSearchRow> Owner_Pet_Rows(const QString& where, const QString& order,
                                           const QVariantList& params)
{
    // The table prefix decides who sorts: "p.pet_name" leaves the whole order to the SQL, while
    // "o.owner_name" means the pets are sorted below.
    const bool by_owner = !order.startsWith(QLatin1String("p."));
    std::vector<OwnerSearchRow> rows;
    std::vector<std::pair<qint64, qint64>> ids;  // owner's and pet's rowid of each row
    {
        // o.rowid follows the owner's field so that the rows of one owner stay together even when
        // two owners share a name; the grouping below relies on that. An owner without pets has a
        // NULL p.rowid, read as 0, and that is harmless because such an owner has a single row.
        Recordset rs(main_db(),
                     QStringLiteral("SELECT ") + kOwnerPetColumns + QStringLiteral(", o.rowid, p.rowid") +
                         kOwnerPetFrom + where + QStringLiteral(" ORDER BY ") + order +
                         (by_owner ? QStringLiteral(", o.rowid") : QStringLiteral(", o.rowid, p.rowid")),
                     params);
        for (; !rs.eof(); rs.move_next()) {
            rows.push_back(Row_Read(rs, rows.empty() ? kNoRow : rows.back()));
            ids.emplace_back(rs.value(10).toLongLong(), rs.value(11).toLongLong());
        }
    }
    if (!by_owner)
        return rows;
    // Walks the list one owner at a time, with end just past the owner's last row. Owner rowids 3,
    // 3, 3, 8 give the groups 0 to 2 and 3 to 3.
    for (size_t first = 0; first < rows.size();) {
        size_t end = first + 1;
        while (end < rows.size() && ids[end].first == ids[first].first)
            ++end;
        // Within a group the owner rowids are equal, so comparing the pairs compares the pet
        // rowids. A group already in order is left untouched.
        if (!std::is_sorted(ids.begin() + static_cast<std::ptrdiff_t>(first),
                            ids.begin() + static_cast<std::ptrdiff_t>(end))) {
            // The rows are moved out with their pet rowids, sorted, and moved back into the same
            // places: pet rowids 9, 4 come back as 4, 9. ids keeps its old order, which does no
            // harm as the group is not looked at again.
            std::vector<std::pair<qint64, OwnerSearchRow>> pets;
            for (size_t i = first; i < end; ++i)
                pets.emplace_back(ids[i].second, std::move(rows[i]));
            // Compares the rowids alone, since OwnerSearchRow has no ordering of its own.
            std::sort(pets.begin(), pets.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (size_t i = first; i < end; ++i)
                rows[i] = std::move(pets[i - first].second);
        }
        first = end;
    }
    return rows;
}

// Owner_Pet_Rows followed by a refresh of the totals, for the searches of the main window.
// Owner_Pet_Key_Search calls Owner_Pet_Rows directly and so skips the refresh.
std::vector<OwnerSearchRow> Owner_Rows(const QString& where, const QString& order, const QVariantList& params)
{
    std::vector<OwnerSearchRow> rows = Owner_Pet_Rows(where, order, params);
    Total_Counts_Refresh();
    return rows;
}

// The condition "column LIKE ?".
QString Like(const QString& column)
{
    // Each use adds one placeholder, so the caller must bind one value for it, in the same
    // position.
    return column + QLatin1String(kLikeEscape);
}

// Zero-fills a pattern that Number_Value accepts, and returns other text unchanged. It has to run
// before Jet_Like, while the text is still as typed.
QString Seven_Digits(const QString& pattern)
{
    return Number_Value(pattern) ? Number_Format(pattern, QStringLiteral("0000000")) : pattern;
}

// A number written with at least five digits, halves to the even neighbour.
QString Five_Digits(const QString& number)
{
    const int value = Leading_Whole_Number(number);
    // The width counts digits without the sign, which is put in front afterwards: 7 gives "00007"
    // and -7 gives "-00007". Five is a minimum, so 123456 keeps its six digits.
    const QString digits = QStringLiteral("%1").arg(qAbs(value), 5, 10, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// "?, ?, ..." for n values.
QString Marks(qsizetype n)
{
    QStringList marks;
    // fill also sets the length of the list to n. The count must equal the number of values bound,
    // so callers take it from the same string they give to Char_Values.
    marks.fill(QStringLiteral("?"), n);
    return marks.join(QStringLiteral(", "));
}

// Joins the characters of the ten rows for the "other" search. Because it reads the same table, a
// character added to a row leaves the "other" row by itself.
QString All_Kana_Chars()
{
    QString all;
    for (const QString& chars : kKanaRowChars)
        all += chars;
    return all;
}

// Makes one value per UTF-16 unit, the same unit that size() counts for Marks. The katakana of the
// table take one unit each, so units and characters agree.
QVariantList Char_Values(const QString& chars)
{
    QVariantList values;
    for (const QChar c : chars)
        values.append(QString(c));
    return values;
}

// The digits a search pattern starts with, up to its first other character.
QString Leading_Digits(const QString& pattern)
{
    qsizetype n = 0;
    // isDigit also accepts digits of other scripts, such as full-width ones, so the second test
    // keeps to ASCII, whose order the date bounds depend on. "04**" gives "04" and "**" gives "".
    while (n < pattern.size() && pattern[n].isDigit() && pattern[n].unicode() < 0x80)
        ++n;
    return pattern.left(n);
}

// Conditions that the reservation date patterns imply and the day index can
// use; the patterns themselves still decide. A year of four digits is that
// year; then a day part that starts with digits lies from those digits up to
// the same digits with the last one raised.
QString Reserve_Date_Bounds(const QString& year, const QString& mmdd, QVariantList& params)
{
    // A year with a wildcard in it, or of another length, gives no bounds and adds no parameters,
    // so the text and the values stay in step.
    if (year.size() != 4 || Leading_Digits(year) != year)
        return QString();
    params << year;
    QString bounds = QStringLiteral(" AND r.reservation_yyyy = ?");
    const QString prefix = Leading_Digits(mmdd);
    if (!prefix.isEmpty()) {
        // "04**" has the prefix "04" and becomes >= "04" and < "05". A last digit 9 needs no
        // carry: "0409" gives the upper limit "040:", because ":" follows "9" in character order.
        QString above = prefix;
        above.back() = QChar(above.back().unicode() + 1);
        params << prefix << above;
        bounds += QStringLiteral(" AND r.reservation_mmdd >= ? AND r.reservation_mmdd < ?");
    }
    return bounds;
}

}  // namespace

// A count query gives one row even for an empty table, so the values are read without testing eof.
// The inner block ends the first query before the second one starts.
void Total_Counts_Refresh()
{
    {
        const Recordset rs(main_db(), QStringLiteral("SELECT count(*) FROM owner_table"));
        total_owner_count = rs.value(0).toInt();
    }
    const Recordset rs(main_db(),
                       QStringLiteral("SELECT count(*) FROM owner_table o"
                                      " INNER JOIN pet_table p ON o.owner_tel1 = p.pet_owner_tel1"));
    total_pet_count = rs.value(0).toInt();
}

// "12" gives "12", "12*" or "*12*" for kinds 0, 1 and 2. The owner searches here read an empty
// pattern as "*", so the "" of an unknown kind widens a search instead of emptying it.
QString Search_Pattern(const QString& text, int match)
{
    switch (match) {
        case 0:
            return text;
        case 1:
            return text + kWildcard;
        case 2:
            return kWildcard + text + kWildcard;
        default:
            return QString();
    }
}

int Owner_Search_Sort_Col(const QString& key)
{
    // The list follows the first five fields of OwnerSearchRow, so a position plus one is the
    // column number. indexOf gives -1 for a key outside the list, such as kKeyVisitDay, and the
    // result is then 0.
    const QStringList keys = {kKeyTel, kKeyOwnerName, QStringLiteral("フリガナ"), kKeyPetName, kKeyOwnerNo};
    return static_cast<int>(keys.indexOf(key)) + 1;
}

std::vector<OwnerSearchRow> Owner_Search(const QString& key, const QString& pattern)
{
    QString like = pattern.isEmpty() ? kWildcard : pattern;
    QString column;
    if (key == kKeyTel) {
        column = QStringLiteral("o.owner_tel1");
    } else if (key == kKeyOwnerName) {
        column = QStringLiteral("o.owner_name");
    } else if (key == kKeyPetName) {
        column = QStringLiteral("p.pet_name");
    } else if (key == kKeyOwnerNo) {
        column = QStringLiteral("o.owner_no");
        // Owner numbers are compared as text, so a plain number must be padded before Jet_Like
        // sees it. A pattern that Is_Numeric refuses is used as typed.
        if (Is_Numeric(like))
            like = Five_Digits(like);
    } else {
        // An unknown key finds nothing but still renews the totals, as the other paths do.
        Total_Counts_Refresh();
        return {};
    }
    // The one column serves as condition and as order. With p.pet_name even "*" leaves out owners
    // without pets, because LIKE on NULL is not true.
    return Owner_Rows(column + QLatin1String(kLikeEscape), column, {Jet_Like(like)});
}

QString Kana_Row_Chars(int kana_row)
{
    // Rows outside 0 to 9, including "other" and reset, give "" instead of reading past the array.
    return kana_row >= 0 && kana_row < kKanaRows ? kKanaRowChars[kana_row] : QString();
}

int Kana_Row_Of(const QString& reading)
{
    if (!reading.isEmpty()) {
        for (int row = 0; row < kKanaRows; ++row) {
            // Looks at the first character alone, as the SQL of Owner_Kana_Search does, so both
            // must keep using the same table. "ガ" is found in row 1; a hiragana or half-width
            // character is in no row and falls through to "other".
            if (kKanaRowChars[row].contains(reading.front()))
                return row;
        }
    }
    return kKanaRowOther;
}

std::vector<OwnerSearchRow> Owner_Kana_Search(int kana_row)
{
    const QString first = QStringLiteral("substr(o.owner_name_kana, 1, 1)");
    const QString order = QStringLiteral("o.owner_name_kana");
    // NULL is asked for separately because NULL NOT IN (...) is not true and would drop those
    // owners; an empty reading passes NOT IN by itself. The condition stands alone after WHERE:
    // adding an AND would need brackets around this OR.
    if (kana_row == kKanaRowOther) {
        const QString all = All_Kana_Chars();
        return Owner_Rows(QStringLiteral("o.owner_name_kana IS NULL OR ") + first +
                              QStringLiteral(" NOT IN (") + Marks(all.size()) + QLatin1Char(')'),
                          order, Char_Values(all));
    }
    const QString chars = Kana_Row_Chars(kana_row);
    // Catches the reset row and other numbers outside the table; the totals are still renewed.
    if (chars.isEmpty()) {
        Total_Counts_Refresh();
        return {};
    }
    return Owner_Rows(first + QStringLiteral(" IN (") + Marks(chars.size()) + QLatin1Char(')'), order,
                      Char_Values(chars));
}

QString Reserve_Date_Pattern(const QString& year, const QString& month, const QString& day)
{
    // Widens a lone "*" to the width of its part, so "2024", "*", "05" gives "2024**05". Other
    // values are not padded, so month and day must come with two digits for the result to have the
    // eight characters that Reserve_Search cuts up.
    const auto part = [](const QString& value, int width) {
        return value == kWildcard ? QString(width, QLatin1Char('*')) : value;
    };
    return part(year, 4) + part(month, 2) + part(day, 2);
}

std::vector<ReserveSearchRow> Reserve_Search(const QString& date, const QString& category,
                                             const QString& status)
{
    QString pattern = date.isEmpty() ? kWildcard : date;
    // Takes the parts by position, whatever the separators are: "2024.04.09" becomes "20240409".
    if (pattern.size() == 10)
        pattern = pattern.left(4) + pattern.mid(5, 2) + pattern.mid(8, 2);
    std::vector<ReserveSearchRow> rows;
    {
        // The values stand in the order of the placeholders below. A lone "*" is shorter than four
        // characters, so left and right both return it and both halves match freely. The category
        // is compared with reservation_no, and an empty category or status is not replaced by "*"
        // here.
        QVariantList params = {Jet_Like(category), Jet_Like(pattern.left(4)), Jet_Like(pattern.right(4)),
                               Jet_Like(status)};
        // Appends its values after the four above, so its text must also come after the four LIKE
        // conditions. It has to run before params is handed to the query.
        const QString bounds = Reserve_Date_Bounds(pattern.left(4), pattern.right(4), params);
        Recordset rs(
            main_db(),
            QStringLiteral("SELECT o.owner_tel1, o.owner_name, o.owner_name_kana, r.reservation_pet_name,"
                           " o.owner_no, o.owner_dm, o.owner_post, o.owner_addr1, o.owner_addr2,"
                           " r.reservation_yyyy, r.reservation_mmdd, r.reservation_no, r.reservation_status"
                           " FROM reservation_table r"
                           " INNER JOIN owner_table o ON o.owner_tel1 = r.reservation_owner_tel1"
                           " WHERE r.reservation_no") +
                QLatin1String(kLikeEscape) + QStringLiteral(" AND r.reservation_yyyy") +
                QLatin1String(kLikeEscape) + QStringLiteral(" AND r.reservation_mmdd") +
                QLatin1String(kLikeEscape) + QStringLiteral(" AND r.reservation_status") +
                QLatin1String(kLikeEscape) + bounds + QStringLiteral(" ORDER BY o.owner_name, r.rowid"),
            params);
        for (; !rs.eof(); rs.move_next()) {
            // The pet name is the reservation's own and pet_table is not joined, so the animal
            // kind is left empty. Year and day part are joined before formatting: "2024" and
            // "0409" show as "2024.04.09".
            rows.push_back({{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5),
                             rs.text(6), rs.text(7), rs.text(8), QString()},
                            Date_Format(rs.text(9) + rs.text(10), QStringLiteral("yyyy.mm.dd")),
                            Reserve_Kind_Name(rs.text(11)),
                            rs.text(12)});
        }
    }
    Total_Counts_Refresh();
    return rows;
}

QString Dm_Mark(const QString& owner_dm)
{
    return Flag_Is_Set(owner_dm) ? kDmMark : QString();
}

std::vector<OwnerSearchRow> Dm_Owner_Search(const QString& key, const QString& pattern)
{
    // The typed text is kept beside its LIKE form because the postal code must be padded before
    // Jet_Like.
    const QString typed = pattern.isEmpty() ? kWildcard : pattern;
    const QString like = Jet_Like(typed);
    const QString select =
        QStringLiteral("SELECT ") + kOwnerOnlyColumns + QStringLiteral(" FROM owner_table o WHERE ");
    // Sorts by the searched column, with the rowid settling ties so that equal values keep their
    // stored order.
    const auto by_field = [&](const QString& column, const QString& value) {
        return Rows_Read(
            select + Like(column) + QStringLiteral(" ORDER BY ") + column + QStringLiteral(", o.rowid"),
            {value});
    };
    if (key == kKeyTel)
        return by_field(QStringLiteral("o.owner_tel1"), like);
    if (key == kKeyOwnerName)
        return by_field(QStringLiteral("o.owner_name"), like);
    if (key == kKeyPost)
        return by_field(QStringLiteral("o.owner_post"), Jet_Like(Seven_Digits(typed)));
    if (key == kKeyAddr1)
        return by_field(QStringLiteral("o.owner_addr1"), like);
    if (key == kKeyAddr2)
        return by_field(QStringLiteral("o.owner_addr2"), like);
    if (key == kKeyAnimalKind) {
        // EXISTS lists an owner once however many of the pets match; a join would repeat the owner
        // for each matching pet.
        return Rows_Read(
            select +
                QStringLiteral("EXISTS (SELECT 1 FROM pet_table k WHERE k.pet_owner_tel1 = o.owner_tel1"
                               " AND ") +
                Like(QStringLiteral("k.pet_animal_kind")) +
                QStringLiteral(") ORDER BY o.owner_tel1, o.rowid"),
            {like});
    }
    // The condition 1 is true for each row, so the pattern plays no part.
    if (key == kKeyDm)
        return Rows_Read(select + QStringLiteral("1 ORDER BY o.rowid"), {});
    return {};
}

std::vector<OwnerSearchRow> Owner_Pet_Key_Search(const QString& key, const QString& pattern)
{
    const QString like = Jet_Like(pattern.isEmpty() ? kWildcard : pattern);
    // The order is the phone number whichever key is searched, and its "o." prefix makes
    // Owner_Pet_Rows put the pets in stored order.
    const QString order = QStringLiteral("o.owner_tel1");
    if (key == kKeyTel)
        return Owner_Pet_Rows(Like(QStringLiteral("o.owner_tel1")), order, {like});
    if (key == kKeyOwnerName)
        return Owner_Pet_Rows(Like(QStringLiteral("o.owner_name")), order, {like});
    if (key == kKeyPost)
        return Owner_Pet_Rows(Like(QStringLiteral("o.owner_post")), order, {like});
    if (key == kKeyAddr1)
        return Owner_Pet_Rows(Like(QStringLiteral("o.owner_addr1")), order, {like});
    // The condition is on the joined pet, so an owner appears with the matching pets alone, and
    // owners without pets drop out.
    if (key == kKeyAnimalKind)
        return Owner_Pet_Rows(Like(QStringLiteral("p.pet_animal_kind")), order, {like});
    if (key == kKeyDm)
        return Owner_Pet_Rows(QStringLiteral("1"), QStringLiteral("o.rowid"), {});
    return {};
}
