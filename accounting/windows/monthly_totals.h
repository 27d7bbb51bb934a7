#pragma once

#include "accounting/monthly_totals.h"

#include <QDialog>
#include <vector>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The monthly totals: the detail lines of the chosen issue year and month,
// narrowed by receipt state, and their sums per year and month as billed,
// received and not yet received. It only reads the database.
class Form11 : public QDialog {
    Q_OBJECT
public:
    explicit Form11(QWidget* parent = nullptr);

    // Rebuilds the totals from the rows of the detail grid.
    void Grid_Total_Init();
    // Searches with the current choices and rebuilds the detail grid.
    void Grid_Meisai_Init();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;  // issue year
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;  // issue month
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr;  // "全て"
    QRadioButton* Option2 = nullptr;  // "未領収"
    QRadioButton* Option3 = nullptr;  // "領収済"
    QRadioButton* Option4 = nullptr;  // "領収済､日付指定"
    QLabel* Label5 = nullptr;
    QComboBox* Combo3 = nullptr;  // receipt year
    QLabel* Label4 = nullptr;
    QComboBox* Combo4 = nullptr;  // receipt month
    QPushButton* Command1 = nullptr;
    FlexGrid* Grid_Meisai = nullptr;
    FlexGrid* Grid_Total = nullptr;

private:
    void Layout_Build();
    void Form_Load();
    MonthlySearch Search_Choices() const;
    // The detail grid with these lines, sized to show twenty rows.
    void Grid_Meisai_Fill(const std::vector<MonthlyLine>& lines);
    void Command1_Click();
    void Option_Click();
    void Grid_Meisai_DblClick();
};
