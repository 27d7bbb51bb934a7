#include "platform/widgets/colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor Ole_Color(quint32 value)
{
    if (value < 0x80000000u)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const QPalette palette = QGuiApplication::palette();
    switch (value) {
    case kColorScrollBar:
        return palette.color(QPalette::Midlight);
    case kColorWindow:
        return palette.color(QPalette::Base);
    case kColorWindowText:
        return palette.color(QPalette::Text);
    case kColorHighlight:
        return palette.color(QPalette::Highlight);
    case kColor3DLight:
        return palette.color(QPalette::Midlight);
    default:
        return {};
    }
}
