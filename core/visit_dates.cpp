/*
 * Reads one pet's reservations and leaves two sets of dates per category in the shared pet_record:
 * the latest finished visit up to today and the nearest open reservation from today on. Both come
 * from one query routine; the comparison and the sort order passed to it decide which row of a
 * category is left standing.
 */
#include "core/visit_dates.h"

#include "core/db_access.h"
#include "core/records.h"
#include "platform/clock.h"
#include "platform/database.h"

namespace {

// The stored date as "yyyy.mm.dd", characters taken as they are.
QString Visit_Date_Text(const QString& yyyy, const QString& mmdd)
{
    return yyyy.left(4) + QLatin1Char('.') + mmdd.mid(0, 2) + QLatin1Char('.') + mmdd.mid(2, 2);
}

// Walks the pet's rows of one status on the side of today that op (<= or >=)
// gives, in the order given; the last row of each category wins.
void Dates_Fill(std::array<QString, kScheduleKindCount>& dates, const QString& tel, const QString& pet_name,
                const QString& status, const QString& op, const QString& order)
{
    const QDate today = Clock_Today();
    const QString year = today.toString(QStringLiteral("yyyy"));
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    // A placeholder cannot stand for an operator or a sort order, so these are joined in. A row of
    // this year without mmdd compares as before today.
    Recordset rs(main_db(),
                 QStringLiteral("SELECT reservation_no, reservation_yyyy, reservation_mmdd"
                                " FROM reservation_table"
                                " WHERE reservation_owner_tel1 = ? AND reservation_pet_name = ?"
                                " AND reservation_no IN ('0', '1', '2', '3', '4', '5', '6')"
                                " AND reservation_status = ? AND reservation_yyyy ") +
                     op + QStringLiteral(" ? AND reservation_yyyy || ifnull(reservation_mmdd, '') ") + op +
                     QStringLiteral(" ? ORDER BY reservation_yyyy ") + order +
                     QStringLiteral(", reservation_mmdd ") + order,
                 {tel, pet_name, status, year, day});
    // ASC leaves the latest date, DESC the earliest: 05.10 overwrites 03.01 or the reverse. The IN
    // list keeps the index at 0 to 6.
    for (; !rs.eof(); rs.move_next())
        dates[rs.text(0).toInt()] = Visit_Date_Text(rs.text(1), rs.text(2));
}

}  // namespace

void Pet_Schedule_Read(const QString& tel, const QString& pet_name)
{
    // Dates_Fill writes just the categories it finds, so the previous dates must go first.
    pet_record.come_day.fill(QString());
    pet_record.next_day.fill(QString());
    Dates_Fill(pet_record.come_day, tel, pet_name, QStringLiteral("来院済"), QStringLiteral("<="),
               QStringLiteral("ASC"));
    Dates_Fill(pet_record.next_day, tel, pet_name, QStringLiteral("予約"), QStringLiteral(">="),
               QStringLiteral("DESC"));
}
