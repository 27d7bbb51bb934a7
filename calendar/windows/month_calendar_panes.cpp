// The day panes beside the calendar: the tab strip switches between the
// day's reservations, the day's memo and the month's schedules.
#include "calendar/windows/month_calendar.h"

#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "platform/widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace {

// The panes take the size of the day's reservations grid.
constexpr QSize kPaneSize = Twips_Size(3660, 2150);
// Column of Grid_Today_Plan whose text is shown as the tool tip.
constexpr int kPlanSummaryCol = 2;
// Column of Grid_Today_Event with the schedule index as text, in the same form as the tags of the
// bars.
constexpr int kEventScheduleCol = 2;

// The values are the positions of the tabs in TabStrip1, so the order here must follow the strip.
enum DayTab { kTabPlan, kTabMemo, kTabSchedules };

}  // namespace

void MonthCalendar::Day_Panes_Create()
{
    for (int i = 0; i < static_cast<int>(Frame9.size()); ++i) {
        Frame9[i] = new QFrame(Frame7);
        Frame9[i]->setObjectName(QStringLiteral("Frame9_%1").arg(i));
    }
    // Read while the grid is still at its original place. Further down it moves into this pane at
    // 0, 0, and its position would then no longer tell where the pane belongs.
    Frame9[0]->setGeometry(QRect(Grid_Today_Event->pos(), kPaneSize));

    Grid_Today_Plan = new FlexGrid(Frame9[0]);
    Grid_Today_Plan->setObjectName(QStringLiteral("Grid_Today_Plan"));
    Grid_Today_Plan->move(0, 0);
    // The type of the tabs, so the times show whole in their narrow column.
    Grid_Today_Plan->setFont(TabStrip1->font());
    // A new parent leaves a widget hidden in Qt. TabStrip1_Click at the end makes the right grid
    // visible.
    Grid_Today_Event->setParent(Frame9[0]);
    Grid_Today_Event->move(0, 0);
    Text1 = new QLineEdit(Frame9[0]);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("ﾚｲｱｳﾄ調整"));
    Text1->setGeometry(Twips_Rect(0, 0, 1215, 285));
    Text1->lower();

    Today_Notices = new QLabel(Frame9[1]);
    Today_Notices->setObjectName(QStringLiteral("Today_Notices"));
    Today_Notices->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Today_Notices->setWordWrap(true);
    Today_Notices->setFrameShape(QFrame::Box);
    Today_Notices->setGeometry(QRect(QPoint(0, 0), kPaneSize));

    connect(TabStrip1, &QTabBar::currentChanged, this, &MonthCalendar::TabStrip1_Click);
    connect(Grid_Today_Plan, &FlexGrid::MouseMove, this, &MonthCalendar::Grid_Today_Plan_MouseMove);
    connect(Grid_Today_Event, &FlexGrid::Click, this, &MonthCalendar::Grid_Today_Event_Click);
    connect(Grid_Today_Event, &FlexGrid::DblClick, this, &MonthCalendar::Grid_Today_Event_DblClick);
    // No tab change has been signalled yet, so the first pane is set up by hand, once all the
    // controls it touches exist.
    TabStrip1_Click();
}

// Two panes serve three tabs: the memo has Frame9[1], while the reservations and the schedules
// share Frame9[0] and swap grids. Tab 2, for example, shows pane 0 with the plan grid hidden and
// the event grid visible. With no current tab (-1), pane 0 shows with neither grid.
void MonthCalendar::TabStrip1_Click()
{
    Frame9[1]->setGeometry(Frame9[0]->geometry());
    for (QFrame* pane : Frame9)
        pane->hide();
    const int tab = TabStrip1->currentIndex();
    QFrame* pane = Frame9[tab == kTabMemo ? 1 : 0];
    pane->setEnabled(true);
    pane->show();
    if (tab == kTabMemo)
        return;
    Grid_Today_Plan->setVisible(tab == kTabPlan);
    Grid_Today_Event->setVisible(tab == kTabSchedules);
}

void MonthCalendar::Grid_Today_Plan_MouseMove()
{
    FlexGrid* grid = Grid_Today_Plan;
    // Cleared first, so that a tip from an earlier row does not linger when the pointer is outside
    // the rows or the grid has only its heading.
    grid->setToolTip(QString());
    const int row = grid->mouseRow();
    if (grid->rows() > 1 && row >= 0 && row < grid->rows())
        grid->setToolTip(grid->textMatrix(row, kPlanSummaryCol));
}

void MonthCalendar::Grid_Today_Event_Click()
{
    Grid_Select(Grid_Today_Event, QStringLiteral("line_noFixedCol"));
}

// Brings back bars hidden from the pop-up menu and puts them above overlapping ones. The heading,
// row 0, stands for no schedule.
void MonthCalendar::Grid_Today_Event_DblClick()
{
    const FlexGrid* grid = Grid_Today_Event;
    const int row = grid->row();
    if (row < 1 || row >= grid->rows())
        return;
    for (QLabel* bar : Schedule_Bars(grid->textMatrix(row, kEventScheduleCol))) {
        bar->show();
        bar->raise();
    }
}

void MonthCalendar::Today_Notices_DblClick()
{
    emit memoEditorRequested();
}
