/*
 * Shows a grid of text cells with an optional heading row on a QTableView, whose model holds the
 * texts, alignments and colours. Row numbers of the grid's methods count the heading, those of the
 * model do not, so the methods shift by fixed_rows_ in between. The current cell lives in row_ and
 * col_: setCurrent stores and signals it, syncCurrent then hands it to the table. Event filters
 * see mouse, key and focus events before the table does and turn them into the grid's signals.
 * Changed cells are reported through the model's changed(), which holds them back while redrawing
 * is off.
 */
#include "core/widgets/flex_grid.h"

#include "platform/fatal_error.h"
#include "platform/widgets/twips.h"

#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Error numbers for Fatal_Error. The row number also reports a span that does not fit and a row
// order that is not a permutation.
constexpr int kInvalidRow = 30009;
constexpr int kInvalidCol = 30010;

// The colours a cell was painted in.
struct CellColors {
    QColor back;
    QColor fore;
};

// A sign, digits with "," between them and one decimal point, blanks around.
bool Reads_As_Number(QStringView text)
{
    text = text.trimmed();
    qsizetype i = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    bool digits = false;
    bool point = false;
    // A comma needs a digit before it and no point before it, but its place is not checked:
    // "1,500", "1,5" and ".5" pass, ",5" and "1.5,0" do not. Text without a digit, such as "" or
    // "-", fails at the end.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit())
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else if (c != u',' || !digits || point)
            return false;
    }
    return digits;
}

int Shown_Alignment(FlexGrid::Align align, const QString& text)
{
    using Align = FlexGrid::Align;
    // General is settled by the text of the single cell, so one column can show "1,500" at the
    // right and a word at the left.
    if (align == Align::General)
        align = Reads_As_Number(text) ? Align::Right : Align::Left;
    const Qt::Alignment across = align == Align::Right    ? Qt::AlignRight
                                 : align == Align::Center ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    return static_cast<int>(across | Qt::AlignVCenter);
}

}  // namespace

// The cells of the grid: the heading row apart, the other rows in one flat
// array, painted cells in a table of their own (few cells are painted).
// While redrawing is off no change is reported to the view; switching it on
// again reports everything at once.
class FlexGridModel : public QAbstractTableModel {
public:
    // The grid is both the parent, which deletes the model, and the source of the palette colours
    // in data().
    explicit FlexGridModel(QWidget* owner) : QAbstractTableModel(owner), owner_(owner) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        const int col = index.column();
        switch (role) {
            case Qt::DisplayRole:
                return cells_[flat(row, col)];
            case Qt::BackgroundRole:
                // Painted colours win over the button colour of the fixed columns. Other cells
                // return no background until cells_filled_ is set, so the viewport's colour shows
                // through them.
                if (const auto it = colors_.constFind(key(row, col)); it != colors_.cend())
                    return it->back;
                if (col < fixed_cols_)
                    return owner_->palette().button();
                return cells_filled_ ? QVariant(owner_->palette().base()) : QVariant();
            case Qt::ForegroundRole:
                if (const auto it = colors_.constFind(key(row, col)); it != colors_.cend())
                    return it->fore;
                return col < fixed_cols_ ? QVariant(owner_->palette().buttonText()) : QVariant();
            case Qt::TextAlignmentRole:
                return Shown_Alignment(col_align_[col], cells_[flat(row, col)]);
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Row headings do not exist here, and a section past the last column must not index
        // heading_.
        if (orientation != Qt::Horizontal || section >= cols_)
            return {};
        if (role == Qt::DisplayRole)
            return heading_[section];
        if (role == Qt::TextAlignmentRole)
            return Shown_Alignment(heading_align_[section], heading_[section]);
        return {};
    }

    // Neither selectable nor editable: cells are only shown, and texts change through the grid's
    // methods.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

    // The accessors by row and col do no range check; the grid checks its callers' numbers first.
    // Row 0 is the first row below the heading.
    const QString& text(int row, int col) const { return cells_[flat(row, col)]; }
    void setText(int row, int col, QString text)
    {
        cells_[flat(row, col)] = std::move(text);
        changed(row, col, row, col);
    }
    const QString& heading(int col) const { return heading_[col]; }
    void setHeading(int col, QString text)
    {
        heading_[col] = std::move(text);
        if (redraw_)
            emit headerDataChanged(Qt::Horizontal, col, col);
        else
            dirty_ = true;
    }

