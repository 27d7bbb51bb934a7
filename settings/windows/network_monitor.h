#pragma once

#include "settings/lock_monitor.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The network monitor: the database in use and the owner locks of every PC,
// refreshed every three seconds; the lock of the chosen row can be removed.
class Form21 : public QDialog {
    Q_OBJECT
public:
    explicit Form21(QWidget* parent = nullptr);

    QGroupBox* Frame2 = nullptr;  // "ini情報"
    QLabel* Label1 = nullptr;     // "利用中のＤＢ"
    QPlainTextEdit* text_db_name = nullptr;
    QGroupBox* Frame4 = nullptr;      // "「飼主情報」 排他状況"
    QPushButton* Command1 = nullptr;  // "削除"
    std::array<QRadioButton*, kLockMonitorRows> Option1{};
    std::array<QLineEdit*, kLockMonitorRows> lock_no{};
    QTimer* Timer1 = nullptr;

    // Shows the database and the first locks. A table that cannot be read
    // empties the list; its error is shown once until a refresh succeeds.
    void Refresh();
    // Asks, naming the lock the chosen row shows (row 0 when none is chosen),
    // then removes that lock unless it has gone or passed to another PC
    // meanwhile; an empty row does nothing.
    void Command1_Click();

private:
    // Refresh with the timer's period started afresh.
    void Refresh_Restart();

    QButtonGroup* options_ = nullptr;
    bool error_shown_ = false;
};
