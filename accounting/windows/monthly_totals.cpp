/*
 * Searches detail lines by month and by receipt state, lists them in the upper grid and sums them
 * per year and month in the lower one. The totals are computed from the cells of the upper grid
 * and not by a second query, so Grid_Meisai_Init must run before Grid_Total_Init. The lower grid
 * is also placed by the upper one's geometry, and the window is sized once around both when it
 * opens. A double-click on a heading of the upper grid sorts its lines.
 */
#include "accounting/windows/monthly_totals.h"

#include "accounting/monthly_totals.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// The order is shared with kMeisaiColumns and with the cells array in Grid_Meisai_Fill; a column
// added or moved here must change in both. Grid_Total_Init also reads the date, receipt and money
// cells by these numbers.
enum MeisaiColumn {
    kColNo,
    kColYmd,
    kColTel,
    kColName,
    kColPet,
    kColContents,
    kColPrice,
    kColAmount,
    kColMoney,
    kColClaim,
    kColReceiptNo,
    kColDetailNo,
    kMeisaiColumnCount
};

// Amounts stand without separators: a line's and a month's up to seven digits.
constexpr char16_t kWidestMoney[] = u"0000000";

// The two number columns at the end have width 0, which keeps them out of sight, and
// Grid_Meisai_Fill writes no text to them.
constexpr GridColumn kMeisaiColumns[kMeisaiColumnCount] = {
    {u"No", 400},
    {u"明細日", 1000, kWidestDate},
    {u"電話番号", 1400, kWidestTel},
    {u"飼主名", 1300},
    {u"ペット名", 1100},
    {u"内容", 2700},
    {u"単価", 700, kWidestMoney},
    {u"数量", 500},
    {u"金額", 800, kWidestMoney},
    {u"領収日", 1000, kWidestDate},
    {u"領収書No", 0},
    {u"明細No", 0},
};

constexpr int kTotalColYear = 0;
constexpr int kTotalColKind = 1;
// The months fill columns 2 to 13, so month m stands in column m + 1 and the sum follows in column
// 14.
constexpr int kTotalColFirstMonth = 2;
constexpr int kTotalColSum = 14;
constexpr int kTotalColumnCount = 15;
constexpr int kMonthWidth = 700;
constexpr int kSumWidth = 1200;
constexpr int kSumWidthNarrow = 900;      // room for the scroll bar beyond three year blocks
// A year takes one row for each entry of kTotalKinds, and this height assumes three: three years
// make 9 rows, or 10 with the heading. Another number of kinds would need both constants and the
// span loop changed.
constexpr int kTotalRowsShown = 9;        // three year blocks
constexpr int kTotalRowsUnscrolled = 10;  // the heading and three year blocks

constexpr int kGridLeft = 2160;
constexpr int kGridTop = 30;
constexpr int kGridGap = 20;  // twips between the two grids
constexpr int kGridFrame = 80;
constexpr int kMeisaiRowsShown = 20;
constexpr int kMeisaiBelowRows = 95;
constexpr int kTotalBelowRows = 80;
constexpr int kWindowMargin = 30;

constexpr quint32 kColorSilver = 0xC0C0C0;  // beyond the grids' cells

// Ten years are offered: in 2030 the boxes run from 2025 to 2034. The current year is therefore
// always among them and can be preselected by its text.
constexpr int kYearsBack = 5;
constexpr int kYearsAhead = 4;
constexpr int kComboWidth = 1455;
constexpr int kComboHeight = 300;
constexpr int kLabelWidth = 375;
constexpr int kLabelHeight = 255;
constexpr int kOptionWidth = 1800;

