#pragma once

#include <QDialog>
#include <QString>

class FlexGrid;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct GageRec;

// The cage use window: the uses of the clinic's cages 1 to 20 from
// gage_table. Its grid shows the status view (row c is cage c and its use in
// progress) or the history of the cage chosen in List1 (every use); the entry
// area registers a use or changes the one loaded from the status view, and
// the commands end or cancel the use of the selected row. The opener hands
// over the cage to open on ("" for the first free cage) and shows it modally.
// It takes no owner lock; its owner search and pet buttons replace the
// current owner and pet.
class Form19 : public QDialog {
    Q_OBJECT
public:
    explicit Form19(const QString& cage_tag, QWidget* parent = nullptr);

    // Fills the grid with the history of the cage chosen in List1 and marks the
    // history view ("rireki").
    void Grid_Gage_Rireki();
    // Fills the grid with the status view from gage_data and marks it ("").
    void Grid_Gage();
    // The view the grid shows: "" status, "rireki" history.
    QString Command6_Tag() const { return view_; }

    void done(int result) override;

    QGroupBox* Frame1 = nullptr;
    QLineEdit* gage_no = nullptr;
    QLineEdit* owner_tel1 = nullptr;
    QLineEdit* owner_name = nullptr;
    QPushButton* prev_pet = nullptr;
    QLineEdit* pet_name = nullptr;
    QPushButton* next_pet = nullptr;
    QLineEdit* from_day = nullptr;
    QLineEdit* to_day = nullptr;
    QLineEdit* seq_no = nullptr;      // the use loaded into the entry area, hidden
    QPushButton* Command4 = nullptr;  // "検索"
    QPushButton* Command1 = nullptr;  // "利用登録"
    QLineEdit* notice = nullptr;

    QGroupBox* Frame2 = nullptr;
    QPushButton* Command6 = nullptr;  // "状況表示"
    QPushButton* Command2 = nullptr;  // "利用終了"
    QPushButton* Command3 = nullptr;  // "取消"
    QPushButton* Command5 = nullptr;  // "履歴"
    QComboBox* List1 = nullptr;       // the cage of the history
    QLabel* Label9 = nullptr;
    FlexGrid* Grid_DB = nullptr;

    QCalendarWidget* MonthView1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Entry_Frame_Build(QWidget* client);
    void List_Frame_Build(QWidget* client);
    void Connect_All();
    void Form_Load(const QString& cage_tag);

    // Clears the grid and writes the headings and the row numbers of a view.
    void Grid_Frame_Set(const char16_t* first_heading, int data_rows);
    void Grid_Row_Fill(int row, const GageRec& use);
    // Makes column 1 of the row current and marks the row.
    void Grid_Row_Select(int row);
    // The cage of the entry area and its status row, with List1.
    void Cage_Select(int cage);

    // The commands (cage_window_actions.cpp).
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Grid_DB_Click();
    void prev_pet_Click();
    void next_pet_Click();
    void Pet_Step(const QString& mode);
    void owner_tel1_Edited();
    // The checks of "利用登録": every box is checked and painted red when it fails.
    bool Entry_Check();
    // The refresh after "利用登録": the dates, memo and seq_no emptied, the status
    // view reloaded on the entry's cage; seq_no then takes the cage's shown use
    // unless the registration was refused.
    void Register_Refresh(int cage, bool refused);
    // "利用終了" and "取消": asks, acts on the selected row's use and empties the row.
    void Row_Use_Close(bool cancel);

    void Date_Box_DblClick(QLineEdit* box);
    void MonthView1_DateClick();

    QString view_;
    QLineEdit* calendar_box_ = nullptr;
};
