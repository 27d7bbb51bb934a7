#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

// The version window: title, version, description and notices, with buttons
// that hand the contact address to the mail program and the web page to the
// browser (Shell_Open).
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    std::array<QFrame*, 2> Line1{};  // the etched rule: white, then grey
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command2 = nullptr;  // "mailto:" and the contact address
    QPushButton* Command3 = nullptr;  // the web page

    void Command2_Click();
    void Command3_Click();
};
