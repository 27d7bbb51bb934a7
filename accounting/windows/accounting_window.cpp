/*
 * Runs the accounting window's life cycle, its pet list, its reservation dates and the windows
 * opened from it. The current owner and pet live in the shared records owner_record and
 * pet_record: choosing a pet reads into them, and the date labels are filled from them. Other
 * windows get their input through shared variables such as reserve_kind, work_date and
 * remeisai_filter, which are set before the window opens. Modal_Show then reads the records again,
 * since the other window may have changed them. Closing goes through done, which can refuse.
 */
#include "accounting/windows/accounting_window.h"

#include "accounting/menu_pages.h"
#include "accounting/pet_list.h"
#include "accounting/receipt_files.h"
#include "accounting/windows/menu_settings_window.h"
#include "accounting/windows/receipt_history.h"
#include "core/app_state.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/kaikei_menu.h"
#include "core/records.h"
#include "core/visit_dates.h"
#include "core/widgets/escape_key.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "owners/windows/owner_card.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/widgets/lock_keys.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "reservations/windows/quick_reservation.h"
#include "reservations/windows/reservation_book.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {

// The index of this window in forms_state, whose open flag is cleared on closing.
constexpr int kFormNumber = 3;
// Bounds the loops over Command5, reservation_come and reservation_next, which the class declares
// with 7 elements each; change them together.
constexpr int kCategoryCount = 7;

// The pet list's columns.
constexpr int kAnimalColName = 1;
constexpr int kAnimalColKind = 2;
constexpr int kAnimalRowsShown = 6;
// Rows present only while the grid is laid out and measured; the number of pets replaces it.
constexpr int kAnimalRowsBuilding = 50;
constexpr int kAnimalEdge = 80;

QString Two_Digits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The order matters: the layout creates the widgets that Form_Load fills, and the events are
// connected only afterwards, so filling the widgets does not set off the handlers connected there.
Form3::Form3(const QString& chosen_pet, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      chosen_pet_(chosen_pet)
{
    setObjectName(QStringLiteral("form3"));
    // The bill closes by its own buttons and close box only.
    Escape_Close_Off(this);
    Layout_Build();
    Form_Load();
    Events_Connect();
    Form_Activate();
}

Form3::~Form3() = default;

void Form3::Form_Load()
{
    Form_Title_Set(this);
    text_Input->hide();
    owner_tel1->setEnabled(false);
    claim_ymd->setText(Clock_Today().toString(QStringLiteral("yyyy.MM.dd")));
    owner_tel1->setText(owner_record.owner_tel1);
    owner_name->setText(owner_record.owner_name);
    Check4->setChecked(true);
    Kaikei_Menu_Read(computer_name);
    Grid_Animal_Init();
    Grid_Meisai_Init(QStringLiteral("init"));
    Grid_Meisai_Init(QStringLiteral("fix_menu"));
    Meisai_Current_Mark();
    adjust->setText(QStringLiteral("0"));
    // Called by hand because textChanged is not connected yet while the form loads.
    adjust_Change();
    adjustSize();
    Center_On_Screen(this);
    for (int i = 0; i < kMenuPagesShown; ++i) {
        // A reference into the shared page list: an unnamed page 3 is called "3" there too, not
        // just on its button.
        QString& name = kaikei_menu_pages[i].menu_name;
        if (name.isEmpty())
            name = QString::number(i);
        Command4[i]->setText(name);
    }
    Grid_Contents_Menu_Init(kKaikeiHistoryPage);
    Grid_Select(Grid_Contents, QStringLiteral("line"));
    // Both panel updates run once here because the timer's first tick comes a second later.
    Clock_Panels_Set();
    Key_Panels_Set();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &Form3::Clock_Panels_Set);
    // Caps Lock may change while another program has the keyboard.
    connect(clock, &QTimer::timeout, this, &Form3::Key_Panels_Set);
    connect(&LockKeys::instance(), &LockKeys::changed, this, &Form3::Key_Panels_Set);
    clock->start(1000);
}

