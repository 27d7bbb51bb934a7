/*
 * Edits the pages of kaikei_menu_pages through one shared set of boxes, with page_ telling which
 * page they show. Page_Show copies a page into the boxes and Page_Store copies the boxes back, so
 * a page change stores first and shows second. Row edits such as delete and move work on copies
 * taken by Rows and Marks and put back by Rows_Show and Marks_Show; the table sees them at the
 * next Page_Store. OK stores the page on screen and closes, while Cancel closes without storing
 * it.
 */
#include "accounting/windows/menu_settings_window.h"

#include "core/app_state.h"
#include "core/kaikei_menu.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QString kMarkTip = QStringLiteral("ｼﾌﾄｷｰを押しながらﾁｪｯｸすると全てが対象。");

// Page buttons: rows of 7, 7 and 6.
constexpr int kPageButtonsPerRow = 7;
// Positions and sizes are in twips. Button k stands in column k % 7 of row k / 7: button 8 is in
// column 1 of row 1, at left 120 + 930 = 1050 and top 150 + 300 = 450.
constexpr int kPageLeft = 120;
constexpr int kPageTop = 150;
constexpr int kPageWidth = 915;
constexpr int kPageHeight = 285;
constexpr int kPageStepX = 930;
constexpr int kPageStepY = 300;

// The name row and the rows of lines.
constexpr int kNameTop = 1110;
constexpr int kHeadingTop = 1650;
// Row r starts at 1920 + r * 300, so row 1 is at 2220. The pitch must stay above the height of
// 285, or neighbouring boxes would overlap.
constexpr int kRowTop = 1920;
constexpr int kRowPitch = 300;
constexpr int kRowHeight = 285;
constexpr int kMarkLeft = 120;
constexpr int kItemLeft = 420;
constexpr int kItemWidth = 2625;
// Each column starts 30 twips after the end of the one before: the price at 420 + 2625 + 30 =
// 3075, the unit at 3075 + 795 + 30 = 3900. A wider item column pushes both to the right.
constexpr int kPriceLeft = kItemLeft + kItemWidth + 30;
constexpr int kPriceWidth = 795;
constexpr int kUnitLeft = kPriceLeft + kPriceWidth + 30;
constexpr int kUnitWidth = 645;

// The buttons at the right and the loader at the bottom.
constexpr int kButtonLeft = 5640;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kLoaderTop = 8370;

// The object name counts rows from 0 and the accessible name from 1: row 0 of the item column is
// "init_kaikei_item_0" and is read out as "内容 1".
QLineEdit* Row_Box(QWidget* parent, const QString& name, int row, int left, int width, const QString& heading)
{
    auto* box = Place(new QLineEdit(parent), QStringLiteral("%1_%2").arg(name).arg(row), left,
                      kRowTop + row * kRowPitch, width, kRowHeight);
    box->setAccessibleName(QStringLiteral("%1 %2").arg(heading).arg(row + 1));
    return box;
}

QLabel* Label_Place(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    return Place(new QLabel(text, parent), name, left, top, width, 240);
}

}  // namespace

// The boxes must exist before Form_Load fills them. The signals are connected last, so the first
// filling runs no slots, and Page_Show has to call Text4_Change itself.
Form28::Form28(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form28"));
    Layout_Build();
    Form_Load();
    Events_Connect();
}

void Form28::Layout_Build()
{
    setFixedSize(Twips_Size(7110, 8820));
    Frame1 = Place(new QGroupBox(this), QStringLiteral("Frame1"), 0, 0, 7110, 8820);
    for (int k = 0; k < kMenuSettingsPages; ++k) {
        Command4[k] = Button_Place(Frame1, QStringLiteral("Command4_%1").arg(k), QString::number(k + 1),
                                   kPageLeft + (k % kPageButtonsPerRow) * kPageStepX,
                                   kPageTop + (k / kPageButtonsPerRow) * kPageStepY, kPageWidth, kPageHeight);
    }
    Label1 = Label_Place(Frame1, QStringLiteral("Label1"), QStringLiteral("メニュー名"), kPageLeft,
                         kNameTop + 30, 930);
    Text4 = Place(new QLineEdit(Frame1), QStringLiteral("Text4"), 1080, kNameTop, 2055, kRowHeight);
    Label1->setBuddy(Text4);
    Check6 = Place(new QCheckBox(QStringLiteral("この内容を会計画面で最初に表示する"), Frame1),
                   QStringLiteral("Check6"), 3240, kNameTop, 3750, kRowHeight);
    Label17 = Label_Place(Frame1, QStringLiteral("Label17"), QStringLiteral("内容"), kItemLeft, kHeadingTop,
                          kItemWidth);
    Label18 = Label_Place(Frame1, QStringLiteral("Label18"), QStringLiteral("単価"), kPriceLeft, kHeadingTop,
                          kPriceWidth);
    Label21 = Label_Place(Frame1, QStringLiteral("Label21"), QStringLiteral("単位"), kUnitLeft, kHeadingTop,
                          kUnitWidth);
    // Rows_Build takes the accessible names of its boxes from the three heading labels, so those
    // must be created before it runs.
    Rows_Build();
    Buttons_Build();
}

