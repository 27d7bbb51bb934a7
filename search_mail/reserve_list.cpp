/*
 * Finds reservations together with their pet and owner and returns them as display rows.
 * Reserve_List_Search gathers SQL conditions and their values side by side, with Date_Condition
 * supplying those on the date, runs one joined query and shapes each record into a row. The
 * direct-mail choice is applied to the records after the query, not in the SQL.
 */
#include "search_mail/reserve_list.h"

#include "core/categories.h"
#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/owner_search.h"
#include "platform/database.h"
#include "search_mail/search_layouts.h"

#include <QStringList>

namespace {

const QString kWildcard = QStringLiteral("*");

// The date condition and its values.
void Date_Condition(const ReserveListFilter& filter, QStringList& where, QVariantList& params)
{
    const QString like = QLatin1String(kLikeEscape);
    // The stored month-day has four digits, so month "03" becomes the pattern "03*" and matches
    // every day of March.
    if (filter.compare == ReserveCompare::Equal) {
        where << QStringLiteral("r.reservation_yyyy") + like << QStringLiteral("r.reservation_mmdd") + like;
        params << Jet_Like(filter.year) << Jet_Like(filter.month + kWildcard);
        return;
    }
    const bool any_year = filter.year == kWildcard;
    const bool any_month = filter.month == kWildcard;
    if (any_year && any_month)
        return;
    const QString op =
        filter.compare == ReserveCompare::UpTo ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?");
    // The bounds are compared as text and need not be real days: up to 2024/03 compares with
    // "20240399", which lies after 31 March, and from 2024/03 with "20240300", which lies before 1
    // March.
    const QString day_end =
        filter.compare == ReserveCompare::UpTo ? QStringLiteral("99") : QStringLiteral("00");
    if (any_year) {
        where << QStringLiteral("r.reservation_mmdd") + op;
        params << filter.month + day_end;
    } else if (any_month) {
        where << QStringLiteral("r.reservation_yyyy") + op;
        // Only the year is compared here, so no day ending is added.
        params << filter.year;
    } else {
        where << QStringLiteral("r.reservation_yyyy || r.reservation_mmdd") + op;
        params << filter.year + filter.month + day_end;
    }
}

}  // namespace

std::vector<ReserveListRow> Reserve_List_Search(const ReserveListFilter& filter)
{
    QStringList where;
    QVariantList params;
    // Values are bound by position, so each condition must add its values to params in the same
    // order as its placeholders go into where. The status condition is added in every case, which
    // keeps the WHERE clause from being empty.
    Date_Condition(filter, where, params);
    where << QStringLiteral("r.reservation_status") + QLatin1String(kLikeEscape);
    params << Jet_Like(filter.status);
    if (filter.category >= 0) {
        where << QStringLiteral("r.reservation_no = ?");
        params << QString::number(filter.category);
    }
    if (!filter.animal_kind.isEmpty()) {
        where << QStringLiteral("p.pet_animal_kind") + QLatin1String(kLikeEscape);
        params << Jet_Like(filter.animal_kind);
    }
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT r.reservation_yyyy, r.reservation_mmdd, r.reservation_time, r.reservation_no,"
                       " r.reservation_status, o.owner_tel1, o.owner_name, o.owner_post, o.owner_addr1,"
                       " o.owner_addr2, p.pet_animal_kind, p.pet_name, o.owner_dm"
                       " FROM owner_table o"
                       " INNER JOIN pet_table p ON o.owner_tel1 = p.pet_owner_tel1"
                       " INNER JOIN reservation_table r ON p.pet_owner_tel1 = r.reservation_owner_tel1"
                       " AND p.pet_name = r.reservation_pet_name WHERE ") +
            where.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY r.reservation_yyyy, r.reservation_mmdd, r.reservation_time,"
                           " r.rowid, p.rowid, o.rowid"),
        params);
    std::vector<ReserveListRow> rows;
    for (; !rs.eof(); rs.move_next()) {
        // The numbers passed to rs.text count the selected columns from 0, so a change to the
        // SELECT list must be carried through to every index here; 12 is o.owner_dm.
        const QString dm = Dm_Mark(rs.text(12));
        if (!Dm_Choice_Keeps(filter.dm_choice, dm))
            continue;
        rows.push_back({Date_Format(rs.text(0) + rs.text(1), QStringLiteral("yyyy.mm.dd")) +
                            QLatin1Char('-') + rs.text(2),
                        Reserve_Kind_Name(rs.text(3)), rs.text(4), rs.text(5), rs.text(6), rs.text(7),
                        rs.text(8), rs.text(9), rs.text(10), rs.text(11), dm});
    }
    return rows;
}
