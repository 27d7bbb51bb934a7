#include "platform/widgets/value_label.h"

#include <QAccessible>

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    // QLabel tells of a new text only when it has no name of its own.
    if (text() != announced_) {
        announced_ = text();
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    QLabel::paintEvent(event);
}
