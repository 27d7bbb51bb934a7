#pragma once

#include "accounting/kaikei_totals.h"
#include "accounting/meisai_table.h"
#include "core/kaikei_menu.h"
#include "core/owner_lock_holder.h"

#include <QDialog>
#include <array>

class FlexGrid;
class QAction;
struct PopupLine;
class QCheckBox;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;

// The accounting window: the bill of the current owner (owner_record) as
// detail lines, with the owner's pets, the pet's last and next dates per
// category, the accounting menus of this PC and the totals. Shown modally
// by the main window, which hands it the pet of its chosen search row and
// the owner lock it took (owner_lock, let go when the window closes).
//
// Form_Activate runs once the window is built and again after each window
// it opens (Modal_Show). The grid's as-loaded copy is Grid_Meisai2: the rows
// as the grid was last filled, row r describing the line in grid row r.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(const QString& chosen_pet, QWidget* parent = nullptr);
    ~Form3() override;

    // Reads the owner, the pet and its dates again and shows the dates.
    void Form_Activate();
    // Shows a window modally, then runs Form_Activate.
    int Modal_Show(QDialog& window);

    void done(int result) override;

    // Checks the grid's rows and writes them to detail_table in one
    // transaction; true when written. A failed check or a database error
    // writes nothing and says so in the status bar (an error also in a box).
    bool Meisai_Put();
    // Rebuilds the grid: "execute" with the stored lines the search
    // conditions find, "fix_menu" with the first-display menu items, any
    // other mode empty. The as-loaded copy follows; the totals are computed.
    void Grid_Meisai_Init(const QString& mode);
    // Moves on from the current cell of the detail grid: from 明細日 to 内容
    // and from 内容, 単価 or 数量 to the next column, opening the editor
    // there; from any other column to ペット名 of the next row (the mark
    // following; row 500 stays).
    void grid_meisai_next_col();
    // Recomputes the totals from the grid, the adjustment and the tax rate
    // of the settings, and shows them.
    void total_charge();
    // Issues the receipt of the settled grid: "List" prints it and writes its
    // picture file, "Meta" writes the file only. Returns the status text
    // ("N000-005" when printed and written, "N000-006" when written), "" when
    // the receipt was refused or its file not written; every failure is
    // shown in a box.
    QString Meisai_Output_Control(const QString& mode);
    // How one output of the receipt ended.
    enum class ReceiptOutput { Done, NotStarted, NoLayout, NotEnded };
    // Renders the receipt issued on date ("yyyymmdd") at time ("hhmmss") to
    // the printer ("List") or into its picture file ("Meta").
    ReceiptOutput Meisai_Output(const QString& mode, const QString& date, const QString& time);
    // Lists the owner's pets and makes the chosen one (else the first) current.
    void Grid_Animal_Init();
    // Shows the current pet's last and next dates per category.
    void Reservation_Set();
    // Puts a line of the menu pop-up (Form26) into the current detail row,
    // then makes the next row current; a settled row takes nothing.
    void Meisai_Popup_Line_Put(const PopupLine& line);
    // Records the items of the grid's lines on the history page (menu pages).
    void Contents_Add();
    // Shows a menu page (0 to 19, or 99 the history) in the menu grid and
    // names the page buttons; the current page and line stay.
    void Grid_Contents_Menu_Init(int page);

    OwnerLockHolder owner_lock;
    // The totals as last computed; only total_charge writes them.
    KaikeiTotals kaikei_totals;

    // Categories, top left.
    QGroupBox* Frame8 = nullptr;
    std::array<QPushButton*, 7> Command5{};
    QLabel* Label50 = nullptr;  // "前回実施日"
    QLabel* Label51 = nullptr;  // "次回予定日"
    std::array<QLabel*, 7> reservation_come{};
    std::array<QLabel*, 7> reservation_next{};

    // Menu pages and menu grid, left.
    std::array<QPushButton*, 20> Command4{};
    QPushButton* Command4_99 = nullptr;  // "履歴"
    FlexGrid* Grid_Contents = nullptr;
    int contents_page = kKaikeiHistoryPage;  // the page the menu grid shows
    QMenu* mnu_contents_edit = nullptr;      // "メニュー編集"
    QAction* mnu_contents_to_meisai = nullptr;
    QAction* mnu_contents_up = nullptr;
    QAction* mnu_contents_down = nullptr;
    QAction* mnu_contents_delete = nullptr;  // the history page only
    QPushButton* Command6 = nullptr;         // "会計メニュー設定"
    QPushButton* Command51 = nullptr;        // "飼主とペット情報"

    // The owner.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* owner_tel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* owner_name = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* claim_ymd = nullptr;  // the receipt date "yyyy.mm.dd"
    std::array<QLabel*, 3> detail_info{};

    // Search conditions and pets, top right.
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check4 = nullptr;  // "未清算の明細を表示する。"
    QGroupBox* Frame3 = nullptr;  // detail-date range
    QCheckBox* Check2 = nullptr;
    QLabel* details_from_ymd = nullptr;
    QLabel* details_to_ymd = nullptr;
    QGroupBox* Frame5 = nullptr;  // receipt-date range
    QCheckBox* Check1 = nullptr;
    QLabel* settlement_from_day = nullptr;
    QLabel* settlement_to_day = nullptr;
    QPushButton* Command1 = nullptr;  // "条件クリア"
    QPushButton* detail_search = nullptr;
    FlexGrid* Grid_Animal = nullptr;
    QCheckBox* Check3 = nullptr;  // "ペットを選択する。"

    // The bill.
    FlexGrid* Grid_Meisai = nullptr;
    MeisaiTable Grid_Meisai2;
    QLineEdit* text_Input = nullptr;    // the in-cell editor
    QMenu* mnu_details_edit = nullptr;  // "明細編集"
    QAction* mnu_details_add = nullptr;
    QAction* mnu_details_delete = nullptr;

    QGroupBox* Frame10 = nullptr;
    QPushButton* Command3 = nullptr;  // "領収書履歴"
    QPushButton* Command2 = nullptr;  // "画面クリア"
    std::array<QPushButton*, 3> put{};

    QGroupBox* Frame4 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* total = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* tax = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* adjust = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* adjust_after_total = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* payment_inc_tax = nullptr;

    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusBar1_Panel1 = nullptr;  // messages
    QLabel* StatusBar1_Panel2 = nullptr;  // date
    QLabel* StatusBar1_Panel3 = nullptr;  // time
    QLabel* StatusBar1_Panel4 = nullptr;  // "CAPS", dimmed while Caps Lock is off
    QLabel* StatusBar1_Panel5 = nullptr;  // "INS", dimmed while Insert is off

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout_Build();
    void Categories_Build(QWidget* client);
    void Menus_Build(QWidget* client);
    void Owner_Build(QWidget* client);
    void Search_Build(QWidget* client);
    void Bill_Build(QWidget* client);
    void Commands_Build(QWidget* client);
    void Totals_Build(QWidget* client);
    void Status_Build();
    void Events_Connect();

    void Form_Load();
    void Form_Unload();
    void Clock_Panels_Set();
    void Key_Panels_Set();

    // The grid's cells as a table, and back.
    MeisaiTable Meisai_Rows() const;
    void Meisai_Rows_Show(const MeisaiTable& table);
    void Meisai_Col_Show(const MeisaiTable& table, int col);
    void Grid_Meisai_Layout();
    void Meisai_Current_Mark();
    // The row check: the states go into the grid, a failure into the status bar.
    bool Meisai_Check();
    bool Meisai_Check_Show(MeisaiTable& table);

    void Grid_Animal_Click();
    void adjust_Change();
    // The label of a red box (the adjustment, then the open cell editor), or "".
    QString Red_Box_Label() const;
    void claim_ymd_DblClick();
    // "反映、再計算" (0), "決済のみ" (1), "決済と領収書" (2).
    void put_Click(int index);
    // The picture file of a receipt issued on date at time.
    QString Receipt_Path(const QString& date, const QString& time) const;

    void Command3_Click();
    void Command5_Click(int index);
    void Command5_MouseUp(int index);
    void Command51_Click();
    void Command6_Click();
    void detail_search_Click();
    void Command1_Click();
    void Command2_Click();
    void Frame_Check_Toggle(QCheckBox* check);
    void Date_Label_DblClick(QLabel* label);

    // The quick reservation (Form27) for reserve_kind and work_date.
    void Quick_Reservation_Show();
    // The receipt history (Form9).
    void Receipt_History_Show();
    // The accounting-menu settings (Form28).
    void Menu_Settings_Show();

    QString chosen_pet_;

    // Menu pages.
    void Menu_Pages_Connect();
    void Command4_Click(int index);
    void Grid_Contents_DblClick();
    void Grid_Contents_KeyDown(QKeyEvent* event);
    void Grid_Contents_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Grid_Contents_GotFocus(Qt::FocusReason reason);
    void mnu_contents_to_meisai_Click();
    void mnu_contents_up_Click();
    void mnu_contents_down_Click();
    void mnu_contents_delete_Click();
    // Writes a menu line into a bill row; false for a settled row, which is
    // left as issued.
    bool Contents_Line_To_Bill(int line, int row);
    // True for a settled bill row, with the status text saying why it stays.
    bool Bill_Row_Refused(int row);
    // Makes a line of the menu grid current, marked and highlighted alone.
    void Contents_Line_Choose(int line);

    // Detail grid editing.
    void Grid_Edit_Connect();
    void Grid_Meisai_DblClick();
    void Grid_Meisai_KeyDown(QKeyEvent* event);
    void Grid_Meisai_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Grid_Meisai_Scroll();
    // A double click or Enter on a line row, on the current cell: the
    // chosen pet into ペット名, the editor on the other edited columns.
    void Grid_Meisai_Cell_Action();
    // Sorts by a heading; the as-loaded copy follows row for row.
    void Grid_Meisai_Sort(int col);
    void text_Input_Place();
    void text_Input_Change();
    bool text_Input_Event(QEvent* event);
    bool text_Input_Valid() const;
    void text_Input_Enter();
    void text_Input_LostFocus();
    void mnu_details_add_Click();
    void mnu_details_delete_Click();
    // Shows the table, makes it the as-loaded copy, marks and highlights
    // the current row and recomputes the totals.
    void Meisai_Rows_Replace(const MeisaiTable& table);

    // One row of the detail grid, and back.
    MeisaiRow Meisai_Row(int row) const;
    void Meisai_Row_Show(int row, const MeisaiRow& cells);
    // The pet chosen in the pet list, or "".
    QString Chosen_Pet_Name() const;
};
