// Pointing at, clicking and paging the month calendar: day selection, the
// pop-up menu and its commands, the schedule bars' highlight, the memo tip
// and the hover looks of the month navigation.
#include "calendar/windows/month_calendar.h"

#include "calendar/calendar_interaction.h"
#include "calendar/day_memo.h"
#include "calendar/editor_errors.h"
#include "calendar/month_grid.h"
#include "calendar/schedule_table.h"
#include "core/date_helpers.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Dynamic property under which a bar carries the index of its schedule as text. Bars with equal
// text belong to one schedule. Shape1 has a property of the same name, emptied before paging.
constexpr char kTag[] = "Tag";
constexpr QRect kHeaderFramePlace = Twips_Rect(3840, 0, 4440, 540);
constexpr QSize kMemoTipSize = Twips_Size(1965, 555);
constexpr quint32 kMemoTipColor = 0x80FFFF;

// A bar in its normal look or highlighted (the colours swapped).
void Bar_Look_Set(QLabel* bar, bool highlighted)
{
    Label_Back_Color_Set(bar, highlighted ? kColorWindowText : kColorWindow);
    Label_Fore_Color_Set(bar, highlighted ? kColorWindow : kColorWindowText);
}

// The frame of the header: none, flat or 3-D.
enum class Border { None, Flat, ThreeD };

// Shape and shadow are set in one call, so nothing of the former look is left when the header goes
// from one state to the next.
void Border_Set(QLabel* label, Border border)
{
    switch (border) {
        case Border::None:
            label->setFrameStyle(QFrame::NoFrame);
            break;
        case Border::Flat:
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            break;
        case Border::ThreeD:
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
    }
}

}  // namespace

void MonthCalendar::Popup_Menu_Create()
{
    mnuPopup_Month = new QMenu(QStringLiteral("月ｶﾚﾝﾀﾞﾎﾟｯﾌﾟｱｯﾌﾟ"), this);
    mnuPopup_Month->setObjectName(QStringLiteral("mnuPopup_Month"));
    // Each row holds the address of a member pointer, so that the loop below can store the action
    // it creates. The rows must stay in the order of Popup_Captions(), which supplies the texts by
    // index, and in that of the array in Popup_Set.
    const struct {
        QAction** action;
        const char* name;
        void (MonthCalendar::*handler)();
    } items[kPopupItemCount] = {
        {&mnuPopup_MemoEdit, "mnuPopup_MemoEdit", &MonthCalendar::mnuPopup_MemoEdit_Click},
        {&mnuPopup_MemoDelete, "mnuPopup_MemoDelete", &MonthCalendar::mnuPopup_MemoDelete_Click},
        {&mnuPopup_ScheduleAdd, "mnuPopup_ScheduleAdd", &MonthCalendar::mnuPopup_ScheduleAdd_Click},
        {&mnuPopup_ScheduleEdit, "mnuPopup_ScheduleEdit", &MonthCalendar::mnuPopup_ScheduleEdit_Click},
        {&mnuPopup_ScheduleUnDisplay, "mnuPopup_ScheduleUnDisplay",
         &MonthCalendar::mnuPopup_ScheduleUnDisplay_Click},
        {&mnuPopup_ScheduleDelete, "mnuPopup_ScheduleDelete", &MonthCalendar::mnuPopup_ScheduleDelete_Click},
    };
    for (int i = 0; i < kPopupItemCount; ++i) {
        QAction* action = mnuPopup_Month->addAction(Popup_Captions()[i]);
        action->setObjectName(QLatin1String(items[i].name));
        // The handler is copied into the lambda because items is a local table, gone by the time
        // the menu is used.
        connect(action, &QAction::triggered, this,
                Db_Slot([this, handler = items[i].handler] { (this->*handler)(); }));
        *items[i].action = action;
    }
    connect(prevMonth_cmd, &QPushButton::clicked, this, Db_Slot([this] { prevMonth_cmd_Click(); }));
    connect(nextMonth_cmd, &QPushButton::clicked, this, Db_Slot([this] { nextMonth_cmd_Click(); }));
}

