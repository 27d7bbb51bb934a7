#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

class FlexGrid;

// The flat cell index of a cell: row * cols + col. Column before row.
int Grid_Index(const FlexGrid* grid, int col, int row);

// A column's width in twips: as given, or wider where the grid's font needs
// more for the widest text the column holds.
int Grid_Col_Width(const FlexGrid* grid, int twips, const QString& widest);
// The same for a column of category names: each of categories 0 to 6 shows whole.
int Grid_Category_Col_Width(const FlexGrid* grid, int twips);

// Paints the selection in the highlight colours by mode:
//   "line"            clears, paints the current row from column 1; tag "row,row"
//   "line_noClear"    the same without clearing
//   "line_noFixedCol" clears, paints the current row from column 0; tag "row,row"
//   "line_Multi"      paints from the current row to mouseRow without clearing;
//                     tag "row,mouseRow"
//   "cell", ""        clears, paints the current cell
//   "Clear"           clears
// Nothing happens on a grid with only its heading row, or for any other mode.
void Grid_Select(FlexGrid* grid, const QString& mode);

// Every cell outside the fixed row and column back to the normal colours;
// the current cell moves to the first of them.
void Grid_Select_Clear(FlexGrid* grid);

// For a double click on the heading row (row 0): sorts the rows above the
// first empty one by the column's text and marks the heading "▽" (ascending)
// or "△" (descending), turning at each call; other headings lose their mark.
// Column 0 is then numbered 1, 2, ... down to the last row.
// Returns the order applied (as FlexGrid::sortRows gives it, one entry per
// row, for FlexGrid::reorderRows on a grid that follows this one); empty
// when nothing was sorted.
std::vector<int> Grid_Sort(FlexGrid* grid, int col, int row);

// The sort a heading's mark shows: its column, its heading without the mark
// and the order; col -1 when no heading carries a mark.
struct GridSortMark {
    int col = -1;
    QString heading;
    bool ascending = true;
};
GridSortMark Grid_Sort_Mark(const FlexGrid* grid);

// Sorts the grid again as Grid_Sort sorted it when the mark was made: by the
// same column in the same order, heading mark included. Nothing when no mark
// is given, the column holds another heading now, or it shows that mark already.
void Grid_Sort_Repeat(FlexGrid* grid, const GridSortMark& mark);

// The text of a row number in column 0, made once and shared by every grid
// that numbers its rows.
QString Row_Number_Text(int number);

// The widest texts of values that a column shows whole.
inline constexpr char16_t kWidestDate[] = u"0000.00.00";
inline constexpr char16_t kWidestTime[] = u"00:00:00";
inline constexpr char16_t kWidestTel[] = u"0000-0000-0000";
inline constexpr char16_t kWidestPostal[] = u"000-0000";

// A column of a list layout: its heading, its width in twips and, for a
// column of values it must show whole, their widest text.
struct GridColumn {
    const char16_t* heading;
    int width;
    const char16_t* widest = nullptr;
};

// A listed column's width in twips: widened by Grid_Col_Width to its widest
// text when it has one.
int Grid_Column_Width(const FlexGrid* grid, const GridColumn& column);

// Empties the grid to its heading row and gives it cols columns: the listed
// columns from column `first` on, as wide as Grid_Column_Width makes them,
// every other one with no heading and width 0.
void Grid_Layout_Set(FlexGrid* grid, int cols, int first, std::span<const GridColumn> columns);

// Removes the data rows that keep(row) refuses, in one pass; the rows kept
// move up in their order, with their colours.
void Grid_Rows_Keep(FlexGrid* grid, const std::function<bool(int row)>& keep);
