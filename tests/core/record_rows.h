/*
 * These helpers insert owners, pets and reservations with plain SQL through main_db() and count
 * rows afterwards. They check no links between the tables, so a test can add a pet or a
 * reservation whose owner does not exist.
 */
#pragma once

#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"

#include <QString>

// Rows for the record tests, written straight into the open clinic database
// (Open_Current_Db).

inline void Add_Owner(const QString& tel, const QString& name = QStringLiteral("山田太郎"))
{
    // The fixed values are what the tests expect to read back, for example chart number 77 and
    // reading ヤマダ.
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name, owner_name_kana, owner_post,"
                              " owner_addr1, owner_addr2, owner_tel2, owner_dm, owner_no)"
                              " VALUES (?, ?, 'ヤマダ', '1234567', '東京都', '1-2', '090', '1', '77')"),
               {tel, name});
}

// An owner with its reading and chart number.
inline void Add_Owner_Kana(const QString& tel, const QString& name, const QString& kana,
                           const QString& no = QStringLiteral("1"))
{
    Add_Owner(tel, name);
    // The update goes by phone number, so if several owners share tel, all of them get this
    // reading and number.
    Db_Execute(main_db(),
               QStringLiteral("UPDATE owner_table SET owner_name_kana = ?, owner_no = ? WHERE owner_tel1 = ?"),
               {kana, no, tel});
}

inline void Add_Pet(const QString& tel, const QString& name, const QString& kind = QStringLiteral("柴"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_kind, pet_no)"
                              " VALUES (?, ?, ?, '0')"),
               {tel, name, kind});
}

inline void Add_Reservation(const QString& tel, const QString& pet, const QString& category,
                            const QString& yyyymmdd, const QString& status)
{
    // The date is split after four characters: 20240315 is stored as 2024 and 0315.
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                              " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status)"
                              " VALUES (?, ?, ?, ?, ?, ?)"),
               {tel, pet, category, yyyymmdd.left(4), yyyymmdd.mid(4), status});
}

// The default condition 1 is true for every row, so without a condition the whole table is
// counted.
inline int Row_Count(const QString& table, const QString& where = QStringLiteral("1"),
                     const QVariantList& params = {})
{
    const Recordset rs(main_db(),
                       QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") + where,
                       params);
    // A count gives one row even for an empty table, so no eof check is needed.
    return rs.value(0).toInt();
}
