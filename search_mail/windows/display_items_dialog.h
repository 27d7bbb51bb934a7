#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The search-result display items: the list's items in order with their
// switches, moved with "↑" and "↓". Nothing is stored.
class Dialog1 : public QDialog {
    Q_OBJECT
public:
    explicit Dialog1(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // "表示項目"
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;                // "移動"
    std::array<QPushButton*, 2> Command1{};  // "↑", "↓"
    QLabel* Label3 = nullptr;                // "列幅："
    QLineEdit* Text1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Exchanges the selected entry, text and switch, with the one above
    // (index 0) or below (index 1); the selection follows it.
    void Command1_Click(int index);
};
