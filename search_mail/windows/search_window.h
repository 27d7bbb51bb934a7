#pragma once

#include "search_mail/print_range.h"
#include "search_mail/search_layouts.h"
#include "search_mail/windows/search_results.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class UpDown;

// The search window: owners, owners with their pets or reservations listed
// in one result grid, whose marked rows are printed as a list or as address
// labels. The opener (Search_Window_Open) shows the frames of its mode.
//
// Every search ends with row 1 current and marked and the range "1" to "1";
// the kind of the last search is kept as Frame7's tag. Form_Activate (the
// focus to owner_key) runs when the window opens and after each window it
// shows through Modal_Show.
class Form10 : public QDialog {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);
    ~Form10() override;

    void Form_Activate();
    // Shows a window modally, then runs Form_Activate.
    int Modal_Show(QDialog& window);
    // Shows the frames and buttons of a mode, stacked from Frame4 down, and
    // appends the mode to the caption.
    void Mode_Set(SearchMode mode);

    void done(int result) override;

    // The kind of the last search: "reserve", "owner" or "owner_pet".
    QString Frame7_Tag() const;
    // The reservation search of Frame2 into the grid: the title, the rows,
    // the spins' bounds and the start and end boxes.
    void Grid_Reserve_Init(FlexGrid* grid);
    // The print flags (column 20) of the result rows from the print range.
    void print_mark();
    // The results as they stand, for the printouts.
    SearchResults Results() const;

    // The searches.
    void Command1_Click();
    void Command3_Click();
    void Command6_Click();
    void Grid_DB_DblClick();

    // The print range (search_window_range.cpp).
    void Option1_Click(int index);
    void page_Change(int index);
    void UpDown1_DownClick(int index);
    void UpDown1_UpClick(int index);
    void Grid_DB_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void Grid_DB_KeyDown(QKeyEvent* event);

    // The printouts (search_window_print.cpp).
    void Command2_Click();
    void Command4_Click();
    // The label start position i ("1" to "12") is shown chosen.
    void dm_label_Click(int index);
    // "ＤＭ連続": the range checked and the flags set (at most 50), the current
    // row's owner and pet read, then the postcard editor shown.
    void Command5_Click();

    // The direct-mail switch (search_window_dm.cpp): owner_dm of the owners of
    // the rows flagged as they stand set to value ("1" or "0") in one
    // transaction, then their ＤＭ cells. Rows whose owner is gone keep theirs;
    // a database error changes nothing and is shown.
    void mnu_dm_update(const QString& value);

    QGroupBox* Frame4 = nullptr;  // "飼主の検索"
    QComboBox* owner_key_kind = nullptr;
    QLineEdit* owner_key = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* Combo6 = nullptr;  // DM choice
    QPushButton* Command3 = nullptr;

    QGroupBox* Frame3 = nullptr;  // "飼主と動物の検索"
    QComboBox* Combo9 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label19 = nullptr;
    QComboBox* Combo8 = nullptr;  // DM choice
    QPushButton* Command6 = nullptr;

    QGroupBox* Frame2 = nullptr;  // "予定を検索"
    QComboBox* Combo1 = nullptr;  // year
    QComboBox* Combo2 = nullptr;  // month
    QComboBox* Combo5 = nullptr;  // how year and month apply
    QComboBox* Combo3 = nullptr;  // status
    QComboBox* Combo4 = nullptr;  // content
    QComboBox* pet_animal_kind = nullptr;
    QComboBox* owner_dm2 = nullptr;
    QPushButton* Command1 = nullptr;

    QGroupBox* Frame5 = nullptr;  // "宛名ラベル"
    QPushButton* Command2 = nullptr;
    QCheckBox* box_umu = nullptr;
    std::array<QLabel*, 12> dm_label{};  // the start position "1" to "12"

    QGroupBox* Frame7 = nullptr;  // "印刷範囲"
    std::array<QRadioButton*, 3> Option1{};
    std::array<QLineEdit*, 3> page{};  // start, end, No list
    std::array<UpDown*, 2> UpDown1{};
    QPushButton* Command4 = nullptr;  // "一覧印刷"
    QPushButton* Command5 = nullptr;  // "ＤＭ連続"

    FlexGrid* Grid_DB = nullptr;
    QLabel* title = nullptr;  // hidden: the heading of the last reservation search

    QMenu* mnu_print = nullptr;
    QAction* mnu_yesprint = nullptr;
    QAction* mnu_noprint = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout_Build();
    void Owner_Frames_Build();
    void Reserve_Frame_Build();
    void Label_Frame_Build();
    void Range_Frame_Build();
    void Form_Load();
    void Handlers_Connect();
    void Grid_Fit();

    // Runs a search or a change of the database; a database error (or a busy
    // database) is shown, the grid is left as it was and false returned.
    bool Db_Run(const std::function<void()>& action);
    // The end of every search: the range "1" to "1" (empty without results),
    // row 1 marked, the kind kept, the grid fitted.
    void Search_End(const QString& kind);
    // Both spins from 1 to the number of result rows, the start and end boxes
    // "1" and that number; 0 to 0 and empty without results.
    void Spins_Set();
    // Keeps the rows whose direct-mail mark in column col the choice keeps.
    void Dm_Narrow(const QString& choice, int col);
    // The print range helpers (search_window_range.cpp).
    int Result_Rows() const;
    void Flags_Clear();
    void Flag_Set(int row);
    // The current row alone highlighted and flagged, its number in the boxes.
    void Row_Flag_Alone();
    RangeOption Range_Option() const;
    // The range boxes are all valid (no red box).
    bool Range_Valid() const;
    // Puts the highlighted rows of the grid's tag into the start, end and No boxes.
    void Boxes_From_Tag();
    // Labels and postcards: true when there are result rows, the range is
    // valid and print_mark flags at most 50 rows; else the warning is shown.
    bool Flags_For_Cards();

    int label_start_ = 0;  // the label place printing starts at, 0 to 11
};

// The results of the search window while it is open; nothing when it is not.
std::optional<SearchResults> Open_Search_Results();