void MonthCalendar::Hover_Controls_Create()
{
    Label19 = new QLabel(this);
    Label19->setObjectName(QStringLiteral("Label19"));
    Label19->setGeometry(kHeaderFramePlace);
    // A new child is stacked on top of its siblings. Lowering it keeps the header controls made
    // earlier visible and within reach of the mouse.
    Label19->lower();

    // One tip serves all the memo marks: memo_Image_MouseMove fills, places and shows it, and
    // day_Label_MouseMove hides it.
    Frame6 = new QFrame(this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->resize(kMemoTipSize);
    Label_Back_Color_Set(Frame6, kMemoTipColor);
    // A tip never takes the pointer from the mark under it.
    Frame6->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label13 = new QLabel(Frame6);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setGeometry(QRect(QPoint(0, 0), kMemoTipSize));
    Label13->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label13->setWordWrap(true);
    Label_Back_Color_Set(Label13, kMemoTipColor);
    Frame6->hide();
}

// Enters each control in routes_ with its kind and index, then has its events pass through
// eventFilter. The controls must exist by then, including Today_Notices from Day_Panes_Create,
// since the filter is installed on them at once.
void MonthCalendar::Mouse_Routes_Set()
{
    const auto route = [this](QWidget* control, Route kind, int index) {
        routes_.insert(control, {kind, index});
        control->installEventFilter(this);
    };
    // Cells and bars count from 1, and the index stored here is the one the handlers use for their
    // arrays. Element 0 of schedule_lbl exists but gets no route.
    for (int n = 1; n <= kCells; ++n) {
        route(day_Label[n], Route::DayCell, n);
        for (QLabel* part :
             {rokuyo_Label[n], event_lbl0[n], event_lbl1[n], event_lbl2[n], schedule_Image[n], gage_Image[n]})
            route(part, Route::CellPart, n);
        route(memo_Image[n], Route::MemoMark, n);
    }
    for (int i = 1; i <= kBars; ++i)
        route(schedule_lbl[i], Route::Bar, i);
    route(Label14, Route::Label14, 0);
    route(Label15, Route::Label15, 0);
    route(Label18, Route::Label18, 0);
    route(Today_Notices, Route::Notices, 0);
    // Without tracking, the calendar's own move events would come only while a button is held, and
    // day_Frame_MouseMove could not undo the hover looks.
    setMouseTracking(true);
}

// Sees a routed control's event before the control does. Returning false then lets the control
// handle it as well, so its own behaviour is kept. Objects without a route go to the base class.
bool MonthCalendar::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = routes_.constFind(watched);
    if (found == routes_.cend())
        return QWidget::eventFilter(watched, event);
    Db_Action([this, route = *found, event] { Mouse_Route(route.first, route.second, event); });
    return false;
}

// Turns the raw event into a call of the handler for that kind of control. Qt sends a double click
// as press, release, double click, release, so the MouseUp handlers run both before and after a
// DblClick handler.
void MonthCalendar::Mouse_Route(Route kind, int index, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Enter counts as hovering because a control without mouse tracking gets no move events until
    // a button is pressed.
    const bool hover = type == QEvent::Enter || type == QEvent::MouseMove;
    const bool down = type == QEvent::MouseButtonPress;
    const bool up = type == QEvent::MouseButtonRelease;
    const bool double_click = type == QEvent::MouseButtonDblClick;
    // The cast is valid only for mouse events, and an Enter event is of another class, so the
    // button is read on release alone.
    const Qt::MouseButton button = up ? static_cast<QMouseEvent*>(event)->button() : Qt::NoButton;
    switch (kind) {
        case Route::DayCell:
            if (hover)
                day_Label_MouseMove(index);
            else if (up)
                day_Label_MouseUp(index, button);
            break;
        case Route::CellPart:
            if (up)
                day_Label_MouseUp(index, button);
            break;
        case Route::MemoMark:
            if (hover)
                memo_Image_MouseMove(index);
            else if (up)
                day_Label_MouseUp(index, button);
            else if (double_click)
                memo_Image_DblClick(index);
            break;
        case Route::Bar:
            if (hover)
                schedule_lbl_MouseMove(index);
            else if (up)
                schedule_lbl_MouseUp(index, button);
            else if (double_click)
                schedule_lbl_DblClick(index);
            break;
        case Route::Label14:
            if (hover)
                Label14_MouseMove();
            break;
        case Route::Label15:
            if (hover)
                Label15_MouseMove();
            break;
        case Route::Label18:
            if (hover)
                Label18_MouseMove();
            else if (down)
                Label18_MouseDown();
            else if (up)
                Label18_MouseUp();
            break;
        case Route::Notices:
            if (double_click)
                Today_Notices_DblClick();
            break;
    }
}

