/*
 * Fills the bill's detail grid, reads it back, checks it and saves it. Grid_Meisai_Init gets a
 * table by search, by first display or empty, shows it and keeps it in Grid_Meisai2 as the loaded
 * copy. From then on the grid's cells hold the working text, so a check or a save first collects
 * them with Meisai_Rows and hands over both tables. Of the results, just the state and detail
 * number columns are written back to the grid.
 */
#include "accounting/detail_records.h"
#include "accounting/meisai_check.h"
#include "accounting/meisai_search.h"
#include "accounting/windows/accounting_window.h"
#include "core/message_table.h"
#include "core/records.h"
#include "core/text_helpers.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "owners/windows/date_picker.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

// Widths in twips. A width of 0 hides the column, yet its cells still hold text that Meisai_Rows
// reads and the save receives.
constexpr std::array<int, kMeisaiCols> kMeisaiColWidths = {400, 0,   900, 1100, 0, 3300, 700,
                                                           500, 500, 800, 1400, 0, 0};
// The widest text of a column, where the fonts need more than the width above.
constexpr std::array<const char*, kMeisaiCols> kMeisaiColWidest = {
    "500", "", "", "0000.00.00", "", "", "99,999", "99", "", "999,999", "0000.00.00", "", ""};
constexpr int kMeisaiRowsShown = 20;
constexpr int kMeisaiGridEdge = 90;
constexpr int kGridFrame = 30;  // one pixel each side

}  // namespace

void Form3::Grid_Meisai_Layout()
{
    Grid_Meisai->setRows(1);
    Grid_Meisai->setCols(kMeisaiCols);
    Grid_Meisai->setRows(kMeisaiRows);
    // "内容" takes what the other columns and the scroll bar leave.
    const int scroll_bar = Pixels_To_Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // A grid 9900 twips wide with a scroll bar of 255 starts at 9900 - 255 - 30 = 9615; if the
    // other columns take 6300 together, the contents column gets 3315.
    int contents = Pixels_To_Twips(Grid_Meisai->width()) - scroll_bar - kGridFrame;
    for (int col = 0; col < kMeisaiCols; ++col) {
        if (col == kMeisaiColContents)
            continue;
        // A hidden column bypasses Grid_Col_Width, which could otherwise give it a visible width.
        Grid_Meisai->setColWidth(col, kMeisaiColWidths[col] == 0
                                          ? 0
                                          : Grid_Col_Width(Grid_Meisai, kMeisaiColWidths[col],
                                                           QString::fromUtf8(kMeisaiColWidest[col])));
        // The width is read back from the grid because the fonts can make it larger than the
        // table's figure.
        contents -= Grid_Meisai->colWidth(col);
    }
    Grid_Meisai->setColWidth(kMeisaiColContents, contents);
    for (int col = 0; col < kMeisaiCols; ++col)
        Grid_Meisai->setFixedAlignment(col, FlexGrid::Align::Center);
    for (const int col : {kMeisaiColNo, kMeisaiColYmd, kMeisaiColClaim})
        Grid_Meisai->setColAlignment(col, FlexGrid::Align::Center);
    // Row 1 stands for every body row. With both heights at 270 twips this gives 270 + 20 * 270 +
    // 90 = 5760; a longer table is reached by scrolling.
    const int height =
        Grid_Meisai->rowHeight(0) + kMeisaiRowsShown * Grid_Meisai->rowHeight(1) + kMeisaiGridEdge;
    Grid_Meisai->resize(Grid_Meisai->width(), Twips(height));
}