void Form28::Rows_Build()
{
    for (int row = 0; row < kMenuSettingsRows; ++row) {
        Check1[row] = Place(new QCheckBox(Frame1), QStringLiteral("Check1_%1").arg(row), kMarkLeft,
                            kRowTop + row * kRowPitch, 255, kRowHeight);
        Check1[row]->setAccessibleName(QStringLiteral("行 %1 を選択").arg(row + 1));
        // The filter notes the modifier keys for the marks, because the clicked signal does not
        // carry them. On the text boxes below it selects the text when they get the focus.
        Check1[row]->installEventFilter(this);
        init_kaikei_item[row] =
            Row_Box(Frame1, QStringLiteral("init_kaikei_item"), row, kItemLeft, kItemWidth, Label17->text());
        init_kaikei_price[row] = Row_Box(Frame1, QStringLiteral("init_kaikei_price"), row, kPriceLeft,
                                         kPriceWidth, Label18->text());
        Number_Box_Set(init_kaikei_price[row]);
        init_kaikei_unit[row] =
            Row_Box(Frame1, QStringLiteral("init_kaikei_unit"), row, kUnitLeft, kUnitWidth, Label21->text());
        for (QLineEdit* box : {init_kaikei_item[row], init_kaikei_price[row], init_kaikei_unit[row]})
            box->installEventFilter(this);
    }
    Text4->installEventFilter(this);
}

void Form28::Buttons_Build()
{
    const auto button = [this](const char* name, const QString& caption, int top) {
        return Button_Place(Frame1, QString::fromLatin1(name), caption, kButtonLeft, top, kButtonWidth,
                            kButtonHeight);
    };
    Command2 = button("Command2", QStringLiteral("OK"), kRowTop);
    Command3 = button("Command3", QStringLiteral("Cancel"), kRowTop + 450);
    Command5 = button("Command5", QStringLiteral("上に移動"), kRowTop + 1200);
    Command6 = button("Command6", QStringLiteral("下に移動"), kRowTop + 1650);
    Command1 = button("Command1", QStringLiteral("削除"), kRowTop + 2400);
    Label2 = Label_Place(Frame1, QStringLiteral("Label2"),
                         QStringLiteral("他ＰＣの会計メニューを読み込む（履歴含む）"), kPageLeft,
                         kLoaderTop + 60, 3900);
    Combo1 = Place(new QComboBox(Frame1), QStringLiteral("Combo1"), 4080, kLoaderTop, 1740, 330);
    Label2->setBuddy(Combo1);
    Command7 = Button_Place(Frame1, QStringLiteral("Command7"), QStringLiteral("読込開始"), 5880,
                            kLoaderTop - 15, 1095, 360);
}

