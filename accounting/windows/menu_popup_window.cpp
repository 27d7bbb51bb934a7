/*
 * Shows popup lines, from the history or from a menu page, in a small tool window and passes the
 * double-clicked one to the accounting window. Both sources go through Lines_Show, which keeps the
 * lines in lines_ and writes them to the grid in the same order, so the current row is the index
 * for deletion and transfer. The rule under a button marks the source on show, and the Delete key
 * relies on it to act on the history alone.
 */
#include "accounting/windows/menu_popup_window.h"

#include "accounting/windows/accounting_window.h"
#include "core/forms_state.h"
#include "core/kaikei_menu.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "platform/database.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr int kAccountingForm = 3;
const QString kHistoryTip = QStringLiteral("DELｷｰを押すと選択されているﾎﾟｯﾌﾟｱｯﾌﾟが削除できます。");

constexpr int kButtonWidth = 915;
// The step less the width leaves a gap of 15 twips between buttons.
constexpr int kButtonStep = 930;
constexpr int kGridLeft = 30;
constexpr int kGridTop = 420;
constexpr int kGridEdge = 70;

// The grid's columns: the stored item, price and unit (hidden), what the
// user reads, and the line's number (hidden).
constexpr int kContentsCols = 7;
constexpr int kColItem = 0;
constexpr int kColPrice = 1;
constexpr int kColUnit = 2;
constexpr int kColShown = 3;
constexpr int kColPriceShown = 4;
constexpr int kColUnitShown = 5;
constexpr int kColNo = 6;
constexpr int kColWidths[kContentsCols] = {0, 0, 0, 3500, 1000, 1000, 0};

// The history button takes the left end whatever its index; the pages follow, index 0 at 930 and
// index 1 at 1860.
int Button_Left(int index)
{
    return index == Form26::kHistoryButton ? 0 : kButtonStep * (index + 1);
}

}  // namespace

Form26::Form26(Form3* accounting, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), accounting_(accounting)
{
    setObjectName(QStringLiteral("Form26"));
    for (int i = 0; i < static_cast<int>(Command4.size()); ++i) {
        Command4[i] = Button_Place(this, QStringLiteral("Command4_%1").arg(i), QString(), Button_Left(i), 30,
                                   kButtonWidth, 285);
        Line1[i] =
            Place(new QFrame(this), QStringLiteral("Line1_%1").arg(i), Button_Left(i), 360, kButtonWidth, 15);
        Line1[i]->setFrameShape(QFrame::HLine);
        connect(Command4[i], &QPushButton::clicked, this, Db_Slot([this, i] { Command4_Click(i); }));
    }
    Command4[kHistoryButton]->setText(QStringLiteral("履歴"));
    Grid_Contents = Place(new FlexGrid(this), QStringLiteral("Grid_Contents"), kGridLeft, kGridTop, 0, 0);
    Grid_Contents->setAccessibleName(QStringLiteral("会計メニュー"));
    Grid_Contents->setFixedRows(0);
    Grid_Contents->setFixedCols(0);
    connect(Grid_Contents, &FlexGrid::Click, this, &Form26::Grid_Contents_Click);
    connect(Grid_Contents, &FlexGrid::RowColChange, this, &Form26::Grid_Contents_SelChange);
    connect(Grid_Contents, &FlexGrid::KeyDown, this,
            [this](QKeyEvent* event) { Db_Action([this, event] { Grid_Contents_KeyDown(event); }); });
    connect(Grid_Contents, &FlexGrid::DblClick, this, &Form26::Grid_Contents_DblClick);

    // Form_Load
    Form_Title_Set(this);
    move(QCursor::pos());
    Grid_Contents_Init();
    for (QFrame* line : Line1)
        line->hide();
    Line1[kHistoryButton]->show();
    for (int page = 0; page < kPopupMenuPages; ++page)
        Command4[page]->setText(kaikei_menu_pages[page].menu_name);
}

void Form26::Grid_Contents_Menu_Init(int index)
{
    Lines_Show(Popup_Menu_Lines(kaikei_menu_pages[index]), QString());
}

