#pragma once

#include <QDate>
#include <QDialog>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The quick reservation of the current owner and pet (owner_record,
// pet_record) in the category reserve_kind: the pet's last done day of that
// category (work_date, "yyyy.mm.dd" or "----.--.--") or today plus a
// standard interval, set with three spinners, and a time of day. OK books
// the day: the first row of the pet, category and day becomes "予約" at that
// time, or a row is added. Opened modally with its top-left corner at the
// mouse pointer, captioned with the category's name.
class Form27 : public QDialog {
    Q_OBJECT
public:
    explicit Form27(QWidget* parent = nullptr);

    void done(int result) override;

    std::array<QRadioButton*, 2> Option1{};  // the base: the last done day, today
    std::array<QPushButton*, 8> Command1{};  // the intervals
    std::array<QLineEdit*, 4> Text1{};       // year, month, day, weekday
    QScrollBar* VScroll1 = nullptr;          // year
    QScrollBar* VScroll2 = nullptr;          // month
    QScrollBar* VScroll3 = nullptr;          // day
    QListWidget* List1 = nullptr;            // time of day
    QPushButton* Command2 = nullptr;         // "OK"
    QPushButton* Command3 = nullptr;         // "Cancel"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Layout_Build();
    void Form_Load();
    void Option1_Click(int index);
    void Text1_Change();
    void Spin(QScrollBar* spinner, int value);
    void Command1_Click(int index);
    void Command2_Click();
    // The date shown in the three boxes.
    void Date_Show(const QDate& date);
    QDate Date_Shown() const;
};
