/*
 * Builds the cage window and runs its grid, entry boxes and pop-up calendar. The constructor
 * creates the frames and the calendar, hangs the event filter on all of them, connects the signals
 * and loads the data last. One grid serves two views: the status with a row per cage, and the
 * history with a row per use of one cage. Grid_Frame_Set lays out the grid for either view,
 * Grid_Row_Fill writes a use into a row, and view_ records which view is showing, empty for the
 * status.
 */
#include "reservations/windows/cage_window.h"

#include "core/cage_table.h"
#include "core/date_helpers.h"
#include "core/forms_state.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/month_view.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "reservations/cage_uses.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The window's index in forms_state, where done() takes back its open mark.
constexpr int kCageFormNumber = 19;
constexpr int kClientWidth = 11460;
constexpr int kClientHeight = 6720;
constexpr int kBoxHeight = 270;
constexpr int kButtonWidth = 945;
constexpr int kButtonHeight = 255;
constexpr int kLabelTop = 300;
constexpr int kLabelHeight = 210;
constexpr int kBoxTop = 510;
constexpr int kCalendarWidth = 2385;
constexpr int kCalendarHeight = 2220;

// Frame1 and Frame2 in the client area; their controls in twips of the frame.
constexpr QRect kEntryFrame(30, 30, 11415, 1335);
constexpr QRect kListFrame(30, 1380, 11415, 5295);
constexpr QRect kGridPlace(60, 480, 11295, 4740);

// The grid: row c of the status view is cage c; column 7 holds the hidden
// seq_no. The dates are as wide as the font needs, the memo takes the rest.
constexpr int kGridCols = 8;
constexpr int kColTel = 1;
constexpr int kColFromDay = 4;
constexpr int kColToDay = 5;
constexpr int kColNotice = 6;
constexpr int kColSeqNo = 7;
// The order has to match the kCol constants and the texts in Grid_Row_Fill. Grid_Frame_Set
// replaces the first heading for each view and works out the memo's width; the last column keeps
// width 0, which hides the seq_no.
constexpr std::array<GridColumn, kGridCols> kColumns = {{
    {u"ゲージNo", 900},
    {u"電話番号", 1300, kWidestTel},
    {u"飼主名", 2000},
    {u"ペット名", 1300},
    {u"利用開始", 1100, kWidestDate},
    {u"利用終了", 1100, kWidestDate},
    {u"メモ", 0},
    {u"", 0},
}};
constexpr int kGridEdge = 30;  // the grid's frame, one pixel each side

const QString kHistoryView = QStringLiteral("rireki");
// This is the notation of Date_Format. Qt's own toString needs "MM" for the month, as
// MonthView1_DateClick writes it, because "mm" means minutes there.
const QString kScreenDate = QStringLiteral("yyyy.mm.dd");
const char kCalendarPlace[] = "Tag";  // "tttt,llll": the calendar's top and left under a date box

QFont Window_Font(bool bold)
{
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

QLineEdit* Text_Box(QWidget* frame, const QString& name, int left, int top, int width)
{
    auto* box = Place(new QLineEdit(frame), name, left, top, width, kBoxHeight);
    box->setFont(Window_Font(true));
    return box;
}

// A read-only box in the button face colour.
QLineEdit* Shown_Box(QWidget* frame, const QString& name, int left, int width)
{
    QLineEdit* box = Text_Box(frame, name, left, kBoxTop, width);
    box->setReadOnly(true);
    Box_Back_Color_Set(box, kColor3DFace);
    return box;
}

QLabel* Caption(QWidget* frame, const QString& text, int left, int top, int width, QWidget* buddy)
{
    auto* label = Place(new QLabel(text, frame), QString(), left, top, width, kLabelHeight);
    // The buddy also gets the caption as its accessible name. The "～" between the dates belongs to
    // no box and passes nullptr.
    if (buddy) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(text);
    }
    return label;
}