    void setRowCount(int rows)
    {
        // Rows lie one after another in cells_, so a new count touches just the end of the array
        // and the rows that stay keep their texts. The view is told at once, even while redrawing
        // is off.
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            cells_.resize(static_cast<size_t>(rows) * cols_);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            cells_.resize(static_cast<size_t>(rows) * cols_);
            // Without this, colours of a removed row would come back when the grid grows again.
            for (auto it = colors_.begin(); it != colors_.end();)
                it = row_of(it.key()) >= rows ? colors_.erase(it) : std::next(it);
            rows_ = rows;
            endRemoveRows();
        }
    }

    void setColumnCount(int cols)
    {
        if (cols == cols_)
            return;
        // A cell's index depends on the column count, so the array is rebuilt: from 2 to 3
        // columns, row 1 column 0 goes from index 2 to 3. flat() must still count with the old
        // cols_ here, so cols_ changes after the copy.
        std::vector<QString> cells(static_cast<size_t>(rows_) * cols);
        const int kept = std::min(cols, cols_);
        for (int row = 0; row < rows_; ++row) {
            for (int col = 0; col < kept; ++col)
                cells[static_cast<size_t>(row) * cols + col] = std::move(cells_[flat(row, col)]);
        }
        if (cols > cols_)
            beginInsertColumns({}, cols_, cols - 1);
        else
            beginRemoveColumns({}, cols, cols_ - 1);
        cells_ = std::move(cells);
        heading_.resize(cols);
        col_align_.resize(cols, FlexGrid::Align::General);
        heading_align_.resize(cols, FlexGrid::Align::General);
        for (auto it = colors_.begin(); it != colors_.end();)
            it = col_of(it.key()) >= cols ? colors_.erase(it) : std::next(it);
        // Kept before cols_ changes, because the end call must match the begin call made above.
        const bool more = cols > cols_;
        cols_ = cols;
        if (more)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    // Empties every cell and heading; the colours go too.
    void clearContents()
    {
        std::fill(cells_.begin(), cells_.end(), QString());
        std::fill(heading_.begin(), heading_.end(), QString());
        colors_.clear();
        // With no rows or no columns the block is empty and changed() drops it. The row and column
        // counts stay as they are.
        changed(0, 0, rows_ - 1, cols_ - 1);
        if (redraw_)
            emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }

    void setFixedCols(int fixed_cols) { fixed_cols_ = fixed_cols; }
    // Cells paint their own background, so the view's may differ.
    void setCellsFilled(bool filled) { cells_filled_ = filled; }

    void paint(int row, int col, const QColor& back, const QColor& fore)
    {
        // Replaces earlier colours of the cell and reports nothing; the caller reports the whole
        // block once after its loop.
        colors_.insert(key(row, col), CellColors{back, fore});
    }
    // Gives every painted cell of the block its normal colours back.
    void unpaint(int row1, int col1, int row2, int col2)
    {
        // Walks the painted cells instead of the block, so a large block with few painted cells
        // costs little.
        for (auto it = colors_.begin(); it != colors_.end();) {
            const int row = row_of(it.key());
            const int col = col_of(it.key());
            const bool inside = row >= row1 && row <= row2 && col >= col1 && col <= col2;
            it = inside ? colors_.erase(it) : std::next(it);
        }
    }
    // Null for a cell in its normal colours. The pointer leads into colors_ and holds only until
    // that table changes.
    const CellColors* painted(int row, int col) const
    {
        const auto it = colors_.constFind(key(row, col));
        return it == colors_.cend() ? nullptr : &*it;
    }

    FlexGrid::Align alignment(int col, bool heading) const
    {
        return heading ? heading_align_[col] : col_align_[col];
    }
    void setAlignment(int col, bool heading, FlexGrid::Align align)
    {
        (heading ? heading_align_ : col_align_)[col] = align;
        if (heading)
            emit headerDataChanged(Qt::Horizontal, col, col);
        else
            changed(0, col, rows_ - 1, col);
    }

    // The order of the rows, one entry per row, that puts the rows
    // first..last in the order of the keys of that column; equal keys keep
    // their order.
    std::vector<int> sortOrder(int first, int last, int col, bool ascending) const
    {
        // Texts are compared by character code, so "10" comes before "9" when ascending. Both
        // directions use a strict comparison; with <= or >= the sort would lose its valid
        // ordering.
        const auto before = [&](int a, int b) {
            const int c = QString::compare(text(a, col), text(b, col));
            return ascending ? c < 0 : c > 0;
        };
        // Covers the whole grid, so rows outside first..last keep their own number. last is
        // included, hence the + 1 in the ranges below.
        std::vector<int> order(rows_);
        std::iota(order.begin(), order.end(), 0);
        // Lists mostly come sorted from the database: a pass finds that.
        if (!std::is_sorted(order.begin() + first, order.begin() + last + 1, before))
            std::stable_sort(order.begin() + first, order.begin() + last + 1, before);
        return order;
    }

    // Puts row order[r] into row r; colours move with their rows.
    void reorder(const std::vector<int>& order)
    {
        // order holds each row once, so a sorted order can only be 0, 1, 2 and so on.
        if (std::is_sorted(order.begin(), order.end()))
            return;  // every row stays
        // The inverse of order, needed for the colours, which are keyed by the old row. An order
        // of {2, 0, 1} gives {1, 2, 0}: old row 2 is now row 0.
        std::vector<int> new_row(rows_);
        std::vector<QString> cells(cells_.size());
        for (int r = 0; r < rows_; ++r) {
            new_row[order[r]] = r;
            // The end, flat(order[r], cols_), is the start of the following row. Texts are moved
            // out, so a row named twice in order would arrive empty the second time.
            std::move(cells_.begin() + flat(order[r], 0), cells_.begin() + flat(order[r], cols_),
                      cells.begin() + flat(r, 0));
        }
        cells_ = std::move(cells);
        // A second table is built because changing keys in place could overwrite the colours of a
        // row that has not moved yet.
        QHash<quint64, CellColors> colors;
        for (auto it = colors_.cbegin(); it != colors_.cend(); ++it)
            colors.insert(key(new_row[row_of(it.key())], col_of(it.key())), it.value());
        colors_ = std::move(colors);
        changed(0, 0, rows_ - 1, cols_ - 1);
    }

    // Reports a changed block to the view, or keeps it for later.
    void changed(int row1, int col1, int row2, int col2)
    {
        // Callers pass count - 1 as the last row or column, which is -1 in an empty grid.
        if (row1 > row2 || col1 > col2)
            return;
        if (redraw_)
            emit dataChanged(index(row1, col1), index(row2, col2));
        else
            dirty_ = true;
    }

    void setRedraw(bool redraw)
    {
        redraw_ = redraw;
        // However many changes were held back, one report covers the full grid. An empty grid has
        // no first and last cell to name, so the counts are checked.
        if (redraw_ && dirty_) {
            dirty_ = false;
            if (rows_ > 0 && cols_ > 0)
                emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
            if (cols_ > 0)
                emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        }
    }

private:
    // With 3 columns, row 2 column 1 is index 7. The cast comes before the multiplication so that
    // a large grid does not overflow int.
    size_t flat(int row, int col) const { return static_cast<size_t>(row) * cols_ + col; }
    static quint64 key(int row, int col)
    {
        // The row fills the upper 32 bits and the column the lower: row 1 column 2 is 0x100000002.
        // row_of and col_of take the two halves apart again.
        return (static_cast<quint64>(row) << 32) | static_cast<quint32>(col);
    }
    static int row_of(quint64 key) { return static_cast<int>(key >> 32); }
    static int col_of(quint64 key) { return static_cast<int>(key & 0xFFFFFFFFu); }

    const QWidget* owner_;
    int rows_ = 0;
    int cols_ = 0;
    int fixed_cols_ = 1;
    bool cells_filled_ = false;
    std::vector<QString> cells_;
    std::vector<QString> heading_;
    std::vector<FlexGrid::Align> col_align_;
    std::vector<FlexGrid::Align> heading_align_;
    QHash<quint64, CellColors> colors_;
    bool redraw_ = true;
    bool dirty_ = false;
};