// A move that a child does not take is passed up to its parent, so this can run with the pointer
// over a control too. The position decides which case it is.
void MonthCalendar::mouseMoveEvent(QMouseEvent* event)
{
    // Only the calendar's own ground, not a control on it.
    if (!childAt(event->position().toPoint()))
        day_Frame_MouseMove();
    QWidget::mouseMoveEvent(event);
}

// Compares the tags as text. A schedule may have several bars, and the list is empty when none
// carries the tag.
QList<QLabel*> MonthCalendar::Schedule_Bars(const QString& tag) const
{
    QList<QLabel*> bars;
    for (int i = 1; i <= kBars; ++i) {
        if (schedule_lbl[i]->property(kTag).toString() == tag)
            bars.append(schedule_lbl[i]);
    }
    return bars;
}

// Any button selects the day, and only the right one goes on to the menu. The selection must come
// first, because both Popup_For_Day and the memo commands work on selected_day_index.
void MonthCalendar::day_Label_MouseUp(int index, Qt::MouseButton button)
{
    day_label_Select(index);
    if (button != Qt::RightButton)
        return;
    Popup_Set(Popup_For_Day(selected_day_index));
    MouseUp_RightButton(button);
}

void MonthCalendar::day_Label_MouseMove(int)
{
    for (QLabel* bar : schedule_lbl)
        Bar_Look_Set(bar, false);
    Frame6->hide();
}

// Memo_Tip_Place reckons in twips, so the pixel positions of the mark and its cell are scaled up
// first and the result is turned back into pixels. The tip is placed and filled before it is
// shown, and raised so that no bar covers it.
void MonthCalendar::memo_Image_MouseMove(int index)
{
    const QPoint mark = memo_Image[index]->pos() * kTwipsPerPixel;
    const QPoint cell = day_Label[index]->pos() * kTwipsPerPixel;
    const QPoint place = Memo_Tip_Place(index, mark, cell);
    Frame6->move(Twips(place.x()), Twips(place.y()));
    Label13->setText(Memo_Tip_Text(index));
    Frame6->raise();
    Frame6->show();
}

// Needs no index: the first release of the double click has already selected the mark's day
// through day_Label_MouseUp.
void MonthCalendar::memo_Image_DblClick(int)
{
    emit memoEditorRequested();
}

// Hovering also changes state: edit_schedule_index follows the pointer. With the pointer on a bar
// tagged "12", every bar tagged "12" is highlighted, the others turn normal and the index becomes
// 12. Bar 0 stays normal whatever its tag.
void MonthCalendar::schedule_lbl_MouseMove(int index)
{
    const QString tag = schedule_lbl[index]->property(kTag).toString();
    // The schedule under the pointer alone: bars of others return to normal.
    for (int i = 0; i <= kBars; ++i)
        Bar_Look_Set(schedule_lbl[i], i != 0 && schedule_lbl[i]->property(kTag).toString() == tag);
    edit_schedule_index = tag.toInt();
}

// Leaves selected_day_index as it was, unlike a release on a day cell. The menu state comes from
// the bar's schedule.
void MonthCalendar::schedule_lbl_MouseUp(int index, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    Popup_Set(Popup_For_Bar(schedule_lbl[index]->property(kTag).toString().toInt()));
    MouseUp_RightButton(button);
}

void MonthCalendar::schedule_lbl_DblClick(int index)
{
    // Set before the signal, because the editor reads this index while it is being built.
    edit_schedule_index = schedule_lbl[index]->property(kTag).toString().toInt();
    emit scheduleEditorRequested();
}

// The actions stand in the order of state.enabled. The schedule is kept in popup_schedule_ because
// the menu opens without waiting, and its command runs later, when the pointer may have changed
// edit_schedule_index.
void MonthCalendar::Popup_Set(const PopupState& state)
{
    const std::array<QAction*, kPopupItemCount> actions = {
        mnuPopup_MemoEdit,     mnuPopup_MemoDelete,        mnuPopup_ScheduleAdd,
        mnuPopup_ScheduleEdit, mnuPopup_ScheduleUnDisplay, mnuPopup_ScheduleDelete,
    };
    for (int i = 0; i < kPopupItemCount; ++i)
        actions[i]->setEnabled(state.enabled[i]);
    popup_schedule_ = state.schedule;
}

