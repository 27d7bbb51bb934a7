#pragma once

#include <QDialog>
#include <QList>
#include <optional>

class FlexGrid;
class QAction;
class QMenuBar;

// The list of the holiday and anniversary rules: one row per rule of
// holidays in the order of its sort key; rules are added and changed in the
// rule editor and deleted here, each change written to "holiday.dat" at once.
class Form22 : public QDialog {
    Q_OBJECT
public:
    explicit Form22(QWidget* parent = nullptr);

    // Rebuilds the grid from holidays (no row is chosen by it).
    void Grid_Init();
    // The refresh after loading and after the editor has closed: the grid
    // rebuilt and the current row marked.
    void Form_Activate();

    // The entry of holidays that a data row shows.
    int Row_Rule(int row) const { return row_rules_.at(row - 1); }

    QMenuBar* menu_bar = nullptr;
    QAction* mnuAdd = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuDelete = nullptr;
    FlexGrid* Grid = nullptr;

private:
    void Form_Load();
    bool Data_Row_Current() const;
    // Opens the editor on a rule (none: a new one), then refreshes.
    void Editor_Show(std::optional<int> rule);
    void Grid_DblClick();
    void mnuUpdate_Click();
    void mnuDelete_Click();

    QList<int> row_rules_;   // entry of holidays per data row
    int rule_to_show_ = -1;  // the row to make current at the next refresh
};
