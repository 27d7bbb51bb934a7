#pragma once

#include "core/postal_db.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The developer's builder of the regional postal-code databases: builds the
// chosen region, or all ten, from "KEN_ALL.csv" in the program folder into
// the database folder.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);

    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, kPostalRegionCount> Option3{};
    std::array<QPlainTextEdit*, kPostalRegionCount> Text1{};
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* OKButton = nullptr;

private:
    void Option3_Click(int index);
    void Command1_Click();
    void Command2_Click();

    std::array<QString, kPostalDbTableSize> region_file_names;
    int selected_region = 0;
};
