/*
 * Reads, replaces and deletes the memo of a day, kept as rows of reservation_table. Day_Key turns
 * the date into the values bound to the look-ups, and reading and storing share kFirstMemoRow so
 * that both act on the same row. Storing replaces that one row, while deleting removes all memo
 * rows of the day.
 */
#include "calendar/day_memo.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/text_helpers.h"
#include "platform/database.h"

namespace {

const QString kMemoCategory = QStringLiteral("9");
const QString kMemoOwner = QStringLiteral("ALL");
const QString kFirstMemoRow = QStringLiteral(
    "SELECT rowid, reservation_notices FROM reservation_table"
    " WHERE reservation_no = ? AND reservation_yyyy = ? AND reservation_mmdd = ? ORDER BY rowid LIMIT 1");

// The look-up values of the day: category, year and "mmdd".
QVariantList Day_Key(const QString& date)
{
    // "2008/12/31" gives "9", "2008" and "1231"; the order must match the placeholders of the
    // queries.
    return {kMemoCategory, date.left(4), date.mid(5, 2) + date.right(2)};
}

}  // namespace

QString Day_Memo_Caption(const QString& date)
{
    return date + Weekday_Mark_Get(date) + QStringLiteral("のメモ");
}

QString Day_Memo_Read(const QString& date)
{
    const Recordset rs(main_db(), kFirstMemoRow, Day_Key(date));
    return rs.eof() ? QString() : rs.text(1);
}

void Day_Memo_Store(const QString& date, const QString& text)
{
    const QVariantList key = Day_Key(date);
    // Delete and insert belong together: if the insert throws, commit is not reached and the old
    // memo stays.
    Transaction transaction(main_db());
    QVariant first_row;
    {
        // The block ends the query before the row it found is deleted.
        const Recordset rs(main_db(), kFirstMemoRow, key);
        if (!rs.eof())
            first_row = rs.value(0);
    }
    if (first_row.isValid())
        Db_Execute(main_db(), QStringLiteral("DELETE FROM reservation_table WHERE rowid = ?"), {first_row});
    // With an empty text the row is just removed, and a further row of the day, if there is one,
    // becomes its memo. A day without a row binds a null rowid, for which SQLite picks a new one.
    if (!text.isEmpty()) {
        // The row keeps the place of the one it replaces, so it stays the day's first.
        Db_Execute(main_db(),
                   QStringLiteral(
                       "INSERT INTO reservation_table (rowid, reservation_owner_tel1, reservation_pet_name,"
                       " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                       " reservation_lot_no, reservation_notices, reservation_time)"
                       " VALUES (?, ?, ?, ?, ?, ?, '', '', ?, '')"),
                   {first_row.isValid() ? first_row : QVariant(), kMemoOwner, kMemoOwner, key[0], key[1],
                    key[2], CrLf_Line_Breaks(text)});
    }
    transaction.commit();
}

void Day_Memo_Delete(const QString& date)
{
    Db_Execute(main_db(),
               QStringLiteral("DELETE FROM reservation_table"
                              " WHERE reservation_no = ? AND reservation_yyyy = ? AND reservation_mmdd = ?"),
               Day_Key(date));
}
