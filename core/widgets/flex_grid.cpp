#include "core/widgets/flex_grid.h"

#include "platform/fatal_error.h"
#include "platform/widgets/twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

constexpr int kInvalidRow = 30009;
constexpr int kInvalidCol = 30010;

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent), table_(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);

    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->viewport()->installEventFilter(this);
    setCols(2);
    setRows(2);

    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row < 0 || col < 0)
            return;
        row_ = row + fixed_rows_;
        col_ = std::max(col, fixed_cols_);
    });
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

int FlexGrid::rows() const
{
    return table_->rowCount() + fixed_rows_;
}

void FlexGrid::setRows(int rows)
{
    rows = std::max(rows, fixed_rows_);
    table_->setRowCount(rows - fixed_rows_);
    row_ = std::clamp(row_, fixed_rows_, std::max(fixed_rows_, rows - 1));
    syncCurrent();
}

int FlexGrid::cols() const
{
    return table_->columnCount();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, fixed_cols_);
    table_->setColumnCount(cols);
    // Without an item of its own a heading shows its column number.
    for (int col = 0; col < cols; ++col) {
        if (!table_->horizontalHeaderItem(col))
            table_->setHorizontalHeaderItem(col, new QTableWidgetItem);
    }
    col_ = std::clamp(col_, fixed_cols_, std::max(fixed_cols_, cols - 1));
    syncCurrent();
}

void FlexGrid::setFixedRows(int fixed_rows)
{
    const int all_rows = rows();
    table_->clearContents();
    for (int col = 0; col < cols(); ++col)
        table_->horizontalHeaderItem(col)->setText(QString());
    fixed_rows_ = std::clamp(fixed_rows, 0, 1);
    table_->horizontalHeader()->setVisible(fixed_rows_ == 1);
    setRows(all_rows);
}

void FlexGrid::setFixedCols(int fixed_cols)
{
    table_->clearContents();
    fixed_cols_ = std::clamp(fixed_cols, 0, 1);
    setCols(cols());
}

bool FlexGrid::inside(int row, int col) const
{
    return row >= 0 && row < rows() && col >= 0 && col < cols();
}

QTableWidgetItem* FlexGrid::cell(int row, int col) const
{
    if (row < 0 || row >= rows())
        Fatal_Error(kInvalidRow, QStringLiteral("Invalid Row value"));
    if (col < 0 || col >= cols())
        Fatal_Error(kInvalidCol, QStringLiteral("Invalid Col value"));
    if (row < fixed_rows_)
        return table_->horizontalHeaderItem(col);
    return table_->item(row - fixed_rows_, col);
}

QTableWidgetItem* FlexGrid::makeCell(int row, int col)
{
    if (QTableWidgetItem* item = cell(row, col))
        return item;
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    applyNormalLook(item, col);
    table_->setItem(row - fixed_rows_, col, item);
    return item;
}

void FlexGrid::applyNormalLook(QTableWidgetItem* item, int col) const
{
    if (col < fixed_cols_) {
        item->setBackground(palette().button());
        item->setForeground(palette().buttonText());
    } else {
        item->setData(Qt::BackgroundRole, QVariant());
        item->setData(Qt::ForegroundRole, QVariant());
    }
}

QString FlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem* item = cell(row, col);
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    makeCell(row, col)->setText(text);
}

QString FlexGrid::textArray(int index) const
{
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
    row_ = row;
    syncCurrent();
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols())
        Fatal_Error(kInvalidCol, QStringLiteral("Invalid Col value"));
    col_ = col;
    syncCurrent();
}

void FlexGrid::syncCurrent()
{
    if (row_ < fixed_rows_ || row_ >= rows() || col_ >= cols())
        return;
    const QSignalBlocker blocker(table_);
    table_->setCurrentCell(row_ - fixed_rows_, col_, QItemSelectionModel::NoUpdate);
}

int FlexGrid::colWidth(int col) const
{
    return table_->isColumnHidden(col) ? 0 : Pixels_To_Twips(table_->columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    table_->setColumnHidden(col, twips == 0);
    if (twips > 0)
        table_->setColumnWidth(col, Twips(twips));
}

void FlexGrid::setCellColors(int row1, int col1, int row2, int col2, const QColor& back, const QColor& fore)
{
    for (int row = std::max(std::min(row1, row2), fixed_rows_); row <= std::max(row1, row2); ++row) {
        for (int col = std::min(col1, col2); col <= std::max(col1, col2); ++col) {
            if (!inside(row, col))
                continue;
            QTableWidgetItem* item = makeCell(row, col);
            item->setBackground(back);
            item->setForeground(fore);
        }
    }
}

void FlexGrid::clearCellColors(int row1, int col1, int row2, int col2)
{
    for (int row = std::max(std::min(row1, row2), fixed_rows_); row <= std::max(row1, row2); ++row) {
        for (int col = std::min(col1, col2); col <= std::max(col1, col2); ++col) {
            if (!inside(row, col))
                continue;
            if (QTableWidgetItem* item = cell(row, col))
                applyNormalLook(item, col);
        }
    }
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    const QTableWidgetItem* item = cell(row, col);
    const QVariant back = item ? item->data(Qt::BackgroundRole) : QVariant();
    return back.isValid() ? back.value<QBrush>().color() : palette().color(QPalette::Base);
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    const QTableWidgetItem* item = cell(row, col);
    const QVariant fore = item ? item->data(Qt::ForegroundRole) : QVariant();
    return fore.isValid() ? fore.value<QBrush>().color() : palette().color(QPalette::Text);
}

void FlexGrid::sortRows(int first, int last, int col, bool ascending)
{
    first = std::max(first, fixed_rows_);
    last = std::min(last, rows() - 1);
    if (first >= last || col < 0 || col >= cols())
        return;
    struct Line {
        QString key;
        std::vector<QTableWidgetItem*> items;
    };
    std::vector<Line> lines;
    for (int row = first; row <= last; ++row) {
        Line line{textMatrix(row, col), {}};
        for (int c = 0; c < cols(); ++c)
            line.items.push_back(table_->takeItem(row - fixed_rows_, c));
        lines.push_back(std::move(line));
    }
    std::stable_sort(lines.begin(), lines.end(), [ascending](const Line& a, const Line& b) {
        return ascending ? QString::compare(a.key, b.key) < 0 : QString::compare(b.key, a.key) < 0;
    });
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        for (int c = 0; c < cols(); ++c)
            table_->setItem(first + i - fixed_rows_, c, lines[i].items[c]);
    }
}

void FlexGrid::setRedraw(bool redraw)
{
    table_->setUpdatesEnabled(redraw);
}

QAbstractItemView* FlexGrid::view() const
{
    return table_;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_->viewport())
        return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;

    // The grid keeps its own current cell, so the view sees no clicks.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = table_->indexAt(mouse->position().toPoint());
    if (type == QEvent::MouseButtonRelease) {
        if (press_on_cell_ && !after_double_click_ && mouse->button() == Qt::LeftButton)
            emit Click();
        press_on_cell_ = false;
        after_double_click_ = false;
        return true;
    }
    table_->setFocus(Qt::MouseFocusReason);
    press_on_cell_ = index.isValid();
    if (!index.isValid())
        return true;
    mouse_row_ = index.row() + fixed_rows_;
    mouse_col_ = index.column();
    if (type == QEvent::MouseButtonDblClick) {
        after_double_click_ = true;
        emit DblClick();
    } else if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & Qt::ShiftModifier)) {
        row_ = mouse_row_;
        col_ = std::max(mouse_col_, fixed_cols_);
        syncCurrent();
    }
    return true;
}