FlexGrid::FlexGrid(QWidget* parent)
    : QWidget(parent), model_(new FlexGridModel(this)), table_(new QTableView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    // Focus given to the grid goes to the table, where the key filter listens.
    setFocusProxy(table_);

    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // One line of text a row, as the grids always had.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    // Narrow columns keep the width they are given.
    table_->horizontalHeader()->setMinimumSectionSize(1);
    // Mouse events arrive at the viewports, keys and focus at the table itself, so three objects
    // need the filter.
    table_->viewport()->installEventFilter(this);
    table_->horizontalHeader()->viewport()->installEventFilter(this);
    // Without tracking, MouseMove would come only while a button is held.
    table_->viewport()->setMouseTracking(true);
    table_->horizontalHeader()->viewport()->setMouseTracking(true);
    table_->installEventFilter(this);
    for (const QScrollBar* bar : {table_->verticalScrollBar(), table_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    setCols(2);
    setRows(2);

    // The selection model exists only once setModel has run. When the keyboard moves the table's
    // current cell, the grid follows, kept out of the fixed columns; syncCurrent blocks this
    // signal so its own change does not come back. An invalid index leaves the grid's current cell
    // alone.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                setCurrent(current.row() + fixed_rows_, std::max(current.column(), fixed_cols_));
            });
    // A heading click comes from the header, not from viewportMouseEvent. The mouse cell is set
    // before the signal so that a handler finds the clicked column.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        mouse_row_ = 0;
        mouse_col_ = col;
        emit Click();
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int col) {
        mouse_row_ = 0;
        mouse_col_ = col;
        emit DblClick();
    });
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::rows() const
{
    return model_->rowCount() + fixed_rows_;
}

