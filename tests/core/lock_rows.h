#pragma once

#include "core/app_state.h"
#include "core/owner_lock.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>
#include <QStringList>

// Two PCs on one database, and the lock rows they leave.

inline const QString kPcA = QStringLiteral("PC-A");
inline const QString kPcB = QStringLiteral("PC-B");

inline OwnerRec Owner(const QString& tel)
{
    OwnerRec owner;
    owner.owner_tel1 = tel;
    return owner;
}

// Runs one command as the named PC.
inline QString Lock_As(const QString& pc, const QString& command, const QString& tel)
{
    computer_name = pc;
    return Owner_Lock(command, Owner(tel));
}

// The lock rows as "owner_tel:pc_name", in key order.
inline QStringList Lock_Rows()
{
    QStringList rows;
    Recordset rs(main_db(), QStringLiteral("SELECT owner_tel, pc_name, status, form FROM owner_lock_table"
                                           " ORDER BY owner_tel"));
    for (; !rs.eof(); rs.move_next()) {
        EXPECT_EQ(rs.text(2) + rs.text(3), QString());
        rows << rs.text(0) + QLatin1Char(':') + rs.text(1);
    }
    return rows;
}

// A current database with PC-A as this PC.
class OwnerLockTest : public ::testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home); }

    TempHome home{kPcA};
};
