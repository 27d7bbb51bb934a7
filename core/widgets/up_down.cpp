/*
 * Stacks two buttons over a bounded number. A click changes the value before it emits its signal,
 * so a slot that reads Value() gets the new one.
 */
#include "core/widgets/up_down.h"

#include <QToolButton>
#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(QStringLiteral("増やす"));
    down_->setAccessibleName(QStringLiteral("減らす"));
    // A click then leaves the keyboard focus where it was.
    for (QToolButton* button : {up_, down_})
        button->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] {
        step(1);
        emit UpClick();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        step(-1);
        emit DownClick();
    });
}

void UpDown::step(int by)
{
    // The limits may be given in reverse, while std::clamp needs them ordered. A value set outside
    // them is pulled in at the next click: 50 within 0 to 10 becomes 10.
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    value_ = std::clamp(value_ + by, low, high);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower button takes the odd pixel: height 21 gives 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
