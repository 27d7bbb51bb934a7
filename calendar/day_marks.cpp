#include "calendar/day_marks.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "platform/database.h"

namespace {

const QString kDayFormat = QStringLiteral("yyyy/mm/dd");

// The cell that shows a stored "yyyymmdd" date; 0 when none does.
int Stored_Day_Cell(const QString& yyyymmdd)
{
    return Day_Cell_Find(Date_Format(yyyymmdd, kDayFormat));
}

void Cage_Marks_Read(const QString& yyyymm, DayMarks& marks)
{
    Recordset rs(main_db(),
                 QStringLiteral("SELECT gage_no, to_day FROM gage_table WHERE to_day") +
                     QLatin1String(kLikeEscape) +
                     QStringLiteral(" AND status_ = '0' ORDER BY to_day, seq_no"),
                 {Jet_Like(yyyymm + QLatin1Char('*'))});
    for (; !rs.eof(); rs.move_next()) {
        if (const int cell = Stored_Day_Cell(rs.text(1))) {
            marks.cage[cell] = true;
            marks.cage_no[cell] = rs.text(0);
        }
    }
}

// The days of the year shown that the cells show, as "mmdd" from and to.
struct ShownDays {
    QString year;
    QString from;
    QString to;
};

ShownDays Shown_Days_Of(const QString& year)
{
    const QString first = Date_Format(days[1].cell_date, QStringLiteral("yyyymmdd"));
    const QString last = Date_Format(days[kDayCellCount].cell_date, QStringLiteral("yyyymmdd"));
    return {year, first.left(4) == year ? first.mid(4) : QStringLiteral("0101"),
            last.left(4) == year ? last.mid(4) : QStringLiteral("1231")};
}

void Memo_Marks_Read(const ShownDays& shown, DayMarks& marks)
{
    const QString& year = shown.year;
    // The memo rows are found through the owner index ("+" keeps the day
    // index, which would visit every reservation of the days, out of it).
    Recordset rs(main_db(),
                 QStringLiteral("SELECT reservation_mmdd, reservation_notices FROM reservation_table"
                                " WHERE reservation_owner_tel1 = 'ALL' AND reservation_pet_name = 'ALL'"
                                " AND reservation_no = '9' AND +reservation_yyyy = ?"
                                " AND +reservation_mmdd BETWEEN ? AND ? ORDER BY rowid"),
                 {year, shown.from, shown.to});
    // Of several rows of a day the first is the memo, the one the memo editor edits.
    for (; !rs.eof(); rs.move_next()) {
        const int cell = Stored_Day_Cell(year + rs.text(0));
        if (cell && !days[cell].has_memo) {
            marks.memo[cell] = true;
            days[cell].has_memo = true;
            days[cell].memo = rs.text(1);
        }
    }
}

// Reservations and visits of owners and pets that still exist.
void Reservation_Marks_Read(const ShownDays& shown, DayMarks& marks)
{
    const QString& year = shown.year;
    // Each shown day with a row stops at its first row that joins.
    Recordset rs(main_db(),
                 QStringLiteral("SELECT d.mmdd FROM (SELECT DISTINCT reservation_mmdd AS mmdd"
                                " FROM reservation_table WHERE reservation_yyyy = ?"
                                " AND reservation_mmdd BETWEEN ? AND ?) d"
                                " WHERE EXISTS (SELECT 1 FROM reservation_table r"
                                " INNER JOIN pet_table p ON p.pet_owner_tel1 = r.reservation_owner_tel1"
                                " AND p.pet_name = r.reservation_pet_name"
                                " INNER JOIN owner_table o ON o.owner_tel1 = p.pet_owner_tel1"
                                " WHERE r.reservation_yyyy = ? AND r.reservation_mmdd = d.mmdd"
                                " AND IFNULL(r.reservation_no, '') <> '9')"),
                 {year, shown.from, shown.to, year});
    for (; !rs.eof(); rs.move_next()) {
        if (const int cell = Stored_Day_Cell(year + rs.text(0)))
            marks.reservation[cell] = true;
    }
}

}  // namespace

DayMarks Month_Marks_Read(const QString& strDate)
{
    DayMarks marks;
    if (!DB_Is_Open())
        return marks;
    const QString yyyymmdd = Date_Format(strDate, QStringLiteral("yyyymmdd"));
    Cage_Marks_Read(yyyymmdd.left(6), marks);
    const ShownDays shown = Shown_Days_Of(yyyymmdd.left(4));
    Memo_Marks_Read(shown, marks);
    Reservation_Marks_Read(shown, marks);
    return marks;
}

QString Cage_Mark_Tip(const QString& gage_no)
{
    return QStringLiteral("No") + gage_no + QStringLiteral("ｹﾞｰｼﾞの利用終了日です。");
}