void FlexGrid::setRows(int rows)
{
    // The heading cannot be removed this way; a smaller count is raised to it.
    rows = std::max(rows, fixed_rows_);
    model_->setRowCount(rows - fixed_rows_);
    // Keeps the current row below the heading and inside the grid: with a heading and current row
    // 5, setRows(3) moves it to 2. With no data rows it rests at fixed_rows_, one past the end,
    // which syncCurrent skips. The inner max keeps the upper bound of clamp from falling below the
    // lower.
    setCurrent(std::clamp(row_, fixed_rows_, std::max(fixed_rows_, rows - 1)), col_);
    syncCurrent();
}

int FlexGrid::cols() const
{
    return model_->columnCount();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, fixed_cols_);
    model_->setColumnCount(cols);
    // As in setRows. It also runs when the count stays the same, which setFixedCols relies on.
    setCurrent(row_, std::clamp(col_, fixed_cols_, std::max(fixed_cols_, cols - 1)));
    syncCurrent();
}

void FlexGrid::setFixedRows(int fixed_rows)
{
    // Read before fixed_rows_ changes, since rows() includes it. The total stays: 10 rows with a
    // heading are 9 data rows, without one 10. Texts and colours are lost.
    const int all_rows = rows();
    model_->clearContents();
    fixed_rows_ = std::clamp(fixed_rows, 0, 1);
    table_->horizontalHeader()->setVisible(fixed_rows_ == 1);
    model_->setRowCount(0);
    setRows(all_rows);
}

void FlexGrid::setFixedCols(int fixed_cols)
{
    model_->clearContents();
    fixed_cols_ = std::clamp(fixed_cols, 0, kMaxFixedCols);
    model_->setFixedCols(fixed_cols_);
    // The same count again: this lifts the current cell out of the new fixed columns, and adds
    // columns if there are fewer than the fixed ones.
    setCols(cols());
}

