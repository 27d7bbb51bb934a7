/*
 * Shows the schedules in a grid and lets the user add, change or delete them. Each row carries the
 * index of its schedule in a column of zero width, and the commands read it back through
 * Row_Schedule, because the order of the rows is not that of the table. Adding and changing go
 * through Editor_Show, which hands the index to Form17 in the global edit_schedule_index. After
 * each command that ran, Grid_Refresh rebuilds the grid, so indices in old rows are not used
 * again.
 */
#include "calendar/windows/schedule_list.h"

#include "calendar/month_grid.h"
#include "calendar/schedule_list.h"
#include "calendar/schedule_table.h"
#include "calendar/windows/schedule_editor.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// Must match the last entry of kColumns and the last cell filled in Grid_Init.
constexpr int kColSchedule = 6;

// Widths are in twips. A width of 0 hides the column but keeps its text readable to the code.
struct Column {
    const char16_t* heading;
    int width;
    FlexGrid::Align align;
};

// Every heading is centred.
const std::array<Column, 7> kColumns = {{
    {u"No", 360, FlexGrid::Align::Center},
    {u"日付", 2500, FlexGrid::Align::Center},
    {u"時刻", 1500, FlexGrid::Align::Center},
    {u"件名", 1170, FlexGrid::Align::Left},
    {u"場所", 1170, FlexGrid::Align::Left},
    {u"メモ", 3000, FlexGrid::Align::Left},
    {u"", 0, FlexGrid::Align::Center},
}};

}  // namespace

Form24::Form24(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form24"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Ties the dialog to the size of its content, the menu bar and the fixed client area, so the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menu_bar = new QMenuBar(this);
    mnuAdd = menu_bar->addAction(QStringLiteral("追加"));
    mnuUpdate = menu_bar->addAction(QStringLiteral("訂正"));
    mnuDelete = menu_bar->addAction(QStringLiteral("削除"));
    mnuAdd->setObjectName(QStringLiteral("mnuAdd"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    layout->setMenuBar(menu_bar);
    auto* client = new QWidget(this);
    client->setFixedSize(Twips_Size(9795, 5460));
    layout->addWidget(client);
    Grid = new FlexGrid(client);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(Twips_Rect(30, 30, 9700, 4785));

    connect(mnuAdd, &QAction::triggered, this, &Form24::mnuAdd_Click);
    connect(mnuUpdate, &QAction::triggered, this, &Form24::mnuUpdate_Click);
    connect(mnuDelete, &QAction::triggered, this, &Form24::mnuDelete_Click);
    connect(Grid, &FlexGrid::Click, this, &Form24::Grid_Click);
    connect(Grid, &FlexGrid::DblClick, this, &Form24::Grid_DblClick);

    // Form_Load
    Form_Title_Set(this);
    Grid_Refresh();
    // The final size must be known before the dialog can be centred.
    adjustSize();
    Center_On_Screen(this);
}

void Form24::Grid_Init()
{
    // Read before the rows are cut to the heading alone, which would lose the current row.
    const int row = Grid->row();
    Grid->setRedraw(false);
    Grid->setRows(1);
    Grid->setCols(static_cast<int>(kColumns.size()));
    int width = 0;
    for (int col = 0; col < Grid->cols(); ++col) {
        Grid->setTextMatrix(0, col, QString::fromUtf16(kColumns[col].heading));
        Grid->setColWidth(col, kColumns[col].width);
        Grid->setColAlignment(col, kColumns[col].align);
        Grid->setFixedAlignment(col, FlexGrid::Align::Center);
        width += kColumns[col].width;
    }
    // The grid becomes as wide as its columns together: 360 + 2500 + 1500 + 1170 + 1170 + 3000 + 0
    // = 9700 twips.
    Grid->resize(Twips(width), Grid->height());
    const QList<ScheduleListItem> items = Schedule_List_Items();
    // One more than the items, for the heading in row 0. Row r therefore shows item r - 1.
    Grid->setRows(static_cast<int>(items.size()) + 1);
    for (int r = 1; r <= items.size(); ++r) {
        const ScheduleListItem& item = items[r - 1];
        const std::array<QString, 7> cells = {QString::number(r),
                                              item.dates,
                                              item.times,
                                              item.subject,
                                              item.place,
                                              item.notes,
                                              QString::number(item.schedule)};
        for (int col = 0; col < Grid->cols(); ++col)
            Grid->setTextMatrix(r, col, cells[col]);
    }
    // Keeps the row within the data. If the last of five schedules is deleted, row 5 becomes
    // clamp(5, 1, 4) = 4. With no schedules the upper bound would be 0, below the lower one, which
    // std::clamp does not allow, so the step is skipped.
    if (Grid->rows() > 1)
        Grid->setRow(std::clamp(row, 1, Grid->rows() - 1));
    Grid->setRedraw(true);
}

int Form24::Row_Schedule(int row) const
{
    if (row < 1 || row >= Grid->rows())
        return -1;
    return Grid->textMatrix(row, kColSchedule).toInt();
}

void Form24::Editor_Show(int entry)
{
    // Set before the editor is built, since its constructor already reads the index.
    edit_schedule_index = entry;
    Form17 editor(this);
    editor.exec();
    // Runs after a cancel too, where it rebuilds the same rows.
    Grid_Refresh();
}

void Form24::Grid_Refresh()
{
    Grid_Init();
    Grid_Select(Grid, QStringLiteral("line"));
}

void Form24::Grid_Click()
{
    Grid_Select(Grid, QStringLiteral("line"));
}

void Form24::Grid_DblClick()
{
    // Takes the row under the pointer and not the current one, so a double click on the heading or
    // outside the rows opens nothing.
    const int entry = Row_Schedule(Grid->mouseRow());
    if (entry < 0)
        return;
    Editor_Show(entry);
}

void Form24::mnuUpdate_Click()
{
    // A menu command has no row under the pointer, so the current row counts. With only the
    // heading present there is no entry and nothing opens.
    const int entry = Row_Schedule(Grid->row());
    if (entry >= 0)
        Editor_Show(entry);
}

void Form24::mnuAdd_Click()
{
    Editor_Show(kNewSchedule);
}

void Form24::mnuDelete_Click()
{
    const int entry = Row_Schedule(Grid->row());
    if (entry < 0)
        return;
    // The entry leaves the table first, then the table is saved, and the grid is rebuilt last so
    // that its hidden indices match the table again.
    Schedule_Remove(entry);
    Schedule_Data_Save();
    Grid_Refresh();
}
