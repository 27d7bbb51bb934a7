#pragma once

#include "core/db_access.h"
#include "platform/database.h"
#include "tests/core/record_rows.h"

#include <QString>
#include <QStringList>

// Reservation rows of the book tests, written and read straight in the open
// clinic database.

inline const QString kTel = QStringLiteral("03-1111");
inline const QString kPet = QStringLiteral("ポチ");

// A row of the pet with every field; a null lot or notices stays NULL.
inline void Add_Book_Row(const QString& no, const QString& yyyymmdd, const QString& status,
                         const QString& time = QString(), const QString& lot = QString(),
                         const QString& notices = QString(), const QString& pet = kPet)
{
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                       " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                       " reservation_time, reservation_lot_no, reservation_notices)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {kTel, pet, no, yyyymmdd.left(4), yyyymmdd.mid(4), status, Text_Value(time),
         lot.isNull() ? QVariant() : QVariant(lot), notices.isNull() ? QVariant() : QVariant(notices)});
}

// Every row of the table in rowid order as "no yyyymmdd status time lot notices".
inline QStringList Book_Rows()
{
    QStringList rows;
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT reservation_no, reservation_yyyy || reservation_mmdd,"
                       " reservation_status, reservation_time, ifnull(reservation_lot_no, 'NULL'),"
                       " ifnull(reservation_notices, 'NULL') FROM reservation_table ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next()) {
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields.append(rs.text(i));
        rows.append(fields.join(QLatin1Char(' ')));
    }
    return rows;
}