void MonthCalendar::MouseUp_RightButton(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        mnuPopup_Month->popup(QCursor::pos());
}

void MonthCalendar::mnuPopup_MemoEdit_Click()
{
    emit memoEditorRequested();
}

void MonthCalendar::mnuPopup_MemoDelete_Click()
{
    try {
        // The menu was opened for a day or a bar, but the memo removed is that of the selected
        // day.
        Day_Memo_Delete(days[selected_day_index].cell_date);
    } catch (const DbBusyError&) {
        // Caught first so that the handler below cannot take it. It leaves before the month is
        // rebuilt and goes up to the Db_Slot wrapper around the command. After another FatalError
        // the box is shown and the month is rebuilt all the same.
        throw;
    } catch (const FatalError& error) {
        Caught_Error_Box(error);
    }
    QString rebuild;
    Month_Init(rebuild);
}

void MonthCalendar::mnuPopup_ScheduleAdd_Click()
{
    edit_schedule_index = kNewSchedule;
    emit scheduleEditorRequested();
}

void MonthCalendar::mnuPopup_ScheduleEdit_Click()
{
    // A negative value means that the menu was opened without a schedule to act on.
    if (popup_schedule_ < 0)
        return;
    edit_schedule_index = popup_schedule_;
    emit scheduleEditorRequested();
}

// Hides the bars and leaves the schedule table alone. A double click on the schedule in
// Grid_Today_Event shows them again.
void MonthCalendar::mnuPopup_ScheduleUnDisplay_Click()
{
    for (QLabel* bar : Schedule_Bars(QString::number(popup_schedule_)))
        bar->hide();
}

void MonthCalendar::mnuPopup_ScheduleDelete_Click()
{
    if (popup_schedule_ < 0)
        return;
    if (MsgBox(kScheduleDeleteQuestion, MsgButtons::OkCancel, MsgIcon::Question, QStringLiteral("確認")) !=
        MsgResult::Ok)
        return;
    Schedule_Remove(popup_schedule_);
    // The index no longer stands for the removed schedule. Resetting it before the save keeps a
    // repeated command from removing another entry, even if the save fails.
    popup_schedule_ = -1;
    Schedule_Data_Save();
    QString rebuild;
    Month_Init(rebuild);
}

void MonthCalendar::prevMonth_cmd_Click()
{
    // The date is worked out while Shape1 still has its tag, which is emptied before the new month
    // is built. Here -1 means one month back, and nextMonth_cmd_Click passes 1 for one forward.
    QString date = Month_Page_Date(-1);
    Shape1->setProperty(kTag, QString());
    Month_Init(date);
}

void MonthCalendar::nextMonth_cmd_Click()
{
    QString date = Month_Page_Date(1);
    Shape1->setProperty(kTag, QString());
    Month_Init(date);
}

// Swaps the label for the real button once the pointer is on it. day_Frame_MouseMove swaps them
// back when the pointer reaches bare ground.
void MonthCalendar::Label14_MouseMove()
{
    Label14->hide();
    prevMonth_cmd->show();
}

void MonthCalendar::Label15_MouseMove()
{
    Label15->hide();
    nextMonth_cmd->show();
}

// Puts the month navigation and the header frame back to their resting look. It runs on every move
// over bare ground, so it must be harmless to repeat.
void MonthCalendar::day_Frame_MouseMove()
{
    prevMonth_cmd->hide();
    nextMonth_cmd->hide();
    Label14->show();
    Label15->show();
    Border_Set(Label19, Border::None);
}

void MonthCalendar::Label18_MouseMove()
{
    Border_Set(Label19, Border::Flat);
}

void MonthCalendar::Label18_MouseDown()
{
    Border_Set(Label19, Border::ThreeD);
}

// Takes the pressed frame away, then goes to the month of today's date. The route passes no
// button, so any mouse button does this.
void MonthCalendar::Label18_MouseUp()
{
    Border_Set(Label19, Border::None);
    QString today = Today_Get(QStringLiteral("yyyy/mm/dd"));
    Month_Init(today);
}
