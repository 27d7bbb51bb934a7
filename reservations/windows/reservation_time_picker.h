#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

// The reservation-time picker: the times of a clinic day in quarter hours,
// opened with its top-left corner at the mouse pointer. Choosing a time puts
// it into reserve_time as the list shows it (" 9:15") and closes; closing
// without a choice leaves reserve_time as the caller left it (empty).
class Form8 : public QDialog {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;

    void done(int result) override;

private:
    void List1_Click();
};