QPushButton* Button(QWidget* frame, const QString& name, const QString& text, int left, int top,
                    int width = kButtonWidth)
{
    return Button_Place(frame, name, text, left, top, width, kButtonHeight);
}

}  // namespace

Form19::Form19(const QString& cage_tag, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form19"));
    setFont(Window_Font(false));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips_Size(kClientWidth, kClientHeight));
    layout->addWidget(client);

    Entry_Frame_Build(client);
    List_Frame_Build(client);

    // The calendar is a child of the client area, not of a frame, so it can hang down from the
    // entry frame over the list frame without being cut off.
    MonthView1 = Month_View_Create(client);
    // The style may need more room than the fixed size allows, so code that places the calendar
    // has to ask for its real width.
    MonthView1->resize(Twips_Size(kCalendarWidth, kCalendarHeight).expandedTo(MonthView1->minimumSizeHint()));
    MonthView1->hide();

    // Every key and the focus and mouse events of the boxes pass here first.
    installEventFilter(this);
    // findChildren returns only the widgets that exist by now, so this has to follow the building
    // of both frames and the calendar. A widget created later would not pass its events through
    // the filter.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Loading after the connections does not set off owner_tel1_Edited, because setText does not
    // emit textEdited.
    Connect_All();
    Form_Load(cage_tag);
}

void Form19::Entry_Frame_Build(QWidget* client)
{
    Frame1 = Place(new QGroupBox(client), QStringLiteral("Frame1"), kEntryFrame.x(), kEntryFrame.y(),
                   kEntryFrame.width(), kEntryFrame.height());
    gage_no = Shown_Box(Frame1, QStringLiteral("gage_no"), 180, 675);
    // The cage number is never typed: Form_Load, Cage_Select and Grid_Gage_Rireki set it.
    gage_no->setEnabled(false);
    gage_no->setAlignment(Qt::AlignCenter);
    owner_tel1 = Text_Box(Frame1, QStringLiteral("owner_tel1"), 1050, kBoxTop, 1605);
    owner_name = Shown_Box(Frame1, QStringLiteral("owner_name"), 2700, 1995);
    prev_pet = Place(new QPushButton(QStringLiteral("<"), Frame1), QStringLiteral("prev_pet"), 4800, kBoxTop,
                     165, kBoxHeight);
    pet_name = Shown_Box(Frame1, QStringLiteral("pet_name"), 4980, 1545);
    next_pet = Place(new QPushButton(QStringLiteral(">"), Frame1), QStringLiteral("next_pet"), 6540, kBoxTop,
                     165, kBoxHeight);
    from_day = Text_Box(Frame1, QStringLiteral("from_day"), 6810, kBoxTop, 1155);
    from_day->setMaxLength(10);
    // Top and left in twips of the client area, at the box's lower left corner: 30 + 510 + 270 =
    // 810 and 30 + 6810 = 6840. Date_Box_DblClick reads the first and last four characters, so
    // both numbers need four digits.
    from_day->setProperty(kCalendarPlace, QStringLiteral("0810,6840"));
    to_day = Text_Box(Frame1, QStringLiteral("to_day"), 8220, kBoxTop, 1155);
    to_day->setMaxLength(10);
    to_day->setProperty(kCalendarPlace, QStringLiteral("0810,8250"));
    for (QLineEdit* day : {from_day, to_day})
        Number_Box_Set(day);
    seq_no = Text_Box(Frame1, QStringLiteral("seq_no"), 9450, kBoxTop, 1155);
    seq_no->hide();
    Command4 = Button(Frame1, QStringLiteral("Command4"), QStringLiteral("検索"), 180, 900);
    Command1 = Button(Frame1, QStringLiteral("Command1"), QStringLiteral("利用登録"), 1170, 900);
    notice = Text_Box(Frame1, QStringLiteral("notice"), 6810, 900, 4515);
    // Push buttons in a dialog are auto-default, so Enter could press one of these and step to
    // another pet.
    for (QPushButton* button : {prev_pet, next_pet})
        button->setAutoDefault(false);
    prev_pet->setAccessibleName(QStringLiteral("前のペット"));
    next_pet->setAccessibleName(QStringLiteral("次のペット"));

    Caption(Frame1, QStringLiteral("ゲージNo"), 180, kLabelTop, 860, gage_no);
    Caption(Frame1, QStringLiteral("電話番号"), 1050, kLabelTop, 1605, owner_tel1);
    Caption(Frame1, QStringLiteral("飼主名"), 2700, kLabelTop, 1995, owner_name);
    Caption(Frame1, QStringLiteral("ペット名"), 4980, kLabelTop, 1545, pet_name);
    Caption(Frame1, QStringLiteral("利用開始"), 6810, kLabelTop, 1155, from_day);
    Caption(Frame1, QStringLiteral("～"), 8010, 540, 180, nullptr);
    Caption(Frame1, QStringLiteral("利用終了"), 8220, kLabelTop, 1155, to_day);
    Caption(Frame1, QStringLiteral("メモ"), 6420, 960, 375, notice);
}

