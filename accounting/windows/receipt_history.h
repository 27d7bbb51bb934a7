#pragma once

#include "core/owner_lock_holder.h"

#include <QDialog>

class FlexGrid;
class QKeyEvent;

// The receipt history: the receipt files remeisai_filter lets through,
// newest first, and a reprint of the chosen one on a double click or Enter.
class Form9 : public QDialog {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);

    // Rebuilds the grid from the receipt folder and sizes the window.
    void Grid_ReMeisai_Init();

    FlexGrid* Grid_ReMeisai = nullptr;
    // The lock taken for the owner whose history this is, if any; let go
    // when the window goes.
    OwnerLockHolder owner_lock;

private:
    void Form_Load();
    void Grid_ReMeisai_Click();
    void Grid_ReMeisai_DblClick();
    void Grid_ReMeisai_KeyDown(QKeyEvent* event);
    // Prints the receipt of the current row again.
    void Receipt_Reprint();
};
