#pragma once

#include <QDialog>

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dbpath_tool {

// The configuration tool's one window: shows the database path of
// "zolvaro.ini" in the program folder; OK stores the typed path there and
// closes, "Cancel" and the close box close and store nothing.
class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(const QString& program_folder, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QFileDialog* CommonDialog1 = nullptr;

private:
    void Form_Load();
    void Command3_Click();
    void Command1_Click();

    QString program_folder_;
};

}  // namespace dbpath_tool
