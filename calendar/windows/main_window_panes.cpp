// The main window's side of the day panes and the calendar: the day's
// reservations grid, the reservation book opened from it, and the memo and
// schedule editors the calendar asks for.
#include "calendar/windows/main_window.h"

#include "calendar/month_grid.h"
#include "calendar/today_plan.h"
#include "calendar/windows/day_memo_editor.h"
#include "calendar/windows/month_calendar.h"
#include "calendar/windows/schedule_editor.h"
#include "core/handover.h"
#include "core/owner_lock_holder.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "platform/database.h"
#include "platform/widgets/twips.h"

#include <QLabel>
#include <QStyle>
#include <array>
#include <utility>

namespace {

struct PlanColumn {
    const char* heading;
    int width;  // twips; 0 hides a key column
};
constexpr std::array<PlanColumn, 7> kPlanColumns = {{
    {"時刻", 550},
    {"状況", 700},
    {"飼主､ペット､内容", 2200},
    {"電話番号", 0},
    {"ペット名", 0},
    {"内容", 0},
    {"日付", 0},
}};
// Column numbers into kPlanColumns and into the cells array of Grid_Today_Plan_Init. The compiler
// does not check that the three agree in order, so a column is added or moved in all of them
// together.
enum PlanCol { kPlanTime, kPlanStatus, kPlanSummary, kPlanTel, kPlanPet, kPlanKind, kPlanDate };
constexpr int kPlanWidth = 3660;  // the width of the day tabs
constexpr QSize kPlanSize = Twips_Size(kPlanWidth, 2150);
constexpr int kPlanGridEdge = 30;  // the grid's frame, one pixel each side

}  // namespace

// month_calendar and its Grid_Today_Plan must exist by now. A month built before this runs emits
// todayPlanRequested to nobody, and a second run would connect the slots twice.
void Form2::Panes_Connect()
{
    MonthCalendar* calendar = month_calendar;
    connect(calendar, &MonthCalendar::todayPlanRequested, this, &Form2::Grid_Today_Plan_Init);
    connect(calendar->Grid_Today_Plan, &FlexGrid::Click, this, &Form2::Grid_Today_Plan_Click);
    connect(calendar->Grid_Today_Plan, &FlexGrid::DblClick, this,
            Db_Slot([this] { Grid_Today_Plan_DblClick(); }));
    connect(calendar, &MonthCalendar::memoEditorRequested, this, &Form2::Memo_Editor_Show);
    connect(calendar, &MonthCalendar::scheduleEditorRequested, this, &Form2::Schedule_Editor_Show);
}

// Rebuilds the list for the date, then copies the day's memo into Today_Notices. The memo comes
// from days[selected_day_index], not from the date, so the selection must already be on that day;
// MonthCalendar selects the cell before it emits.
void Form2::Grid_Today_Plan_Init(const QString& date)
{
    FlexGrid* grid = month_calendar->Grid_Today_Plan;
    grid->setRedraw(false);
    grid->setRows(1);
    grid->setCols(static_cast<int>(kPlanColumns.size()));
    for (int col = 0; col < grid->cols(); ++col) {
        grid->setColWidth(col, kPlanColumns[col].width);
        grid->setTextMatrix(0, col, QString::fromUtf8(kPlanColumns[col].heading));
    }
    grid->setColWidth(kPlanTime,
                      Grid_Col_Width(grid, kPlanColumns[kPlanTime].width, QStringLiteral("00:00")));
    // The summary takes what the other columns, the frame and a vertical
    // scroll bar leave, so the list never scrolls sideways.
    int summary =
        kPlanWidth - kPlanGridEdge - Pixels_To_Twips(grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Runs after the time column has its measured width, because colWidth is read back here. With
    // 550 for the time, 700 for the status and a scroll bar of 240 twips, the summary gets 3660 -
    // 30 - 240 - 550 - 700 = 2140 in place of its listed 2200.
    for (int col = 0; col < grid->cols(); ++col) {
        if (col != kPlanSummary)
            summary -= grid->colWidth(col);
    }
    grid->setColWidth(kPlanSummary, summary);
    grid->resize(kPlanSize);

    const QList<TodayPlanRow> rows = Today_Plan_Rows(date);
    grid->setRows(1 + static_cast<int>(rows.size()));
    for (int r = 1; r < grid->rows(); ++r) {
        const TodayPlanRow& plan = rows[r - 1];
        const std::array<QString, kPlanColumns.size()> cells = {
            plan.time, plan.status, plan.summary, plan.owner_tel, plan.pet_name, plan.kind, plan.date,
        };
        for (int col = 0; col < grid->cols(); ++col)
            grid->setTextMatrix(r, col, cells[col]);
    }

    QLabel* notices = month_calendar->Today_Notices;
    notices->setGeometry(grid->geometry());
    notices->setText(days[selected_day_index].memo);
    grid->setRedraw(true);
}

void Form2::Grid_Today_Plan_Click()
{
    StatusBar1_Panel1->clear();
    Grid_Select(month_calendar->Grid_Today_Plan, QStringLiteral("line_noFixedCol"));
}

// Reads owner and pet again by the row's hidden keys, takes the owner's lock, and only then
// changes the reservation state and opens the book. A failure at either step returns with
// reserve_kind still unchanged.
void Form2::Grid_Today_Plan_DblClick()
{
    FlexGrid* grid = month_calendar->Grid_Today_Plan;
    const int row = grid->mouseRow();
    if (row < 1 || grid->rows() <= 1)
        return;
    Grid_Select(grid, QStringLiteral("line_noFixedCol"));
    if (!Owner_Pet_Read(grid->textMatrix(row, kPlanTel), grid->textMatrix(row, kPlanPet)))
        return;
    OwnerLockHolder lock;
    if (!Owner_Lock_Take(lock))
        return;
    reserve_kind = grid->textMatrix(row, kPlanKind).toInt();
    Reserve_Day_Set(grid->textMatrix(row, kPlanDate));
    // The lock is handed on to the book and must not be used here afterwards.
    Reservation_Book_Show(std::move(lock));
}

// Both readers return a message that is empty on success. The pet is read only after the owner
// succeeded, since Pet_Read also takes owner_record; the first failure's message goes to the
// status bar.
bool Form2::Owner_Pet_Read(const QString& tel, const QString& pet)
{
    QString message = Owner_Read(tel, QStringLiteral("="), owner_record);
    if (message.isEmpty())
        message = Pet_Read(tel, pet, QStringLiteral("eq"), owner_record, pet_record);
    if (message.isEmpty())
        return true;
    StatusBar1_Panel1->setText(message);
    return false;
}

// The editor lives on the stack for the length of Modal_Show, so each request starts with a new
// one.
void Form2::Memo_Editor_Show()
{
    Form15 editor(this);
    Modal_Show(editor);
}

void Form2::Schedule_Editor_Show()
{
    Form17 editor(this);
    Modal_Show(editor);
}
