/*
 * Fills the contents grid with one menu page at a time and carries lines from it into the bill
 * grid. Command4_Click picks a page and records it in contents_page, which the move and delete
 * entries use to find the page to change. Those entries change the page in kaikei_menu_pages
 * first, then refill the grid from it and mark a line again, since the refill empties the marks.
 * Double click, Enter and the context menu copy lines to the bill through Contents_Line_To_Bill,
 * and total_charge follows.
 */
#include "accounting/menu_pages.h"
#include "accounting/windows/accounting_window.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/grid_marks.h"
#include "platform/clock.h"
#include "platform/widgets/twips.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr std::array<int, kContentsCols> kContentsWidths = {0, 0, 0, 3500, 1000, 1000, 0, 0};
constexpr int kContentsHeight = 4575;
constexpr int kGridFrame = 30;  // one pixel each side

bool Is_Enter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

void Form3::Menu_Pages_Connect()
{
    for (int i = 0; i < kMenuPagesShown; ++i)
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    connect(Command4_99, &QPushButton::clicked, this, [this] { Command4_Click(kKaikeiHistoryPage); });
    connect(Grid_Contents, &FlexGrid::DblClick, this, [this] {
        if (Grid_Contents->mouseRow() >= 1)  // a heading holds no line
            Grid_Contents_DblClick();
    });
    connect(Grid_Contents, &FlexGrid::KeyDown, this, &Form3::Grid_Contents_KeyDown);
    Grid_Contents->setRightPressCurrent(true);
    connect(Grid_Contents, &FlexGrid::MouseDown, this, &Form3::Grid_Contents_MouseDown);
    connect(Grid_Contents, &FlexGrid::GotFocus, this, &Form3::Grid_Contents_GotFocus);

    mnu_contents_edit = new QMenu(QStringLiteral("メニュー編集"), this);
    mnu_contents_edit->setObjectName(QStringLiteral("mnu_contents_edit"));
    const auto entry = [this](const QString& name, const QString& caption, void (Form3::*slot)()) {
        QAction* action = mnu_contents_edit->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    mnu_contents_to_meisai = entry(QStringLiteral("mnu_contents_to_meisai"), QStringLiteral("明細行に反映"),
                                   &Form3::mnu_contents_to_meisai_Click);
    mnu_contents_up =
        entry(QStringLiteral("mnu_contents_up"), QStringLiteral("上に移動"), &Form3::mnu_contents_up_Click);
    mnu_contents_down = entry(QStringLiteral("mnu_contents_down"), QStringLiteral("下に移動"),
                              &Form3::mnu_contents_down_Click);
    mnu_contents_delete = entry(QStringLiteral("mnu_contents_delete"), QStringLiteral("履歴から削除"),
                                &Form3::mnu_contents_delete_Click);
}

void Form3::Grid_Contents_Menu_Init(int page)
{
    // The row and column are noted before the rebuild resets the grid, and are put back at its
    // end.
    const int line = Grid_Contents->row();
    const int col = Grid_Contents->col();
    const int lines = Menu_Page_Lines(page);
    Grid_Contents->setRedraw(false);
    Grid_Contents->setFixedCols(0);  // empties every cell, mark and colour
    Grid_Contents->setCols(kContentsCols);
    Grid_Contents->setRows(1);
    // Row 0 is the heading, so a page of 12 lines takes 13 rows and record line r - 1 fills row r.
    Grid_Contents->setRows(lines + 1);
    int width = 0;
    for (int c = 0; c < kContentsCols; ++c) {
        Grid_Contents->setColWidth(c, kContentsWidths[c]);
        width += kContentsWidths[c];
    }
    Grid_Contents->setTextMatrix(0, kContentsColShown, QStringLiteral("内容"));
    Grid_Contents->setTextMatrix(0, kContentsColPriceShown, QStringLiteral("単価"));
    Grid_Contents->setTextMatrix(0, kContentsColUnitShown, QStringLiteral("単位"));
    for (const int c : {kContentsColShown, kContentsColPriceShown, kContentsColUnitShown})
        Grid_Contents->setFixedAlignment(c, FlexGrid::Align::Center);
    // The columns are shown whole beside the scroll bar.
    const int scroll_bar = Pixels_To_Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The shown columns take 5500 twips and the frame 30, so the width is 5530 plus the style's
    // scroll bar.
    Grid_Contents->resize(Twips(width + scroll_bar + kGridFrame), Twips(kContentsHeight));

    for (int k = 0; k < kMenuPagesShown; ++k)
        Command4[k]->setText(kaikei_menu_pages[k].menu_name);
    Command4_99->setText(QStringLiteral("履歴"));

    const KaikeiMenuRec& menu = kaikei_menu_pages[page];
    for (int r = 1; r <= lines; ++r) {
        const ContentsRow cells = Menu_Line_Cells(menu, r - 1);
        for (int c = 0; c < kContentsCols; ++c)
            Grid_Contents->setTextArray(Grid_Index(Grid_Contents, c, r), cells[c]);
    }
    Grid_Contents->setCol(col);
    Grid_Contents->setRow(line <= lines ? line : 1);
    Grid_Contents->setRedraw(true);
}

void Form3::Command4_Click(int index)
{
    // The refill writes 履歴 on the history button and the page names on the others, so the caption
    // of the chosen button has to be set after it.
    Grid_Contents_Menu_Init(index);
    Grid_Contents->setRow(1);
    QPushButton* button = index == kKaikeiHistoryPage ? Command4_99 : Command4[index];
    button->setText(kaikei_menu_pages[index].menu_name);
    contents_page = index;
}

void Form3::Grid_Contents_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton) {
        Grid_Mark_Click(Grid_Contents, kContentsColMark, modifiers);
    } else if (button == Qt::RightButton) {
        Grid_Mark_Right_Press(Grid_Contents, kContentsColMark);
        mnu_contents_delete->setEnabled(contents_page == kKaikeiHistoryPage);
        mnu_contents_edit->popup(QCursor::pos());
    }
}

