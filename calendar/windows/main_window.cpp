/*
 * Builds and runs the main window: the month calendar, a search panel with its result list, menus
 * and a status bar. The constructor creates the widgets and then loads data into them. A search
 * fills Grid_DB and leaves marks on Command14 and Command6: a refresh reads the first to repeat
 * the search, a double click reads the second to choose the owner card or the reservation book.
 * Before a window opens, the shared owner_record and pet_record are set, and a lock on a stored
 * owner is handed over. Modal_Show runs the window and refreshes calendar and list afterwards.
 */
#include "calendar/windows/main_window.h"

#include "calendar/main_window_logic.h"
#include "calendar/windows/month_calendar.h"
#include "core/categories.h"
#include "core/com_ports.h"
#include "core/data_files.h"
#include "core/date_helpers.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/leading_number.h"
#include "core/message_table.h"
#include "core/owner_lock.h"
#include "core/owner_lock_holder.h"
#include "core/owner_search.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/startup.h"
#include "core/visit_dates.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/owner_search_grid.h"
#include "owners/windows/owner_card.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "reservations/windows/reservation_book.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSerialPort>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

// Property name for a string kept on a button. On Command14 it holds the mark that
// Calendar_Search_Refresh reads to repeat a search; on Command6 it says whether the rows listed
// are reservations.
constexpr char kTag[] = "Tag";
constexpr int kFormNumber = 2;
// 987 x 694 pixels: the search panel shows whole, and with its title bar
// the window fits a 1366 x 768 screen that keeps 40 pixels for a panel.
constexpr int kFormWidth = 14800;
constexpr int kFormHeight = 10410;

// The client area, in twips: the calendar with the day tabs on top, the
// command buttons in the right column below the tabs, the search panel under
// the calendar. Shown whole it is kClientHeight high; in a lower window the
// search panel scrolls in what is left below the calendar.
constexpr int kClientWidth = 14760;
constexpr int kClientHeight = 10005;
constexpr int kSearchTop = 7065;
// The client is at least 7065 + 600 = 7665 twips high, so a strip of the search panel stays in
// view and the rest is reached by scrolling.
constexpr int kSearchMinShown = 600;
constexpr int kBoxHeight = 300;
constexpr int kButtonHeight = 360;

// In the search panel, in twips of the panel: the inputs at the left, the
// result list at the right, as high as the panel lets it (kGridHeight in the
// whole client), never lower than the inputs.
constexpr int kSearchWidth = 6960;
constexpr int kGridLeft = 7080;
constexpr int kGridWidth = 7400;
constexpr int kGridHeight = 2885;
// 10005 - 7065 - 2885 leaves 55 twips below the list; Search_List_Fit keeps this gap when the
// panel changes height.
constexpr int kGridBottomGap = kClientHeight - kSearchTop - kGridHeight;

// Kana-row buttons: nine in the first row, "ワ", "他" and the wider reset in the second.
constexpr int kKanaTop = 1140;
// A step of 780 with buttons 720 wide leaves gaps of 60. The ninth button starts at 60 + 8 * 780 =
// 6300 and ends at 7020, just before the result list at 7080.
constexpr int kKanaStep = 780;
constexpr int kKanaWidth = 720;
constexpr int kKanaRowHeight = 420;
constexpr int kKanaFirstRow = 9;
constexpr int kResetWidth = 1500;
// The position in this array is the index that Command20_Click receives and the kana search uses,
// so the order must not change on its own. Form_Load also builds the tool tips from these texts.
const std::array<QString, 12> kKanaCaptions = {
    QStringLiteral("ア"), QStringLiteral("カ"), QStringLiteral("サ"), QStringLiteral("タ"),
    QStringLiteral("ナ"), QStringLiteral("ハ"), QStringLiteral("マ"), QStringLiteral("ヤ"),
    QStringLiteral("ラ"), QStringLiteral("ワ"), QStringLiteral("他"), QStringLiteral("リセット"),
};

// The week and month view inside Frame5, in twips of their containers.
constexpr int kWeekGridWidth = 6900;
constexpr int kMonthGridWidth = 7350;
constexpr int kNavTop = 60;
constexpr int kNavButton = 420;
// 24 twips are 1.6 pixels at 15 twips a pixel, so a position read back from pixels would drift
// with repeated steps; Twips_Place exists for this reason.
constexpr int kLayoutStep = 24;

// Command6 carries this tag while the list shows reservations; Grid_DB_DblClick compares against
// it.
const QString kReservation = QStringLiteral("Reservation");
const QString kWildcard = QStringLiteral("*");

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height = kButtonHeight)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

// The label is not drawn. It becomes the accessible name, which is how a screen reader tells these
// unlabelled boxes apart.
QComboBox* Drop_Down(QWidget* parent, const QString& name, const QString& label, int left, int top, int width)
{
    auto* list = Place(new QComboBox(parent), name, left, top, width, kBoxHeight);
    list->setAccessibleName(label);
    return list;
}

QLabel* Caption_Label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                      int height = kBoxHeight)
{
    return Place(new QLabel(text, parent), name, left, top, width, height);
}

// Geometry in twips, as the layout and the developer keys compute it.
int Left(const QWidget* w)
{
    return Pixels_To_Twips(w->x());
}
int Top(const QWidget* w)
{
    return Pixels_To_Twips(w->y());
}
int Width(const QWidget* w)
{
    return Pixels_To_Twips(w->width());
}
int Height(const QWidget* w)
{
    return Pixels_To_Twips(w->height());
}
// Moves a control sideways and passes its y on in pixels, so the vertical place goes through no
// conversion and cannot shift by rounding.
void Left_Set(QWidget* w, int twips)
{
    w->move(Twips(twips), w->y());
}

