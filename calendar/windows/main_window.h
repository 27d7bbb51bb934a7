#pragma once

#include "calendar/caller_id.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class FlexGrid;
class MonthCalendar;
class OwnerLockHolder;
class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSerialPort;
class QStatusBar;
class QTimer;

// The main window: the month calendar, the owner search panel and the
// commands. It lives for the whole run and closing it ends the program.
//
// Every other window is shown modally from here through Modal_Show, and the
// window refreshes itself (Form_Activate) each time one of them has closed:
// the calendar is rebuilt, the last search repeated, the current owner and
// pet reloaded.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    // The refresh of the window becoming active again; start-up runs it once
    // the window is shown, when load has just built the calendar and run the
    // search, so that first time only the status bar, Timer2 and the warning.
    void Form_Activate();
    // Shows a window modally, runs before_refresh (when given) once it has
    // closed, then refreshes. Returns the window's result.
    int Modal_Show(QDialog& window, const std::function<void()>& before_refresh = {});

    // Lays out the week and month view by the display settings and hides it.
    void Form_Relocation();
    // The developer layout keys: with the developer marker file, Shift+Ctrl
    // and an arrow key (key codes 37 to 40: left, up, right, down) move the
    // control 24 twips, Shift+Ctrl+Alt and an arrow key make it 24 twips
    // narrower, shorter, wider or taller. shift: Shift 1 + Ctrl 2 + Alt 4.
    void Move_Object(QWidget* control, int key_code, int shift);
    // Reads the owner and pet of the selected row of Grid_DB, with the pet's dates.
    void Current_Owner_Pet_Set();
    // The cage window from "ゲージ", for the selected owner and pet, and from
    // a cage end-day mark of the calendar, on the mark's cage.
    void Command25_Click();
    void gage_Image_DblClick(int index);

    // The day's reservations in the day panes: filled for a date
    // ("yyyy/mm/dd"); a double-click on a row opens the reservation book on
    // its owner, pet, category and day under the owner's lock.
    void Grid_Today_Plan_Init(const QString& date);
    void Grid_Today_Plan_Click();
    void Grid_Today_Plan_DblClick();

    // The commands of the command column and the menus.
    void Command21_Click();  // "証明書、予約"
    void Command5_Click();   // "同意書の印刷"
    void Command4_Click();   // "会計画面"
    void Command12_Click();  // "ＤＭ編集"
    void Command17_Click();  // "領収書再発行" of the selected owner
    void Command22_Click();  // "会計管理"
    void Command23_Click();  // "領収書再発行" of every owner
    void Command24_Click();  // "宛名ラベル印刷"
    void Command26_Click();  // "一覧印刷"
    void Command27_Click();  // "ＤＭ連続印刷"
    void mnuEnvSetting_Click();
    void mnuDebugMonitor_Click();
    void mnuSchedule_Click();
    void mnuVersionInfo_Click();
    // What the settings dialog changes, before the refresh that follows it:
    // the day's reservations filled for shown_date, the week and month grids
    // shown by the display switches, the layout again.
    void Display_Settings_Apply();

    // The search panel's procedures.
    void Command6_Click();
    void Command20_Click(int index);
    void key_kind_Click();
    void Grid_DB_Click();
    void Grid_DB_DblClick();
    void Command1_Click();
    void Command2_Click();

    // The repeat mark of the search (tag of Command14) and the result kind
    // (tag of Command6, "Reservation" for a reservation search).
    QString Command14_Tag() const;
    void Command14_Tag_Set(const QString& tag);
    QString Command6_Tag() const;

    // Caller identification: the modem's text and the first line of
    // "Com.txt" (polled by Timer1) are matched against the owners; a known
    // caller is logged and asked about while the main window is alone, else
    // noted for the next refresh; Timer2 opens the card of an accepted caller.
    void MSComm1_OnComm();
    void Timer1_Timer();
    // Each call is taken up on its own, after the slot that received it, so
    // a call while the question is open is noted with its own time.
    void Arriving_Call_Post(const QString& number);
    void Arriving_Call(const QString& number);
    void Timer2_Timer();
    // "着信履歴": the call log in the desktop's program for it; a box says
    // when there is no log yet or no program to show it.
    void Command28_Click();

    MonthCalendar* month_calendar = nullptr;

    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusBar1_Panel1 = nullptr;  // coded messages
    QLabel* StatusBar1_Panel2 = nullptr;  // "着信On" / "着信Off"
    QSerialPort* MSComm1 = nullptr;       // the caller-identification modem
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    QMenu* mnuSetting = nullptr;
    QAction* mnuEnvSetting = nullptr;
    QAction* mnuDebugMonitor = nullptr;
    QMenu* mnuLayoutAdjust = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuSchedule = nullptr;
    QAction* mnuHoliday = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuVersionInfo = nullptr;

    // The search panel, scrolling below the calendar when the window is low.
    QScrollArea* search_area = nullptr;
    QWidget* search_panel = nullptr;
    QPushButton* Command14 = nullptr;  // "検　索", heads the panel
    QComboBox* key_kind = nullptr;
    QLineEdit* tel_no = nullptr;
    QComboBox* Combo2 = nullptr;  // match kind
    QPushButton* Command6 = nullptr;
    std::array<QPushButton*, 12> Command20{};  // "ア" to "ワ", "他", "リセット"
    QComboBox* Combo3 = nullptr;               // year
    QComboBox* Combo4 = nullptr;               // month
    QComboBox* Combo5 = nullptr;               // day
    QComboBox* Combo6 = nullptr;               // status
    QComboBox* Combo7 = nullptr;               // category
    QComboBox* Combo8 = nullptr;               // category code, hidden
    QLabel* Label1 = nullptr;                  // the counts
    QLabel* Label2 = nullptr;                  // the selected row
    FlexGrid* Grid_DB = nullptr;
    QPushButton* Command25 = nullptr;  // "ゲージ"; its Tag is the cage the cage window opens on

    // The command column below the day tabs; Command13, Command15 and
    // Command3 are the disabled captions of its groups.
    QPushButton* Command13 = nullptr;  // "新　規　作　成"
    QPushButton* Command1 = nullptr;   // "飼主とペット"
    QPushButton* Command2 = nullptr;   // "ペット"
    QPushButton* Command15 = nullptr;  // "経　常　処　理"
    QPushButton* Command21 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command17 = nullptr;
    QPushButton* Command3 = nullptr;  // "全員を対象"
    QPushButton* Command22 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command24 = nullptr;
    QPushButton* Command26 = nullptr;
    QPushButton* Command27 = nullptr;
    QPushButton* Command28 = nullptr;  // "着信履歴"

    // The week and month view, laid out and hidden by Form_Relocation.
    QFrame* Frame5 = nullptr;
    FlexGrid* Grid_Month = nullptr;
    FlexGrid* Grid_Month2 = nullptr;
    FlexGrid* Grid_Week = nullptr;
    FlexGrid* Grid_Week2 = nullptr;
    QFrame* Frame8 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Year_Bar = nullptr;
    QLabel* Month_Bar = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout_Build();
    void Search_Panel_Build(QWidget* panel);
    // The search area takes the client below the calendar; the result list
    // the height of the panel and no more of its width than the panel has.
    void Search_Area_Place();
    void Search_List_Fit();
    void Week_View_Build(QWidget* client);
    void Commands_Build(QWidget* client);
    void Menus_Build();
    void Menus_Connect();
    // "祝日・休日・記念日一覧": the holiday list.
    void mnuHoliday_Click();
    void Form_Load();
    void Caller_Port_Open();
    // Says which port could not be opened, and why.
    void Caller_Port_Failure_Show();
    // The call log button and the port's and timers' connections.
    void Caller_Id_Build(QWidget* client);
    void Reserve_Inputs_Fill();
    void Form_MouseMove();
    void Form_QueryUnload();
    void Form_Unload();

    // Refresh steps that rebuild the calendar and repeat the last search.
    void Calendar_Search_Refresh();
    void Grid_DB_KeyDown(int key_code);
    void Grid_DB_RowColChange();
    void Search_Row_Select(int top_row, int row);
    // Takes the lock of owner_record; on refusal the status bar says so.
    bool Owner_Lock_Take(OwnerLockHolder& lock);
    // Reads the owner and its pet into owner_record and pet_record; when
    // either is missing the status bar shows the read's message ("E000-000").
    bool Owner_Pet_Read(const QString& tel, const QString& pet);
    // Connects the day panes and the calendar's requests for the editors.
    void Panes_Connect();
    // The day memo editor for the selected day, the schedule editor for
    // edit_schedule_index.
    void Memo_Editor_Show();
    void Schedule_Editor_Show();
    // Passes a double-click on a cage end-day mark to gage_Image_DblClick.
    void Cage_Marks_Watch();
    // The cage window on the cage in Command25's Tag, without an owner lock.
    void Cage_Window_Show();
    // Show the owner card and the reservation book for the current records;
    // the lock goes with the window.
    void Owner_Card_Show(OwnerLockHolder lock);
    void Reservation_Book_Show(OwnerLockHolder lock);
    // Reads the selected row of Grid_DB and takes its owner's lock (a refusal
    // said in the status bar). False, holding nothing, when the owner is not
    // found, another PC holds it, or the pet is needed and not found.
    bool Selected_Owner_Lock(OwnerLockHolder& lock, bool pet_needed);
    // Modal_Show as the openers of other subsystems take it.
    std::function<int(QDialog&)> Modal_Shower();

    // The accounting window, on the chosen pet, keeps the lock it is handed
    // until it closes.
    void Accounting_Window_Show(OwnerLockHolder lock);
    // The receipt history and the monthly totals open nothing until their
    // windows are built. The history reads remeisai_filter and is to keep
    // the lock it is handed until it closes.
    void Receipt_History_Show(OwnerLockHolder lock);
    void Monthly_Totals_Show();

    // The date the week view would show ("yyyy/mm/dd"); nothing sets it, as
    // the week view is never shown.
    QString shown_date;
    bool unloaded_ = false;
    bool just_loaded_ = true;              // until the first refresh
    CallerBuffer tmp_;                     // the modem's receive buffer
    std::optional<ComFileLine> com_line_;  // the line of "Com.txt" last handled
    bool caller_question_open_ = false;
};
