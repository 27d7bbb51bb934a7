/*
 * Edits one schedule in a modal dialog, chosen by the globals edit_schedule_index and
 * selected_day_index, which the caller must set before building it. The constructor builds the
 * controls, then fills them from the selected day or the stored entry. Dates are picked in one
 * shared calendar that writes back to the label it was opened for. Nothing reaches the table until
 * OK, which checks the input, stores it, saves the file and closes the dialog. A refused input
 * leaves the dialog open with its fields intact.
 */
#include "calendar/windows/schedule_editor.h"

#include "calendar/editor_errors.h"
#include "calendar/month_grid.h"
#include "calendar/schedule_edit.h"
#include "calendar/schedule_table.h"
#include "core/data_files.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/month_view.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr quint32 kNotesBackColor = 0xC0FFC0;
// Tops of the start and end rows within Frame1, in twips like the other measures here.
constexpr int kStartRow = 330;
constexpr int kEndRow = 630;
constexpr int kLabelLeft = 240;
constexpr int kBoxLeft = 780;
constexpr int kComboHeight = 315;
// On a date label this property holds the bare date; on MonthView1 it holds the object name of the
// label being edited.
const char* const kTag = "Tag";
// Serves both to read a caption and to write a picked date, so the two stay in step. In Qt's
// notation MM is the month, while mm would be minutes.
const QString kDateForm = QStringLiteral("yyyy/MM/dd");

