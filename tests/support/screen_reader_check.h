#pragma once

#include "platform/widgets/value_label.h"

#include <QStringList>
#include <QWidget>

// The labels of a window whose value a screen reader would not read with its
// caption: a label named apart from what it shows that is no ValueLabel (its
// value goes unread), and a ValueLabel without a caption.
inline QStringList Values_Unread(const QWidget& window)
{
    QStringList unread;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const bool value = qobject_cast<const ValueLabel*>(label);
        const bool named_apart =
            !label->accessibleName().isEmpty() && label->accessibleName() != label->text();
        if (value ? label->accessibleName().isEmpty() : named_apart)
            unread << label->objectName();
    }
    return unread;
}
