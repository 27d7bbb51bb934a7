/*
 * Writes single days of the reservation book, at most one row per call. Statements on an existing
 * row find it through kFirstRow, so the values of Key_Values are bound after those of the SET
 * list. Reserving and visiting share Day_Write, which adds the row when it is missing; cancelling
 * and setting the batch number only report that nothing was there.
 */
#include "reservations/reservation_days.h"

#include "core/db_access.h"
#include "platform/database.h"

namespace {

// The rowid of the key's first row, with its five values to bind.
const QString kFirstRow = QStringLiteral(
    " WHERE rowid = (SELECT min(rowid) FROM reservation_table WHERE reservation_owner_tel1 = ?"
    " AND reservation_pet_name = ? AND reservation_no = ? AND reservation_yyyy = ? AND reservation_mmdd = "
    "?)");

QVariantList Key_Values(const ReservationKey& key)
{
    // The order serves both the placeholders of kFirstRow and the first five columns of the
    // INSERT.
    return {Text_Value(key.tel), Text_Value(key.pet), Text_Value(key.no), Text_Value(key.yyyy),
            Text_Value(key.mmdd)};
}

// Sets the first row of the key by the assignments, or adds a row of the
// status with that time when there is none.
void Day_Write(const ReservationKey& key, const QString& assignments, const QVariantList& values,
               const QString& status, const QString& time)
{
    const QSqlDatabase db = main_db();
    Transaction transaction(db);
    // Without a row of the key min(rowid) is NULL, which equals no rowid, so 0 changed rows means
    // that a row has to be added. The transaction keeps other writers out between the two
    // statements.
    if (Db_Execute(db, QStringLiteral("UPDATE reservation_table SET ") + assignments + kFirstRow,
                   values + Key_Values(key)) == 0) {
        Db_Execute(
            db,
            QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                           " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                           " reservation_lot_no, reservation_notices, reservation_time)"
                           " VALUES (?, ?, ?, ?, ?, ?, '', '', ?)"),
            Key_Values(key) + QVariantList{status, Text_Value(time)});
    }
    transaction.commit();
}

}  // namespace

QString Reservation_Mmdd(int month, int day)
{
    // Without the padding 11 January and 1 November would both read "111"; so they are "0111" and
    // "1101".
    return QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

ReservationKey Reservation_Day_Key(const QString& tel, const QString& pet, int category, const QString& yyyy,
                                   int month, int day)
{
    return {tel, pet, QString::number(category), yyyy, Reservation_Mmdd(month, day)};
}

void Reservation_Day_Reserve(const ReservationKey& key, const QString& time)
{
    Day_Write(key, QStringLiteral("reservation_status = ?, reservation_time = ?"),
              {kStatusReserved, Text_Value(time)}, kStatusReserved, time);
}

void Reservation_Day_Visit(const ReservationKey& key)
{
    // The time is left out of the assignments so that a booked one survives; the empty time goes
    // only into an added row.
    Day_Write(key, QStringLiteral("reservation_status = ?"), {kStatusVisited}, kStatusVisited, QString());
}

bool Reservation_Day_Cancel(const ReservationKey& key)
{
    // When several rows share the key, the later ones stay and the next call deletes the next of
    // them.
    return Db_Execute(main_db(), QStringLiteral("DELETE FROM reservation_table") + kFirstRow,
                      Key_Values(key)) > 0;
}

bool Reservation_Lot_Set(const ReservationKey& key, const QString& lot_no, const QString& notices)
{
    return Db_Execute(main_db(),
                      QStringLiteral(
                          "UPDATE reservation_table SET reservation_lot_no = ?, reservation_notices = ?") +
                          kFirstRow,
                      QVariantList{Text_Value(lot_no), Text_Value(notices)} + Key_Values(key)) > 0;
}
