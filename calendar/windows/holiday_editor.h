#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The holiday and anniversary rule editor: a new rule, or the rule of
// holidays the list hands over, edited and written straight into the table
// and "holiday.dat" on "OK"; "キャンセル" and the close box store nothing.
class Form23 : public QDialog {
    Q_OBJECT
public:
    // rule: the entry to change; none for a new rule.
    explicit Form23(std::optional<int> rule, QWidget* parent = nullptr);

    // The entry "OK" wrote; -1 while none.
    int stored_entry() const { return stored_entry_; }

    QLineEdit* Text1 = nullptr;       // 件名
    QComboBox* Combo1 = nullptr;      // pattern
    QComboBox* Combo2 = nullptr;      // month of a date
    QComboBox* Combo3 = nullptr;      // day of a date
    QComboBox* Combo4 = nullptr;      // period of a weekday
    QComboBox* Combo5 = nullptr;      // week
    QComboBox* Combo6 = nullptr;      // weekday
    QLineEdit* Text2 = nullptr;       // first year
    QLineEdit* Text3 = nullptr;       // last year
    QComboBox* Combo7 = nullptr;      // kind
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "キャンセル"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // Enables the lists of the chosen pattern (Combo1_Click, also for Combo4).
    void Combo1_Click();
    // Paints a year box red while it holds a character that is no digit.
    void Year_Change(QLineEdit* box);
    void Command1_Click();

    std::optional<int> rule_;
    int stored_entry_ = -1;
};
