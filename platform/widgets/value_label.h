#pragma once

#include <QLabel>

// A label that shows a value beside its caption (a total, a date); its
// accessible name is the caption, set as an input's is. Screen readers read
// the value shown as its description, and a new value is announced once it
// is drawn.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString announced_;  // the value screen readers were last told of
};
