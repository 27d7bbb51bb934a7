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
// The PC of a shown line: its third field.
QString Lock_Monitor_Pc(const QString& line);

// The question before a lock goes, naming it:
// "「03-1234-5678」（PC-B）の排他情報を削除します。よろしいですか？".
QString Lock_Monitor_Delete_Question(const QString& line);

// Removes the owner's lock while the PC named still holds it; a lock gone
// meanwhile, or taken since by another PC, is left alone.
void Lock_Monitor_Delete(const QString& owner_tel, const QString& pc_name);
