#pragma once

#include "core/db_access.h"
#include "platform/database.h"
#include "tests/core/record_rows.h"

#include <QString>
#include <QStringList>

// Cage uses of the cage tests, written and read straight in the open clinic
// database.

// Adds a use of the cage for owner tel (named after it) and returns its seq_no.
inline QString Add_Cage_Row(int cage, const QString& tel, const QString& status,
                            const QString& pet = QStringLiteral("ポチ"),
                            const QString& to_day = QStringLiteral("20240110"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO gage_table (gage_no, owner_tel1, owner_name, pet_name, from_day,"
                              " to_day, notice, status_) VALUES (?, ?, ?, ?, '20240105', ?, 'メモ', ?)"),
               {QString::number(cage), tel, QStringLiteral("飼主") + tel, pet, to_day, status});
    Recordset rs(main_db(), QStringLiteral("SELECT max(seq_no) FROM gage_table"));
    return rs.text(0);
}

// Every row in seq_no order as "seq_no gage_no tel name pet from to notice status".
inline QStringList Cage_Rows()
{
    QStringList rows;
    Recordset rs(main_db(),
                 QStringLiteral("SELECT seq_no, gage_no, owner_tel1, owner_name, pet_name, from_day, to_day,"
                                " notice, status_ FROM gage_table ORDER BY seq_no"));
    for (; !rs.eof(); rs.move_next()) {
        QStringList fields;
        for (int i = 0; i < 9; ++i)
            fields.append(rs.text(i));
        rows.append(fields.join(QLatin1Char(' ')));
    }
    return rows;
}
