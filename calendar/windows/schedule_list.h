#pragma once

#include <QDialog>

class FlexGrid;
class QAction;
class QMenuBar;

// The schedule list: every schedule of schedules in date order; "追加" and
// "訂正" open the schedule editor, "削除" removes the selected schedule at
// once and writes "schedule.dat". Opened modally.
class Form24 : public QDialog {
    Q_OBJECT
public:
    explicit Form24(QWidget* parent = nullptr);

    // Rebuilds the grid from schedules; the current row keeps its number
    // while the grid has that many rows.
    void Grid_Init();

    FlexGrid* Grid = nullptr;
    QMenuBar* menu_bar = nullptr;
    QAction* mnuAdd = nullptr;     // "追加"
    QAction* mnuUpdate = nullptr;  // "訂正"
    QAction* mnuDelete = nullptr;  // "削除"

    void Grid_Click();
    void Grid_DblClick();
    void mnuAdd_Click();
    void mnuUpdate_Click();
    void mnuDelete_Click();

private:
    // The entry of schedules the row shows (hidden column 6); -1 for no data row.
    int Row_Schedule(int row) const;
    // Opens the schedule editor for the entry, then refreshes the grid.
    void Editor_Show(int entry);
    // Rebuilds the grid and marks the current row, the one the commands act on.
    void Grid_Refresh();
};
