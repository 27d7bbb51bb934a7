/*
 * Lists detail lines from the database for a search and adds up amounts per year and month. The
 * two halves are separate: Monthly_Lines builds its SQL from the search and returns display texts,
 * while Monthly_Totals works only on the texts it is given and reads dates in the shown
 * "yyyy.mm.dd" form, not the stored one.
 */
#include "accounting/monthly_totals.h"

#include "accounting/meisai_table.h"
#include "core/db_access.h"
#include "core/leading_number.h"
#include "platform/database.h"

#include <QStringList>
#include <cmath>

namespace {

// These are offsets into a year's block and must follow the order of kTotalKinds.
constexpr int kTotalKindBilled = 0;
constexpr int kTotalKindReceived = 1;
constexpr int kTotalKindOpen = 2;

// The detail-date pattern: the year, the month and "*". A month under the
// year "*" stands in its own place, so "05" never matches 2005 or the 5th.
QString Detail_Pattern(const MonthlySearch& search)
{
    if (search.year == kAnyText && search.month != kAnyText)
        return QStringLiteral("????") + search.month + kAnyText;
    return search.year + search.month + kAnyText;
}

QString Claim_Pattern(const MonthlySearch& search)
{
    if (search.claim_month == kWholeYearText)
        return search.claim_year + kAnyText;
    return search.claim_year + search.claim_month + kAnyText;
}

// An amount as a whole number: an integer text exactly, any other text by
// the number it starts with, rounded halves to the even neighbour.
qint64 Amount_Value(const QString& text)
{
    bool whole = false;
    // Integers are parsed directly because a detour through double would lose digits in very large
    // amounts.
    const qint64 value = text.trimmed().toLongLong(&whole);
    if (whole)
        return value;
    return static_cast<qint64>(std::nearbyint(Leading_Number(text)));
}

// The month 1 to 12 of a date "yyyy.mm.dd"; 0 when it gives none.
int Month_Of(const QString& date)
{
    const QString month = date.mid(5, 2);
    // Both characters must be digits, since toInt alone would also accept a sign, as in "+5". A
    // date too short to reach the month fails the size test.
    if (month.size() != 2 || !month[0].isDigit() || !month[1].isDigit())
        return 0;
    const int value = month.toInt();
    return value >= 1 && value <= 12 ? value : 0;
}

}  // namespace

std::vector<MonthlyLine> Monthly_Lines(const MonthlySearch& search)
{
    QString sql = QStringLiteral(
                      "SELECT d.detail_ymd, o.owner_tel1, o.owner_name, d.pet_name, d.detail_contents,"
                      " d.detail_unit_price, d.detail_amount, d.detail_amount_of_money, d.detail_claim_day"
                      " FROM detail_table AS d INNER JOIN owner_table AS o ON d.owner_tel1 = o.owner_tel1"
                      " WHERE d.detail_ymd") +
                  QLatin1String(kLikeEscape);
    QVariantList params{Jet_Like(Detail_Pattern(search))};
    switch (search.claim) {
        case ClaimChoice::All:
            break;
        case ClaimChoice::Unsettled:
            sql += QStringLiteral(" AND (d.detail_claim_day IS NULL OR d.detail_claim_day = '')");
            break;
        // A NULL receipt date also fails this comparison, so the unsettled lines stay out whether
        // they hold NULL or an empty text.
        case ClaimChoice::Settled:
            sql += QStringLiteral(" AND d.detail_claim_day <> ''");
            break;
        case ClaimChoice::SettledIn:
            sql += QStringLiteral(" AND d.detail_claim_day") + QLatin1String(kLikeEscape);
            // Parameters bind by position, so this one must follow the detail-date pattern, as its
            // condition does in the SQL.
            params.append(Jet_Like(Claim_Pattern(search)));
            break;
    }
    // The rowid settles ties, so lines equal in date, owner and pet keep a fixed order.
    sql += QStringLiteral(" ORDER BY d.detail_ymd, o.owner_tel1, d.pet_name, d.rowid");

    std::vector<MonthlyLine> lines;
    for (Recordset rs(main_db(), sql, params); !rs.eof(); rs.move_next()) {
        lines.push_back({Meisai_Date_Shown(rs.text(0)), rs.text(1), rs.text(2), rs.text(3), rs.text(4),
                         rs.text(5), rs.text(6), rs.text(7), Meisai_Date_Shown(rs.text(8))});
    }
    return lines;
}

std::vector<MonthlyTotalRow> Monthly_Totals(const std::vector<MonthlyAmount>& rows)
{
    std::vector<MonthlyTotalRow> totals;
    const auto add = [&totals](const QString& date, int kind, qint64 amount) {
        const int month = Month_Of(date);
        if (month == 0)
            return;
        const QString year = date.left(4);
        // Blocks start at multiples of three, so the search steps by whole blocks and ends at
        // totals.size() when the year is new. In the second block, which starts at 3, the received
        // row is totals[4].
        std::size_t block = 0;
        while (block < totals.size() && totals[block].year != year)
            block += kTotalKinds.size();
        if (block == totals.size()) {
            for (const QString& name : kTotalKinds)
                totals.push_back({year, name, {}, 0});
        }
        // The reference is taken after any push_back, which may move the rows in memory. An added
        // 0 leaves the cell holding 0 rather than empty.
        std::optional<qint64>& cell = totals[block + kind].months[month - 1];
        cell = cell.value_or(0) + amount;
    };
    // Billing runs first over the whole list, so years of detail dates open their blocks before
    // years found only in receipt dates.
    for (const MonthlyAmount& row : rows)
        add(row.ymd, kTotalKindBilled, Amount_Value(row.money));
    for (const MonthlyAmount& row : rows) {
        // A line dated "2023.12.28" and received "2024.01.05" is billed under December 2023 but
        // received under January 2024.
        if (!row.claim.left(4).isEmpty() && !row.claim.mid(5, 2).isEmpty())
            add(row.claim, kTotalKindReceived, Amount_Value(row.money));
        else
            add(row.ymd, kTotalKindOpen, Amount_Value(row.money));
    }
    for (MonthlyTotalRow& total : totals) {
        for (const std::optional<qint64>& month : total.months)
            total.total += month.value_or(0);
    }
    return totals;
}
