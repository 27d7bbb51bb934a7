/*
 * Keeps a multiple choice of rows as marks in a column of the grid and has Grid_Select paint it.
 * Clicks, right presses and the arrow keys each change the marks and the highlighting together,
 * and Grid_Marked_Rows reads the choice back from the cells. As nothing is stored outside the
 * grid, the marks move with their rows in a sort.
 */
#include "core/widgets/grid_marks.h"

#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kRowsPerBlock = 20;

const QString& Mark()
{
    static const QString mark = QString::fromUtf16(kGridMark);
    return mark;
}

void Marks_Clear(FlexGrid* grid, int mark_col)
{
    for (int row = grid->fixedRows(); row < grid->rows(); ++row)
        grid->setTextMatrix(row, mark_col, QString());
}

}  // namespace

void Grid_Mark_Click(FlexGrid* grid, int mark_col, Qt::KeyboardModifiers modifiers)
{
    const int clicked = grid->mouseRow();
    if (clicked < grid->fixedRows() || clicked >= grid->rows())
        return;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (shift && ctrl)
        return;
    if (shift) {
        Grid_Select(grid, QStringLiteral("line_Multi"));
        Marks_Clear(grid, mark_col);
        // The clicked row may lie above the anchor: current row 8 and a click on row 5 mark rows 5
        // to 8.
        const int first = std::min(grid->row(), clicked);
        const int last = std::max(grid->row(), clicked);
        for (int row = first; row <= last; ++row)
            grid->setTextMatrix(row, mark_col, Mark());
    } else if (ctrl) {
        Grid_Select(grid, QStringLiteral("line_noClear"));
        // Relies on the press having made the clicked row current. A row already marked stays
        // marked, so Ctrl adds rows but takes none away.
        grid->setTextMatrix(grid->row(), mark_col, Mark());
    } else {
        Grid_Select(grid, QStringLiteral("line"));
        Grid_Mark_Current_Alone(grid, mark_col);
    }
}

void Grid_Mark_Right_Press(FlexGrid* grid, int mark_col)
{
    const int pressed = grid->mouseRow();
    if (pressed < grid->fixedRows() || pressed >= grid->rows() ||
        grid->textMatrix(pressed, mark_col) == Mark())
        return;
    // Has to come first, as both calls below work on the current row.
    grid->setRow(pressed);
    Grid_Select(grid, QStringLiteral("line"));
    Grid_Mark_Current_Alone(grid, mark_col);
}

bool Grid_Mark_Key(FlexGrid* grid, int mark_col, int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int row = grid->row();
    const int moved = key == Qt::Key_Up ? row - 1 : row + 1;
    // At either end nothing changes, yet the key still counts as handled.
    if (moved < grid->fixedRows() || moved >= grid->rows())
        return true;
    grid->setTextMatrix(row, mark_col, QString());
    grid->setRow(moved);
    grid->setTextMatrix(moved, mark_col, Mark());
    Grid_Select(grid, QStringLiteral("line"));
    // Blocks start at rows 1, 21, 41 and so on. Row 20 gives 19 / 20 * 20 + 1 = 1, row 21 gives 20
    // / 20 * 20 + 1 = 21.
    grid->setTopRow((moved - 1) / kRowsPerBlock * kRowsPerBlock + 1);
    return true;
}

void Grid_Mark_Current_Alone(FlexGrid* grid, int mark_col)
{
    Marks_Clear(grid, mark_col);
    // With the current cell in the heading row, no row is left marked.
    if (grid->row() >= grid->fixedRows())
        grid->setTextMatrix(grid->row(), mark_col, Mark());
}

std::vector<int> Grid_Marked_Rows(const FlexGrid* grid, int mark_col)
{
    // The numbers hold only until rows are moved or removed.
    std::vector<int> rows;
    for (int row = grid->fixedRows(); row < grid->rows(); ++row) {
        if (grid->textMatrix(row, mark_col) == Mark())
            rows.push_back(row);
    }
    return rows;
}
