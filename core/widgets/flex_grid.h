#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class FlexGridModel;
class QAbstractItemView;
class QKeyEvent;
class QTableView;

// A list grid as the windows use it: row 0 is the heading row (with one fixed
// row) and column 0 the row-number column (with one fixed column); cells are
// reached by row and column or by the flat index row * cols + col. The table
// behind it is private, so callers depend on this interface only.
//
// The current cell (row, col) moves with a left press, and with a right press
// on a grid whose pop-up acts there (setRightPressCurrent); a press with Shift
// held keeps it as the anchor and only moves mouseRow. Hidden key columns have
// width 0. Highlighting is done by painting cells (see core/widgets/grid_helpers.h).
// The cells live in a model of their own, so long lists fill quickly.
class FlexGrid : public QWidget {
    Q_OBJECT
public:
    // Where a text stands across its cell (always centred vertically). General
    // puts a number ("12", "-3", "1,500", "0.5") at the right, any other text at the left.
    enum class Align { General, Left, Center, Right };
    static constexpr int kMaxFixedCols = 2;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    // Rows 0 or 1, columns 0 to kMaxFixedCols; set them before the grid is
    // filled (the cells are emptied). Fixed columns show in the heading colours.
    int fixedRows() const { return fixed_rows_; }
    void setFixedRows(int fixed_rows);
    int fixedCols() const { return fixed_cols_; }
    void setFixedCols(int fixed_cols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, QString text);
    QString textArray(int index) const;
    void setTextArray(int index, const QString& text);

    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // The first row shown below the heading; setting it scrolls the grid.
    int topRow() const;
    void setTopRow(int row);
    // The row and column under the mouse at its last move, press, release or
    // double click; -1 when no cell was under it.
    int mouseRow() const { return mouse_row_; }
    int mouseCol() const { return mouse_col_; }

    // For a grid whose pop-up acts on the current cell: a right press makes
    // its cell current first. Off until set.
    void setRightPressCurrent(bool on) { right_press_current_ = on; }

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Width in twips; 0 hides the column.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // Height in twips; row 0 is the heading row.
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Alignment of the data cells of a column and of its heading cell;
    // General until set. Columns keep it while the grid is cleared or refilled.
    Align colAlignment(int col) const;
    void setColAlignment(int col, Align align);
    Align fixedAlignment(int col) const;
    void setFixedAlignment(int col, Align align);
    // Where the text of a cell stands, by its column's alignment and its text.
    Qt::Alignment cellAlignment(int row, int col) const;

    // Where a cell is shown now, in twips from the grid's top left corner (a
    // scrolled cell moves; also for a cell out of view; width 0 in a hidden
    // column). The four below give it for the current cell.
    QRect cellPlace(int row, int col) const;
    int cellLeft() const { return cellPlace(row_, col_).left(); }
    int cellTop() const { return cellPlace(row_, col_).top(); }
    int cellWidth() const { return cellPlace(row_, col_).width(); }
    int cellHeight() const { return cellPlace(row_, col_).height(); }

    // Shows `count` cells of one column from a data row down as one merged
    // cell with the first one's text; count 1 undoes it. A sort or reorder
    // ends every span; rows removed take their spans with them.
    void setRowSpan(int row, int col, int count);
    int rowSpan(int row, int col) const;

    // Paints the cells of a block (corners in any order) in the given colours,
    // or gives them back their normal colours. The heading row is not painted.
    void setCellColors(int row1, int col1, int row2, int col2, const QColor& back, const QColor& fore);
    void clearCellColors(int row1, int col1, int row2, int col2);
    QColor cellBackColor(int row, int col) const;
    QColor cellForeColor(int row, int col) const;

    // Sorts rows first to last by the text of one column, letter case
    // significant; whole rows move, with their colours. Equal keys keep their
    // order. Returns the order applied, one entry per row of the grid: entry r
    // is the row that now stands in row r (r itself for a row not moved).
    std::vector<int> sortRows(int first, int last, int col, bool ascending);
    // Moves whole data rows, with their colours, into an order as sortRows
    // returns it, so a second grid can follow the sort of the first.
    void reorderRows(const std::vector<int>& order);

    // The colour of the area beyond the cells (the view's by default).
    void setBackColorBkg(const QColor& color);

    // Off while many cells change.
    void setRedraw(bool redraw);

    // The view on screen, for focus and for driving the grid in tests.
    QAbstractItemView* view() const;

signals:
    // A left click on a cell or a heading, once the button is released.
    void Click();
    // A mouse button pressed on a cell; a press that moves the current cell
    // has moved it first.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void DblClick();
    // The current cell moved: by a click, the keyboard or setRow/setCol.
    void RowColChange();
    // A mouse button released over the cells or the headings, before Click;
    // mouseRow and mouseCol give the cell under it. pos is in the grid's pixels.
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    // The mouse moved over the cells or the headings, with or without a
    // button held; mouseRow and mouseCol give the cell under it (-1 off the
    // cells). pos is in the grid's pixels.
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    // A key pressed while the grid has the focus, before the grid acts on it
    // (arrows move the current cell); a handler that accepts the event
    // swallows the key.
    void KeyDown(QKeyEvent* event);
    // The rows or columns shown moved: scrolling, setTopRow, fewer rows.
    void Scroll();
    // The grid received the keyboard focus, by the reason given.
    void GotFocus(Qt::FocusReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkCell(int row, int col) const;
    void checkCol(int col) const;
    // The background (back) or text colour a cell shows.
    QColor cellColor(int row, int col, bool back) const;
    void setCurrent(int row, int col);
    void syncCurrent();
    bool viewportMouseEvent(QEvent* event);
    bool headerMouseEvent(QEvent* event);
    bool keyEvent(QKeyEvent* event);

    FlexGridModel* model_;
    QTableView* table_;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int mouse_row_ = -1;
    int mouse_col_ = -1;
    bool press_on_cell_ = false;
    bool right_press_current_ = false;
    bool after_double_click_ = false;
    QString tag_;
};
