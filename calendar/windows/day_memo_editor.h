#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The day memo editor: the memo of the day selected in the calendar
// (days(selected_day_index)), replaced on OK. Opened modally.
class Form15 : public QDialog {
    Q_OBJECT
public:
    explicit Form15(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "ｷｬﾝｾﾙ"

    // Stores the memo and closes; a database error is shown and the window
    // stays open with the text.
    void Command1_Click();
    void Command2_Click();

private:
    QString date_;  // "yyyy/mm/dd"
};