void Form28::Events_Connect()
{
    for (int k = 0; k < kMenuSettingsPages; ++k)
        connect(Command4[k], &QPushButton::clicked, this, [this, k] { Command4_Click(k); });
    connect(Text4, &QLineEdit::textChanged, this, &Form28::Text4_Change);
    connect(Check6, &QCheckBox::clicked, this, &Form28::Check6_Click);
    for (int row = 0; row < kMenuSettingsRows; ++row) {
        for (QLineEdit* box : {init_kaikei_item[row], init_kaikei_price[row], init_kaikei_unit[row]})
            connect(box, &QLineEdit::textChanged, this, [this, row] { Row_Recolor(row); });
        // clicked comes from the user's action and not from setChecked, so Check1_Click and
        // Marks_Show can set marks without starting this slot again.
        connect(Check1[row], &QCheckBox::clicked, this, [this, row] { Check1_Click(row); });
    }
    connect(Command1, &QPushButton::clicked, this, &Form28::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &Form28::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form28::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, Db_Slot([this] { Command7_Click(); }));
    connect(Command2, &QPushButton::clicked, this, &Form28::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

void Form28::Form_Load()
{
    Form_Title_Set(this);
    Combo1->addItems(Menu_Settings_Pc_List(computer_name));
    Combo1->setCurrentIndex(0);
    // With a single entry there is no other PC to choose, so the list and its start button are
    // both disabled.
    const bool other_pcs = Combo1->count() > 1;
    Combo1->setEnabled(other_pcs);
    Command7->setEnabled(other_pcs);
    Check6->setChecked(false);
    page_ = 0;
    for (QCheckBox* mark : Check1)
        mark->setToolTip(kMarkTip);
    // The tab order runs from the name to Check6, then along each row through item, price and unit
    // before going down to the next row. previous carries the last box of one row over to the
    // next.
    QWidget* previous = Check6;
    setTabOrder(Text4, Check6);
    for (int row = 0; row < kMenuSettingsRows; ++row) {
        for (QLineEdit* box : {init_kaikei_item[row], init_kaikei_price[row], init_kaikei_unit[row]}) {
            setTabOrder(previous, box);
            previous = box;
        }
    }
    Rows_Show(MenuSettingsRows{});
    Page_Captions_Set();
    Kaikei_Menu_Init();
    Center_On_Screen(this);
}

void Form28::Kaikei_Menu_Init()
{
    Page_Show(0);
}

// Replaces what the boxes hold without storing it, so a caller that wants to keep the edits must
// call Page_Store first. The row marks are left as they are.
void Form28::Page_Show(int page)
{
    const KaikeiMenuRec& menu = kaikei_menu_pages[page];
    Check6->setChecked(menu.first_display == QStringLiteral("1"));
    // page_ must change before the name is set: setText can start Text4_Change, which writes to
    // the button of page_ and would otherwise put the new name on the old page's button.
    page_ = page;
    Text4->setText(menu.menu_name);
    // setText gives no signal when the text stays the same, for example between two pages with
    // equal names, so the caption is refreshed here in any case.
    Text4_Change();
    Rows_Show(Menu_Settings_Rows(menu));
}

// Writes into the table entry itself through the reference. The target is page_, so this must run
// before Page_Show moves page_ on. The button takes the caption that the name store returns under
// the given rule.
void Form28::Page_Store(MenuNameStore rule)
{
    KaikeiMenuRec& menu = kaikei_menu_pages[page_];
    Menu_Settings_Page_Store(menu, Rows(), Check6->isChecked());
    Command4[page_]->setText(Menu_Settings_Name_Store(menu, Text4->text(), rule));
}

void Form28::Page_Captions_Set()
{
    for (int k = 0; k < kMenuSettingsPages; ++k)
        Command4[k]->setText(Menu_Page_Caption(k));
}

// Store, then show: the other order would lose the edits of the page being left. A click on the
// current page's button stores it and shows it again.
void Form28::Command4_Click(int page)
{
    Check6->setEnabled(false);
    Page_Store(MenuNameStore::KeepWhenEmpty);
    Page_Show(page);
    Check6->setEnabled(true);
}

void Form28::Text4_Change()
{
    Command4[page_]->setText(Menu_Name_Box_Caption(page_, Text4->text()));
}

// Runs on a user's click only, as the setChecked in Page_Show does not emit clicked. The state of
// the box itself reaches the page later, through Page_Store.
void Form28::Check6_Click()
{
    Menu_First_Display_Clear(page_);
}

// Runs at every text change, also while Rows_Show fills a row box by box. The colour may be wrong
// in between, but the last box to change sees the finished row and settles it.
void Form28::Row_Recolor(int row)
{
    const MenuSettingsRow cells{init_kaikei_item[row]->text(), init_kaikei_price[row]->text(),
                                init_kaikei_unit[row]->text()};
    // This is the same test that makes Command2_Click refuse to close, so a row in the error
    // colour on the page shown is one that holds OK back.
    const quint32 color = Menu_Row_Partial(cells) ? kColorInputError : kColorWindow;
    for (QLineEdit* box : {init_kaikei_item[row], init_kaikei_price[row], init_kaikei_unit[row]})
        Box_Back_Color_Set(box, color);
}

// With Shift held and Ctrl not, all marks take the new state of the clicked one: Shift-clicking an
// unmarked row marks every row, and Shift-clicking a marked row clears them all.
void Form28::Check1_Click(int row)
{
    if ((mark_modifiers_ & Qt::ShiftModifier) && !(mark_modifiers_ & Qt::ControlModifier)) {
        for (QCheckBox* mark : Check1)
            mark->setChecked(Check1[row]->isChecked());
    }
    Move_Buttons_Enable();
}

// Rows and marks are changed together in copies and then shown again. The marks may differ
// afterwards, so the move buttons are set anew.
void Form28::Command1_Click()
{
    MenuSettingsRows rows = Rows();
    MenuSettingsMarks marks = Marks();
    Menu_Rows_Delete(rows, marks);
    Rows_Show(rows);
    Marks_Show(marks);
    Move_Buttons_Enable();
}

// The step of -1 moves towards row 0; Command6_Click does the same with 1, towards the last row.
void Form28::Command5_Click()
{
    MenuSettingsRows rows = Rows();
    MenuSettingsMarks marks = Marks();
    Menu_Row_Move(rows, marks, -1);
    Rows_Show(rows);
    Marks_Show(marks);
}

void Form28::Command6_Click()
{
    MenuSettingsRows rows = Rows();
    MenuSettingsMarks marks = Marks();
    Menu_Row_Move(rows, marks, 1);
    Rows_Show(rows);
    Marks_Show(marks);
}

// The boxes still hold a page of the replaced table, so they are not stored here; Page_Store would
// write them over the page just read. Edits on screen are dropped and page 0 is shown.
void Form28::Command7_Click()
{
    Kaikei_Menu_Read(Combo1->currentText());
    Page_Captions_Set();
    Kaikei_Menu_Init();
}

// A partly filled row on the page shown keeps the window open with nothing stored; its colour is
// the only sign to the user.
void Form28::Command2_Click()
{
    const MenuSettingsRows rows = Rows();
    if (std::any_of(rows.cbegin(), rows.cend(), Menu_Row_Partial))
        return;
    Page_Store(MenuNameStore::Always);
    accept();
}

MenuSettingsRows Form28::Rows() const
{
    MenuSettingsRows rows;
    for (int row = 0; row < kMenuSettingsRows; ++row)
        rows[row] = {init_kaikei_item[row]->text(), init_kaikei_price[row]->text(),
                     init_kaikei_unit[row]->text()};
    return rows;
}

void Form28::Rows_Show(const MenuSettingsRows& rows)
{
    for (int row = 0; row < kMenuSettingsRows; ++row) {
        init_kaikei_item[row]->setText(rows[row].item);
        init_kaikei_price[row]->setText(rows[row].price);
        init_kaikei_unit[row]->setText(rows[row].unit);
    }
}

MenuSettingsMarks Form28::Marks() const
{
    MenuSettingsMarks marks;
    for (int row = 0; row < kMenuSettingsRows; ++row)
        marks[row] = Check1[row]->isChecked();
    return marks;
}

void Form28::Marks_Show(const MenuSettingsMarks& marks)
{
    for (int row = 0; row < kMenuSettingsRows; ++row)
        Check1[row]->setChecked(marks[row]);
}

void Form28::Move_Buttons_Enable()
{
    const bool enabled = Menu_Move_Enabled(Marks());
    Command5->setEnabled(enabled);
    Command6->setEnabled(enabled);
}

// Only watches: each event goes on to the base class, so the boxes still handle their clicks and
// keys as usual.
bool Form28::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The filter runs before the check box handles the event, so the keys are already
            // noted when the release emits clicked and Check1_Click reads them. All four event
            // types derive from QInputEvent, which the cast relies on.
            if (std::find(Check1.cbegin(), Check1.cend(), watched) != Check1.cend())
                mark_modifiers_ = static_cast<QInputEvent*>(event)->modifiers();
            break;
        case QEvent::FocusIn:
            // The selection is queued until the current event is done, since the mouse press that
            // brings the focus would place the cursor and undo it. The cast gives null for the
            // check boxes, which skips them.
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QMetaObject::invokeMethod(
                    box, [box] { Text_Select_All(box); }, Qt::QueuedConnection);
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}
