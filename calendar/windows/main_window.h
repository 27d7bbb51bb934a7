#pragma once

#include <QMainWindow>

class MonthCalendar;

// The main window; it lives for the whole run and closing it ends the program.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    MonthCalendar* month_calendar = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
};
