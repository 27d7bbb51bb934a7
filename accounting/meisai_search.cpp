/*
 * Fills the bill's grid from two sources: stored lines found by a search, and menu items preset
 * for a new bill. Meisai_Search builds its SQL piece by piece, adding each condition's values to
 * the parameter list in the same step, since placeholders are matched by position. Both fillers
 * start from an empty table with headings and write from row 1 on. Meisai_Counts gives the owner's
 * overall figures, independent of the search conditions.
 */
#include "accounting/meisai_search.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/number_format.h"
#include "platform/database.h"

#include <QVariantList>

namespace {

const QString kThousands = QStringLiteral("#,0");
const QString kThousandsOrEmpty = QStringLiteral("#,#");

// Adds "AND column BETWEEN from AND to" for a ticked range of label dates.
void Range_Add(QString& sql, QVariantList& params, const QString& column, const QString& from_label,
               const QString& to_label)
{
    const QString from = Date_Format(from_label, QStringLiteral("yyyymmdd"));
    QString to = Date_Format(to_label, QStringLiteral("yyyymmdd"));
    // Only an open end after a given start is filled in: from "2024/05/01" with no end searches
    // "20240501" to "99999999". Digits in year, month, day order compare as text in date order, so
    // this bound lies above every real date.
    if (to.isEmpty() && !from.isEmpty())
        to = QStringLiteral("99999999");
    // The column name becomes part of the SQL text, so pass only fixed names; the dates are bound
    // as values.
    sql += QStringLiteral(" AND ") + column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
    params << Text_Value(from) << Text_Value(to);
}

}  // namespace

MeisaiSearchResult Meisai_Search(const MeisaiSearch& search)
{
    QString sql = QStringLiteral(
        "SELECT pet_name, detail_ymd, detail_code, detail_contents, detail_unit_price, detail_amount,"
        " detail_unit, detail_amount_of_money, detail_claim_day, detail_no FROM detail_table"
        " WHERE owner_tel1 = ?");
    QVariantList params{Text_Value(search.owner_tel)};
    if (search.unsettled_only)
        sql += QStringLiteral(" AND ifnull(detail_claim_day, '') = ''");
    if (search.detail_range)
        Range_Add(sql, params, QStringLiteral("detail_ymd"), search.details_from, search.details_to);
    if (search.claim_range && !search.pet_only)
        Range_Add(sql, params, QStringLiteral("detail_claim_day"), search.settlement_from,
                  search.settlement_to);
    if (search.pet_only) {
        sql += QStringLiteral(" AND pet_name = ?");
        params << Text_Value(search.pet_name);
    }
    // The detail number settles the order of lines with the same date.
    sql += QStringLiteral(" ORDER BY detail_ymd, detail_no");

    MeisaiSearchResult result{Meisai_Table_Empty(), 0};
    for (Recordset rs(main_db(), sql, params); !rs.eof(); rs.move_next()) {
        ++result.found;
        // Continues instead of stopping, so found reaches the full count and the caller can tell
        // that lines were left out.
        if (result.found > kMeisaiLines)
            continue;
        // found was raised first, so the first line lands in row 1, below the headings, and the
        // 500th in row 500.
        MeisaiRow& row = result.rows[result.found];
        // The indexes follow the column order of the SELECT above; change both together.
        row[kMeisaiColPet] = rs.text(0);
        row[kMeisaiColYmd] = Meisai_Date_Shown(rs.text(1));
        row[kMeisaiColCode] = rs.text(2);
        row[kMeisaiColContents] = rs.text(3);
        row[kMeisaiColPrice] = Number_Format(rs.text(4), kThousands);
        row[kMeisaiColAmount] = rs.text(5);
        row[kMeisaiColUnit] = rs.text(6);
        row[kMeisaiColMoney] = Number_Format(rs.text(7), kThousands);
        row[kMeisaiColClaim] = Meisai_Date_Shown(rs.text(8));
        // Carrying the stored number along is what makes Meisai_Check treat the row as an update
        // rather than an add.
        row[kMeisaiColDetailNo] = rs.text(9);
    }
    return result;
}

MeisaiCounts Meisai_Counts(const QString& owner_tel)
{
    // The comparison yields 1 or 0 per line, so its total is the number of lines without a receipt
    // date. SQLite's total() gives 0 for an owner without lines, where sum() would give null.
    const Recordset rs(main_db(),
                       QStringLiteral("SELECT count(*), total(ifnull(detail_claim_day, '') = '')"
                                      " FROM detail_table WHERE owner_tel1 = ?"),
                       {Text_Value(owner_tel)});
    return {rs.value(0).toInt(), rs.value(1).toInt()};
}

std::array<QString, 2> Meisai_Count_Texts(const MeisaiCounts& counts)
{
    return {QStringLiteral("現在の明細数は「%1」件").arg(counts.all),
            QStringLiteral("未決済の明細数は「%1」件").arg(counts.unsettled)};
}

MeisaiTable Meisai_First_Display(const std::array<KaikeiMenuRec, kKaikeiMenuPageCount>& pages,
                                 const QString& pet_name, const QDate& today)
{
    MeisaiTable table = Meisai_Table_Empty();
    // In Qt's date formats "MM" is the month; "mm" would mean minutes.
    const QString date = today.toString(QStringLiteral("yyyy.MM.dd"));
    int row = 0;
    for (const KaikeiMenuRec& page : pages) {
        if (page.first_display != QLatin1String("1"))
            continue;
        for (int line = 0; line < kKaikeiMenuLineCount; ++line) {
            if (page.kaikei_item[line].isEmpty())
                continue;
            // row counts across all pages, so items after the 500th are dropped and the full table
            // is returned.
            if (++row > kMeisaiLines)
                return table;
            MeisaiRow& cells = table[row];
            cells[kMeisaiColPet] = pet_name;
            cells[kMeisaiColYmd] = date;
            cells[kMeisaiColContents] = page.kaikei_item[line];
            cells[kMeisaiColPrice] = Number_Format(page.kaikei_price[line], kThousandsOrEmpty);
            cells[kMeisaiColAmount] = page.kaikei_amount[line];
            cells[kMeisaiColUnit] = page.kaikei_unit[line];
            const auto price = Number_Value(page.kaikei_price[line]);
            const auto amount = Number_Value(page.kaikei_amount[line]);
            // Both texts must parse as numbers: "1,500" and "2" give "3,000". State, code and
            // detail number stay empty, so a later check sees a line to add.
            if (price && amount)
                cells[kMeisaiColMoney] = Number_Format(*price * *amount, kThousandsOrEmpty);
        }
    }
    return table;
}
