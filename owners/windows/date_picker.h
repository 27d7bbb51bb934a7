#pragma once

#include <QDialog>

class QCalendarWidget;
class QLineEdit;

// The date picker: a month calendar that opens on calendar_date (or today
// when that is no date) and leaves the date shown in calendar_date as
// "yyyy/mm/dd" however it closes; there is no cancel. A double click on a
// day or Enter chooses the day and closes.
class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

    QCalendarWidget* MonthView1 = nullptr;
    QLineEdit* Text1 = nullptr;  // hidden; holds calendar_date for its check

    void done(int result) override;

private:
    void Form_Unload();
};

// Shows the date picker and gives the chosen date as "yyyy/mm/dd".
QString Calendar_Date_Get();
