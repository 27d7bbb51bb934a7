/*
 * Shows the reservations of the current owner and pet twice: as a calendar of one year and one
 * category, months down and days across, and below it as a list that is read without regard to
 * year or category. The calendar follows yyyy_, changed through yyyy_Set, and reserve_kind,
 * changed by the tabs. Grid_Meisai3 holds the calendar's day statuses and the selected day, which
 * clicks in either grid set. Sizes flow downwards, from the calendar to the tab strip, the list
 * and the window, so the calendar must be built first.
 */
#include "reservations/windows/reservation_book.h"

#include "core/categories.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/value_label.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kBookFormNumber = 5;
constexpr int kCategoryCount = 7;
constexpr quint32 kColorButton = 0xC0C0C0;

// Places in twips of the client area.
constexpr int kTabStripLeft = 30;
constexpr int kTabStripTop = 1230;
constexpr int kTabBarHeight = 300;
constexpr int kCalendarLeft = 90;
constexpr int kCalendarTop = 1560;
constexpr int kMonthColWidth = 500;
constexpr int kDayColWidth = 300;
constexpr int kCalendarRowHeight = 250;
constexpr int kTabStripMargin = 35;  // around the calendar
constexpr int kListGap = 50;         // between the tab strip and the list
constexpr int kListRowsShown = 10;
constexpr int kListBottomMargin = 100;
constexpr int kGridEdge = 30;      // a grid's frame, one pixel each side
constexpr int kClientMargin = 30;  // right of the tab strip, below the list

// The list's columns.
constexpr int kColDate = 0;
constexpr int kColKind = 1;
constexpr int kColLotNo = 3;
constexpr int kColNotices = 4;
constexpr int kListCols = 5;
// The last column has no entry here, as it takes the width the others leave.
constexpr int kListColWidths[] = {1200, 1600, 1200, 1000};
// The widest texts of the date and status columns.
const char* const kListWidest[] = {"0000.00.00(土)", "", "来院済 00:00", ""};
const char* const kListHeadings[] = {"日付", "内容", "状況", "Lot-No",
                                     "ワクチン名等(ワクチン証明書に印字されます。)"};