void Form19::List_Frame_Build(QWidget* client)
{
    Frame2 = Place(new QGroupBox(client), QStringLiteral("Frame2"), kListFrame.x(), kListFrame.y(),
                   kListFrame.width(), kListFrame.height());
    Command6 = Button(Frame2, QStringLiteral("Command6"), QStringLiteral("状況表示"), 180, 180);
    Command2 = Button(Frame2, QStringLiteral("Command2"), QStringLiteral("利用終了"), 1170, 180);
    Command3 = Button(Frame2, QStringLiteral("Command3"), QStringLiteral("取消"), 2160, 180);
    Command5 = Button(Frame2, QStringLiteral("Command5"), QStringLiteral("履歴"), 3780, 180);
    List1 = Place(new QComboBox(Frame2), QStringLiteral("List1"), 4740, 180, 525, kButtonHeight);
    List1->setMinimumContentsLength(2);
    // The box grows when the font needs more than the planned width, and the label after it then
    // moves right to stay 60 twips clear of it.
    List1->resize(List1->sizeHint().expandedTo(List1->size()));
    Label9 = Place(new QLabel(QStringLiteral("（指定したゲージの過去履歴を表示します。）"), Frame2),
                   QStringLiteral("Label9"), 5280, 210, 4065, kLabelHeight);
    Label9->move(std::max(Label9->x(), List1->geometry().right() + Twips(60)), Label9->y());
    Label9->setBuddy(List1);
    List1->setAccessibleName(Label9->text());

    Grid_DB = Place(new FlexGrid(Frame2), QStringLiteral("Grid_DB"), kGridPlace.x(), kGridPlace.y(),
                    kGridPlace.width(), kGridPlace.height());
    Grid_DB->setAccessibleName(QStringLiteral("ゲージ利用状況"));
    Grid_DB->setCols(kGridCols);
    Grid_DB->setColAlignment(0, FlexGrid::Align::Center);
    Grid_DB->setFixedAlignment(0, FlexGrid::Align::Center);
    for (int col = 1; col < kGridCols; ++col) {
        Grid_DB->setColAlignment(col, FlexGrid::Align::Left);
        Grid_DB->setFixedAlignment(col, FlexGrid::Align::Left);
    }
}

void Form19::Connect_All()
{
    // Each button's click runs its handler inside Db_Slot; the grid, the telephone box and the
    // calendar are connected directly.
    const auto action = [this](QPushButton* button, void (Form19::*click)()) {
        connect(button, &QPushButton::clicked, this, Db_Slot([this, click] { (this->*click)(); }));
    };
    action(Command1, &Form19::Command1_Click);
    action(Command2, &Form19::Command2_Click);
    action(Command3, &Form19::Command3_Click);
    action(Command4, &Form19::Command4_Click);
    action(Command5, &Form19::Command5_Click);
    action(Command6, &Form19::Command6_Click);
    action(prev_pet, &Form19::prev_pet_Click);
    action(next_pet, &Form19::next_pet_Click);
    connect(Grid_DB, &FlexGrid::Click, this, &Form19::Grid_DB_Click);
    connect(owner_tel1, &QLineEdit::textEdited, this, &Form19::owner_tel1_Edited);
    connect(MonthView1, &QCalendarWidget::clicked, this, &Form19::MonthView1_DateClick);
}

