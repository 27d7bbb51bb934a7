#pragma once

#include <Qt>
#include <vector>

class FlexGrid;

// Rows of a list grid chosen several at a time: a hidden mark column holds
// "1" on a marked row; the highlighting is Grid_Select's. The keys held
// come from the click's own modifiers.

// The mark a marked row holds in the mark column.
inline constexpr char16_t kGridMark[] = u"1";

// A left click on a data row (the grid has made it current unless Shift was
// held; mouseRow is the row clicked):
//   no key         the clicked row alone highlighted ("line") and marked;
//   Shift          the rows from the current row to the clicked one
//                  highlighted ("line_Multi") and marked alone, either way;
//   Ctrl           the clicked row highlighted and marked too ("line_noClear");
//   Ctrl and Shift nothing.
// A click off the data rows does nothing.
void Grid_Mark_Click(FlexGrid* grid, int mark_col, Qt::KeyboardModifiers modifiers);

// A right press on a data row, before the grid's pop-up opens: a row outside
// the marks becomes current, marked and highlighted alone ("line"), so the
// pop-up acts on it; a marked row keeps every mark. A press off the data rows
// does nothing.
void Grid_Mark_Right_Press(FlexGrid* grid, int mark_col);

// Up or Down on the grid: the current row loses its mark, the row above or
// below becomes current, is marked and highlighted alone ("line"), and the
// grid shows the block of 20 rows that holds it from its first row. Nothing
// moves past row 1 or the last row. True for these two keys, which the
// caller then keeps from the grid's own movement; false for any other key.
bool Grid_Mark_Key(FlexGrid* grid, int mark_col, int key);

// Clears every data row's mark, then marks the current row.
void Grid_Mark_Current_Alone(FlexGrid* grid, int mark_col);

// The marked data rows, top to bottom.
std::vector<int> Grid_Marked_Rows(const FlexGrid* grid, int mark_col);