// A control's place in twips while the developer keys move it; the pixels
// follow, so that steps of 24 twips add up exactly.
constexpr char kTwipsPlace[] = "twips_place";

QRect Twips_Place(const QWidget* w)
{
    // The kept twips count only while they still convert to the widget's present geometry. If
    // something else has moved or resized it since, they are stale and the place is taken from the
    // pixels instead.
    const QVariant kept = w->property(kTwipsPlace);
    if (kept.isValid() && Twips_Rect(kept.toRect().x(), kept.toRect().y(), kept.toRect().width(),
                                     kept.toRect().height()) == w->geometry())
        return kept.toRect();
    return QRect(Left(w), Top(w), Width(w), Height(w));
}

// The key code and shift state of a key press as the layout keys and the
// search list take them: 37 to 40 for the arrow keys, 13 for Enter; Shift 1
// + Ctrl 2 + Alt 4.
int Key_Code(const QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        // 0 lies outside 37 to 40, so Move_Object and the key handler of the result list both
        // ignore such a key.
        default:
            return 0;
    }
}

int Shift_State(Qt::KeyboardModifiers modifiers)
{
    // The values add up to one number: Shift with Ctrl gives 1 + 2 = 3, which Move_Object takes as
    // a move, and Alt on top gives 7, a change of size.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Enables or disables boxes and colours them in one step, so that a grey box is also one that
// takes no input.
void Back_Color_Set(std::initializer_list<QWidget*> boxes, bool enabled)
{
    for (QWidget* box : boxes) {
        box->setEnabled(enabled);
        Box_Back_Color_Set(box, enabled ? kColorWindow : kColor3DLight);
    }
}

}  // namespace

// Form_Load writes to the status bar, the grid and the menus, so Layout_Build has to come first.
Form2::Form2(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    Layout_Build();
    Form_Load();
}

Form2::~Form2() = default;