void Form19::Form_Load(const QString& cage_tag)
{
    Form_Title_Set(this);
    from_day->clear();
    to_day->clear();
    // Entry i of the list is cage i + 1, which Grid_Gage_Rireki and Cage_Select count on.
    for (int cage = 1; cage <= kCageCount; ++cage)
        List1->addItem(QString::number(cage));
    List1->setCurrentIndex(0);

    // Grid_Gage and Cage_Open_Choice below both work from the cage data, so it is read before
    // them.
    Gage_Data_Read();
    Grid_Gage();
    Grid_Row_Select(1);

    // Without a current owner and pet the boxes stay empty, so no placeholder is stored.
    if (owner_record.found && pet_record.found) {
        owner_tel1->setText(owner_record.owner_tel1);
        owner_name->setText(owner_record.owner_name);
        pet_name->setText(pet_record.pet_name);
    }

    const int cage = Cage_Open_Choice(cage_tag, Cage_Status_Uses());
    gage_no->setText(QString::number(cage));
    // In the status view the row number is the cage number, so the chosen cage can be selected
    // directly.
    Grid_Row_Select(cage);
    // With seq_no empty no use counts as loaded into the entry area when the window opens.
    seq_no->clear();
    Center_On_Screen(this);
}

void Form19::done(int result)
{
    // Accepting, rejecting and the close button all end in done(), so the open mark is taken back
    // here for each of them.
    forms_state[kCageFormNumber].open = false;
    QDialog::done(result);
}

// Prepares the grid for one view and leaves its redraw switched off, so that the rows can be
// filled without flicker. The caller has to switch it on again, as Grid_Gage and Grid_Gage_Rireki
// do.
void Form19::Grid_Frame_Set(const char16_t* first_heading, int data_rows)
{
    std::array<GridColumn, kGridCols> columns = kColumns;
    columns[0].heading = first_heading;
    // The memo takes what the grid's frame, the scroll bar and columns 0 to 5 leave. With the
    // nominal widths, 7700 in all, and a scroll bar of 255 twips that is 11295 - 30 - 255 - 7700 =
    // 3310. Wider fonts can use it up, and the width then stops at 0.
    int rest =
        kGridPlace.width() - kGridEdge - Pixels_To_Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (int col = 0; col < kColNotice; ++col)
        rest -= Grid_Column_Width(Grid_DB, columns[col]);
    columns[kColNotice].width = std::max(rest, 0);

    Grid_DB->setRedraw(false);
    Grid_Layout_Set(Grid_DB, kGridCols, 0, columns);
    // One row more than the data, because row 0 holds the headings.
    Grid_DB->setRows(data_rows + 1);
    for (int row = 1; row <= data_rows; ++row)
        Grid_DB->setTextMatrix(row, 0, QString::number(row));
}

void Form19::Grid_Row_Fill(int row, const GageRec& use)
{
    const QString texts[] = {use.owner_tel1,
                             use.owner_name,
                             use.pet_name,
                             Date_Format(use.from_day, kScreenDate),
                             Date_Format(use.to_day, kScreenDate),
                             use.notice,
                             use.seq_no};
    // The texts start at the telephone column, so column 7 takes texts[6], the seq_no.
    for (int col = kColTel; col <= kColSeqNo; ++col)
        Grid_DB->setTextMatrix(row, col, texts[col - kColTel]);
}