void Form3::Events_Connect()
{
    Menu_Pages_Connect();
    Grid_Edit_Connect();
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < kCategoryCount; ++i)
        connect(Command5[i], &QPushButton::clicked, this, Db_Slot([this, i] { Command5_Click(i); }));
    connect(Command51, &QPushButton::clicked, this, Db_Slot([this] { Command51_Click(); }));
    connect(Command6, &QPushButton::clicked, this, &Form3::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, Db_Slot([this] { Command2_Click(); }));
    connect(detail_search, &QPushButton::clicked, this, Db_Slot([this] { detail_search_Click(); }));
    connect(Grid_Animal, &FlexGrid::Click, this, Db_Slot([this] { Grid_Animal_Click(); }));
    connect(adjust, &QLineEdit::textChanged, this, &Form3::adjust_Change);
    for (int i = 0; i < static_cast<int>(put.size()); ++i)
        connect(put[i], &QPushButton::clicked, this, Db_Slot([this, i] { put_Click(i); }));
}

void Form3::Form_Activate()
{
    Owner_Read(owner_record.owner_tel1, QStringLiteral("="), owner_record);
    // The pet name still in pet_record is the key, so the pet that was current stays current with
    // fresh data.
    Pet_Read(owner_record.owner_tel1, pet_record.pet_name, QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    Reservation_Set();
}

int Form3::Modal_Show(QDialog& window)
{
    // Blocks until the window closes. The result returned is the window's own, whether or not the
    // refresh after it succeeds.
    const int result = window.exec();
    Db_Action([this] { Form_Activate(); });
    return result;
}

// The close box and the dialog's accept and reject all end here, so this one check covers each of
// them.
void Form3::done(int result)
{
    // A busy database keeps the window open with its menus and its bill.
    if (!Db_Action([this] { Form_Unload(); }))
        return;
    QDialog::done(result);
}

void Form3::Form_Unload()
{
    // Comes first so that a failed write leaves the owner lock held and the open flag set while
    // the window stays open.
    Kaikei_Menu_Write();
    owner_lock.release();
    forms_state[kFormNumber].open = false;
}

void Form3::Clock_Panels_Set()
{
    // Read once, so that date and time belong together even at midnight.
    const QDateTime now = Clock_Now();
    StatusBar1_Panel2->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    StatusBar1_Panel3->setText(now.toString(QStringLiteral("HH:mm")));
}

void Form3::Key_Panels_Set()
{
    StatusBar1_Panel4->setEnabled(LockKeys::instance().capsLock());
    StatusBar1_Panel5->setEnabled(LockKeys::instance().insert());
}

bool Form3::eventFilter(QObject* watched, QEvent* event)
{
    // The cell editor sees its events first; one it has dealt with goes no further.
    if (watched == text_Input && text_Input_Event(event))
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < kCategoryCount; ++i) {
            // The clicked signal comes from the left button only, so a right click is caught here.
            // The filter also sees events of a disabled button, hence the check.
            if (watched == Command5[i] && mouse->button() == Qt::RightButton && Command5[i]->isEnabled())
                Db_Action([this, i] { Command5_MouseUp(i); });
        }
        // A left click on the frame around a date range works its check box.
        if (mouse->button() == Qt::LeftButton && watched == Frame3)
            Frame_Check_Toggle(Check2);
        else if (mouse->button() == Qt::LeftButton && watched == Frame5)
            Frame_Check_Toggle(Check1);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == claim_ymd || watched == Label2)
            claim_ymd_DblClick();
        for (QLabel* label : {details_from_ymd, details_to_ymd, settlement_from_day, settlement_to_day}) {
            if (watched == label)
                Date_Label_DblClick(label);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form3::Grid_Animal_Init()
{
    Grid_Animal->setRedraw(false);
    Grid_Animal->setRows(1);
    Grid_Animal->setRows(kAnimalRowsBuilding);
    Grid_Animal->setCols(3);
    Grid_Animal->setColWidth(0, 300);
    Grid_Animal->setColWidth(kAnimalColName, 1200);
    Grid_Animal->setColWidth(kAnimalColKind, 1200);
    Grid_Animal->setColAlignment(0, FlexGrid::Align::Center);
    Grid_Animal->setTextMatrix(0, 0, QStringLiteral("No"));
    Grid_Animal->setTextMatrix(0, kAnimalColName, QStringLiteral("ペット名"));
    Grid_Animal->setTextMatrix(0, kAnimalColKind, QStringLiteral("動物種"));

    // Measured while row 1 still exists, as an owner without pets leaves the heading alone. The
    // height is the heading, six rows and the edge, however many pets follow.
    const int height = Grid_Animal->rowHeight(0) + kAnimalRowsShown * Grid_Animal->rowHeight(1) + kAnimalEdge;
    Grid_Animal->resize(Twips(kAnimalEdge + 300 + 1200 + 1200), Twips(height));

    const std::vector<PetListRow> pets = Owner_Pets_Read(owner_record.owner_tel1);
    Grid_Animal->setRows(static_cast<int>(pets.size()) + 1);
    for (int n = 1; n <= static_cast<int>(pets.size()); ++n) {
        Grid_Animal->setTextMatrix(n, 0, QString::number(n));
        Grid_Animal->setTextMatrix(n, kAnimalColName, pets[n - 1].pet_name);
        Grid_Animal->setTextMatrix(n, kAnimalColKind, pets[n - 1].pet_animal_kind);
    }
    // Switched on again before the early return, or the grid of an owner without pets would stay
    // without redrawing.
    Grid_Animal->setRedraw(true);
    if (pets.empty())
        return;
    Grid_Animal->setCol(kAnimalColName);
    // The row has to be set before the click handler is called, because the handler takes the
    // pet's name from the current row.
    Grid_Animal->setRow(Pet_List_Row(pets, chosen_pet_));
    Grid_Animal_Click();
}

void Form3::Grid_Animal_Click()
{
    if (Grid_Animal->rows() <= 1)
        return;
    Grid_Select(Grid_Animal, QStringLiteral("line"));
    const QString name = Grid_Animal->textMatrix(Grid_Animal->row(), kAnimalColName);
    Pet_Read(owner_record.owner_tel1, name, QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    Reservation_Set();
}

void Form3::Reservation_Set()
{
    for (int i = 0; i < kCategoryCount; ++i) {
        reservation_come[i]->setText(Visit_Date_Shown(pet_record.come_day[i]));
        reservation_next[i]->setText(Visit_Date_Shown(pet_record.next_day[i]));
    }
}

void Form3::Command3_Click()
{
    // The check below uses the same filter that is left in the shared variable. An owner without a
    // name gives "**", which lets every file through.
    remeisai_filter = QStringLiteral("*") + owner_record.owner_name + QStringLiteral("*");
    if (Receipt_Files(remeisai_filter).isEmpty()) {
        MsgBox(QStringLiteral("決済履歴は存在しません。"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral("確認"));
        return;
    }
    Receipt_History_Show();
}

void Form3::Command5_Click(int index)
{
    // The book starts on today, handed over as padded texts: 7 May 2024 becomes "2024", "05" and
    // "07".
    const QDate today = Clock_Today();
    reserve_kind = index;
    reserve_yyyy = QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
    reserve_mm = Two_Digits(today.month());
    reserve_dd = Two_Digits(today.day());
    Form5 book(this);
    Modal_Show(book);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    Reservation_Set();
}

void Form3::Command5_MouseUp(int index)
{
    reserve_kind = index;
    // The last date as the label shows it, not the value stored in pet_record.
    work_date = reservation_come[index]->text();
    Quick_Reservation_Show();
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    Reservation_Set();
}

void Form3::Command51_Click()
{
    // Reads owner and pet again before the card is built, so that the shared records are current
    // when it opens.
    Owner_Read(owner_record.owner_tel1, QStringLiteral("="), owner_record);
    Pet_Read(owner_record.owner_tel1, pet_record.pet_name, QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    // The card gets no lock of its own: the owner stays locked by this window.
    Form1 card(this);
    Modal_Show(card);
}

void Form3::Command6_Click()
{
    Menu_Settings_Show();
}

void Form3::Quick_Reservation_Show()
{
    Form27 quick(this);
    Modal_Show(quick);
}

// The history gets no lock of its own: the owner stays locked by this window.
void Form3::Receipt_History_Show()
{
    Form9 history(this);
    Modal_Show(history);
}

void Form3::Menu_Settings_Show()
{
    // A busy database while the PC list is read opens nothing.
    std::unique_ptr<Form28> settings;
    // Only the construction runs inside Db_Action; the window is shown after it has succeeded. The
    // pointer lives outside the lambda so that the window outlasts it.
    if (Db_Action([&] { settings = std::make_unique<Form28>(this); }))
        Modal_Show(*settings);
}