// A row's label, named as the box it labels.
QLabel* Caption(QWidget* frame, const QString& name, const QString& text, int top, QWidget* buddy)
{
    // The label ends where the boxes begin: 780 - 240 = 540 twips wide.
    auto* label = Place(new QLabel(text, frame), name, kLabelLeft, top, kBoxLeft - kLabelLeft, 255);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

QLabel* Date_Label(QWidget* frame, const QString& name, int top)
{
    auto* label = Place(new QLabel(frame), name, kBoxLeft, top, 2085, 285);
    label->setFrameShape(QFrame::Box);
    return label;
}

// A box to choose from or type in.
QComboBox* Combo(QWidget* frame, const QString& name, int left, int top, int width)
{
    auto* combo = Place(new QComboBox(frame), name, left, top, width, kComboHeight);
    combo->setEditable(true);
    // Typed text is used as it stands and does not become a new item of the list when Enter is
    // pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                    int height)
{
    auto* button = Place(new QPushButton(text, parent), name, left, top, width, height);
    button->setAutoDefault(false);  // Enter in a box stores nothing
    return button;
}

// Caption and tag must change together: OK stores the tag, while the date picker opens on the date
// it reads from the caption.
void Date_Label_Set(QLabel* label, const QString& date)
{
    label->setText(Schedule_Date_Caption(date));
    label->setProperty(kTag, date);
}

QString Date_Label_Tag(const QLabel* label)
{
    return label->property(kTag).toString();
}

// Fills a history list and shows its first item.
void History_Set(QComboBox* combo, const QStringList& items)
{
    combo->addItems(items);
    if (!items.isEmpty())
        combo->setCurrentIndex(0);
}

}  // namespace

// The order matters, since Form_Load fills controls that Layout_Build creates.
Form17::Form17(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form17"));
    Layout_Build();
    Form_Load();
}

void Form17::Layout_Build()
{
    setFixedSize(Twips_Size(5925, 3795));
    Frame1 =
        Place(new QGroupBox(QStringLiteral("ｽｹｼﾞｭｰﾙ"), this), QStringLiteral("Frame1"), 90, 60, 4365, 2025);
    combo1 = Date_Label(Frame1, QStringLiteral("combo1"), kStartRow);
    Command3 = Button(Frame1, QStringLiteral("Command3"), QStringLiteral("▼"), 2880, kStartRow, 285, 285);
    Combo5 = Combo(Frame1, QStringLiteral("Combo5"), 3270, kStartRow, 975);
    combo2 = Date_Label(Frame1, QStringLiteral("combo2"), kEndRow);
    Command4 = Button(Frame1, QStringLiteral("Command4"), QStringLiteral("▼"), 2880, kEndRow, 285, 285);
    Combo6 = Combo(Frame1, QStringLiteral("Combo6"), 3270, kEndRow, 975);
    Combo3 = Combo(Frame1, QStringLiteral("Combo3"), kBoxLeft, 1080, 3495);
    Combo4 = Combo(Frame1, QStringLiteral("Combo4"), kBoxLeft, 1410, 3495);
    Label1 = Caption(Frame1, QStringLiteral("Label1"), QStringLiteral("開始："), 360, Combo5);
    Label2 = Caption(Frame1, QStringLiteral("Label2"), QStringLiteral("終了："), 690, Combo6);
    Label3 = Caption(Frame1, QStringLiteral("Label3"), QStringLiteral("件名："), 1140, Combo3);
    Label4 = Caption(Frame1, QStringLiteral("Label4"), QStringLiteral("場所："), 1440, Combo4);

    Text1 = Place(new QPlainTextEdit(this), QStringLiteral("Text1"), 90, 2130, 5805, 1635);
    Text1->setAccessibleName(QStringLiteral("メモ"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Box_Back_Color_Set(Text1, kNotesBackColor);
    Command1 = Button(this, QStringLiteral("Command1"), QStringLiteral("OK"), 4590, 150, 1215, 435);
    Command2 = Button(this, QStringLiteral("Command2"), QStringLiteral("ｷｬﾝｾﾙ"), 4590, 630, 1215, 435);

    // A child of the dialog and not of Frame1, so that it can drop over the notes below without
    // being cut off at the frame's edge.
    MonthView1 = Month_View_Create(this);
    MonthView1->resize(Twips_Size(2385, 2220));
    MonthView1->hide();

    connect(Command1, &QPushButton::clicked, this, &Form17::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form17::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form17::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form17::Command4_Click);
    connect(MonthView1, &QCalendarWidget::clicked, this, &Form17::MonthView1_DateClick);
    // Brings a date chosen with Enter on the keyboard, for which clicked is not sent. Running the
    // handler twice for one date changes nothing.
    connect(MonthView1, &QCalendarWidget::activated, this, &Form17::MonthView1_DateClick);
    // A QLabel has no click signal, so the filter supplies one for the start date. For the two
    // history boxes it watches the focus.
    combo1->installEventFilter(this);
    Combo3->installEventFilter(this);
    Combo4->installEventFilter(this);
}

void Form17::Form_Load()
{
    Form_Title_Set(this);
    const QString day = days[selected_day_index].cell_date;
    // Both dates start as the selected day, and an existing entry replaces them below.
    Date_Label_Set(combo1, day);
    Date_Label_Set(combo2, day);
    const QStringList times = Schedule_Time_Items();
    Combo5->addItems(times);
    Combo6->addItems(times);

    const int entry = edit_schedule_index;
    // The index of a new schedule must lie outside this range. The dates then stay on the selected
    // day and the notes stay empty.
    if (entry >= 0 && entry < kScheduleCount) {
        const ScheduleRec& s = schedules[entry];
        Date_Label_Set(combo1, s.start_date);
        Date_Label_Set(combo2, s.end_date);
        Combo5->setCurrentText(s.start_time);
        Combo6->setCurrentText(s.end_time);
        Text1->setPlainText(s.notes);
    }
    // The subject and place of an existing entry are not set from the record above. The boxes show
    // whatever comes first in these lists, so the order of the items matters.
    History_Set(Combo3, Schedule_Subject_Items(entry));
    History_Set(Combo4, Schedule_Place_Items(entry));
    Center_On_Screen(this);
}

void Form17::Command1_Click()
{
    // The values are given by position: subject, start date and time, end date and time, place,
    // notes. They must follow the order of the fields in ScheduleInput.
    const ScheduleInput input{Combo3->currentText(),  Date_Label_Tag(combo1), Combo5->currentText(),
                              Date_Label_Tag(combo2), Combo6->currentText(),  Combo4->currentText(),
                              Text1->toPlainText()};
    // The index goes to the check as well as to the store, so edit_schedule_index must not change
    // while the dialog is open.
    const QString refusal = Schedule_Input_Refusal(input, edit_schedule_index);
    if (!refusal.isEmpty()) {
        Input_Error_Box(refusal);
        return;
    }
    Schedule_Store(input, edit_schedule_index);
    // The table is already changed at this point. If saving throws, accept() is not reached and
    // the dialog does not close as accepted.
    Schedule_Data_Save();
    accept();
}

void Form17::Command2_Click()
{
    reject();
}

void Form17::Command3_Click()
{
    Month_View_Open(combo1);
}

void Form17::Command4_Click()
{
    Month_View_Open(combo2);
}

void Form17::combo1_Click()
{
    Month_View_Open(combo1);
}

void Form17::Month_View_Open(QLabel* label)
{
    // The label's position counts from Frame1 but the picker's from the dialog, so the two are
    // added. For combo1 that is 90 + 780 = 870 twips across and 60 + 330 + 285 = 675 down, just
    // under the label.
    MonthView1->move(Frame1->x() + label->x(), Frame1->y() + label->y() + label->height());
    MonthView1->setProperty(kTag, label->objectName());
    // The first ten characters are the date, as in "2024/05/17", and the weekday mark after them
    // is cut off. If they form no valid date, the picker keeps the day it had.
    const QDate date = QDate::fromString(label->text().left(10), kDateForm);
    if (date.isValid()) {
        MonthView1->setSelectedDate(date);
        MonthView1->setCurrentPage(date.year(), date.month());
    }
    MonthView1->show();
    MonthView1->raise();
    MonthView1->setFocus();
}

void Form17::MonthView1_DateClick(const QDate& date)
{
    // Any name other than that of combo1 counts as the end date.
    const bool start = MonthView1->property(kTag).toString() == combo1->objectName();
    Date_Label_Set(start ? combo1 : combo2, date.toString(kDateForm));
    (start ? Command3 : Command4)->setFocus();
    // Hidden only after the focus has gone to the "▼" button. Hiding a control that has the focus
    // makes Qt choose the next one itself.
    MonthView1->hide();
}

void Form17::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the open date picker, not the editor.
    if (event->key() == Qt::Key_Escape && MonthView1->isVisible()) {
        MonthView1->hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Selecting the text waits for the next turn of the event loop, because the box still handles the
// focus, and the click that gave it, after this filter and would undo the selection. With this as
// context, the call is dropped if the dialog is gone by then. Events are only watched, and the
// base class decides on them.
bool Form17::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        combo1_Click();
    else if ((watched == Combo3 || watched == Combo4) && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [box = static_cast<QWidget*>(watched)] { Text_Select_All(box); });
    return QDialog::eventFilter(watched, event);
}
