/*
 * Lets the user put together a date and a time and books them for the current owner and pet. The
 * year, month and day boxes are the only store of the date: the options, the interval buttons and
 * the spinners write into them, and Date_Shown reads them back. A change of a box runs
 * Text1_Change, which renews the weekday and allows OK only for a real date. OK then passes the
 * date, the category and the chosen time to Reservation_Day_Reserve.
 */
#include "reservations/windows/quick_reservation.h"

#include "core/categories.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/records.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "reservations/quick_dates.h"
#include "reservations/reservation_days.h"
#include "reservations/reserve_times.h"

#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int kQuickFormNumber = 27;
constexpr int kOptionLastDone = 0;
constexpr int kOptionToday = 1;
constexpr int kYear = 0;
constexpr int kMonth = 1;
constexpr int kDay = 2;
constexpr int kWeekday = 3;
// A spinner rests here; a step up moves it below, a step down above.
constexpr int kSpinRest = 1000;

// The steps are 270 twips within a group and 360 between groups, which sets the eight buttons in
// groups of three, four and one.
constexpr int kIntervalTops[] = {600, 870, 1140, 1500, 1770, 2040, 2310, 2670};

}  // namespace

Form27::Form27(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form27"));
    setFixedSize(Twips_Size(2790, 3315));
    // The connections made here must exist before Form_Load checks an option, since the date boxes
    // get their first values through the toggled signal.
    Layout_Build();
    Form_Load();
}