// Pads with a zero, so 3 gives "03" and 12 stays "12". The search receives the month as this text.
QString Two_Digits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString Year_Text(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QComboBox* Combo(QWidget* frame, const QString& name, int left, int top)
{
    return Place(new QComboBox(frame), name, left, top, kComboWidth, kComboHeight);
}

// A combo box's label, its buddy.
QLabel* Caption(QWidget* frame, const QString& name, const QString& text, int left, int top, QWidget* buddy)
{
    auto* label = Place(new QLabel(text, frame), name, left, top, kLabelWidth, kLabelHeight);
    label->setBuddy(buddy);
    return label;
}

// Radio buttons with the same parent exclude each other, so the four options must share one frame
// for exactly one to stay chosen.
QRadioButton* Option(QWidget* frame, const QString& name, const QString& text, int top)
{
    return Place(new QRadioButton(text, frame), name, 180, top, kOptionWidth, kLabelHeight);
}

// The width of the grid around its columns, with room for a vertical scroll bar.
int Grid_Width(const QWidget* grid, int columns)
{
    // The scroll bar's width comes from the style in pixels and is converted, as the other sums
    // are in twips. It is reserved even when no bar shows, so the grid keeps its width whatever
    // the number of lines.
    return columns + kGridFrame + Pixels_To_Twips(grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

}  // namespace

// Form_Load comes last because it fills the widgets, runs the first search and measures both
// grids. A later search by button goes through Db_Slot, the first one through Db_Action.
Form11::Form11(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form11"));
    Layout_Build();
    connect(Command1, &QPushButton::clicked, this, Db_Slot([this] { Command1_Click(); }));
    for (QRadioButton* option : {Option1, Option2, Option3, Option4})
        connect(option, &QRadioButton::clicked, this, &Form11::Option_Click);
    connect(Grid_Meisai, &FlexGrid::Click, this,
            [this] { Grid_Select(Grid_Meisai, QStringLiteral("line")); });
    connect(Grid_Meisai, &FlexGrid::DblClick, this, &Form11::Grid_Meisai_DblClick);
    Form_Load();
}

void Form11::Layout_Build()
{
    Frame1 =
        Place(new QGroupBox(QStringLiteral("明細発行"), this), QStringLiteral("Frame1"), 30, 30, 2085, 1035);
    Combo1 = Combo(Frame1, QStringLiteral("Combo1"), 510, 270);
    Label1 = Caption(Frame1, QStringLiteral("Label1"), QStringLiteral("年"), 90, 360, Combo1);
    Combo2 = Combo(Frame1, QStringLiteral("Combo2"), 510, 600);
    Label2 = Caption(Frame1, QStringLiteral("Label2"), QStringLiteral("月"), 90, 660, Combo2);

    Frame2 =
        Place(new QGroupBox(QStringLiteral("領収日"), this), QStringLiteral("Frame2"), 30, 1110, 2085, 2025);
    Option1 = Option(Frame2, QStringLiteral("Option1"), QStringLiteral("全て"), 210);
    Option2 = Option(Frame2, QStringLiteral("Option2"), QStringLiteral("未領収"), 450);
    Option3 = Option(Frame2, QStringLiteral("Option3"), QStringLiteral("領収済"), 690);
    Option4 = Option(Frame2, QStringLiteral("Option4"), QStringLiteral("領収済､日付指定"), 930);
    Combo3 = Combo(Frame2, QStringLiteral("Combo3"), 510, 1230);
    Label5 = Caption(Frame2, QStringLiteral("Label5"), QStringLiteral("年"), 90, 1320, Combo3);
    Combo4 = Combo(Frame2, QStringLiteral("Combo4"), 510, 1560);
    Label4 = Caption(Frame2, QStringLiteral("Label4"), QStringLiteral("月"), 90, 1620, Combo4);

    Command1 = Button_Place(this, QStringLiteral("Command1"), QStringLiteral("検索"), 420, 3210, 1275, 255);

    Grid_Meisai = new FlexGrid(this);
    Grid_Meisai->setObjectName(QStringLiteral("Grid_Meisai"));
    Grid_Meisai->setAccessibleName(QStringLiteral("明細"));
    Grid_Meisai->move(Twips(kGridLeft), Twips(kGridTop));
    Grid_Total = new FlexGrid(this);
    Grid_Total->setObjectName(QStringLiteral("Grid_Total"));
    Grid_Total->setAccessibleName(QStringLiteral("集計"));
    // The year and state columns stay in place when the grid is scrolled sideways. The grid gets
    // no position here, since that depends on the final height of the upper grid; Grid_Total_Init
    // moves it.
    Grid_Total->setFixedCols(2);
    for (FlexGrid* grid : {Grid_Meisai, Grid_Total}) {
        // The grids take the focus by a click but not by Tab, so the tab chain below runs through
        // the search boxes and ends at the search button.
        grid->view()->setFocusPolicy(Qt::ClickFocus);
        grid->setBackColorBkg(Ole_Color(kColorSilver));
    }

    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, Combo3);
    setTabOrder(Combo3, Combo4);
    setTabOrder(Combo4, Command1);
}

// Opens with all lines of the current year: any month, any receipt state. The receipt year and
// month are preset to today, ready for when Option4 is chosen.
void Form11::Form_Load()
{
    Form_Title_Set(this);
    const QDate today = Clock_Today();
    const int year = today.year();
    // The first year box has an entry for any year while Combo3 has years only; its counterpart
    // for the month, Combo4, offers the whole year instead.
    Combo1->addItem(kAnyText);
    for (int y = year - kYearsBack; y <= year + kYearsAhead; ++y) {
        Combo1->addItem(Year_Text(y));
        Combo3->addItem(Year_Text(y));
    }
    Combo1->setCurrentText(Year_Text(year));
    Combo3->setCurrentText(Year_Text(year));
    Combo2->addItem(kAnyText);
    Combo4->addItem(kWholeYearText);
    for (int month = 1; month <= 12; ++month) {
        Combo2->addItem(Two_Digits(month));
        Combo4->addItem(Two_Digits(month));
    }
    Combo2->setCurrentIndex(0);
    Combo4->setCurrentText(Two_Digits(today.month()));
    Option1->setChecked(true);
    // setChecked does not emit clicked, so the receipt boxes are disabled by this direct call.
    Option_Click();

    // When the search fails, an empty fill still gives the grid its columns, heading and size.
    // Grid_Total_Init and the window size below depend on them.
    if (!Db_Action([this] { Grid_Meisai_Init(); }))
        Grid_Meisai_Fill({});
    Grid_Total_Init();
    const QRect grids = Grid_Meisai->geometry().united(Grid_Total->geometry());
    // QRect::right and bottom name the last pixel inside the rectangle, hence the + 1 before the
    // margin. Both grids must have their final size and place by now.
    setFixedSize(grids.right() + 1 + Twips(kWindowMargin), grids.bottom() + 1 + Twips(kWindowMargin));
    Center_On_Screen(this);
    Combo1->setFocus();
}

// Only the contents change: both grids are sized for a fixed number of rows, so the window keeps
// its size after a search.
void Form11::Command1_Click()
{
    Grid_Meisai_Init();
    Grid_Total_Init();
}

// The receipt year and month can be used only with Option4; the other three options leave them
// visible but disabled.
void Form11::Option_Click()
{
    const bool dated = Option4->isChecked();
    Combo3->setEnabled(dated);
    Combo4->setEnabled(dated);
}

void Form11::Grid_Meisai_Init()
{
    Grid_Meisai_Fill(Monthly_Lines(Search_Choices()));
}

MonthlySearch Form11::Search_Choices() const
{
    MonthlySearch search;
    search.year = Combo1->currentText();
    search.month = Combo2->currentText();
    // Option1 needs no test, as it is what remains when none of the others is checked. The receipt
    // year and month are passed with every choice, even while their boxes are disabled.
    search.claim = Option2->isChecked()   ? ClaimChoice::Unsettled
                   : Option3->isChecked() ? ClaimChoice::Settled
                   : Option4->isChecked() ? ClaimChoice::SettledIn
                                          : ClaimChoice::All;
    search.claim_year = Combo3->currentText();
    search.claim_month = Combo4->currentText();
    return search;
}

void Form11::Grid_Meisai_Fill(const std::vector<MonthlyLine>& lines)
{
    FlexGrid* grid = Grid_Meisai;
    // Drawing stays off until the end, so the temporary row count used for measuring is not seen.
    grid->setRedraw(false);
    Grid_Layout_Set(grid, kMeisaiColumnCount, 0, kMeisaiColumns);
    int columns = 0;
    for (int col = 0; col < kMeisaiColumnCount; ++col) {
        grid->setFixedAlignment(col, FlexGrid::Align::Left);
        // The widths are read back from the grid after the layout is set, so the sum follows the
        // widths in use and not just those in the table.
        columns += grid->colWidth(col);
    }
    // The heading and twenty rows show, further rows scroll.
    grid->setRows(kMeisaiRowsShown + 1);
    // Row 1 must exist for its height to be read, which is why the grid has its full twenty rows
    // at this point, even for an empty result.
    grid->setFixedSize(
        Twips_Size(Grid_Width(grid, columns),
                   grid->rowHeight(0) + kMeisaiRowsShown * grid->rowHeight(1) + kMeisaiBelowRows));
    // The real row count comes after the measuring. No lines leave just the heading, and the loop
    // and the selection below are then skipped.
    grid->setRows(static_cast<int>(lines.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        const MonthlyLine& line = lines[row - 1];
        // Ten cells for columns 0 to 9, in the order of MeisaiColumn. Grid row 1 holds lines[0],
        // and the first column counts from 1.
        const QString cells[] = {QString::number(row), line.ymd,   line.tel,    line.name,  line.pet,
                                 line.contents,        line.price, line.amount, line.money, line.claim};
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col)
            grid->setTextMatrix(row, col, cells[col]);
    }
    if (grid->rows() > 1) {
        grid->setRow(1);
        Grid_Select(grid, QStringLiteral("line"));
    }
    grid->setRedraw(true);
}

// Reads the lines back from the upper grid, leaving out its heading row. The heading is always
// there, so rows() - 1 is never negative; with no lines the totals are built from an empty list.
void Form11::Grid_Total_Init()
{
    std::vector<MonthlyAmount> amounts;
    amounts.reserve(Grid_Meisai->rows() - 1);
    for (int row = 1; row < Grid_Meisai->rows(); ++row)
        amounts.push_back({Grid_Meisai->textMatrix(row, kColYmd), Grid_Meisai->textMatrix(row, kColClaim),
                           Grid_Meisai->textMatrix(row, kColMoney)});
    const std::vector<MonthlyTotalRow> totals = Monthly_Totals(amounts);

    FlexGrid* grid = Grid_Total;
    grid->setRedraw(false);
    grid->setRows(1);
    grid->setCols(kTotalColumnCount);
    int columns = 0;
    for (int col = 0; col < kTotalColumnCount; ++col) {
        // The month columns are fitted to a seven-digit sum, starting from kMonthWidth; the other
        // columns have set widths. The month heading is col - 1, so column 2 reads "1月" and column
        // 13 "12月".
        const int width = col == kTotalColYear   ? 600
                          : col == kTotalColKind ? kMonthWidth
                          : col == kTotalColSum
                              ? kSumWidth
                              : Grid_Col_Width(grid, kMonthWidth, QString::fromUtf16(kWidestMoney));
        const QString heading = col == kTotalColYear   ? QStringLiteral("年")
                                : col == kTotalColKind ? QStringLiteral("状況")
                                : col == kTotalColSum  ? QStringLiteral("合計")
                                                       : QStringLiteral("%1月").arg(col - kTotalColKind);
        grid->setTextMatrix(0, col, heading);
        grid->setColWidth(col, width);
        grid->setFixedAlignment(col, FlexGrid::Align::Center);
        columns += width;
    }
    // As in the upper grid, the rows shown are set first to measure the height and the real count
    // follows. No scroll bar is included in this width, which is why the sum column gives way
    // further down.
    grid->setRows(kTotalRowsShown + 1);
    grid->setFixedSize(Twips_Size(
        columns + kGridFrame, grid->rowHeight(0) + kTotalRowsShown * grid->rowHeight(1) + kTotalBelowRows));
    grid->setRows(static_cast<int>(totals.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        const MonthlyTotalRow& total = totals[row - 1];
        grid->setTextMatrix(row, kTotalColYear, total.year);
        grid->setTextMatrix(row, kTotalColKind, total.kind);
        for (int month = 0; month < 12; ++month) {
            // A month without a value stays blank, while a sum that comes to zero is written as
            // "0". The year's total always gets a number.
            const std::optional<qint64>& sum = total.months[month];
            grid->setTextMatrix(row, kTotalColFirstMonth + month, sum ? QString::number(*sum) : QString());
        }
        grid->setTextMatrix(row, kTotalColSum, QString::number(total.total));
    }
    // One year cell for each block.
    for (int row = 1; row + 2 < grid->rows(); row += static_cast<int>(kTotalKinds.size()))
        grid->setRowSpan(row, kTotalColYear, static_cast<int>(kTotalKinds.size()));
    grid->setColAlignment(kTotalColYear, FlexGrid::Align::Center);
    // From the fourth year block on, at 13 rows, a vertical scroll bar appears. The sum column
    // then shrinks from 1200 to 900 twips, and the 300 gained make room for it inside the fixed
    // width.
    if (grid->rows() > kTotalRowsUnscrolled)
        grid->setColWidth(kTotalColSum, kSumWidthNarrow);
    const QRect meisai = Grid_Meisai->geometry();
    // bottom() + 1 is the first pixel below the upper grid, so the gap is counted from its true
    // edge.
    grid->move(meisai.left(), meisai.bottom() + 1 + Twips(kGridGap));
    grid->setRedraw(true);
}

// Acts on the heading row only and sorts by the column under the mouse. With no lines there is
// nothing to sort or select. The totals are not computed again, as a sort neither adds nor removes
// lines.
void Form11::Grid_Meisai_DblClick()
{
    if (Grid_Meisai->mouseRow() != 0 || Grid_Meisai->rows() <= 1)
        return;
    Grid_Sort(Grid_Meisai, Grid_Meisai->mouseCol(), 0);
    Grid_Select(Grid_Meisai, QStringLiteral("line"));
}
