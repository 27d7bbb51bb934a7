#pragma once

#include <QString>
#include <QStringList>

// The network monitor's view of owner_lock_table: every PC's owner locks.

// The monitor shows the first ten locks.
inline constexpr int kLockMonitorRows = 10;

// One line per lock row, in the order the rows were written: owner_tel,
// status, pc_name and form joined by "," ("03-1234-5678,,PC-B,").
QStringList Lock_Monitor_Lines();

// The owner's telephone number of a shown line: its text up to the first ",".
QString Lock_Monitor_Tel(const QString& line);

// Removes the lock of the owner, whichever PC holds it; a lock already gone
// removes nothing.
void Lock_Monitor_Delete(const QString& owner_tel);
