/*
 * Spreads tabs over several tab bars stacked above a page frame and makes them act as one strip
 * with a single selection. Rows_Build makes the bars anew whenever a tab is added or the strip is
 * resized, recording each tab's row and place; Rows_Show then positions the bars and marks the
 * selection. A click comes back through Row_Clicked, which turns row and place into a tab index
 * for setCurrentIndex.
 */
#include "platform/widgets/tab_strip.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// Each row ends in a hidden tab that is current while the row shows no
// selected tab (a tab bar always has a current tab).
int Hidden_Place(const QTabBar* row)
{
    return row->count() - 1;
}

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {}

int TabStrip::addTab(const QString& caption, const QString& tool_tip)
{
    tabs_.append(Tab{caption, tool_tip});
    if (current_ < 0)
        current_ = 0;
    Rows_Build();
    return count() - 1;
}

void TabStrip::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    Rows_Show();
    emit currentChanged(index);
}

QString TabStrip::tabText(int index) const
{
    return tabs_.value(index).caption;
}

QString TabStrip::tabToolTip(int index) const
{
    return tabs_.value(index).tool_tip;
}

QRect TabStrip::tabRect(int index) const
{
    // The index must be a valid tab here, while tabText and tabToolTip answer an empty text for
    // one out of range.
    const Tab& tab = tabs_.at(index);
    const QTabBar* row = rows_.at(tab.row);
    return row->tabRect(tab.place).translated(row->pos());
}

int TabStrip::tabRow(int index) const
{
    const auto row_count = static_cast<int>(rows_.size());
    // This is the turn Rows_Show places the rows by, and the two must agree. With three rows and
    // the selection in row 0, row 1 gives 6 % 3 = 0, row 2 gives 1 and row 0 gives 2, next to the
    // pages. Adding twice the row count keeps the dividend from going negative.
    return (tabs_.at(index).row - tabs_.at(current_).row - 1 + 2 * row_count) % row_count;
}

int TabStrip::pageTop() const
{
    return rows_.isEmpty() ? 0 : rows_.at(0)->sizeHint().height() * static_cast<int>(rows_.size());
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rows_Build();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, pageTop(), 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void TabStrip::Rows_Build()
{
    qDeleteAll(rows_);
    rows_.clear();
    const auto new_row = [this] {
        auto* row = new QTabBar(this);
        row->setObjectName(QStringLiteral("tab_row_%1").arg(rows_.size()));
        row->setDrawBase(false);
        row->setExpanding(true);
        row->setElideMode(Qt::ElideNone);
        row->setUsesScrollButtons(false);
        rows_.append(row);
        return row;
    };
    QTabBar* row = new_row();
    for (Tab& tab : tabs_) {
        tab.place = row->addTab(tab.caption);
        // A row takes tabs while they fit; a tab wider than the strip stands alone.
        if (row->count() > 1 && row->sizeHint().width() > width()) {
            // A tab has to be in the row for its width to be measured, so one that overflows is
            // taken out again and starts the next row.
            row->removeTab(tab.place);
            row = new_row();
            tab.place = row->addTab(tab.caption);
        }
        row->setTabToolTip(tab.place, tab.tool_tip);
        tab.row = static_cast<int>(rows_.size()) - 1;
    }
    for (int r = 0; r < rows_.size(); ++r) {
        QTabBar* bar = rows_[r];
        // The hidden tab goes in last, after the widths are measured, so the real tabs keep the
        // places recorded above.
        const int hidden = bar->addTab(QString());
        bar->setTabVisible(hidden, false);
        bar->setTabEnabled(hidden, false);
        // Connected once the row is filled, because the first tab added to a bar becomes current
        // and its signal would pass for a click.
        connect(bar, &QTabBar::currentChanged, this, [this, r](int place) { Row_Clicked(r, place); });
        bar->show();
    }
    Rows_Show();
    update();
}

void TabStrip::Rows_Show()
{
    if (rows_.isEmpty() || current_ < 0)
        return;
    const int selected_row = tabs_.at(current_).row;
    const int row_count = static_cast<int>(rows_.size());
    const int height = rows_.at(0)->sizeHint().height();
    for (int r = 0; r < row_count; ++r) {
        QTabBar* bar = rows_[r];
        // Without the blocker, moving the current tab here would come back as a click through
        // Row_Clicked.
        const QSignalBlocker blocker(bar);
        bar->setCurrentIndex(r == selected_row ? tabs_.at(current_).place : Hidden_Place(bar));
        bar->setFocusPolicy(r == selected_row ? Qt::TabFocus : Qt::NoFocus);
        // The rows keep their turn, the one of the selected tab coming last.
        const int position = (r - selected_row - 1 + 2 * row_count) % row_count;
        bar->setGeometry(0, position * height, width(), height);
    }
    update();
}

void TabStrip::Row_Clicked(int row, int place)
{
    if (place < 0 || place >= Hidden_Place(rows_.at(row)))
        return;
    for (int index = 0; index < count(); ++index) {
        if (tabs_.at(index).row == row && tabs_.at(index).place == place) {
            setCurrentIndex(index);
            return;
        }
    }
}
