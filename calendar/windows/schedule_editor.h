#pragma once

#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The schedule editor: a new schedule (edit_schedule_index 999, starting on
// the day selected in the calendar) or entry edit_schedule_index of
// schedules. OK checks, stores, sorts the table and writes "schedule.dat".
// Opened modally.
class Form17 : public QDialog {
    Q_OBJECT
public:
    explicit Form17(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;  // "開始："
    QLabel* Label2 = nullptr;  // "終了："
    QLabel* Label3 = nullptr;  // "件名："
    QLabel* Label4 = nullptr;  // "場所："
    // The date labels: the caption the date with its weekday mark, the
    // property "Tag" the date alone.
    QLabel* combo1 = nullptr;
    QLabel* combo2 = nullptr;
    QPushButton* Command3 = nullptr;  // "▼" of the start date
    QPushButton* Command4 = nullptr;  // "▼" of the end date
    QComboBox* Combo3 = nullptr;      // subject
    QComboBox* Combo4 = nullptr;      // place
    QComboBox* Combo5 = nullptr;      // start time
    QComboBox* Combo6 = nullptr;      // end time
    QPlainTextEdit* Text1 = nullptr;  // notes
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "ｷｬﾝｾﾙ"
    // The date picker; its property "Tag" names the label it was opened for.
    QCalendarWidget* MonthView1 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void combo1_Click();
    void MonthView1_DateClick(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout_Build();
    void Form_Load();
    // Opens the date picker under the label, on the label's date.
    void Month_View_Open(QLabel* label);
};