void Form19::Grid_Gage()
{
    Grid_Frame_Set(u"ゲージNo", kCageCount);
    const std::array<GageRec, kCageCount> status = Cage_Status_Uses();
    for (int cage = 1; cage <= kCageCount; ++cage) {
        // A free cage has an empty record; its row is not filled and shows the number alone.
        if (!status[cage - 1].owner_tel1.isEmpty())
            Grid_Row_Fill(cage, status[cage - 1]);
    }
    Grid_DB->setRedraw(true);
    view_.clear();
}

void Form19::Grid_Gage_Rireki()
{
    const int cage = List1->currentIndex() + 1;
    const QList<GageRec> uses = Cage_History_Uses(cage);
    // The history shows at least as many numbered rows as the status view: 3 uses still give 20
    // rows, 25 uses give 25.
    Grid_Frame_Set(u"履歴No", std::max(kCageCount, static_cast<int>(uses.size())));
    gage_no->setText(QString::number(cage));
    for (int i = 0; i < uses.size(); ++i)
        Grid_Row_Fill(i + 1, uses[i]);
    Grid_DB->setRedraw(true);
    view_ = kHistoryView;
}

void Form19::Grid_Row_Select(int row)
{
    Grid_DB->setRow(row);
    Grid_DB->setCol(kColTel);
    Grid_Select(Grid_DB, QStringLiteral("line"));
}

void Form19::Cage_Select(int cage)
{
    // The entry area and the history list are kept on the same cage, so 履歴 shows the cage that was
    // just chosen.
    gage_no->setText(QString::number(cage));
    List1->setCurrentIndex(cage - 1);
}

void Form19::Date_Box_DblClick(QLineEdit* box)
{
    // A box that holds no date opens the calendar on today; a failed check leaves no red mark.
    const QDate shown = Date_From_Text(box->text());
    MonthView1->setSelectedDate(shown.isValid() ? shown : Clock_Today());
    Box_Back_Color_Set(box, kColorWindow);
    // Remembers which date box the calendar belongs to, for MonthView1_DateClick to write into.
    calendar_box_ = box;
    const QString place = box->property(kCalendarPlace).toString();
    const QWidget* client = MonthView1->parentWidget();
    // Keeps the calendar's right edge inside the client area. Under to_day there are 11460 - 8250
    // = 3210 twips, so the planned 2385 fit and only a wider calendar is moved left.
    const int left = std::min(Twips(place.right(4).toInt()), client->width() - MonthView1->width());
    MonthView1->move(std::max(left, 0), Twips(place.left(4).toInt()));
    MonthView1->raise();
    // A second double-click on the same box closes the calendar. Going to the other date box hides
    // it first through FocusIn, so the double-click there shows it again.
    MonthView1->setVisible(!MonthView1->isVisible());
}

void Form19::MonthView1_DateClick()
{
    if (calendar_box_)
        calendar_box_->setText(MonthView1->selectedDate().toString(QStringLiteral("yyyy.MM.dd")));
    MonthView1->hide();
}

bool Form19::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
            // Esc anywhere hides the calendar; it does not close the window.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                // A child's Esc is passed on after hiding the calendar and can travel up to the
                // dialog. Only there is it swallowed, because QDialog would take it as a rejection
                // and close the window.
                MonthView1->hide();
                if (watched == this)
                    return true;
            }
            break;
        case QEvent::FocusIn:
            if (watched == from_day || watched == to_day)
                MonthView1->hide();
            if (watched == from_day || watched == to_day || watched == owner_tel1 || watched == notice) {
                auto* box = static_cast<QLineEdit*>(watched);
                // The selection waits until the current event is done, since the mouse press that
                // brought the focus would otherwise clear it again. With the box as context the
                // call is dropped if the box is deleted first.
                QTimer::singleShot(0, box, [box] { Text_Select_All(box); });
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == from_day || watched == to_day)
                Date_Box_DblClick(static_cast<QLineEdit*>(watched));
            break;
        default:
            break;
    }
    // Apart from Esc at the dialog, every event goes on to its widget, so the boxes still handle
    // their own keys, focus and double-clicks.
    return QDialog::eventFilter(watched, event);
}