void FlexGrid::setBackColorBkg(const QColor& color)
{
    // Unpainted cells now fill themselves with the grid's own base colour, so the colour put on
    // the viewport shows just beside and below the cells.
    model_->setCellsFilled(true);
    QPalette palette = table_->viewport()->palette();
    palette.setColor(QPalette::Base, color);
    table_->viewport()->setPalette(palette);
    model_->changed(0, 0, std::max(rows() - fixed_rows_ - 1, 0), std::max(cols() - 1, 0));
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rows())
        Fatal_Error(kInvalidRow, QStringLiteral("Invalid Row value"));
    checkCol(col);
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= cols())
        Fatal_Error(kInvalidCol, QStringLiteral("Invalid Col value"));
}

QString FlexGrid::textMatrix(int row, int col) const
{
    checkCell(row, col);
    // With a heading, row 0 reads the heading and row 1 is the model's row 0; without one, both
    // count alike.
    return row < fixed_rows_ ? model_->heading(col) : model_->text(row - fixed_rows_, col);
}

void FlexGrid::setTextMatrix(int row, int col, QString text)
{
    checkCell(row, col);
    if (row < fixed_rows_)
        model_->setHeading(col, std::move(text));
    else
        model_->setText(row - fixed_rows_, col, std::move(text));
}

QString FlexGrid::textArray(int index) const
{
    // Cells are numbered along the rows, heading included: with 4 columns, index 6 is row 1 column
    // 2. The minimum of 1 avoids a division by zero in a grid without columns, which checkCell
    // then reports.
    const int columns = std::max(cols(), 1);
    return textMatrix(index / columns, index % columns);
}

void FlexGrid::setTextArray(int index, const QString& text)
{
    const int columns = std::max(cols(), 1);
    setTextMatrix(index / columns, index % columns, text);
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= rows())
        Fatal_Error(kInvalidRow, QStringLiteral("Invalid Row value"));
    // The heading row is accepted too; syncCurrent then leaves the table's own current cell where
    // it was.
    setCurrent(row, col_);
    syncCurrent();
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols())
        Fatal_Error(kInvalidCol, QStringLiteral("Invalid Col value"));
    // Unlike a mouse press or a key, this can put the current cell into a fixed column.
    setCurrent(row_, col);
    syncCurrent();
}

void FlexGrid::setCurrent(int row, int col)
{
    // No signal without a real change, so a handler that sets the same cell again does not loop.
    // Both fields are stored before the signal, and the table is not touched: callers outside the
    // table's own signal follow up with syncCurrent.
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    emit RowColChange();
}

void FlexGrid::syncCurrent()
{
    // A current cell in the heading, or in a grid without data rows, has no cell in the table.
    if (row_ < fixed_rows_ || row_ >= rows() || col_ >= cols())
        return;
    // The blocked signal would call setCurrent again. The view does not hear of the change either,
    // so the repaint is asked for by hand.
    const QSignalBlocker blocker(table_->selectionModel());
    table_->selectionModel()->setCurrentIndex(model_->index(row_ - fixed_rows_, col_),
                                              QItemSelectionModel::NoUpdate);
    table_->viewport()->update();
}

int FlexGrid::topRow() const
{
    // The row at the upper edge of the viewport; -1 when there is none, and then the first row
    // below the heading is returned.
    const int row = table_->rowAt(0);
    return row < 0 ? fixed_rows_ : row + fixed_rows_;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= rows())
        Fatal_Error(kInvalidRow, QStringLiteral("Invalid Row value"));
    if (row < fixed_rows_)
        return;
    // Takes the scroll bar's value as a row number, which holds while the table scrolls by whole
    // rows. The heading does not scroll, so a heading row is ignored above.
    table_->verticalScrollBar()->setValue(row - fixed_rows_);
}