void Form27::Layout_Build()
{
    const QString option_captions[] = {QStringLiteral("前回実施日から"), QStringLiteral("今日から")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = Place(new QRadioButton(option_captions[i], this), QStringLiteral("Option1_%1").arg(i),
                           30, 30 + 270 * i, 1725, 255);
        Option1[i]->installEventFilter(this);
        // Choosing one option also toggles the other off, so the handler acts on the newly checked
        // one alone.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Option1_Click(i);
        });
    }
    for (int i = 0; i < 8; ++i) {
        Command1[i] = Place(new QPushButton(kQuickIntervalCaptions[i], this),
                            QStringLiteral("Command1_%1").arg(i), 30, kIntervalTops[i], 1755, 255);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    const QString box_names[] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                                 QStringLiteral("曜日")};
    for (int i = 0; i < 4; ++i) {
        Text1[i] = Place(new QLineEdit(this), QStringLiteral("Text1_%1").arg(i), 1830, 30 + 330 * i,
                         i == kWeekday ? 735 : 525, 270);
        Text1[i]->setReadOnly(true);
        Text1[i]->setAlignment(Qt::AlignCenter);
        Text1[i]->setAccessibleName(box_names[i]);
        Box_Back_Color_Set(Text1[i], kColorMenu);
        // The weekday box is left out because Text1_Change writes it itself; connected, it would
        // call its own handler again.
        if (i != kWeekday)
            connect(Text1[i], &QLineEdit::textChanged, this, &Form27::Text1_Change);
    }
    QScrollBar** spinners[] = {&VScroll1, &VScroll2, &VScroll3};
    for (int i = 0; i < 3; ++i) {
        QScrollBar* spinner = Place(new QScrollBar(Qt::Vertical, this),
                                    QStringLiteral("VScroll%1").arg(i + 1), 2400, 30 + 330 * i, 195, 285);
        // The range is 0 to 2000 with the rest in the middle, so there is room for a step either
        // way.
        spinner->setRange(0, 2 * kSpinRest);
        spinner->setAccessibleName(box_names[i]);
        connect(spinner, &QScrollBar::valueChanged, this,
                [this, spinner](int value) { Spin(spinner, value); });
        *spinners[i] = spinner;
    }

    List1 = Place(new QListWidget(this), QStringLiteral("List1"), 1830, 1350, 915, 1650);
    List1->setAccessibleName(QStringLiteral("予約時間"));
    Command2 =
        Place(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command2"), 90, 3000, 795, 255);
    Command3 = Place(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("Command3"), 930, 3000,
                     795, 255);
    connect(Command2, &QPushButton::clicked, this, Db_Slot([this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

void Form27::Form_Load()
{
    Form_Title_Set(this);
    move(QCursor::pos());
    setWindowTitle(Reserve_Kind_Name(reserve_kind));

    // Without a last done day, as with "----.--.--", the first option is disabled and the date
    // starts from today.
    const bool done_before = Quick_Base_Date(work_date).isValid();
    Option1[kOptionLastDone]->setEnabled(done_before);
    Option1[done_before ? kOptionLastDone : kOptionToday]->setChecked(true);

    for (QScrollBar* spinner : {VScroll1, VScroll2, VScroll3}) {
        // A new scroll bar stands at 0, so moving it to 1000 would signal a change, and Spin would
        // take that for a step down.
        const QSignalBlocker quiet(spinner);
        spinner->setValue(kSpinRest);
    }
    List1->addItems(Reserve_Time_List());
    List1->setCurrentRow(0);
}

void Form27::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Form_Activate
    Command1[0]->setFocus();
}

bool Form27::eventFilter(QObject* watched, QEvent* event)
{
    // A press on an option sets its base date again, also when it is chosen.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i) {
            if (watched == Option1[i] && Option1[i]->isEnabled())
                Option1_Click(i);
        }
    }
    // The press is passed on, so the radio button still handles it and can become checked.
    return QDialog::eventFilter(watched, event);
}

void Form27::Option1_Click(int index)
{
    Date_Show(index == kOptionLastDone ? Quick_Base_Date(work_date) : Clock_Today());
}

// The boxes change one after the other, and Text1_Change runs in between on a mixed date. Going
// from 31 January to 28 February passes through 31 February, which turns OK off until the day box
// is written.
void Form27::Date_Show(const QDate& date)
{
    Text1[kYear]->setText(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
    Text1[kMonth]->setText(QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
    Text1[kDay]->setText(QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
}

QDate Form27::Date_Shown() const
{
    return Quick_Box_Date(Text1[kYear]->text(), Text1[kMonth]->text(), Text1[kDay]->text());
}

void Form27::Text1_Change()
{
    const QDate date = Date_Shown();
    Text1[kWeekday]->setText(Quick_Weekday_Text(date));
    // No row is written for a day the calendar does not have.
    Command2->setEnabled(date.isValid());
}

void Form27::Spin(QScrollBar* spinner, int value)
{
    // The value falls towards the top of a vertical scroll bar: the upper arrow gives 999, which
    // is up, and the lower one 1001. A step gets the text of its own box alone, so it carries
    // nothing into the others.
    const bool up = value < kSpinRest;
    if (spinner == VScroll1)
        Text1[kYear]->setText(Quick_Year_Step(Text1[kYear]->text(), up));
    else if (spinner == VScroll2)
        Text1[kMonth]->setText(Quick_Month_Step(Text1[kMonth]->text(), up));
    else
        Text1[kDay]->setText(Quick_Day_Step(Text1[kDay]->text(), up));
    // With signals on, the return to 1000 would call Spin again and count as a step down.
    const QSignalBlocker quiet(spinner);
    spinner->setValue(kSpinRest);
}

// The interval is added to the date shown and not to the base date, so a second press adds it
// again; pressing an option returns to the base.
void Form27::Command1_Click(int index)
{
    const QDate date = Date_Shown();
    if (date.isValid())
        Date_Show(Quick_Interval_Add(date, index));
}

void Form27::Command2_Click()
{
    const QDate date = Date_Shown();
    if (!date.isValid())
        return;
    const QListWidgetItem* time = List1->currentItem();
    // The year goes into the key as four-digit text, month and day as numbers. With no time
    // selected the day is booked with an empty time.
    Reservation_Day_Reserve(
        Reservation_Day_Key(owner_record.owner_tel1, pet_record.pet_name, reserve_kind,
                            QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')), date.month(),
                            date.day()),
        time ? Reserve_Time_Stored(time->text()) : QString());
    accept();
}

// Accepting, rejecting and closing the dialog all end here, so the open mark is cleared on each of
// these ways out.
void Form27::done(int result)
{
    forms_state[kQuickFormNumber].open = false;
    QDialog::done(result);
}