void Form3::Grid_Contents_GotFocus(Qt::FocusReason reason)
{
    // A click marks by its own rule; the keyboard's arrival marks the current line.
    if (reason == Qt::MouseFocusReason || Grid_Contents->rows() <= 1)
        return;
    Grid_Contents->setTextMatrix(Grid_Contents->row(), kContentsColMark, QString::fromUtf16(kGridMark));
    Grid_Select(Grid_Contents, QStringLiteral("line"));
}

// The keys are tried in turn: Enter acts like a double click, Grid_Mark_Key gets the next chance,
// and Delete counts on the history page alone.
void Form3::Grid_Contents_KeyDown(QKeyEvent* event)
{
    if (Is_Enter(event)) {
        event->accept();
        Grid_Contents_DblClick();
    } else if (Grid_Mark_Key(Grid_Contents, kContentsColMark, event->key())) {
        event->accept();
    } else if (event->key() == Qt::Key_Delete && contents_page == kKaikeiHistoryPage) {
        event->accept();
        mnu_contents_delete_Click();
    }
}

void Form3::Grid_Contents_DblClick()
{
    const int line = Grid_Contents->row();
    if (Grid_Contents->textMatrix(line, kContentsColItem).isEmpty())
        return;
    const int row = Grid_Meisai->row();
    // A refused row ends the handler before the bill's cursor moves or the totals are taken.
    if (!Contents_Line_To_Bill(line, row))
        return;
    Grid_Meisai->setRedraw(false);
    // On the last bill row the cursor stays. Elsewhere the mark is cleared from the old row before
    // it is set on the next, so repeated double clicks fill successive rows.
    if (row < Grid_Meisai->rows() - 1) {
        Grid_Meisai->setTextMatrix(row, kMeisaiColState, QString());
        Grid_Meisai->setRow(row + 1);
        Grid_Meisai->setTextMatrix(row + 1, kMeisaiColState, kRowMark);
        Grid_Select(Grid_Meisai, QStringLiteral("line"));
    }
    Grid_Meisai->setRedraw(true);
    total_charge();
}

void Form3::mnu_contents_to_meisai_Click()
{
    int row = Grid_Meisai->row();
    Grid_Meisai->setRedraw(false);
    for (const int line : Grid_Marked_Rows(Grid_Contents, kContentsColMark)) {
        if (row >= Grid_Meisai->rows())
            break;
        if (Grid_Contents->textMatrix(line, kContentsColItem).isEmpty())
            continue;
        Contents_Line_To_Bill(line, row);
        ++row;
    }
    Grid_Meisai->setRedraw(true);
    total_charge();
}

void Form3::mnu_contents_up_Click()
{
    // Menu_Line_Up changes the page record and gives back the line to choose; an empty result ends
    // the handler without a redraw.
    const auto line =
        Menu_Line_Up(kaikei_menu_pages[contents_page], Grid_Marked_Rows(Grid_Contents, kContentsColMark));
    if (!line)
        return;
    Grid_Contents_Menu_Init(contents_page);
    Contents_Line_Choose(*line);
}

void Form3::mnu_contents_down_Click()
{
    // rows() counts the heading, so one is taken off to give the number of lines.
    const auto line = Menu_Line_Down(kaikei_menu_pages[contents_page], Grid_Contents->rows() - 1,
                                     Grid_Marked_Rows(Grid_Contents, kContentsColMark));
    if (!line)
        return;
    Grid_Contents_Menu_Init(contents_page);
    Contents_Line_Choose(*line);
}

void Form3::mnu_contents_delete_Click()
{
    if (contents_page != kKaikeiHistoryPage)
        return;
    Menu_History_Delete(kaikei_menu_pages[contents_page], Grid_Marked_Rows(Grid_Contents, kContentsColMark));
    Grid_Contents_Menu_Init(contents_page);
    // The refill has kept the current row, or moved it to 1 if the page became too short, and that
    // row is marked.
    Contents_Line_Choose(Grid_Contents->row());
}

void Form3::Contents_Line_Choose(int line)
{
    Grid_Contents->setRow(line);
    Grid_Mark_Current_Alone(Grid_Contents, kContentsColMark);
    Grid_Select(Grid_Contents, QStringLiteral("line"));
}

// True means the caller must leave the row alone; the reason is then already in the status bar.
bool Form3::Bill_Row_Refused(int row)
{
    if (!Bill_Row_Settled(Meisai_Row(row)))
        return false;
    StatusBar1_Panel1->setText(kSettledRowRefusal);
    return true;
}

// Reads the bill row whole, lets Menu_Line_To_Bill put the line's values into it and shows it
// again, so cells left alone keep their content. Totals are left to the callers, which lets a run
// of lines share one total_charge.
bool Form3::Contents_Line_To_Bill(int line, int row)
{
    if (Bill_Row_Refused(row))
        return false;
    MeisaiRow cells = Meisai_Row(row);
    Menu_Line_To_Bill(cells, Grid_Contents->textMatrix(line, kContentsColItem),
                      Grid_Contents->textMatrix(line, kContentsColPrice),
                      Grid_Contents->textMatrix(line, kContentsColUnit), Chosen_Pet_Name(), Clock_Today());
    Meisai_Row_Show(row, cells);
    return true;
}

void Form3::Contents_Add()
{
    Menu_History_Record(kaikei_menu_pages[kKaikeiHistoryPage], Meisai_Rows());
}