int FlexGrid::colWidth(int col) const
{
    return table_->isColumnHidden(col) ? 0 : Pixels_To_Twips(table_->columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    // Width 0 hides the column, and colWidth gives 0 back for it. A negative width shows the
    // column without changing its width.
    table_->setColumnHidden(col, twips == 0);
    if (twips > 0)
        table_->setColumnWidth(col, Twips(twips));
}

int FlexGrid::rowHeight(int row) const
{
    checkCell(row, 0);
    if (row < fixed_rows_) {
        // The height the view gives its heading, also before it is first laid out.
        const QHeaderView* heading = table_->horizontalHeader();
        // setRowHeight fixes the heading's minimum and maximum to one value, so the clamp returns
        // that height once it is set and the size hint otherwise.
        return Pixels_To_Twips(
            std::clamp(heading->sizeHint().height(), heading->minimumHeight(), heading->maximumHeight()));
    }
    return Pixels_To_Twips(table_->rowHeight(row - fixed_rows_));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkCell(row, 0);
    if (row < fixed_rows_)
        table_->horizontalHeader()->setFixedHeight(Twips(twips));
    else
        table_->setRowHeight(row - fixed_rows_, Twips(twips));
}

FlexGrid::Align FlexGrid::colAlignment(int col) const
{
    checkCol(col);
    return model_->alignment(col, false);
}

void FlexGrid::setColAlignment(int col, Align align)
{
    checkCol(col);
    model_->setAlignment(col, false, align);
}

FlexGrid::Align FlexGrid::fixedAlignment(int col) const
{
    checkCol(col);
    return model_->alignment(col, true);
}

void FlexGrid::setFixedAlignment(int col, Align align)
{
    checkCol(col);
    model_->setAlignment(col, true, align);
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    checkCell(row, col);
    // Asks for the alignment as shown, with General already settled to left or right by the text;
    // colAlignment and fixedAlignment return the setting itself.
    const QVariant align = row < fixed_rows_
                               ? model_->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole)
                               : model_->index(row - fixed_rows_, col).data(Qt::TextAlignmentRole);
    return Qt::Alignment(align.toInt());
}

QRect FlexGrid::cellPlace(int row, int col) const
{
    checkCell(row, col);
    QRect place;
    if (row < fixed_rows_) {
        const QHeaderView* heading = table_->horizontalHeader();
        place = QRect(heading->mapTo(this, QPoint(heading->sectionViewportPosition(col), 0)),
                      QSize(heading->sectionSize(col), heading->height()));
    } else {
        const int data_row = row - fixed_rows_;
        // Positions are relative to the viewport and are mapped to the grid before they become
        // twips. A cell scrolled off to the left or top gets a negative place there, and the
        // height is that of its own row even when it spans several.
        place = QRect(table_->viewport()->mapTo(this, QPoint(table_->columnViewportPosition(col),
                                                             table_->rowViewportPosition(data_row))),
                      QSize(table_->columnWidth(col), table_->rowHeight(data_row)));
    }
    return QRect(Pixels_To_Twips(place.x()), Pixels_To_Twips(place.y()), Pixels_To_Twips(place.width()),
                 Pixels_To_Twips(place.height()));
}

void FlexGrid::setRowSpan(int row, int col, int count)
{
    checkCell(row, col);
    // The span starts below the heading and ends inside the grid: with 5 rows, row 3 can span 2
    // rows but not 3.
    if (row < fixed_rows_ || count < 1 || row + count > rows())
        Fatal_Error(kInvalidRow, QStringLiteral("Invalid Row value"));
    // QTableView warns about a span of a single cell, so setting 1 where there is no span is
    // skipped.
    if (count != rowSpan(row, col))
        table_->setSpan(row - fixed_rows_, col, count, 1);
}

int FlexGrid::rowSpan(int row, int col) const
{
    checkCell(row, col);
    return row < fixed_rows_ ? 1 : table_->rowSpan(row - fixed_rows_, col);
}

void FlexGrid::setCellColors(int row1, int col1, int row2, int col2, const QColor& back, const QColor& fore)
{
    // The corners may come in either order and are cut to the grid; the heading is not painted.
    // Rows 5 to 0 in a grid of 4 rows with a heading become 1 to 3. If nothing is left, the loops
    // do not run and changed() drops the block.
    const int top = std::max(std::min(row1, row2), fixed_rows_);
    const int bottom = std::min(std::max(row1, row2), rows() - 1);
    const int left = std::max(std::min(col1, col2), 0);
    const int right = std::min(std::max(col1, col2), cols() - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col)
            model_->paint(row - fixed_rows_, col, back, fore);
    }
    model_->changed(top - fixed_rows_, left, bottom - fixed_rows_, right);
}

