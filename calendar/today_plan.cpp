/*
 * Reads one day's reservations from the main database together with their owner and pet, and turns
 * each record into a display row with a ready-made summary text.
 */
#include "calendar/today_plan.h"

#include "core/categories.h"
#include "core/db_access.h"
#include "platform/database.h"

QList<TodayPlanRow> Today_Plan_Rows(const QString& date)
{
    QList<TodayPlanRow> rows;
    if (!DB_Is_Open())
        return rows;
    // The date is split to match the two key columns: "2008/12/31" binds "2008" and "1231". The
    // inner joins drop a reservation whose pet or owner is gone. Without IFNULL a null
    // reservation_no would make the comparison null and lose the row.
    Recordset rs(main_db(),
                 QStringLiteral("SELECT r.reservation_time, r.reservation_status, o.owner_name, p.pet_name,"
                                " r.reservation_no, r.reservation_owner_tel1, r.reservation_yyyy,"
                                " r.reservation_mmdd FROM reservation_table r"
                                " INNER JOIN pet_table p ON p.pet_owner_tel1 = r.reservation_owner_tel1"
                                " AND p.pet_name = r.reservation_pet_name"
                                " INNER JOIN owner_table o ON o.owner_tel1 = p.pet_owner_tel1"
                                " WHERE r.reservation_yyyy = ? AND r.reservation_mmdd = ?"
                                " AND IFNULL(r.reservation_no, '') <> '9'"
                                " ORDER BY r.reservation_time, r.rowid"),
                 {date.left(4), date.mid(5, 2) + date.right(2)});
    for (; !rs.eof(); rs.move_next()) {
        TodayPlanRow row;
        row.time = rs.text(0);
        row.status = rs.text(1);
        row.pet_name = rs.text(3);
        row.kind = rs.text(4);
        // Put together from pet_name and kind, so both must be set before this; the column numbers
        // follow the SELECT list.
        row.summary =
            rs.text(2) + QLatin1Char(',') + row.pet_name + QLatin1Char(',') + Reserve_Kind_Name(row.kind);
        row.owner_tel = rs.text(5);
        row.date = rs.text(6) + rs.text(7);
        rows.append(row);
    }
    return rows;
}
