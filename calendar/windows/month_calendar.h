#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <utility>

class FlexGrid;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
struct PopupState;

// The month calendar of the main window: six week rows of day cells under the
// month's name and the weekday headings, with the tabs of the selected day
// beside them. Every control array keeps element 0 as the hidden template
// that fixes size, colours and the place of row 1, column 1; the cells are
// placed relative to it on every build.
//
// Pointing, clicking and paging are handled here (one event filter routes
// the controls' mouse events to the handlers named after them); the day
// memo and schedule editors are asked of the main window, which shows them.
class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // Builds the month of strDate ("yyyy/mm/dd") and selects that day; an
    // empty text rebuilds the month shown, from the selected date in
    // Shape1's Tag. A text that is no date shows today. On return strDate
    // holds the selected cell's date.
    void Month_Init(QString& strDate);
    // Stores the text as the cell's next event and shows it in the cell's
    // line for that entry (the first three).
    void Month_Event_Set(int cell, const QString& text);
    // Moves the selection to a cell and refreshes what shows the selected day.
    void day_label_Select(int cell);
    // Captions of the day tabs for the date ("yyyy/mm/dd").
    void Tab_Init(const QString& date);
    // The month's schedule list: the schedules that start in the date's month.
    void Grid_Today_Event_Init(const QString& date);

    // The selected date kept by the selection frame.
    QString Shape1_Tag() const;

    // The day panes: tab 1 the day's reservations, tab 2 its memo, tab 3
    // the month's schedules.
    void TabStrip1_Click();
    void Grid_Today_Plan_MouseMove();
    void Grid_Today_Event_Click();
    void Grid_Today_Event_DblClick();
    void Today_Notices_DblClick();

    // A mouse-up anywhere on a day cell selects it; the right button opens
    // the pop-up menu for the day.
    void day_Label_MouseUp(int index, Qt::MouseButton button);
    void day_Label_MouseMove(int index);
    void memo_Image_MouseMove(int index);
    void memo_Image_DblClick(int index);
    // Schedule bars: hovering highlights the schedule's bars alone; the
    // right button opens the pop-up menu for that schedule.
    void schedule_lbl_MouseMove(int index);
    void schedule_lbl_MouseUp(int index, Qt::MouseButton button);
    void schedule_lbl_DblClick(int index);
    // Shows mnuPopup_Month at the pointer for the right button.
    void MouseUp_RightButton(Qt::MouseButton button);
    void mnuPopup_MemoEdit_Click();
    void mnuPopup_MemoDelete_Click();
    void mnuPopup_ScheduleAdd_Click();
    void mnuPopup_ScheduleEdit_Click();
    void mnuPopup_ScheduleUnDisplay_Click();
    void mnuPopup_ScheduleDelete_Click();
    // The schedule the pop-up's schedule items act on; -1 for none.
    int Popup_Schedule() const { return popup_schedule_; }

    void prevMonth_cmd_Click();
    void nextMonth_cmd_Click();
    void Label14_MouseMove();
    void Label15_MouseMove();
    void day_Frame_MouseMove();
    void Label18_MouseMove();
    void Label18_MouseDown();
    void Label18_MouseUp();

    static constexpr int kCells = 42;
    static constexpr int kBars = 100;

    std::array<QLabel*, kCells + 1> day_Label{};
    std::array<QLabel*, kCells + 1> rokuyo_Label{};
    std::array<QLabel*, kCells + 1> event_lbl0{};
    std::array<QLabel*, kCells + 1> event_lbl1{};
    std::array<QLabel*, kCells + 1> event_lbl2{};
    std::array<QLabel*, kCells + 1> gage_Image{};
    std::array<QLabel*, kCells + 1> memo_Image{};
    std::array<QLabel*, kCells + 1> schedule_Image{};
    std::array<QLabel*, 8> week_Label{};
    std::array<QLabel*, kBars + 1> schedule_lbl{};
    QFrame* Shape1 = nullptr;
    QPushButton* prevMonth_cmd = nullptr;
    QPushButton* nextMonth_cmd = nullptr;
    QLabel* Label14 = nullptr;  // stands in for prevMonth_cmd
    QLabel* Label15 = nullptr;  // stands in for nextMonth_cmd
    QLabel* Label16 = nullptr;  // English month name
    QLabel* Label17 = nullptr;  // year
    QLabel* Label18 = nullptr;  // month number
    QLabel* Label19 = nullptr;  // frames the header while the pointer is on Label18
    QFrame* Frame7 = nullptr;   // holds the day tabs and their panes
    QTabBar* TabStrip1 = nullptr;
    std::array<QFrame*, 2> Frame9{};  // the panes: the grids, the memo
    FlexGrid* Grid_Today_Plan = nullptr;
    FlexGrid* Grid_Today_Event = nullptr;
    QLabel* Today_Notices = nullptr;
    // Behind the grids: the developer layout keys typed in it move the pane.
    QLineEdit* Text1 = nullptr;
    QFrame* Frame6 = nullptr;   // the memo tip
    QLabel* Label13 = nullptr;  // its text

    QMenu* mnuPopup_Month = nullptr;
    QAction* mnuPopup_MemoEdit = nullptr;
    QAction* mnuPopup_MemoDelete = nullptr;
    QAction* mnuPopup_ScheduleAdd = nullptr;
    QAction* mnuPopup_ScheduleEdit = nullptr;
    QAction* mnuPopup_ScheduleUnDisplay = nullptr;
    QAction* mnuPopup_ScheduleDelete = nullptr;

signals:
    // The selected day changed: the main window fills the day's reservations.
    void todayPlanRequested(const QString& date);
    // The main window shows the day memo editor for the selected day, or
    // the schedule editor for edit_schedule_index.
    void memoEditorRequested();
    void scheduleEditorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Controls_Create();
    void Day_Tabs_Create();
    void Day_Panes_Create();
    void Popup_Menu_Create();
    // Label19 and the memo tip.
    void Hover_Controls_Create();
    // Routes the mouse events of the cells, marks, bars and labels.
    void Mouse_Routes_Set();
    // Enables the pop-up's items and notes the schedule they act on.
    void Popup_Set(const PopupState& state);
    // Bars 1 to 100 whose Tag is the text (a schedule's entry number).
    QList<QLabel*> Schedule_Bars(const QString& tag) const;
    void Controls_Reset();
    void Week_Headings_Place();
    void Cells_Place();
    void Cells_Fill();
    void Day_Select(int cell);
    // Later steps of the build.
    void Month_Marks_Set(const QString& strDate);
    void Month_Holidays_Apply(const QString& strDate);
    void Month_Schedules_Draw(const QString& strDate);

    enum class Route { DayCell, CellPart, MemoMark, Bar, Label14, Label15, Label18, Notices };
    // Calls the handler of a routed control's mouse event.
    void Mouse_Route(Route kind, int index, QEvent* event);
    QHash<const QObject*, std::pair<Route, int>> routes_;
    int popup_schedule_ = -1;
};