void Form26::Grid_Contents_Init()
{
    Lines_Show(Popup_History_Read(), kHistoryTip);
}

void Form26::Lines_Show(const PopupLines& lines, const QString& tip)
{
    // Deletion and transfer take the whole record from here by row number, not from the cells.
    lines_ = lines;
    Grid_Contents->setRedraw(false);
    // Going through 0 rows drops the old cells; unfilled lines are skipped below and would
    // otherwise keep their former text.
    Grid_Contents->setRows(0);
    Grid_Contents->setRows(kPopupLines);
    Grid_Contents->setCols(kContentsCols);
    int width = 0;
    for (int col = 0; col < kContentsCols; ++col) {
        Grid_Contents->setColWidth(col, kColWidths[col]);
        width += kColWidths[col];
    }
    Grid_Contents->setToolTip(tip);
    for (int line = 0; line < kPopupLines; ++line) {
        const PopupLine& cells = lines[line];
        if (!cells.filled)
            continue;
        Grid_Contents->setTextMatrix(line, kColItem, cells.item);
        Grid_Contents->setTextMatrix(line, kColPrice, cells.price);
        Grid_Contents->setTextMatrix(line, kColUnit, cells.unit);
        Grid_Contents->setTextMatrix(line, kColShown, cells.item);
        Grid_Contents->setTextMatrix(line, kColPriceShown, Popup_Price_Shown(cells));
        Grid_Contents->setTextMatrix(line, kColUnitShown, Popup_Unit_Shown(cells));
        Grid_Contents->setTextMatrix(line, kColNo, cells.no);
    }
    // The height is measured from the bottom of the last line, so the rows have to be in place
    // first.
    const int height = Grid_Contents->cellPlace(kPopupLines - 1, kColShown).bottom() + 1 + kGridEdge;
    Grid_Contents->resize(Twips(width), Twips(height));
    // 30 twips stay free on each side: 5500 of columns make the window 5560 wide.
    setFixedSize(Twips(kGridLeft * 2 + width), Twips(kGridTop + height + kGridLeft));
    Grid_Contents->setRow(0);
    Grid_Contents->setCol(kColShown);
    Line_Highlight();
    Grid_Contents->setRedraw(true);
}

void Form26::Command4_Click(int index)
{
    for (QFrame* line : Line1)
        line->hide();
    Line1[index]->show();
    if (index == kHistoryButton)
        Grid_Contents_Init();
    else
        Grid_Contents_Menu_Init(index);
}

void Form26::Grid_Contents_Click()
{
    Line_Highlight();
}

// Moves made without a click are caught here. Those within the same line are passed over, as are
// the ones Grid_Select makes itself.
void Form26::Grid_Contents_SelChange()
{
    if (!highlighting_ && Grid_Contents->row() != noted_line_)
        Line_Highlight();
}

void Form26::Line_Highlight()
{
    // Grid_Select moves the current cell while it paints.
    highlighting_ = true;
    Grid_Select(Grid_Contents, QStringLiteral("line_noFixedCol"));
    highlighting_ = false;
    // Noted after the painting, so a later event for the same row is recognised.
    noted_line_ = Grid_Contents->row();
}

void Form26::Grid_Contents_KeyDown(QKeyEvent* event)
{
    // isHidden reads the rule's own flag, while isVisible would also be false whenever the window
    // itself isn't shown.
    if (event->key() != Qt::Key_Delete || Line1[kHistoryButton]->isHidden())
        return;
    Popup_History_Delete(lines_[Grid_Contents->row()]);
    // The history is read again instead of cutting one row, which keeps lines_ and the grid in
    // step.
    Grid_Contents_Init();
}

void Form26::Grid_Contents_DblClick()
{
    // Without an open accounting window there is no bill to receive the line, and the double click
    // does nothing.
    if (!accounting_ || !forms_state[kAccountingForm].open)
        return;
    accounting_->Meisai_Popup_Line_Put(lines_[Grid_Contents->row()]);
}
