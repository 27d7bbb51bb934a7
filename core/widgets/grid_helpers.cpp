/*
 * Adds selection painting, sorting by heading, column layout and row removal to FlexGrid, using
 * its public interface alone. Much of the state is kept in the grid itself: the sort order is the
 * mark at the end of a heading, and the painted row range is the grid's tag. Grid_Sort_Mark reads
 * the sort back from the headings, so a caller can take it before refilling a grid and hand it to
 * Grid_Sort_Repeat afterwards.
 */
#include "core/widgets/grid_helpers.h"

#include "core/categories.h"
#include "core/widgets/flex_grid.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <numeric>

namespace {

constexpr int kCategoryNames = 7;  // categories 0 to 6; 7 is "all"
// Both marks are a single QChar, which is why chop(1) and chopped(1) take off exactly the mark.
const QString kAscendingMark = QStringLiteral("▽");
const QString kDescendingMark = QStringLiteral("△");

void Paint_Selected(FlexGrid* grid, int row1, int col1, int row2, int col2)
{
    grid->setCellColors(row1, col1, row2, col2, Ole_Color(kColorHighlight), Ole_Color(kColorWindow));
}

QString Row_Range(int first, int second)
{
    return QString::number(first) + QLatin1Char(',') + QString::number(second);
}

// The first data row whose cells from column 1 on are all empty; rows() when none is.
int End_Of_Data(const FlexGrid* grid)
{
    for (int row = 1; row < grid->rows(); ++row) {
        bool empty = true;
        for (int col = 1; col < grid->cols() && empty; ++col)
            empty = grid->textMatrix(row, col).isEmpty();
        if (empty)
            return row;
    }
    return grid->rows();
}

}  // namespace

int Grid_Index(const FlexGrid* grid, int col, int row)
{
    return row * grid->cols() + col;
}

int Grid_Col_Width(const FlexGrid* grid, int twips, const QString& widest)
{
    // The room a cell needs besides its text, in pixels. With a focus frame margin of 2, margin is
    // 3 and a text 60 pixels wide needs 60 + 2 * 3 + 2 = 68.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int needed = QFontMetrics(grid->font()).horizontalAdvance(widest) + 2 * margin + 2;
    return std::max(twips, Pixels_To_Twips(needed));
}

int Grid_Category_Col_Width(const FlexGrid* grid, int twips)
{
    // Each turn passes on the width reached so far, so the result is the largest of the given
    // width and the seven names' needs.
    for (int category = 0; category < kCategoryNames; ++category)
        twips = Grid_Col_Width(grid, twips, Reserve_Kind_Name(category));
    return twips;
}

void Grid_Select_Clear(FlexGrid* grid)
{
    // Without a cell outside the fixed ones there is nowhere to move to, and the current cell
    // stays. Otherwise it is moved, so a caller that still needs the old position has to save it
    // first, as Grid_Select does.
    if (grid->rows() > grid->fixedRows() && grid->cols() > grid->fixedCols()) {
        grid->setCol(grid->fixedCols());
        grid->setRow(grid->fixedRows());
    }
    grid->clearCellColors(grid->fixedRows(), grid->fixedCols(), grid->rows() - 1, grid->cols() - 1);
}

void Grid_Select(FlexGrid* grid, const QString& mode)
{
    if (grid->rows() <= 1)
        return;
    // The return above comes before this line, so that every path from here on reaches the
    // setRedraw(true) at the end.
    grid->setRedraw(false);
    // Read before anything is cleared, since Grid_Select_Clear moves the current cell. The
    // painting below uses these copies, and the last lines put the cell back.
    const int row = grid->row();
    const int col = grid->col();
    const int last_col = grid->cols() - 1;

    if (mode == QLatin1String("line") || mode == QLatin1String("line_noClear") ||
        mode == QLatin1String("line_noFixedCol")) {
        if (mode != QLatin1String("line_noClear"))
            Grid_Select_Clear(grid);
        Paint_Selected(grid, row, mode == QLatin1String("line_noFixedCol") ? 0 : 1, row, last_col);
        grid->setTag(Row_Range(row, row));
    } else if (mode == QLatin1String("line_Multi")) {
        // The anchor is the current row, which a press with Shift held leaves in place. mouseRow
        // may lie above it: with row 8 and mouseRow 5 the tag is "8,5", and rows 5 to 8 are
        // painted. Grid_Mark_Click makes sure that mouseRow is a data row before it asks for this
        // mode.
        grid->setTag(Row_Range(row, grid->mouseRow()));
        const int anchor = grid->tag().split(QLatin1Char(',')).first().toInt();
        Paint_Selected(grid, anchor, 1, grid->mouseRow(), last_col);
    } else if (mode == QLatin1String("cell") || mode.isEmpty()) {
        Grid_Select_Clear(grid);
        Paint_Selected(grid, row, col, row, col);
    } else if (mode == QLatin1String("Clear")) {
        Grid_Select_Clear(grid);
    }

    grid->setCol(col);
    grid->setRow(row);
    grid->setRedraw(true);
}