// The mode picks the source of the rows: "execute" searches with the conditions on screen,
// "fix_menu" builds the first display from the menu pages, and any other text gives an empty
// table.
void Form3::Grid_Meisai_Init(const QString& mode)
{
    // Everything is read before the window changes: a read that fails (a busy
    // database) leaves the grid, its as-loaded copy and the adjustment as they were.
    const std::array<QString, 2> counts = Meisai_Count_Texts(Meisai_Counts(owner_record.owner_tel1));
    MeisaiTable table;
    if (mode == QLatin1String("execute")) {
        MeisaiSearch search;
        search.owner_tel = owner_record.owner_tel1;
        search.unsettled_only = Check4->isChecked();
        search.detail_range = Check2->isChecked();
        search.details_from = details_from_ymd->text();
        search.details_to = details_to_ymd->text();
        search.claim_range = Check1->isChecked();
        search.settlement_from = settlement_from_day->text();
        search.settlement_to = settlement_to_day->text();
        search.pet_only = Check3->isChecked();
        // Row 0 is the heading, so a grid of one row lists no pet and the name stays empty.
        if (Grid_Animal->rows() > 1)
            search.pet_name = Grid_Animal->textMatrix(Grid_Animal->row(), 1);
        MeisaiSearchResult result = Meisai_Search(search);
        table = std::move(result.rows);
        if (result.found > kMeisaiLines)
            MsgBox(kMeisaiOverflowMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    } else if (mode == QLatin1String("fix_menu")) {
        table = Meisai_First_Display(kaikei_menu_pages, pet_record.pet_name, Clock_Today());
    } else {
        table = Meisai_Table_Empty();
    }

    StatusBar1_Panel1->clear();
    adjust->setText(QStringLiteral("0"));
    Grid_Meisai->setRedraw(false);
    Grid_Meisai_Layout();
    detail_info[0]->setText(counts[0]);
    detail_info[1]->setText(counts[1]);
    Meisai_Rows_Show(table);
    // The table is moved, not copied, so this has to follow the call that shows it.
    Grid_Meisai2 = std::move(table);

    Grid_Meisai->setTopRow(1);
    Grid_Meisai->setRedraw(true);
    total_charge();
}

MeisaiTable Form3::Meisai_Rows() const
{
    // The heading row is included, so an index into the table is also the grid's row number.
    MeisaiTable table(Grid_Meisai->rows());
    for (int row = 0; row < Grid_Meisai->rows(); ++row) {
        for (int col = 0; col < kMeisaiCols; ++col)
            table[row][col] = Grid_Meisai->textArray(Grid_Index(Grid_Meisai, col, row));
    }
    return table;
}

// Writes the heading row too. The grid is not resized here, so it must already have at least as
// many rows as the table.
void Form3::Meisai_Rows_Show(const MeisaiTable& table)
{
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        for (int col = 0; col < kMeisaiCols; ++col)
            Grid_Meisai->setTextArray(Grid_Index(Grid_Meisai, col, row), table[row][col]);
    }
}

// Starts below the heading and touches one column, which leaves whatever else the grid shows as it
// is.
void Form3::Meisai_Col_Show(const MeisaiTable& table, int col)
{
    for (int row = 1; row < static_cast<int>(table.size()); ++row)
        Grid_Meisai->setTextArray(Grid_Index(Grid_Meisai, col, row), table[row][col]);
}

void Form3::Meisai_Current_Mark()
{
    Grid_Meisai->setRow(1);
    Grid_Meisai->setTextMatrix(1, kMeisaiColState, kRowMark);
    Grid_Select(Grid_Meisai, QStringLiteral("line"));
}

void Form3::detail_search_Click()
{
    Grid_Meisai_Init(QStringLiteral("execute"));
    Meisai_Current_Mark();
}

void Form3::Command2_Click()
{
    // "init" matches neither named mode, so the bill gets the empty table and the adjustment goes
    // back to 0.
    Grid_Meisai_Init(QStringLiteral("init"));
    Grid_Meisai->setRow(1);
    Grid_Select(Grid_Meisai, QStringLiteral("line"));
}

void Form3::Command1_Click()
{
    for (QCheckBox* check : {Check1, Check2, Check3, Check4})
        check->setChecked(false);
    for (QLabel* label : {details_from_ymd, details_to_ymd, settlement_from_day, settlement_to_day})
        label->clear();
}

void Form3::Frame_Check_Toggle(QCheckBox* check)
{
    check->setChecked(!check->isChecked());
}

void Form3::Date_Label_DblClick(QLabel* label)
{
    label->setText(Calendar_Date_Get());
}

bool Form3::Meisai_Check()
{
    MeisaiTable table = Meisai_Rows();
    return Meisai_Check_Show(table);
}

// Takes the table by reference because the check may change its state column, which is shown
// whether or not an error was found. An empty error text means the table passed.
bool Form3::Meisai_Check_Show(MeisaiTable& table)
{
    // The leading :: is needed: without it the name would find the member function, which takes no
    // arguments.
    const QString error = ::Meisai_Check(table, Grid_Meisai2);
    Meisai_Col_Show(table, kMeisaiColState);
    if (!error.isEmpty())
        StatusBar1_Panel1->setText(error);
    return error.isEmpty();
}

// Checks and then saves the same table, so the save sees the states that the check left in it. A
// failed check ends before the save with the check's own message in the status bar; a failed save
// shows its error in a box. True is returned only after a save.
bool Form3::Meisai_Put()
{
    MeisaiTable table = Meisai_Rows();
    if (!Meisai_Check_Show(table)) {
        Contents_Add();
        return false;
    }
    const MeisaiSaveResult result = Meisai_Save(table, Grid_Meisai2, owner_tel1->text());
    if (!result.saved) {
        MsgBox(result.error, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("警告"));
        StatusBar1_Panel1->setText(Message_Get(QStringLiteral("N000-999"), QString()));
        return false;
    }
    // The save can change states and detail numbers in the table, so these two columns are copied
    // back before the next read of the grid.
    Meisai_Col_Show(table, kMeisaiColState);
    Meisai_Col_Show(table, kMeisaiColDetailNo);
    StatusBar1_Panel1->setText(Message_Get(QStringLiteral("N000-002"), QString()));
    Contents_Add();
    return true;
}
