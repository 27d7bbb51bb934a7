#pragma once

#include "accounting/meisai_table.h"

#include <QString>

// The row check of a bill before it is saved.

// The input rule bits (core/text_helpers.h) of each column: ペット名, 内容
// and 単位 required; 明細日 required and a date; 単価, 数量 and 金額
// required and numbers ("1,500" passes); the others none.
int Meisai_Col_Rules(int col);

// Marks and validates the rows of table (row 0 the headings), as loaded
// being the rows as the grid was filled. Marking: every row state is
// cleared; a row with text in column 2, 3, 5 to 11 becomes "CHECK"; a row
// whose as-loaded detail number is gone from the shown row becomes
// "DELETE". Validation from row 1 down: a "CHECK" row becomes "UPDATE"
// (with a detail number) or "ADD" (without); the first column that fails
// makes it "ERROR", stops the check and gives the message "E300-000 n行目「
// heading」が…" (the heading without its sort mark). Returns "" when every
// checked row passed.
QString Meisai_Check(MeisaiTable& table, const MeisaiTable& as_loaded);