void FlexGrid::clearCellColors(int row1, int col1, int row2, int col2)
{
    const int top = std::max(std::min(row1, row2), fixed_rows_);
    const int bottom = std::min(std::max(row1, row2), rows() - 1);
    const int left = std::max(std::min(col1, col2), 0);
    const int right = std::min(std::max(col1, col2), cols() - 1);
    if (top > bottom || left > right)
        return;
    model_->unpaint(top - fixed_rows_, left, bottom - fixed_rows_, right);
    model_->changed(top - fixed_rows_, left, bottom - fixed_rows_, right);
}

QColor FlexGrid::cellColor(int row, int col, bool back) const
{
    checkCell(row, col);
    // Follows the same order as data(): painted colour, fixed column, normal colour. A change to
    // one belongs in the other too. Heading cells answer with the normal colours.
    const bool data_row = row >= fixed_rows_;
    if (data_row) {
        if (const CellColors* colors = model_->painted(row - fixed_rows_, col))
            return back ? colors->back : colors->fore;
    }
    if (col < fixed_cols_ && data_row)
        return palette().color(back ? QPalette::Button : QPalette::ButtonText);
    return palette().color(back ? QPalette::Base : QPalette::Text);
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    return cellColor(row, col, true);
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    return cellColor(row, col, false);
}

std::vector<int> FlexGrid::sortRows(int first, int last, int col, bool ascending)
{
    // The result holds, for each grid row, the row that stood there before, heading included, so a
    // caller can put lists of its own in the same order. With fewer than two rows to sort, or an
    // unknown column, it is the unchanged order.
    std::vector<int> order(rows());
    std::iota(order.begin(), order.end(), 0);
    first = std::max(first, fixed_rows_);
    last = std::min(last, rows() - 1);
    if (first >= last || col < 0 || col >= cols())
        return order;
    const std::vector<int> data_order =
        model_->sortOrder(first - fixed_rows_, last - fixed_rows_, col, ascending);
    // Shifts the model's rows back to grid rows: with a heading and the keys "b", "a", {1, 0}
    // becomes {0, 2, 1}. The heading's entry stays from the iota above.
    std::transform(data_order.begin(), data_order.end(), order.begin() + fixed_rows_,
                   [this](int row) { return row + fixed_rows_; });
    reorderRows(order);
    return order;
}

void FlexGrid::reorderRows(const std::vector<int>& order)
{
    // A permutation of the rows that leaves the heading in place.
    std::vector<bool> seen(order.size());
    // Each row must occur once and the heading must stay first, because the model moves texts out
    // of their old rows and does not check. The range test comes before seen[from], which it
    // protects.
    bool valid = static_cast<int>(order.size()) == rows();
    for (size_t r = 0; valid && r < order.size(); ++r) {
        const int from = order[r];
        const bool heading = r < static_cast<size_t>(fixed_rows_);
        valid = from >= 0 && from < rows() && !seen[from] && (from < fixed_rows_) == heading;
        if (valid)
            seen[from] = true;
    }
    if (!valid)
        Fatal_Error(kInvalidRow, QStringLiteral("Invalid Row value"));
    // Spans belong to places, not to rows, and would cover other texts after the move; a caller
    // that wants them sets them again. The current cell also keeps its place, whatever row arrives
    // there.
    table_->clearSpans();
    std::vector<int> data_order(order.size() - fixed_rows_);
    std::transform(order.begin() + fixed_rows_, order.end(), data_order.begin(),
                   [this](int row) { return row - fixed_rows_; });
    model_->reorder(data_order);
}

void FlexGrid::setRedraw(bool redraw)
{
    // Stops both the model's reports and the table's painting. It is a plain switch, not a
    // counter: the first call with true ends it, even inside nested pairs.
    model_->setRedraw(redraw);
    table_->setUpdatesEnabled(redraw);
}

QAbstractItemView* FlexGrid::view() const
{
    return table_;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A true result keeps the event from the object it was meant for. Focus events are announced
    // and then go on to the table.
    if (watched == table_->viewport())
        return viewportMouseEvent(event);
    if (watched == table_->horizontalHeader()->viewport())
        return headerMouseEvent(event);
    if (watched == table_ && event->type() == QEvent::KeyPress)
        return keyEvent(static_cast<QKeyEvent*>(event));
    if (watched == table_ && event->type() == QEvent::FocusIn)
        emit GotFocus(static_cast<QFocusEvent*>(event)->reason());
    return QWidget::eventFilter(watched, event);
}