QFont Book_Font(const char* windows_name, bool bold = false)
{
    QFont font(Font_Family(QString::fromUtf8(windows_name)));
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                int height)
{
    auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* Name_Box(QWidget* parent, const QString& name, int left, int top)
{
    auto* label = Place(new ValueLabel(parent), name, left, top, 2085, 255);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

}  // namespace

Form5::Form5(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form5"));
    Layout_Build();
    Form_Load();
}

void Form5::Layout_Build()
{
    setFont(Book_Font("ＭＳ ゴシック"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog takes its size from client_, which Form_Load fixes once the grids have been
    // measured.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
    client_ = new QWidget(this);
    QWidget* client = client_;
    layout->addWidget(client);
    Header_Build(client);

    const QFont grid_font = Book_Font("ＭＳ Ｐゴシック");
    // The page, the tab strip and the calendar start without a size; Grid_Calendar_Init gives them
    // one from the column widths and row heights.
    tab_page_ = Place(new QFrame(client), QStringLiteral("tab_page"), kTabStripLeft,
                      kTabStripTop + kTabBarHeight, 0, 0);
    tab_page_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    TabStrip1 = Place(new QTabBar(client), QStringLiteral("TabStrip1"), kTabStripLeft, kTabStripTop, 0,
                      kTabBarHeight);
    TabStrip1->setUsesScrollButtons(false);
    TabStrip1->setDrawBase(false);
    // The tabs are added without text to fix their number and order, tab index being category
    // number; Form_Load writes the names.
    for (int category = 0; category < kCategoryCount; ++category)
        TabStrip1->addTab(QString());

    Grid_Meisai =
        Place(new FlexGrid(client), QStringLiteral("Grid_Meisai"), kCalendarLeft, kCalendarTop, 0, 0);
    Grid_Meisai->setFont(grid_font);
    Grid_Meisai->setAccessibleName(QStringLiteral("予約表"));
    Grid_Meisai->setCols(kBookDays + 1);
    Grid_Meisai->setRows(kBookMonths + 1);
    Grid_Meisai->setColWidth(0, Grid_Col_Width(Grid_Meisai, kMonthColWidth, QStringLiteral("12月")));
    for (int day = 1; day <= kBookDays; ++day) {
        Grid_Meisai->setColWidth(day, kDayColWidth);
        Grid_Meisai->setColAlignment(day, FlexGrid::Align::Center);
    }
    for (int row = 0; row <= kBookMonths; ++row)
        Grid_Meisai->setRowHeight(row, kCalendarRowHeight);
    // The keyboard focus goes to the grid's inner view, so the filter has to watch that and not
    // the FlexGrid.
    Grid_Meisai->view()->installEventFilter(this);

    Grid_Meisai2 = new FlexGrid(client);
    Grid_Meisai2->setObjectName(QStringLiteral("Grid_Meisai2"));
    Grid_Meisai2->setFont(grid_font);
    Grid_Meisai2->setAccessibleName(QStringLiteral("予約一覧"));
    Grid_Meisai2->setFixedCols(0);
    Grid_Meisai2->setCols(kListCols);
    // Measured once here, because a list without entries is cut down to its heading and has no row
    // 1 to measure later.
    list_row_height_ = Grid_Meisai2->rowHeight(1);

    input_text = new QLineEdit(client);
    input_text->setObjectName(QStringLiteral("input_text"));
    input_text->setFont(Book_Font("ＭＳ Ｐゴシック", true));
    input_text->hide();
    input_text->installEventFilter(this);

    layout->setMenuBar(Menus_Build());
}

void Form5::Header_Build(QWidget* client)
{
    const QFont font = Book_Font("ＭＳ Ｐゴシック");
    Frame1 = Place(new QGroupBox(client), QStringLiteral("Frame1"), 30, 30, 3105, 1155);
    Label3 = Caption(client, QStringLiteral("Label3"), QStringLiteral("飼主名"), 180, 240, 675, 225);
    owner_name = Name_Box(client, QStringLiteral("owner_name"), 930, 210);
    Label4 = Caption(client, QStringLiteral("Label4"), QStringLiteral("ペット名"), 210, 510, 645, 225);
    pet_name = Name_Box(client, QStringLiteral("pet_name"), 930, 480);
    owner_name->setAccessibleName(Label3->text());
    pet_name->setAccessibleName(Label4->text());
    Label1 = Caption(client, QStringLiteral("Label1"), QStringLiteral("表示年度"), 60, 840, 825, 225);
    Combo1 = Place(new QComboBox(client), QStringLiteral("Combo1"), 930, 780, 975, 300);
    Label1->setBuddy(Combo1);
    Combo1->setAccessibleName(Label1->text());
    Command1 = Place(new QPushButton(QStringLiteral("今日へ移動"), client), QStringLiteral("Command1"), 1920,
                     780, 1095, 285);
    // In a dialog a push button is an auto-default button unless told otherwise, and Enter pressed
    // elsewhere could then move the calendar to today.
    Command1->setAutoDefault(false);
    QPalette palette = Command1->palette();
    palette.setColor(QPalette::Button, Ole_Color(kColorButton));
    Command1->setPalette(palette);
    // These controls are siblings of Frame1 and not its children, so they have to be stacked above
    // the group box that surrounds them.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Label3, owner_name, Label4, pet_name, Label1, Combo1, Command1}) {
        widget->setFont(font);
        widget->raise();
    }
}

QMenuBar* Form5::Menus_Build()
{
    auto* bar = new QMenuBar(this);
    mnuEnvSetting = bar->addMenu(QStringLiteral("設定(&S)"));
    mnuEnvSetting->setObjectName(QStringLiteral("mnuEnvSetting"));
    mnuPrintEnv = mnuEnvSetting->addAction(QStringLiteral("用紙設定(&S)"));
    mnuPrintEnv->setObjectName(QStringLiteral("mnuPrintEnv"));
    connect(mnuPrintEnv, &QAction::triggered, this, Db_Slot([this] { mnuPrintEnv_Click(); }));

    // This menu is not added to the bar; its four actions are for use as a pop-up.
    mnuPopup = new QMenu(QStringLiteral("ポップアップメニュー"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    reservation = mnuPopup->addAction(QStringLiteral("予約"));
    come = mnuPopup->addAction(QStringLiteral("来院済"));
    certificate_issue = mnuPopup->addAction(QStringLiteral("証明書発行"));
    cancel = mnuPopup->addAction(QStringLiteral("取消"));
    reservation->setObjectName(QStringLiteral("reservation"));
    come->setObjectName(QStringLiteral("come"));
    certificate_issue->setObjectName(QStringLiteral("certificate_issue"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(reservation, &QAction::triggered, this, Db_Slot([this] { reservation_Click(); }));
    connect(come, &QAction::triggered, this, Db_Slot([this] { come_Click(); }));
    connect(certificate_issue, &QAction::triggered, this, Db_Slot([this] { certificate_issue_Click(); }));
    connect(cancel, &QAction::triggered, this, Db_Slot([this] { cancel_Click(); }));
    return bar;
}

void Form5::Form_Load()
{
    Form_Title_Set(this);
    const QDate today = Clock_Today();
    Combo1->addItems(Book_Year_List(today.year()));

    // The hand-over: a year that is no year becomes this year, a day the
    // calendar lacks 1月1日, a category outside 0 to 6 the first.
    const bool year_ok = reserve_yyyy.size() == 4 && reserve_yyyy.toInt() > 0;
    // loaded_ is still false, so this stores the year without reading the book; Form_Activate
    // below does the first read with year, cell and category in place.
    Year_Select(year_ok ? reserve_yyyy : QString::number(today.year()));
    const int month = reserve_mm.toInt();
    const int day = reserve_dd.toInt();
    // Row and column are month and day themselves, since row 0 and column 0 hold the headings:
    // "03" and "15" give row 3, column 15.
    Grid_Meisai->setRow(Book_Is_Cell(month, day) ? month : 1);
    Grid_Meisai->setCol(Book_Is_Cell(month, day) ? day : 1);
    if (reserve_kind < 0 || reserve_kind >= kCategoryCount)
        reserve_kind = 0;
    // The tab signal is connected further down, so choosing the tab here causes no extra read.
    TabStrip1->setCurrentIndex(reserve_kind);
    for (int category = 0; category < kCategoryCount; ++category)
        TabStrip1->setTabText(category, schedule_kind_names[category]);

    // From here on a change of year rebuilds the book.
    loaded_ = true;
    Form_Activate();

    // Sized around the tab strip and the list, with the margin of their left side.
    const QRect list = Grid_Meisai2->geometry();
    // This has to follow Form_Activate, which gives the tab strip its width and the list its place
    // and height; before it there is nothing to measure.
    client_->setFixedSize(TabStrip1->x() + TabStrip1->width() + Twips(kClientMargin),
                          list.y() + list.height() + Twips(kClientMargin));
    // The window must have its final size before it can be centred.
    adjustSize();
    Center_On_Screen(this);

    // The signals are connected last, so that the settings above do not run the handlers while the
    // window is half filled.
    connect(Combo1, &QComboBox::currentIndexChanged, this, Db_Slot([this] { Combo1_Click(); }));
    connect(TabStrip1, &QTabBar::currentChanged, this, Db_Slot([this] { TabStrip1_Click(); }));
    connect(Command1, &QPushButton::clicked, this, Db_Slot([this] { Command1_Click(); }));
    connect(Grid_Meisai, &FlexGrid::Click, this, &Form5::Grid_Meisai_Click);
    connect(Grid_Meisai, &FlexGrid::RowColChange, this, [this] {
        Calendar_Day_Select();
        Calendar_Highlight();
    });
    // The pop-ups act on the day or entry the right button pressed.
    Grid_Meisai->setRightPressCurrent(true);
    Grid_Meisai2->setRightPressCurrent(true);
    connect(Grid_Meisai, &FlexGrid::MouseDown, this, &Form5::Grid_Meisai_MouseDown);
    connect(Grid_Meisai, &FlexGrid::KeyDown, this,
            [this](QKeyEvent* event) { Db_Action([this, event] { Grid_Meisai_KeyDown(event); }); });
    connect(Grid_Meisai2, &FlexGrid::Click, this, &Form5::Grid_Meisai2_Click);
    connect(Grid_Meisai2, &FlexGrid::DblClick, this, &Form5::Grid_Meisai2_DblClick);
    connect(Grid_Meisai2, &FlexGrid::MouseDown, this, &Form5::Grid_Meisai2_MouseDown);
    connect(Grid_Meisai2, &FlexGrid::Scroll, this, &Form5::Grid_Meisai2_Scroll);
}

// Runs at loading and after each window shown through Modal_Show. It takes owner, pet and
// reservations afresh, so changes made in that window appear without further calls.
void Form5::Form_Activate()
{
    Book_Rebuild();
    Calendar_Highlight();
    owner_name->setText(owner_record.owner_name);
    pet_name->setText(pet_record.pet_name);
}

int Form5::Modal_Show(QDialog& window)
{
    const int result = window.exec();
    Form_Activate();
    return result;
}

void Form5::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void Form5::Form_Unload()
{
    forms_state[kBookFormNumber].open = false;
    owner_lock.release_on_close();
}

// The order matters: the list takes its width from the tab strip and its top from the lower edge
// of the calendar, and both are set by Grid_Calendar_Init.
void Form5::Book_Rebuild()
{
    Grid_Calendar_Init();
    Grid_Reserve_Rireki_Init();
}

void Form5::Grid_Calendar_Init()
{
    // The current cell is remembered and set again after the refill, so a caller that wants
    // another day shown moves the cell before it starts a rebuild.
    const int row = Grid_Meisai->row();
    const int col = Grid_Meisai->col();
    // Blocked signals keep RowColChange from running while the cells are refilled, which is why
    // Calendar_Day_Select and the highlight are called directly below.
    const QSignalBlocker block(Grid_Meisai);
    Grid_Meisai->setRedraw(false);
    Grid_Meisai3.read(owner_record.owner_tel1, pet_record.pet_name, reserve_kind, yyyy_);
    Grid_Meisai->setTextMatrix(0, 0, QString());
    for (int day = 1; day <= kBookDays; ++day)
        Grid_Meisai->setTextMatrix(0, day, QString::number(day));
    const int year = yyyy_.toInt();
    // Each month has the same number of day columns, and cells for days a month lacks are written
    // too, so no text of the previous year or category stays behind.
    for (int month = 1; month <= kBookMonths; ++month) {
        Grid_Meisai->setTextMatrix(month, 0, QString::number(month) + QStringLiteral("月"));
        for (int day = 1; day <= kBookDays; ++day)
            Grid_Meisai->setTextMatrix(month, day,
                                       Book_Cell_Text(year, month, day, Grid_Meisai3.status(month, day)));
    }
    Grid_Meisai->setRedraw(true);

    // In twips: 31 days of 300, a month column of 500 and the frame of 30 make 9830. Thirteen rows
    // of 250 and the frame make 3280.
    const int width = kBookDays * Grid_Meisai->colWidth(1) + Grid_Meisai->colWidth(0) + kGridEdge;
    const int height = (kBookMonths + 1) * Grid_Meisai->rowHeight(0) + kGridEdge;
    Grid_Meisai->resize(Twips(width), Twips(height));
    Grid_Meisai->setRow(row);
    Grid_Meisai->setCol(col);
    // The statuses have just been read again, so the selected day is handed to Grid_Meisai3 anew.
    Calendar_Day_Select();

    // The strip encloses the calendar with 60 twips on the left and 35 on the right, so a calendar
    // of 9830 gives a strip of 9925. The page below the tabs is the strip's height less the 300 of
    // the tab bar.
    const int strip_width = kCalendarLeft - kTabStripLeft + width + kTabStripMargin;
    const int strip_height = kCalendarTop - kTabStripTop + height + kTabStripMargin;
    TabStrip1->resize(Twips(strip_width), TabStrip1->height());
    tab_page_->resize(Twips(strip_width), Twips(strip_height - kTabBarHeight));
    // The calendar and the tab page are siblings and overlap, so the calendar is kept on top.
    Grid_Meisai->raise();
    Calendar_Highlight();
}

void Form5::Grid_Reserve_Rireki_Init()
{
    const int kept_row = Grid_Meisai2->row();
    Grid_Meisai2->setRedraw(false);
    // The old highlight is removed while the old row count still holds; the new list may be
    // shorter.
    Grid_Meisai2->clearCellColors(0, 0, Grid_Meisai2->rows() - 1, Grid_Meisai2->cols() - 1);

    const int strip_width = Pixels_To_Twips(TabStrip1->width());
    const int scroll_bar = Pixels_To_Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // What remains for the last column once the frame, a scroll bar and the other columns are
    // taken off. A strip of 9925 with a scroll bar of 255 and columns of 5000 leaves 4640; a
    // negative rest becomes 0.
    int rest = strip_width - kGridEdge - scroll_bar;
    for (int col = 0; col < kColNotices; ++col) {
        Grid_Meisai2->setColWidth(
            col, Grid_Col_Width(Grid_Meisai2, kListColWidths[col], QString::fromUtf8(kListWidest[col])));
        rest -= Grid_Meisai2->colWidth(col);
    }
    Grid_Meisai2->setColWidth(kColNotices, std::max(rest, 0));
    for (int col = 0; col < kListCols; ++col)
        Grid_Meisai2->setTextMatrix(0, col, QString::fromUtf8(kListHeadings[col]));

    // Grid row r shows entries_[r - 1], and the click handlers rely on that, so the vector and the
    // rows have to be replaced together and in the same order.
    entries_ = Book_List_Read(owner_record.owner_tel1, pet_record.pet_name);
    Grid_Meisai2->setRows(static_cast<int>(entries_.size()) + 1);
    int row = 1;
    for (const BookEntry& entry : entries_) {
        Grid_Meisai2->setTextMatrix(row, kColDate, Book_Entry_Date(entry));
        Grid_Meisai2->setTextMatrix(row, kColKind, Book_Entry_Kind(entry));
        Grid_Meisai2->setTextMatrix(row, 2, Book_Entry_State(entry));
        Grid_Meisai2->setTextMatrix(row, kColLotNo, entry.lot_no);
        Grid_Meisai2->setTextMatrix(row, kColNotices, entry.notices);
        ++row;
    }

    // The height is fixed at ten rows whatever the number of entries, so the window keeps its size
    // when the list changes.
    const int height = Grid_Meisai2->rowHeight(0) + kListRowsShown * list_row_height_ + kListBottomMargin;
    Grid_Meisai2->setGeometry(Twips(kTabStripLeft),
                              Grid_Meisai->y() + Grid_Meisai->height() + Twips(kListGap), Twips(strip_width),
                              Twips(height));
    // The former row is chosen again, held to the new length: row 8 becomes row 5 when five
    // entries are left. An empty list has no row to choose.
    if (!entries_.empty() && kept_row > 1) {
        Grid_Meisai2->setRow(std::min(kept_row, static_cast<int>(entries_.size())));
        Grid_Select(Grid_Meisai2, QStringLiteral("line_noFixedCol"));
    }
    Grid_Meisai2->setRedraw(true);
}

// RowColChange calls this method, so signals are blocked to keep a cell change made by Grid_Select
// from calling it again.
void Form5::Calendar_Highlight()
{
    const QSignalBlocker block(Grid_Meisai);
    Grid_Select(Grid_Meisai, QString());
}

void Form5::Calendar_Day_Select()
{
    Grid_Meisai3.select(Grid_Meisai->row(), Grid_Meisai->col());
}

void Form5::Year_Select(const QString& year)
{
    QStringList years;
    for (int i = 0; i < Combo1->count(); ++i)
        years.append(Combo1->itemText(i));
    const int index = Book_Year_Add(years, year);
    // Book_Year_Add works on a copy of the combo's years; if the copy has grown, the year was not
    // listed, and it is inserted at the same index.
    if (years.size() != Combo1->count())
        Combo1->insertItem(index, year);
    Combo1->setCurrentIndex(index);
    yyyy_Set(year);
}

void Form5::yyyy_Set(const QString& year)
{
    if (year == yyyy_)
        return;
    const QString shown = yyyy_;
    // Set before the rebuild, because Grid_Calendar_Init reads the calendar for yyyy_.
    yyyy_ = year;
    if (!loaded_)
        return;
    try {
        Book_Rebuild();
    } catch (const DbBusyError&) {
        // A year that could not be read is not taken: the book stays on the one it shows.
        yyyy_ = shown;
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(Combo1->findText(shown));
        // The error goes on to the caller after the year is put back, so a handler around the
        // command still learns that the read failed.
        throw;
    }
}

void Form5::Combo1_Click()
{
    yyyy_Set(Combo1->currentText());
}

void Form5::TabStrip1_Click()
{
    reserve_kind = TabStrip1->currentIndex();
    // The list is read without a category, so a change of tab leaves it as it is and renews the
    // calendar alone.
    Grid_Calendar_Init();
}

void Form5::Command1_Click()
{
    const QDate today = Clock_Today();
    // The cell is moved first, since a rebuild for another year keeps the current cell.
    Grid_Meisai->setRow(today.month());
    Grid_Meisai->setCol(today.day());
    const QString year = QString::number(today.year());
    const int index = Combo1->findText(year);
    if (index >= 0) {
        // The combo is changed silently, so the year is taken once, by yyyy_Set below, and also
        // when the combo does not list it.
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(index);
    }
    yyyy_Set(year);
    Calendar_Highlight();
}

void Form5::Grid_Meisai_Click()
{
    Calendar_Highlight();
}

// A click in the list points Grid_Meisai3 at the day of an entry. When the calendar gets the focus
// back, the category of the tab and the calendar's own cell become the selection again.
void Form5::Grid_Meisai_GotFocus()
{
    reserve_kind = TabStrip1->currentIndex();
    Calendar_Day_Select();
}

void Form5::Grid_Meisai_KeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete)
        return;
    event->accept();
    cancel_Click();
}

void Form5::Grid_Meisai2_Click()
{
    if (Grid_Meisai2->mouseRow() == 0)
        return;
    Grid_Select(Grid_Meisai2, QStringLiteral("line_noFixedCol"));
    if (entries_.empty())
        return;
    const BookEntry& entry = entries_[Grid_Meisai2->row() - 1];
    // Only the selected day moves to the entry; the calendar's cell, the tab and the year stay
    // until a double-click on the date or kind column jumps there.
    Grid_Meisai3.select(Book_Mmdd_Month(entry.mmdd), Book_Mmdd_Day(entry.mmdd));
}

void Form5::Grid_Meisai2_DblClick()
{
    // Without this test the heading row would give index -1 into entries_, and an empty list has
    // nothing to index.
    if (entries_.empty() || Grid_Meisai2->mouseRow() == 0)
        return;
    Grid_Select(Grid_Meisai2, QStringLiteral("line_noFixedCol"));
    // The date and kind columns jump to the entry's day, Lot-No and the last column open the edit
    // box, and the state column does nothing.
    switch (Grid_Meisai2->col()) {
        case kColDate:
        case kColKind:
            Entry_Jump(entries_[Grid_Meisai2->row() - 1]);
            break;
        case kColLotNo:
        case kColNotices:
            Entry_Edit();
            break;
        default:
            break;
    }
}

void Form5::Entry_Jump(const BookEntry& entry)
{
    const int category = Book_Entry_Category(entry);
    const int month = Book_Mmdd_Month(entry.mmdd);
    const int day = Book_Mmdd_Day(entry.mmdd);
    // An entry without a known category or with a day the calendar lacks leaves the view and the
    // hand-over values unchanged.
    if (category < 0 || !Book_Is_Cell(month, day))
        return;
    reserve_kind = category;
    // The text holds two digits for the month and two for the day: "0315" gives "03" and "15".
    reserve_mm = entry.mmdd.left(2);
    reserve_dd = entry.mmdd.mid(2, 2);
    // The cell is set before the tab and the year, because changing either of them rebuilds the
    // calendar around the current cell.
    Grid_Meisai->setRow(month);
    Grid_Meisai->setCol(day);
    TabStrip1->setCurrentIndex(category);
    const int index = Combo1->findText(entry.yyyy);
    if (index >= 0)
        Combo1->setCurrentIndex(index);
}

void Form5::Entry_Edit()
{
    const int row = Grid_Meisai2->row();
    const int col = Grid_Meisai2->col();
    const QRect cell = Grid_Meisai2->cellPlace(row, col);
    // The cell's place is in twips and relative to the grid, while the box is a sibling of the
    // grid, so the grid's own position in pixels is added.
    input_text->setGeometry(Grid_Meisai2->x() + Twips(cell.x()), Grid_Meisai2->y() + Twips(cell.y()),
                            Twips(cell.width()), Twips(cell.height()));
    input_text->setAccessibleName(Grid_Meisai2->textMatrix(0, col));
    input_text->setText(Grid_Meisai2->textMatrix(row, col));
    input_text->show();
    input_text->raise();
    input_text->setFocus();
}

void Form5::Grid_Meisai2_Scroll()
{
    // The box is placed once, over one cell, and does not follow the rows; after a scroll it would
    // lie over another entry.
    input_text->hide();
}

bool Form5::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Grid_Meisai->view() && event->type() == QEvent::FocusIn) {
        Grid_Meisai_GotFocus();
    } else if (watched == input_text) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                input_text_Enter();
                // The key is consumed, so that Enter ends the edit and does not also reach the
                // dialog's default button.
                return true;
            }
            if (key == Qt::Key_Escape) {
                input_text->hide();
                // Passed on, Escape would reach the dialog and close the whole book instead of the
                // edit box.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The focus event is not consumed, as the line edit has to handle it too.
            input_text_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}
