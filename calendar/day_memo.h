#pragma once

#include <QString>

// The day memo: the reservation_table row of category "9" of a day, owner
// and pet "ALL", its text in reservation_notices. It is found by category,
// year and "mmdd" alone; of several rows of one day the first is the one
// with the lowest rowid. Dates are "yyyy/mm/dd".

// The memo editor's caption: the date, its weekday mark and "のメモ", as
// 2008/12/31(水)のメモ.
QString Day_Memo_Caption(const QString& date);

// The text of the day's first memo row; "" when the day has none.
QString Day_Memo_Read(const QString& date);

// Replaces the day's memo in one transaction: the first memo row of the day
// is deleted and, unless text is empty, the memo row is inserted in its place
// (its rowid, so it stays the first) with the text, its line breaks as CR LF. A database error is thrown
// (FatalError) and leaves the rows as they were.
void Day_Memo_Store(const QString& date, const QString& text);

// Deletes every memo row of the day (owner and pet aside), at once and
// without a question. A database error is thrown (FatalError).
void Day_Memo_Delete(const QString& date);
