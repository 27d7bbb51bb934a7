#pragma once

#include "accounting/meisai_table.h"

#include <QString>
#include <optional>
#include <vector>

// Editing the bill's grid in place: the in-cell editor's rules and texts per
// column, the walk of Enter along a line, the Delete key, inserted and
// removed rows, and the as-loaded copy following a sort.

// True for the columns the editor opens on: 明細日, 内容 to 金額, 領収日.
bool Meisai_Col_Editable(int col);

// The editor's input rules (Input_Check bits) per column: the dates at most
// 8 characters and a date "yyyymmdd"; 単価, 数量 and 金額 at most 5
// characters and a number; 単位 at most 4 characters; none for 内容.
int Meisai_Editor_Rules(int col);

// True for the columns whose editor is a number box (Number_Box_Set): the
// dates, 単価, 数量 and 金額.
bool Meisai_Editor_Number(int col);

// The editor's text for a cell: a date "yyyy.mm.dd" as "yyyymmdd", any other
// text as it stands.
QString Meisai_Editor_Text(int col, const QString& cell);

// What Enter stores from the editor: a date "yyyymmdd" as "yyyy.mm.dd" (empty
// stays empty), 単価, 数量 and 金額 "#,0" ("10000" gives "10,000"), the other
// columns as typed.
QString Meisai_Cell_Text(int col, const QString& typed);

// What the Delete key leaves in a cell: empty for ペット名, 明細日, 内容, 単位
// and 領収日, "0" for 単価 and 数量; nothing for the other columns.
std::optional<QString> Meisai_Delete_Text(int col);

// Inserts an empty row at row (1 to 500): the rows from there move down one,
// the line of row 500 leaves the table; column 0 is numbered again.
void Meisai_Row_Insert(MeisaiTable& table, int row);

// Removes the rows given (1 to 500); the rows below move up and empty rows
// fill the end; column 0 is numbered again.
void Meisai_Rows_Remove(MeisaiTable& table, const std::vector<int>& rows);

// Moves the rows of the as-loaded copy as a sort moved the grid's (order as
// Grid_Sort returns it: entry r is the row now in row r), takes the grid's
// headings and numbers column 0 again.
void Meisai_Table_Reorder(MeisaiTable& table, const std::vector<int>& order, const MeisaiRow& headings);

// Deletes the stored lines of the given rows that hold a detail number
// (column 12), each by its bound number, in one transaction. A line gone
// meanwhile is passed over.
void Meisai_Lines_Delete(const MeisaiTable& table, const std::vector<int>& rows);
