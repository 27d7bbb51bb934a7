#pragma once

#include <QWidget>

class QToolButton;

// A spin button pair beside a box: its Value moves one step within Min and
// Max at each click, then UpClick or DownClick is emitted. The box it serves
// is not changed here; the window decides what a click writes there.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setMin(int min) { min_ = min; }
    void setMax(int max) { max_ = max; }
    void setValue(int value) { value_ = value; }

    QToolButton* up_button() const { return up_; }
    QToolButton* down_button() const { return down_; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int by);

    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 10;
    int value_ = 0;
};
