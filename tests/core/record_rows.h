#pragma once

#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/temp_home.h"

#include <QString>

// Rows for the record tests, written straight into the open clinic database.

inline void Open_Records_Db(TempHome& home)
{
    home.Open_Empty_Db();
    Db_Execute(main_db(), QStringLiteral("ALTER TABLE owner_table ADD COLUMN owner_name_kana TEXT"));
    Db_Execute(main_db(), QStringLiteral("ALTER TABLE pet_table ADD COLUMN pet_blood_type TEXT"));
}

inline void Add_Owner(const QString& tel, const QString& name = QStringLiteral("山田太郎"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name, owner_name_kana, owner_post,"
                              " owner_addr1, owner_addr2, owner_tel2, owner_dm, owner_no)"
                              " VALUES (?, ?, 'ヤマダ', '1234567', '東京都', '1-2', '090', '1', '77')"),
               {tel, name});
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
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                              " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status)"
                              " VALUES (?, ?, ?, ?, ?, ?)"),
               {tel, pet, category, yyyymmdd.left(4), yyyymmdd.mid(4), status});
}

inline int Row_Count(const QString& table, const QString& where = QStringLiteral("1"),
                     const QVariantList& params = {})
{
    const Recordset rs(main_db(),
                       QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") + where,
                       params);
    return rs.value(0).toInt();
}

// The clinic database with the tables that the upgrade steps add.
inline void Open_Upgraded_Db(TempHome& home)
{
    Open_Records_Db(home);
    Db_Execute(main_db(), QStringLiteral("CREATE TABLE gage_table (seq_no INTEGER PRIMARY KEY AUTOINCREMENT,"
                                         " gage_no TEXT, owner_tel1 TEXT, owner_name TEXT, pet_name TEXT,"
                                         " from_day TEXT, to_day TEXT, notice TEXT, status_ TEXT)"));
    Db_Execute(main_db(), QStringLiteral("CREATE TABLE owner_lock_table (owner_tel TEXT, status TEXT,"
                                         " pc_name TEXT, form TEXT, CONSTRAINT PrimaryKey PRIMARY KEY (owner_tel))"));
    Db_Execute(main_db(), QStringLiteral("CREATE TABLE picture_table (owner_tel1 TEXT, owner_name TEXT,"
                                         " pet_name TEXT, yyyymmdd TEXT, hhmmss TEXT, comment TEXT,"
                                         " CONSTRAINT PrimaryKey UNIQUE (owner_tel1, yyyymmdd, hhmmss))"));
}
