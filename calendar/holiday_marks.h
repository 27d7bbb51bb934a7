#pragma once

#include "core/data_files.h"

#include <QList>
#include <QString>
#include <utility>

// Holiday and anniversary rules on the month in days. The shown month and
// the year of the valid-year test are those of strDate ("yyyy/mm/dd").

// The cells on which one rule falls, in cell order; none for a rule that is
// free, out of its years or of no known shape. A weekday rule of a given
// month marks the cell that shows that month's real nth (or last) weekday,
// also when it lies in the greyed days of the month before or after; weekday
// rules of every month mark only days of the shown month.
QList<int> Holiday_Rule_Cells(const HolidayRec& rule, const QString& strDate);

// Every (cell, rule number) the rules of holidays mark, rules in table order.
QList<std::pair<int, int>> Month_Holiday_Marks(const QString& strDate);

// Copies holidays(rule) into the cell's first free holidays_of_day entry.
void Month_Holiday_Set(int cell, int rule);
