#pragma once

#include "accounting/menu_popup.h"

#include <QDialog>
#include <array>

class FlexGrid;
class Form3;
class QFrame;
class QKeyEvent;
class QPushButton;

// The accounting-menu pop-up: a small window at the mouse offering menu
// pages 0 to 4 and the older item history; a double-click puts the line
// into the current detail row of the accounting window given to it, while
// that window is open.
class Form26 : public QDialog {
    Q_OBJECT
public:
    explicit Form26(Form3* accounting = nullptr, QWidget* parent = nullptr);

    // Shows entries 0 to 7 of menu page index (0 to 4).
    void Grid_Contents_Menu_Init(int index);
    // Shows the history.
    void Grid_Contents_Init();

    // 0 to 4 the menu pages, 5 "履歴".
    static constexpr int kHistoryButton = 5;
    std::array<QPushButton*, 6> Command4{};
    std::array<QFrame*, 6> Line1{};  // the line under the chosen button
    FlexGrid* Grid_Contents = nullptr;

private:
    void Command4_Click(int index);
    void Grid_Contents_Click();
    void Grid_Contents_SelChange();
    void Line_Highlight();
    void Grid_Contents_KeyDown(QKeyEvent* event);
    void Grid_Contents_DblClick();
    void Lines_Show(const PopupLines& lines, const QString& tip);

    Form3* accounting_;
    PopupLines lines_;
    int noted_line_ = 0;  // the current line when last highlighted
    bool highlighting_ = false;
};