bool FlexGrid::keyEvent(QKeyEvent* event)
{
    // Key events arrive accepted, so the flag is cleared first; a KeyDown handler that accepts the
    // event keeps the key from the table.
    event->ignore();
    emit KeyDown(event);
    const bool swallowed = event->isAccepted();
    // Restores the state in which the event came, before the table handles it.
    event->accept();
    return swallowed;
}

bool FlexGrid::headerMouseEvent(QEvent* event)
{
    // The heading row reacts as a header does; a release is reported first.
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    mouse_row_ = 0;
    // Gives -1 to the right of the last column, while the row stays that of the heading.
    mouse_col_ = table_->horizontalHeader()->logicalIndexAt(pos);
    const QPoint place = table_->horizontalHeader()->viewport()->mapTo(this, pos);
    if (type == QEvent::MouseMove)
        emit MouseMove(mouse->buttons(), mouse->modifiers(), place);
    else
        emit MouseUp(mouse->button(), mouse->modifiers(), place);
    // The header still needs the event for resizing and for its own clicks, so Click follows
    // MouseUp.
    return false;
}

bool FlexGrid::viewportMouseEvent(QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = table_->indexAt(pos);
        // A drag off the cells keeps the cell of its press, as its release does.
        if (index.isValid() || mouse->buttons() == Qt::NoButton) {
            // A move with no button held beside the cells clears the mouse cell to -1, -1.
            mouse_row_ = index.isValid() ? index.row() + fixed_rows_ : -1;
            mouse_col_ = index.isValid() ? index.column() : -1;
        }
        emit MouseMove(mouse->buttons(), mouse->modifiers(), table_->viewport()->mapTo(this, pos));
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;

    // The grid keeps its own current cell, so the view sees no clicks.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    const QModelIndex index = table_->indexAt(pos);
    // A release off the cells keeps the cell of its press.
    if (index.isValid() || type != QEvent::MouseButtonRelease) {
        // A press or double click beside the cells sets -1, -1. A release on another cell names
        // that cell, so Click reports where the button went up.
        mouse_row_ = index.isValid() ? index.row() + fixed_rows_ : -1;
        mouse_col_ = index.isValid() ? index.column() : -1;
    }
    if (type == QEvent::MouseButtonRelease) {
        emit MouseUp(mouse->button(), mouse->modifiers(), table_->viewport()->mapTo(this, pos));
        // A double click arrives as press, release, double click, release. The signals are
        // MouseDown, MouseUp, Click, DblClick, MouseUp: after_double_click_ holds back a second
        // Click.
        if (press_on_cell_ && !after_double_click_ && mouse->button() == Qt::LeftButton)
            emit Click();
        press_on_cell_ = false;
        after_double_click_ = false;
        return true;
    }
    // Focus is also taken by a press beside the cells, which ends below without MouseDown.
    table_->setFocus(Qt::MouseFocusReason);
    press_on_cell_ = index.isValid();
    if (!index.isValid())
        return true;
    if (type == QEvent::MouseButtonDblClick) {
        after_double_click_ = true;
        emit DblClick();
        return true;
    }
    // The right button moves the current cell only when right_press_current_ is set, and Shift
    // keeps it in place for both buttons.
    const bool moves =
        mouse->button() == Qt::LeftButton || (mouse->button() == Qt::RightButton && right_press_current_);
    if (moves && !(mouse->modifiers() & Qt::ShiftModifier)) {
        // A press in a fixed column makes the first free column current, while mouse_col_ keeps
        // the pressed one: with one fixed column, a press in column 0 selects column 1. This runs
        // before MouseDown, so its handlers find the new current cell.
        setCurrent(mouse_row_, std::max(mouse_col_, fixed_cols_));
        syncCurrent();
    }
    emit MouseDown(mouse->button(), mouse->modifiers());
    return true;
}