// Creates the widgets from the calendar down to the status bar, then the port and the timers,
// which stay stopped here. Menus and panes are connected after that, when the objects they refer
// to exist.
void Form2::Layout_Build()
{
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    setFont(font);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(Twips_Size(kClientWidth, kSearchTop + kSearchMinShown));
    // Without tracking, Qt reports mouse moves only while a button is held; Form_MouseMove has to
    // hear of plain moves as well, here and on search_panel.
    client->setMouseTracking(true);
    setCentralWidget(client);

    month_calendar = new MonthCalendar(client);
    month_calendar->move(0, 0);
    Cage_Marks_Watch();

    Commands_Build(client);
    Week_View_Build(client);
    // Created after Frame5, its sibling at the same height, so it is stacked above it.
    search_area = new QScrollArea(client);
    search_area->setObjectName(QStringLiteral("search_area"));
    search_area->setFrameShape(QFrame::NoFrame);
    // The panel grows with the area but not below its own minimum size; under that, scroll bars
    // appear. Its resize event then leads to Search_List_Fit.
    search_area->setWidgetResizable(true);
    // Made without a parent: setWidget below hands it to the scroll area, which owns it from then
    // on.
    search_panel = new QWidget;
    search_panel->setObjectName(QStringLiteral("search_panel"));
    search_panel->setMouseTracking(true);
    Search_Panel_Build(search_panel);
    search_area->setWidget(search_panel);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_Panel1 = new QLabel(StatusBar1);
    StatusBar1_Panel1->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    StatusBar1_Panel2 = new QLabel(StatusBar1);
    StatusBar1_Panel2->setObjectName(QStringLiteral("StatusBar1_Panel2"));
    StatusBar1_Panel2->setMinimumWidth(Twips(1200));
    // The stretch of 1 gives the message panel the free width, while the caller state stays at the
    // right edge as a permanent widget.
    StatusBar1->addWidget(StatusBar1_Panel1, 1);
    StatusBar1->addPermanentWidget(StatusBar1_Panel2);
    setStatusBar(StatusBar1);

    MSComm1 = new QSerialPort(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Caller_Id_Build(client);

    Menus_Build();
    Menus_Connect();
    Panes_Connect();
    // The filter's handlers use search_area, Grid_DB and parts of the calendar, so it is installed
    // on these objects once they have been built.
    client->installEventFilter(this);
    search_panel->installEventFilter(this);
    month_calendar->TabStrip1->installEventFilter(this);
    month_calendar->Text1->installEventFilter(this);
    adjustSize();
}

void Form2::Search_Area_Place()
{
    QWidget* client = centralWidget();
    search_area->setGeometry(0, Twips(kSearchTop), client->width(), client->height() - Twips(kSearchTop));
}

void Form2::Search_List_Fit()
{
    // The width can shrink here but not grow back, while the height follows the panel both ways.
    // In the whole client the panel is 10005 - 7065 = 2940 twips high, and less the gap of 55 the
    // list gets 2885.
    Grid_DB->resize(std::min(Grid_DB->width(), search_panel->width() - Grid_DB->x()),
                    search_panel->height() - Grid_DB->y() - Twips(kGridBottomGap));
}

void Form2::Search_Panel_Build(QWidget* panel)
{
    Command14 =
        Button(panel, QStringLiteral("Command14"), QStringLiteral("検　索"), 60, 0, kSearchWidth, kBoxHeight);
    // Disabled, so it takes no clicks: it serves as a heading across the inputs and as the holder
    // of the search mark.
    Command14->setEnabled(false);

    constexpr int row_a = 360;
    key_kind = Drop_Down(panel, QStringLiteral("key_kind"), QStringLiteral("検索項目"), 60, row_a, 1560);
    tel_no = Place(new QLineEdit(panel), QStringLiteral("tel_no"), 1680, row_a, 2520, kBoxHeight);
    tel_no->setAccessibleName(QStringLiteral("検索文字"));
    Combo2 = Drop_Down(panel, QStringLiteral("Combo2"), QStringLiteral("一致条件"), 4260, row_a, 1680);
    Command6 = Button(panel, QStringLiteral("Command6"), QStringLiteral("検索"), 6000, row_a, 960, 330);

    constexpr int row_b = row_a + 390;
    Combo3 = Drop_Down(panel, QStringLiteral("Combo3"), QStringLiteral("年"), 60, row_b, 1080);
    Combo4 = Drop_Down(panel, QStringLiteral("Combo4"), QStringLiteral("月"), 1200, row_b, 780);
    Combo5 = Drop_Down(panel, QStringLiteral("Combo5"), QStringLiteral("日"), 2040, row_b, 780);
    Combo6 = Drop_Down(panel, QStringLiteral("Combo6"), QStringLiteral("状態"), 2880, row_b, 1200);
    Combo7 = Drop_Down(panel, QStringLiteral("Combo7"), QStringLiteral("内容"), 4140, row_b, 1860);
    Combo8 = Drop_Down(panel, QStringLiteral("Combo8"), QStringLiteral("内容の番号"), 6060, row_b, 900);
    // A hidden twin of Combo7 with the kind numbers in the same order as its names. Command6_Click
    // copies the index across and searches by the number.
    Combo8->hide();

    for (int i = 0; i < static_cast<int>(Command20.size()); ++i) {
        const bool first_row = i < kKanaFirstRow;
        // The second row counts its columns from 0 again: index 9 lands in column 0 at top 1140 +
        // 420 = 1560, and index 11 in column 2 at left 60 + 2 * 780 = 1620.
        const int column = first_row ? i : i - kKanaFirstRow;
        Command20[i] = Button(panel, QStringLiteral("Command20_%1").arg(i), kKanaCaptions[i],
                              60 + column * kKanaStep, kKanaTop + (first_row ? 0 : kKanaRowHeight),
                              i == kKanaRowReset ? kResetWidth : kKanaWidth);
        // The index is captured by value, so each button keeps its own; a reference would outlive
        // the loop variable.
        connect(Command20[i], &QPushButton::clicked, this, Db_Slot([this, i] { Command20_Click(i); }));
    }

    Label1 = Caption_Label(panel, QStringLiteral("Label1"), QString(), 60, kKanaTop + 2 * kKanaRowHeight + 30,
                           kSearchWidth);
    Label2 = Caption_Label(panel, QStringLiteral("Label2"), QString(), 60,
                           kKanaTop + 2 * kKanaRowHeight + 330, kSearchWidth);
    // 14480 by 2670 twips: the right edge of the list, and the bottom of Label2 at 2610 plus a
    // margin of 60. In a smaller area the panel scrolls instead of squeezing the inputs.
    panel->setMinimumSize(Twips_Size(kGridLeft + kGridWidth, kKanaTop + 2 * kKanaRowHeight + 630 + 60));

    Grid_DB = Place(new FlexGrid(panel), QStringLiteral("Grid_DB"), kGridLeft, 0, kGridWidth, kGridHeight);
    Grid_DB->view()->setAccessibleName(QStringLiteral("検索結果"));

    // Handlers that reach the database are wrapped in Db_Slot; key_kind_Click and
    // Grid_DB_RowColChange touch widgets alone and are connected directly.
    connect(Command6, &QPushButton::clicked, this, Db_Slot([this] { Command6_Click(); }));
    connect(tel_no, &QLineEdit::returnPressed, this, Db_Slot([this] { Command6_Click(); }));
    tel_no->installEventFilter(this);
    connect(key_kind, &QComboBox::currentIndexChanged, this, &Form2::key_kind_Click);
    connect(Grid_DB, &FlexGrid::Click, this, Db_Slot([this] { Grid_DB_Click(); }));
    connect(Grid_DB, &FlexGrid::DblClick, this, Db_Slot([this] { Grid_DB_DblClick(); }));
    connect(Grid_DB, &FlexGrid::RowColChange, this, &Form2::Grid_DB_RowColChange);
    connect(Grid_DB, &FlexGrid::KeyDown, this, [this](QKeyEvent* key) {
        const int key_code = Key_Code(key);
        // Up and Down alone are handled and accepted here; for other keys the event is left as it
        // came.
        if (key_code == 38 || key_code == 40) {
            Grid_DB_KeyDown(key_code);
            key->accept();
        }
    });
}

void Form2::Week_View_Build(QWidget* client)
{
    // The week and month grids share one place in this frame. Form_Relocation works out the final
    // positions and then hides the frame.
    Frame5 = Place(new QFrame(client), QStringLiteral("Frame5"), 60, kSearchTop, 7500, 2885);
    Frame8 = Place(new QFrame(Frame5), QStringLiteral("Frame8"), 0, 0, kMonthGridWidth, 420);

    Label4 = Caption_Label(Frame8, QStringLiteral("Label4"), QStringLiteral("<<"), 60, kNavTop, kNavButton);
    Label5 = Caption_Label(Frame8, QStringLiteral("Label5"), QStringLiteral("<"), 540, kNavTop, kNavButton);
    Label6 = Caption_Label(Frame8, QStringLiteral("Label6"), QStringLiteral(">"), 6360, kNavTop, kNavButton);
    Label7 = Caption_Label(Frame8, QStringLiteral("Label7"), QStringLiteral(">>"), 6840, kNavTop, kNavButton);
    // The left of 0 given to these buttons and bars is provisional: Form_Relocation lines them up
    // with the labels above or centres them.
    Command7 =
        Button(Frame8, QStringLiteral("Command7"), QStringLiteral("<<"), 0, kNavTop, kNavButton, kBoxHeight);
    Command8 =
        Button(Frame8, QStringLiteral("Command8"), QStringLiteral("<"), 0, kNavTop, kNavButton, kBoxHeight);
    Command8->setToolTip(QStringLiteral("前の週"));
    Command9 =
        Button(Frame8, QStringLiteral("Command9"), QStringLiteral(">>"), 0, kNavTop, kNavButton, kBoxHeight);
    Command10 =
        Button(Frame8, QStringLiteral("Command10"), QStringLiteral(">"), 0, kNavTop, kNavButton, kBoxHeight);
    Command10->setToolTip(QStringLiteral("次の週"));
    Command11 =
        Button(Frame8, QStringLiteral("Command11"), QStringLiteral("１０"), 0, kNavTop, 450, kBoxHeight);
    Command11->setToolTip(QStringLiteral("今週"));
    Year_Bar = Caption_Label(Frame8, QStringLiteral("Year_Bar"), QStringLiteral("2006"), 0, kNavTop, 600);
    Month_Bar = Caption_Label(Frame8, QStringLiteral("Month_Bar"), QStringLiteral("１０"), 0, kNavTop, 450);

    const int grid_top = 480;
    Grid_Week = Place(new FlexGrid(Frame5), QStringLiteral("Grid_Week"), 0, grid_top, kWeekGridWidth, 1800);
    Grid_Week2 =
        Place(new FlexGrid(Frame5), QStringLiteral("Grid_Week2"), 0, grid_top + 1800, kWeekGridWidth, 300);
    Grid_Month =
        Place(new FlexGrid(Frame5), QStringLiteral("Grid_Month"), 0, grid_top, kMonthGridWidth, 1800);
    Grid_Month2 =
        Place(new FlexGrid(Frame5), QStringLiteral("Grid_Month2"), 0, grid_top + 1800, kMonthGridWidth, 300);
}

void Form2::Menus_Build()
{
    // Returns the object with its own type, so that a menu or an action is created, named and
    // stored in one expression.
    const auto named = [](auto* object, const char* name) {
        object->setObjectName(QLatin1String(name));
        return object;
    };
    QMenuBar* bar = menuBar();
    mnuSetting = named(bar->addMenu(QStringLiteral("設定(&O)")), "mnuSetting");
    mnuEnvSetting = named(mnuSetting->addAction(QStringLiteral("環境設定(&E)")), "mnuEnvSetting");
    mnuDebugMonitor = named(mnuSetting->addAction(QStringLiteral("ﾈｯﾄﾜｰｸﾓﾆﾀｰ(&M)")), "mnuDebugMonitor");
    mnuLayoutAdjust = named(mnuSetting->addMenu(QStringLiteral("ﾚｲｱｳﾄ調整(&L)")), "mnuLayoutAdjust");
    mnuLayoutAdjust->addAction(QStringLiteral("ﾚｲｱｳﾄ座標の読み込み。(&L)"));
    mnuLayoutAdjust->addAction(QStringLiteral("ﾚｲｱｳﾄ座標を保存する。(&S)"));

    mnuEdit = named(bar->addMenu(QStringLiteral("編集(&E)")), "mnuEdit");
    mnuSchedule = named(mnuEdit->addAction(QStringLiteral("スケジュール一覧(&S)")), "mnuSchedule");
    mnuHoliday = named(mnuEdit->addAction(QStringLiteral("祝日・休日・記念日一覧(&K)")), "mnuHoliday");

    mnuHelp = named(bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)")), "mnuHelp");
    // Added without a caption, which Form_Load sets from kProgramCaption.
    mnuVersionInfo = named(mnuHelp->addAction(QString()), "mnuVersionInfo");
}

// Fills the finished window: caller port, schedule data, first search, calendar, then the
// reservation inputs and the final placing. Form_Activate relies on this having built the calendar
// and the list, and skips its first refresh.
void Form2::Form_Load()
{
    Log_Write(QStringLiteral("Form_Load Start"));
    StatusBar1_Panel2->setText(QStringLiteral("着信Off"));
    Caller_Port_Open();
    Schedule_Data_Read();

    mnuLayoutAdjust->menuAction()->setVisible(false);
    // The pane's layout box is hidden behind the grids: only a developer tabs into it.
    month_calendar->Text1->setFocusPolicy(Qt::NoFocus);
    // The layout menu and the focus on Text1 are switched off first and come back only with the
    // marker. Move_Object asks for the marker again at each key.
    if (Developer_Marker_Exists()) {
        mnuLayoutAdjust->menuAction()->setVisible(true);
        month_calendar->Text1->setFocusPolicy(Qt::StrongFocus);
    }
    mnuDebugMonitor->setVisible(true);
    mnuVersionInfo->setText(kProgramCaption + QStringLiteral("について"));

    Form_Title_Set(this);

    for (QPushButton* button : Command20)
        button->setToolTip(QStringLiteral("｢") + button->text() + QStringLiteral("｣行の飼主を表示します。"));

    Search_Owner_Key(QStringLiteral("init"), Grid_DB, key_kind, tel_no->text());
    Command6_Click();
    // Handled like a click by the user, so that owner_record and pet_record match the row current
    // after the first search.
    Grid_DB_Click();

    QString today = Today_Get(QStringLiteral("yyyy/mm/dd"));
    month_calendar->Month_Init(today);

    Reserve_Inputs_Fill();
    Form_Relocation();

    Center_On_Screen(this);
    forms_state[kFormNumber].height = kFormHeight;
    forms_state[kFormNumber].width = kFormWidth;
    resize(Twips_Size(forms_state[kFormNumber].width, forms_state[kFormNumber].height));
    Log_Write(QStringLiteral("Form_Load End"));
}

void Form2::Caller_Port_Open()
{
    // On this return the status bar keeps the Off text that Form_Load has just set, and neither
    // timer has been started here.
    if (!Caller_Port_Wanted(ComPort_List_Get()))
        return;
    Timer1->start();
    Timer2->start();
    StatusBar1_Panel2->setText(QStringLiteral("着信On"));
    MSComm1->setPortName(modem_setting.com_port);
    // QSerialPort keeps settings made while it is closed and applies them when it opens, so they
    // can stand before open. The line runs at 38400 baud with 8 data bits, no parity and 1 stop
    // bit.
    MSComm1->setBaudRate(QSerialPort::Baud38400);
    MSComm1->setParity(QSerialPort::NoParity);
    MSComm1->setDataBits(QSerialPort::Data8);
    MSComm1->setStopBits(QSerialPort::OneStop);
    // A port that cannot be opened: no caller identification this run.
    if (!MSComm1->open(QIODevice::ReadWrite)) {
        // The text already says On at this point and is taken back. Timer1 alone is stopped, since
        // Form_Activate starts Timer2 with or without a port.
        Timer1->stop();
        StatusBar1_Panel2->setText(QStringLiteral("着信Off"));
        Caller_Port_Failure_Show();
    }
}

void Form2::Reserve_Inputs_Fill()
{
    Combo2->addItems(
        {QStringLiteral("と一致する。"), QStringLiteral("で始まる。"), QStringLiteral("を含む。")});
    Combo2->setCurrentIndex(0);
    Back_Color_Set({Combo3, Combo4, Combo5, Combo6}, false);
    Box_Back_Color_Set(Combo7, kColor3DLight);

    const int this_year = Clock_Today().year();
    QStringList years = {kWildcard};
    // Next year comes first, then back to three years ago: in 2024 the box offers 2025, 2024,
    // 2023, 2022 and 2021 below the wildcard.
    for (int year = this_year + 1; year >= this_year - 3; --year)
        years.append(QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')));
    QStringList months = {kWildcard};
    // Months and days are padded to two digits, so 3 is listed as "03"; Command6_Click passes
    // these texts on to Reserve_Date_Pattern unchanged.
    for (int month = 1; month <= 12; ++month)
        months.append(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
    QStringList days = {kWildcard};
    for (int day = 1; day <= 31; ++day)
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    QStringList kinds = {kWildcard};
    QStringList codes = {kWildcard};
    // Names and numbers grow in the same loop so that their positions agree. After the wildcard at
    // 0, kind 2 sits at index 3 in both lists; an entry added to one alone would make the search
    // use the wrong number.
    for (int kind = 0; kind <= 6; ++kind) {
        kinds.append(Reserve_Kind_Name(kind));
        codes.append(QString::number(kind));
    }
    const std::pair<QComboBox*, QStringList> lists[] = {
        {Combo3, years}, {Combo4, months},
        {Combo5, days},  {Combo6, {kWildcard, QStringLiteral("予約"), QStringLiteral("来院済")}},
        {Combo7, kinds},
    };
    for (const auto& [list, items] : lists) {
        list->addItems(items);
        list->setCurrentIndex(0);
    }
    Combo8->addItems(codes);
    // Nothing is chosen until Command6_Click copies the index of Combo7.
    Combo8->setCurrentIndex(-1);
}

// Modal_Show calls this after each window it has run. The warning about the hospital name
// therefore comes back until a name has been entered.
void Form2::Form_Activate()
{
    StatusBar1_Panel1->clear();
    Timer2->start();
    // Load has just built the calendar and run the search: once is enough.
    if (!std::exchange(just_loaded_, false))
        Calendar_Search_Refresh();

    if (hospital_info.name.isEmpty()) {
        MsgBox(QStringLiteral("病院名等の情報が未入力です。設定メニューから入力して下さい。"), MsgButtons::Ok,
               MsgIcon::Exclamation, QStringLiteral("警告"));
    }
}

// Repeats the last search and returns to the row that was current. Place, owner, pet, sort order
// and mark are read before the search, because it refills the grid and clears the mark.
void Form2::Calendar_Search_Refresh()
{
    QString rebuild;
    month_calendar->Month_Init(rebuild);

    const int top_row = Grid_DB->topRow();
    const int row = Grid_DB->row();
    // The selection is found again by its owner and pet, the order by its heading mark.
    const bool listed = Grid_DB->rows() > 1;
    const QString tel = listed ? Grid_DB->textMatrix(row, kColTel) : QString();
    const QString pet = listed ? Grid_DB->textMatrix(row, kColPetName) : QString();
    const GridSortMark order = Grid_Sort_Mark(Grid_DB);

    const QString mark = Command14_Tag();
    if (mark.isEmpty()) {
        Command6_Click();
    } else if (mark == kArrivingMark) {
        // A search for an arriving call is the telephone text in tel_no matched exactly, so both
        // boxes go back to their first entry before it runs.
        key_kind->setCurrentIndex(0);
        Combo2->setCurrentIndex(0);
        Command6_Click();
        Owner_Read(tel_no->text(), QStringLiteral("="), owner_record);
        // Written after Command6_Click, which puts the counts into Label1. That call has also
        // cleared the mark, so the next refresh is a plain search unless the mark has been set
        // again.
        Label1->setText(owner_record.owner_tel1 + QLatin1Char(' ') + owner_record.owner_name +
                        QStringLiteral("さんから着信がありました。"));
    } else {
        // The mark is a kana index written as text, "3" for example. Command20_Click sets it
        // again, so this list survives repeated refreshes.
        Command20_Click(Leading_Whole_Number(mark));
    }

    // Row 0 is the heading, so one row means an empty list. Search_Row_Select needs at least one
    // data row and must not be reached.
    if (Grid_DB->rows() <= 1)
        return;
    // The order has to be restored before the row is looked up, since sorting changes the row
    // numbers.
    Grid_Sort_Repeat(Grid_DB, order);
    const int found = listed ? Search_Row_Find(Grid_DB, tel, pet, row) : 0;
    // The top row moves by as much as the selected row, which keeps it at the same height on the
    // screen: with top 11, row 14 and a find at 17, the new top is 14. Without a find, the old
    // numbers are used and limited to the list.
    if (found > 0)
        Search_Row_Select(top_row + found - row, found);
    else
        Search_Row_Select(top_row, row);
}

// Makes a row current and loads its owner and pet into the shared records. Numbers past the end
// are allowed: with 5 data rows, row 8 becomes 5. The caller makes sure that a data row exists,
// because std::clamp needs its lower bound of 1 not to exceed last.
void Form2::Search_Row_Select(int top_row, int row)
{
    const int last = Grid_DB->rows() - 1;
    top_row = std::clamp(top_row, 1, last);
    row = std::max(row, 1);
    Grid_DB->setTopRow(top_row);
    Grid_DB->setRow(row < Grid_DB->rows() ? row : last);
    Grid_Select(Grid_DB, QStringLiteral("line"));
    const int current = Grid_DB->row();
    const QString tel = Grid_DB->textMatrix(current, kColTel);
    Owner_Read(tel, QStringLiteral("="), owner_record);
    Pet_Read(tel, Grid_DB->textMatrix(current, kColPetName), QStringLiteral("eq"), owner_record, pet_record);
}

// Blocks until the window closes, lets the caller act before the lists are read anew, then
// refreshes. The dialog's result is kept aside and returned at the end.
int Form2::Modal_Show(QDialog& window, const std::function<void()>& before_refresh)
{
    const int result = window.exec();
    // Calling an empty std::function throws, so the step is skipped when the caller gave none.
    if (before_refresh)
        before_refresh();
    Db_Action([this] { Form_Activate(); });
    return result;
}

QString Form2::Command14_Tag() const
{
    // A property that has not been set reads as an empty string, which Calendar_Search_Refresh
    // takes as a plain search.
    return Command14->property(kTag).toString();
}

void Form2::Command14_Tag_Set(const QString& tag)
{
    Command14->setProperty(kTag, tag);
}

QString Form2::Command6_Tag() const
{
    return Command6->property(kTag).toString();
}

void Form2::Command6_Click()
{
    // Cleared before searching, so that a later refresh repeats this search and not an earlier
    // kana row.
    Command14_Tag_Set(QString());
    const QString text = Search_Pattern(tel_no->text(), Combo2->currentIndex());
    // Entry 4 of key_kind is the search by reservation, the same index key_kind_Click tests. It
    // ignores the text and uses date, kind and state; the other entries search by the text
    // pattern.
    if (key_kind->currentIndex() == 4) {
        const QString date =
            Reserve_Date_Pattern(Combo3->currentText(), Combo4->currentText(), Combo5->currentText());
        Combo8->setCurrentIndex(Combo7->currentIndex());
        Grid_Reserve_Search(Grid_DB, date, Combo8->currentText(), Combo6->currentText());
        // From here on a double click on a row opens the reservation book instead of the owner
        // card.
        Command6->setProperty(kTag, kReservation);
    } else {
        Search_Owner_Key(QStringLiteral("execute"), Grid_DB, key_kind, text);
        Command6->setProperty(kTag, QString());
    }
    Search_List_Fit();
    Label1->setText(QStringLiteral("現在の登録飼主数は「") + QString::number(total_owner_count) +
                    QStringLiteral("」件、登録ペット数は「") + QString::number(total_pet_count) +
                    QStringLiteral("」件"));
    Grid_Select(Grid_DB, QStringLiteral("line"));
}

void Form2::Command20_Click(int index)
{
    Command14_Tag_Set(QString());
    tel_no->clear();
    // If this changes the entry, key_kind_Click runs through the signal, which enables the text
    // inputs again and disables the reservation ones.
    key_kind->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    if (index == kKanaRowReset) {
        Grid_Owner_Search(Grid_DB, kKeyTel, QString());
    } else {
        Grid_Owner_Kana_Search(Grid_DB, index);
        // Set after the clearing at the top, and for a kana row alone: after the reset button the
        // mark stays empty.
        Command14_Tag_Set(QString::number(index));
    }
    Search_List_Fit();
    Command6->setProperty(kTag, QString());
    Grid_Select(Grid_DB, QStringLiteral("line"));
}

// Switches between the text inputs and the reservation inputs. It is connected to
// currentIndexChanged, so it also runs when code changes the entry, and does not run when the same
// entry is set again.
void Form2::key_kind_Click()
{
    const bool reservation = key_kind->currentIndex() == 4;
    Back_Color_Set({tel_no, Combo2}, !reservation);
    Back_Color_Set({Combo3, Combo4, Combo5, Combo6, Combo7}, reservation);
}

void Form2::Grid_DB_Click()
{
    StatusBar1_Panel1->clear();
    Grid_Select(Grid_DB, QStringLiteral("line"));
    // Both records are emptied before the reads, so that no field of the row chosen earlier is
    // carried into them.
    Owner_Record_Clear(owner_record);
    Pet_Record_Blank(pet_record);
    // Keeps the index inside the grid in case the current row lies past the end of the list.
    const int row = std::min(Grid_DB->row(), Grid_DB->rows() - 1);
    const QString tel = Grid_DB->textMatrix(row, kColTel);
    Owner_Read(tel, QStringLiteral("="), owner_record);
    Pet_Read(tel, Grid_DB->textMatrix(row, kColPetName), QStringLiteral("eq"), owner_record, pet_record);
}

// Loads owner, pet and the pet's schedule for the current row. Unlike Grid_DB_Click it neither
// clears the records first nor touches the selection or the status bar.
void Form2::Current_Owner_Pet_Set()
{
    const int row = std::min(Grid_DB->row(), Grid_DB->rows() - 1);
    const QString tel = Grid_DB->textMatrix(row, kColTel);
    const QString pet = Grid_DB->textMatrix(row, kColPetName);
    Owner_Read(tel, QStringLiteral("="), owner_record);
    Pet_Read(tel, pet, QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(tel, pet);
}

void Form2::Grid_DB_DblClick()
{
    // Takes the row under the mouse, not the current one: a double click on the heading must sort
    // by that column, and the current row would not show it.
    const int row = Grid_DB->mouseRow();
    if (row <= 0 || Grid_DB->rows() <= 1) {
        Grid_Sort(Grid_DB, Grid_DB->mouseCol(), row);
        Grid_Select(Grid_DB, QStringLiteral("line"));
        return;
    }
    Grid_Select(Grid_DB, QStringLiteral("line"));
    const QString tel = Grid_DB->textMatrix(row, kColTel);
    const QString pet = Grid_DB->textMatrix(row, kColPetName);
    // Holds nothing until Owner_Lock_Take succeeds. It is then moved into the window that opens;
    // on the early returns it simply goes out of scope.
    OwnerLockHolder lock;
    if (Command6_Tag() != kReservation) {
        // The card opens with whatever is found; only a found owner is locked.
        Owner_Read(tel, QStringLiteral("="), owner_record);
        if (owner_record.found == -1 && !Owner_Lock_Take(lock))
            return;
        Pet_Read(tel, pet, QStringLiteral("eq"), owner_record, pet_record);
        Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
        Owner_Card_Show(std::move(lock));
        return;
    }
    // The book writes rows for its owner and pet: both must still exist.
    if (!Owner_Pet_Read(tel, pet) || !Owner_Lock_Take(lock))
        return;
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    // With "rev" the function goes from the name in the grid back to the number, the reverse of
    // its use in Reserve_Inputs_Fill. Text that is not a number would give 0 from toInt.
    reserve_kind =
        Reserve_Kind_Name(Grid_DB->textMatrix(row, kColReserveKind), QStringLiteral("rev")).toInt();
    // Kind and day of the row are set before the book opens, because Reservation_Book_Show
    // receives nothing but the lock.
    Reserve_Day_Set(Date_Format(Grid_DB->textMatrix(row, kColReserveDate), QString()));
    Reservation_Book_Show(std::move(lock));
}

bool Form2::Owner_Lock_Take(OwnerLockHolder& lock)
{
    // An empty answer from take means that the lock is held. Otherwise a message with the owner's
    // name goes to the status bar and the caller must not open its window; the next list click or
    // Form_Activate clears the text.
    if (lock.take(owner_record).isEmpty())
        return true;
    StatusBar1_Panel1->setText(Message_Get(
        QStringLiteral("N000-998"), QStringLiteral("「") + owner_record.owner_name + QStringLiteral("」は")));
    return false;
}

// The lock moves into the card, so its life is tied to the window. The card itself lives until
// this method ends, which is after Modal_Show has refreshed the list.
void Form2::Owner_Card_Show(OwnerLockHolder lock)
{
    Form1 card(this);
    card.owner_lock = std::move(lock);
    Modal_Show(card);
}

void Form2::Reservation_Book_Show(OwnerLockHolder lock)
{
    Form5 book(this);
    book.owner_lock = std::move(lock);
    Modal_Show(book);
}

// Opens the card on cleared records for a new owner. There is no stored owner to hold, so the lock
// passed is an empty one.
void Form2::Command1_Click()
{
    Owner_Record_Clear(owner_record);
    Pet_Record_Clear(pet_record);
    Owner_Card_Show({});
}

void Form2::Command2_Click()
{
    if (Grid_DB->rows() <= 1)
        return;
    Owner_Read(Grid_DB->textMatrix(Grid_DB->row(), kColTel), QStringLiteral("="), owner_record);
    // The flag alone is reset, so the card opens with no pet counted as found; the other fields of
    // pet_record keep their values.
    pet_record.found = 0;
    // The card shows a stored owner: it holds the owner as every other opener's window does.
    OwnerLockHolder lock;
    if (owner_record.found == -1 && !Owner_Lock_Take(lock))
        return;
    Owner_Card_Show(std::move(lock));
}

void Form2::Grid_DB_KeyDown(int key_code)
{
    const int row = Grid_DB->row();
    // Stops at row 1, below the heading, and in the next branch at the last row; at either end the
    // method returns without selecting or scrolling.
    if (key_code == 38 && row > 1)
        Grid_DB->setRow(row - 1);
    else if (key_code == 40 && row < Grid_DB->rows() - 1)
        Grid_DB->setRow(row + 1);
    else
        return;
    Grid_Select(Grid_DB, QStringLiteral("line"));
    // Shows the list in pages of ten by integer division: rows 1 to 10 give top row 1, row 11
    // gives 11 and row 25 gives 21.
    Grid_DB->setTopRow((Grid_DB->row() - 1) / 10 * 10 + 1);
}

void Form2::Grid_DB_RowColChange()
{
    // Cleared first, so the heading or a row outside the list leaves the label empty and not with
    // the previous names.
    Label2->clear();
    const int row = Grid_DB->row();
    if (row > 0 && row < Grid_DB->rows())
        Label2->setText(Grid_DB->textMatrix(row, kColOwnerName) + QStringLiteral(" - ") +
                        Grid_DB->textMatrix(row, kColPetName));
}

// Fits the navigation bar to the width of the week or month grid and places its buttons from that
// width. With both styles set, the monthly width wins because it is tested last.
void Form2::Form_Relocation()
{
    month_calendar->TabStrip1->setCurrentIndex(0);
    month_calendar->TabStrip1_Click();
    int width = Width(Frame8);
    if (current_display_style.schedule_weekly == 1)
        width = Width(Grid_Week);
    if (current_display_style.schedule_monthly == 1)
        width = Width(Grid_Month);
    Frame8->resize(Twips(width), Frame8->height());

    Left_Set(Command7, Left(Label4));
    Left_Set(Command8, Left(Label5));
    // Mirrors the left margin at the right edge: with a width of 6900, Command9 stands at 6900 -
    // 60 - 420 = 6420 and Command10 one button further in, at 6000.
    Left_Set(Command9, width - Left(Command7) - Width(Command9));
    Left_Set(Command10, width - Left(Command7) - Width(Command10) - Width(Command9));
    // The right-hand labels copy the buttons' places, so these lines must follow the ones above;
    // on the left it is the buttons that copy the labels.
    Left_Set(Label7, Left(Command9));
    Left_Set(Label6, Left(Command10));
    const int grid_top = Top(Frame8) + Height(Frame8) + 10;
    Grid_Week->move(Grid_Week->x(), Twips(grid_top));
    Grid_Month->move(Grid_Month->x(), Twips(grid_top));
    Left_Set(Month_Bar, width / 2 - Width(Month_Bar) / 2);
    Left_Set(Command11, width / 2 - Width(Command11) / 2);
    // Leaves 100 twips before Month_Bar's half: with a width of 6900 the year starts at 3450 - 450
    // - 600 - 100 = 2300, and the month at 3225.
    Left_Set(Year_Bar, width / 2 - Width(Month_Bar) - Width(Year_Bar) - 100);
    Frame5->hide();
}

// Moves or resizes a control by one step for an arrow key. Shift state 3 moves it and 7 changes
// its size; other states do nothing.
void Form2::Move_Object(QWidget* control, int key_code, int shift)
{
    if (!Developer_Marker_Exists() || key_code < 37 || key_code > 40)
        return;
    QRect place = Twips_Place(control);
    // Left and Up count down, Right and Down count up, so a size change with Left makes the
    // control narrower. Width and height stop at 0.
    const int step = key_code == 37 || key_code == 38 ? -kLayoutStep : kLayoutStep;
    const bool across = key_code == 37 || key_code == 39;
    if (shift == 3) {
        place.translate(across ? step : 0, across ? 0 : step);
    } else if (shift == 7) {
        if (across)
            place.setWidth(std::max(0, place.width() + step));
        else
            place.setHeight(std::max(0, place.height() + step));
    } else {
        return;
    }
    control->setGeometry(Twips_Rect(place.x(), place.y(), place.width(), place.height()));
    // The exact twips are kept beside the rounded pixels, and the next step starts from them: two
    // steps make 48 twips, where reading the pixels back would add the rounding of the first.
    control->setProperty(kTwipsPlace, place);
}

void Form2::Form_MouseMove()
{
    month_calendar->day_Frame_MouseMove();
}

// Watches the events of other widgets and then passes them to the base class, so none is held back
// here and the widgets still handle them.
bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == centralWidget() || watched == search_panel) && event->type() == QEvent::MouseMove) {
        Form_MouseMove();
    } else if (watched == centralWidget() && event->type() == QEvent::Resize) {
        Search_Area_Place();
    } else if (watched == search_panel && event->type() == QEvent::Resize) {
        Search_List_Fit();
    } else if (watched == month_calendar->TabStrip1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        Move_Object(month_calendar->TabStrip1, Key_Code(key), Shift_State(key->modifiers()));
    } else if (watched == month_calendar->Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keys are pressed in Text1, but the control that moves is Frame9[0].
        Move_Object(month_calendar->Frame9[0], Key_Code(key), Shift_State(key->modifiers()));
    } else if (watched == tel_no && event->type() == QEvent::FocusIn) {
        // The filter runs before the box handles the focus event itself, so the selection waits
        // for the next turn of the event loop. With tel_no as context, the call is dropped if the
        // box is gone by then.
        QTimer::singleShot(0, tel_no, [this] { Text_Select_All(tel_no); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form2::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() & Qt::WindowMinimized)
        setWindowTitle(Minimized_Caption());
    else if (windowState() == Qt::WindowNoState)
        Form_Title_Set(this);
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The unloading runs once; a further close event goes straight to accept and quit.
    if (!unloaded_) {
        Form_QueryUnload();
        Form_Unload();
    }
    event->accept();
    QApplication::quit();
}

void Form2::Form_QueryUnload()
{
    for (const QString& name :
         {QStringLiteral("Form10"), QStringLiteral("Form11"), QStringLiteral("Form21")}) {
        // Finds the windows by object name, so no pointers to them are needed here. The list is
        // fetched anew for each name, after the windows of the earlier names have been asked to
        // close.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->objectName() == name)
                window->close();
        }
    }
}

void Form2::Form_Unload()
{
    // Set before the database is asked, so that a close event arriving while a message is open
    // does not start the unloading again.
    unloaded_ = true;
    // A busy database says so and the program ends all the same: the locks
    // go at this PC's next start.
    Db_Action([] { Owner_Lock(QStringLiteral("all_unlock"), owner_record); });
    forms_state[kFormNumber].open = false;
    App_End();
}
