/*
 * Lists the holiday rules in a grid and starts adding, changing and deleting them from a menu or a
 * double click. Grid_Init rebuilds the grid from the shared table and records in row_rules_ which
 * rule each row shows; the commands turn the current row into a rule through that mapping. It must
 * therefore be rebuilt after every change to the table. After an accepted edit rule_to_show_
 * carries the stored entry to Form_Activate, which marks its row.
 */
#include "calendar/windows/holiday_list.h"

#include "calendar/holiday_rules.h"
#include "calendar/windows/holiday_editor.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Serves as the grid's column number and as the index into kColumns, so both must keep the same
// order; kColumnCount has to stay last.
enum Column { kColNo, kColDate, kColName, kColKind, kColFrom, kColTo, kColKey, kColumnCount };

struct ColumnSpec {
    const char* header;
    int width;              // twips
    FlexGrid::Align align;  // of the data cells; headings are centred
};

constexpr ColumnSpec kColumns[kColumnCount] = {
    {"No", 360, FlexGrid::Align::Center},
    {"指定日", 2000, FlexGrid::Align::Right},
    {"件名", 3000, FlexGrid::Align::Left},
    {"分類", 1170, FlexGrid::Align::Right},
    {"適用開始年", 1170, FlexGrid::Align::Center},
    {"適用終了年", 1170, FlexGrid::Align::Center},
    {"", 320, FlexGrid::Align::Center},
};
// The sum of the column widths above: 360 + 2000 + 3000 + 3 * 1170 + 320 = 9190. It has to change
// with them.
constexpr int kGridWidth = 9190;
constexpr int kScrollRoom = 420;  // the frame and a vertical scroll bar beside the columns
constexpr int kGridHeight = 4800;

}  // namespace

Form22::Form22(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form22"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_bar = new QMenuBar(this);
    mnuAdd = menu_bar->addAction(QStringLiteral("追加"));
    mnuAdd->setObjectName(QStringLiteral("mnuAdd"));
    mnuUpdate = menu_bar->addAction(QStringLiteral("訂正"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuDelete = menu_bar->addAction(QStringLiteral("削除"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    layout->setMenuBar(menu_bar);
    Grid = new FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(QStringLiteral("祝日・休日・記念日一覧"));
    Grid->setFixedSize(Twips_Size(kGridWidth + kScrollRoom, kGridHeight));
    layout->addWidget(Grid);

    connect(Grid, &FlexGrid::Click, this, [this] { Grid_Select(Grid, QStringLiteral("line")); });
    connect(Grid, &FlexGrid::DblClick, this, &Form22::Grid_DblClick);
    // An empty rule number tells the editor to create a new rule.
    connect(mnuAdd, &QAction::triggered, this, [this] { Editor_Show(std::nullopt); });
    connect(mnuUpdate, &QAction::triggered, this, &Form22::mnuUpdate_Click);
    connect(mnuDelete, &QAction::triggered, this, &Form22::mnuDelete_Click);

    Form_Load();
    Form_Activate();
}

void Form22::Form_Load()
{
    Form_Title_Set(this);
    Grid_Init();
    if (Grid->rows() > 2) {
        Grid->setRow(1);
        Grid_Select(Grid, QStringLiteral("line"));
    }
    adjustSize();
    Center_On_Screen(this);
}

void Form22::Form_Activate()
{
    // Refilled each time, as an edit can change a rule's texts and its place in the order.
    Grid_Init();
    // Row 0 is the heading, so a rule at position 3 of row_rules_ is marked in row 4. A rule that
    // is not found leaves the current row as it is.
    if (const qsizetype at = row_rules_.indexOf(rule_to_show_); at >= 0)
        Grid->setRow(static_cast<int>(at) + 1);
    // Used up here, so a later refresh does not jump back to this rule.
    rule_to_show_ = -1;
    Grid_Select(Grid, QStringLiteral("line"));
}

void Form22::Grid_Init()
{
    Grid->setRedraw(false);
    // Cuts the grid down to its heading, which drops the rows of the previous fill before new ones
    // are added.
    Grid->setRows(1);
    Grid->setCols(kColumnCount);
    for (int col = 0; col < kColumnCount; ++col) {
        Grid->setTextMatrix(0, col, QString::fromUtf8(kColumns[col].header));
        Grid->setColWidth(col, kColumns[col].width);
        Grid->setColAlignment(col, kColumns[col].align);
        Grid->setFixedAlignment(col, FlexGrid::Align::Center);
    }
    // Taken before the rows are filled, because the loop looks up each row's rule; one row is
    // added for the heading.
    row_rules_ = Holiday_List_Order();
    Grid->setRows(static_cast<int>(row_rules_.size()) + 1);
    for (int row = 1; row < Grid->rows(); ++row) {
        const HolidayRec& rule = holidays.at(Row_Rule(row));
        Grid->setTextMatrix(row, kColNo, QString::number(row));
        Grid->setTextMatrix(row, kColDate, Holiday_Date_Text(rule));
        Grid->setTextMatrix(row, kColName, rule.name);
        Grid->setTextMatrix(row, kColKind, Holiday_Kind_Text(rule.kind));
        Grid->setTextMatrix(row, kColFrom, rule.valid_from);
        Grid->setTextMatrix(row, kColTo, rule.valid_to);
        Grid->setTextMatrix(row, kColKey, Holiday_Sort_Key(rule));
    }
    Grid->setRedraw(true);
}

bool Form22::Data_Row_Current() const
{
    // False for an empty list and while the heading is current, so no command asks for the rule of
    // a row without one.
    return Grid->rows() > 1 && Grid->row() >= 1;
}

void Form22::Editor_Show(std::optional<int> rule)
{
    // exec() blocks until the editor closes, and the object lives to the end of this method, so
    // its stored entry can still be read. A cancelled edit sets no rule to show, but the grid is
    // refreshed either way.
    Form23 editor(rule, this);
    if (editor.exec() == QDialog::Accepted)
        rule_to_show_ = editor.stored_entry();
    Form_Activate();
}

// Tests the row under the mouse as well as the current row, because a double click on the heading
// can leave a data row current.
void Form22::Grid_DblClick()
{
    // The heading row holds no rule.
    if (Grid->mouseRow() < 1 || !Data_Row_Current())
        return;
    Grid_Select(Grid, QStringLiteral("line"));
    Editor_Show(Row_Rule(Grid->row()));
}

void Form22::mnuUpdate_Click()
{
    if (Data_Row_Current())
        Editor_Show(Row_Rule(Grid->row()));
}

void Form22::mnuDelete_Click()
{
    if (!Data_Row_Current())
        return;
    // The rule number has to be read from the row before the deletion.
    Holiday_Delete(Row_Rule(Grid->row()));
    Holiday_Data_Save();
    // Matches row_rules_ to the table again; until then the rows still stand for the rules before
    // the deletion.
    Grid_Init();
    // The row now under the mark is the one the next command acts on.
    Grid_Select(Grid, QStringLiteral("line"));
}
