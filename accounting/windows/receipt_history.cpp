/*
 * Shows a fixed-size window that lists receipt files in a grid and prints the selected one again.
 * The constructor builds the grid, connects its signals and loads the list, so remeisai_filter is
 * read while the window is being constructed. Each row keeps its file name in a column of zero
 * width. A double click on a row or Enter leads to Receipt_Reprint, which takes the name back from
 * the current row, so the grid itself links the list to the print.
 */
#include "accounting/windows/receipt_history.h"

#include "accounting/receipt_files.h"
#include "accounting/receipt_history.h"
#include "core/handover.h"
#include "core/print_settings.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/print_start.h"
#include "platform/widgets/report_library.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QKeyEvent>
#include <QStyle>

namespace {

// The values index kColumns as well as the grid, so both lists must keep the same order;
// kColumnCount stays last because it sizes the table.
enum Column {
    kColNo,
    kColIssueDate,
    kColIssueTime,
    kColClaimDate,
    kColTel,
    kColName,
    kColFile,
    kColumnCount
};

constexpr GridColumn kColumns[kColumnCount] = {
    {u"No", 400},
    {u"発行日", 900, kWidestDate},
    {u"発行時間", 900, kWidestTime},
    {u"領収日", 900, kWidestDate},
    {u"電話番号", 1200, kWidestTel},
    {u"飼主名", 1200},
    {u"filename", 0},
};
constexpr int kGridMargin = 60;     // twips around the grid
constexpr int kGridFrame = 80;      // twips of the grid's frame beside its columns
constexpr int kGridBelowRows = 95;  // twips below the last row shown
constexpr int kReceiptSetting = 3;  // "明細・領収書"
constexpr int kStartedAbove = 10;
// The receipt picture's page in millimetres: A4 landscape from the corner.
constexpr double kPictureWidthMm = 297;
constexpr double kPictureHeightMm = 210;

}  // namespace

Form9::Form9(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form9"));
    Grid_ReMeisai = new FlexGrid(this);
    Grid_ReMeisai->setObjectName(QStringLiteral("Grid_ReMeisai"));
    Grid_ReMeisai->setAccessibleName(QStringLiteral("決済履歴"));
    Grid_ReMeisai->setToolTip(QStringLiteral("選択しダブルクリックで印刷できます。"));
    Grid_ReMeisai->move(Twips(kGridMargin), Twips(kGridMargin));

    connect(Grid_ReMeisai, &FlexGrid::Click, this, &Form9::Grid_ReMeisai_Click);
    connect(Grid_ReMeisai, &FlexGrid::DblClick, this, &Form9::Grid_ReMeisai_DblClick);
    connect(Grid_ReMeisai, &FlexGrid::KeyDown, this, &Form9::Grid_ReMeisai_KeyDown);

    Form_Load();
}

void Form9::Form_Load()
{
    Form_Title_Set(this);
    Grid_ReMeisai_Init();
    // With no files only the heading row is left, and there is nothing to select.
    if (Grid_ReMeisai->rows() > 1) {
        Grid_ReMeisai->setRow(1);
        Grid_ReMeisai_Click();
    }
    // Grid_ReMeisai_Init sets the window's size, so centring has to come after it.
    Center_On_Screen(this);
}

void Form9::Grid_ReMeisai_Init()
{
    FlexGrid* grid = Grid_ReMeisai;
    grid->setRedraw(false);
    Grid_Layout_Set(grid, kColumnCount, 0, kColumns);
    for (int col = 0; col < kColumnCount; ++col)
        grid->setFixedAlignment(col, FlexGrid::Align::Center);
    grid->setColAlignment(kColNo, FlexGrid::Align::Center);

    // The heading and a page of rows show whatever the number of files.
    grid->setRows(kReceiptHistoryPageRows + 1);
    // The sum is kept in twips, while the style gives the scroll bar's width in pixels, hence the
    // conversion.
    int width = kGridFrame + Pixels_To_Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (int col = 0; col < kColumnCount; ++col)
        width += grid->colWidth(col);
    // Row 1 is measured here, so it must exist even when the folder has no files; the page of rows
    // set above provides it.
    const int height = grid->rowHeight(0) + kReceiptHistoryPageRows * grid->rowHeight(1) + kGridBelowRows;
    grid->setFixedSize(Twips_Size(width, height));
    setFixedSize(Twips_Size(width + 2 * kGridMargin, height + 2 * kGridMargin));

    const std::vector<ReceiptHistoryRow> files = Receipt_History_Rows(remeisai_filter);
    // Row 0 is the heading: three files make four rows, and files[0] lands on row 1.
    grid->setRows(static_cast<int>(files.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        const ReceiptHistoryRow& file = files[row - 1];
        grid->setTextMatrix(row, kColNo, QString::number(row));
        grid->setTextMatrix(row, kColIssueDate, file.issue_date);
        grid->setTextMatrix(row, kColIssueTime, file.issue_time);
        grid->setTextMatrix(row, kColClaimDate, file.claim_date);
        grid->setTextMatrix(row, kColTel, file.tel);
        grid->setTextMatrix(row, kColName, file.name);
        grid->setTextMatrix(row, kColFile, file.file);
    }
    grid->setRedraw(true);
}

void Form9::Grid_ReMeisai_Click()
{
    Grid_Select(Grid_ReMeisai, QStringLiteral("line"));
}

void Form9::Grid_ReMeisai_DblClick()
{
    // A double click on the headings prints nothing.
    if (Grid_ReMeisai->mouseRow() >= 1)
        Receipt_Reprint();
}

void Form9::Grid_ReMeisai_KeyDown(QKeyEvent* event)
{
    const int row = Grid_ReMeisai->row();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            Receipt_Reprint();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            event->accept();  // the grid does not move it again
            const bool up = event->key() == Qt::Key_Up;
            // The selection stops at the first and last file: with three files rows() is 4, so Up
            // does nothing on row 1 and Down nothing on row 3.
            if (up ? row <= 1 : row >= Grid_ReMeisai->rows() - 1)
                return;
            const int moved = up ? row - 1 : row + 1;
            Grid_ReMeisai->setRow(moved);
            Grid_Select(Grid_ReMeisai, QStringLiteral("line"));
            // The top row is worked out from the row moved to, so the list scrolls along with the
            // selection.
            Grid_ReMeisai->setTopRow(Receipt_History_Top_Row(moved));
            return;
        }
        default:
            return;
    }
}

void Form9::Receipt_Reprint()
{
    // Enter gets here on an empty list too, where no row holds a file name.
    if (Grid_ReMeisai->rows() <= 1)
        return;
    const QString file = Grid_ReMeisai->textMatrix(Grid_ReMeisai->row(), kColFile);
    if (Print_Start(this, print_settings[kReceiptSetting], kPrintModePrint) > kStartedAbove)
        return;
    PR_SetMargin(0, 0);
    PR_SetScale(0, 0);
    // Folder and name are joined without a separator, so the folder's path has to end with one.
    PR_MetaFile(Receipt_Folder() + file, 0, 0, kPictureWidthMm, kPictureHeightMm);
    PR_EndDoc();
}