std::vector<int> Grid_Sort(FlexGrid* grid, int col, int row)
{
    if (grid->rows() <= 1 || row != 0)
        return {};
    // Rows from end on take no part in the sort. With data in rows 1 to 5 and row 6 empty, end is
    // 6 and rows 1 to 5 are sorted.
    const int end = End_Of_Data(grid);

    QString heading = grid->textMatrix(0, col);
    // An unmarked heading starts ascending, and each later call turns the order: "Name" becomes
    // "Name▽", then "Name△", then "Name▽" again.
    bool ascending = true;
    if (heading.endsWith(kAscendingMark)) {
        heading.chop(1);
        heading += kDescendingMark;
        ascending = false;
    } else if (heading.endsWith(kDescendingMark)) {
        heading.chop(1);
        heading += kAscendingMark;
    } else {
        heading += kAscendingMark;
    }
    grid->setTextMatrix(0, col, heading);
    // Rows from the first empty one on stay where they are.
    const std::vector<int> order = grid->sortRows(1, end - 1, col, ascending);

    for (int other = 1; other < grid->cols(); ++other) {
        const QString text = grid->textMatrix(0, other);
        if (other != col && (text.endsWith(kAscendingMark) || text.endsWith(kDescendingMark)))
            grid->setTextMatrix(0, other, text.chopped(1));
    }
    // Whole rows moved and took their old numbers in column 0 with them, so the numbers are
    // written afresh, for the empty rows at the end too.
    for (int number = 1; number < grid->rows(); ++number)
        grid->setTextMatrix(number, 0, Row_Number_Text(number));
    return order;
}

GridSortMark Grid_Sort_Mark(const FlexGrid* grid)
{
    // The leftmost marked heading wins.
    for (int col = 0; col < grid->cols(); ++col) {
        const QString heading = grid->textMatrix(0, col);
        if (heading.endsWith(kAscendingMark) || heading.endsWith(kDescendingMark))
            return {col, heading.chopped(1), heading.endsWith(kAscendingMark)};
    }
    return {};
}

void Grid_Sort_Repeat(FlexGrid* grid, const GridSortMark& mark)
{
    if (mark.col < 0 || mark.col >= grid->cols())
        return;
    // Each sort turns the mark: at most two reach the order wanted.
    for (int turn = 0; turn < 2; ++turn) {
        const GridSortMark shown = Grid_Sort_Mark(grid);
        // The stored heading has no mark, so a marked column is compared by its text without the
        // mark. A different text means the column now holds something else, and its sort is not
        // repeated.
        const QString heading = shown.col == mark.col ? shown.heading : grid->textMatrix(0, mark.col);
        if (heading != mark.heading || (shown.col == mark.col && shown.ascending == mark.ascending))
            return;
        Grid_Sort(grid, mark.col, 0);
    }
}

QString Row_Number_Text(int number)
{
    static std::vector<QString> texts;
    if (number < 0)
        return QString::number(number);
    // Fills the list without gaps, so that a text's index is its number: asking for 5 first adds
    // "0" to "5". Negative numbers have no index and are made anew above.
    while (static_cast<int>(texts.size()) <= number)
        texts.push_back(QString::number(texts.size()));
    return texts[number];
}

int Grid_Column_Width(const FlexGrid* grid, const GridColumn& column)
{
    return column.widest ? Grid_Col_Width(grid, column.width, QString::fromUtf16(column.widest))
                         : column.width;
}

void Grid_Layout_Set(FlexGrid* grid, int cols, int first, std::span<const GridColumn> columns)
{
    // Dropping the data rows first means that the column changes below only meet the heading row.
    grid->setRows(grid->fixedRows());
    grid->setCols(cols);
    for (int col = 0; col < cols; ++col) {
        // The position in the list, negative before column first. With cols 6, first 2 and three
        // listed columns, columns 2 to 4 are shown while 0, 1 and 5 get width 0.
        const int listed = col - first;
        const bool shown = listed >= 0 && listed < static_cast<int>(columns.size());
        grid->setTextMatrix(0, col, shown ? QString::fromUtf16(columns[listed].heading) : QString());
        grid->setColWidth(col, shown ? Grid_Column_Width(grid, columns[listed]) : 0);
    }
}

void Grid_Rows_Keep(FlexGrid* grid, const std::function<bool(int row)>& keep)
{
    const int first = grid->fixedRows();
    std::vector<int> order(first);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> dropped;
    // keep is asked once for each data row before any row moves, so it sees the row numbers and
    // cells as they were.
    for (int row = first; row < grid->rows(); ++row)
        (keep(row) ? order : dropped).push_back(row);
    if (dropped.empty())
        return;
    const int kept = static_cast<int>(order.size());
    // The refused rows go to the bottom, where setRows can cut them off together. With one fixed
    // row and five rows in all, refusing 2 and 4 gives the order 0, 1, 3, 2, 4; kept is 3, so rows
    // 2 and 4 fall away.
    order.insert(order.end(), dropped.begin(), dropped.end());
    grid->reorderRows(order);
    grid->setRows(kept);
}
