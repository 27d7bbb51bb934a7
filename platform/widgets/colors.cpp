/*
 * Turns 32-bit colour numbers into QColor and sets them on widgets. System colours are looked up
 * in the application palette at the time of the call, so a colour already set does not follow
 * later palette changes.
 */
#include "platform/widgets/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

QColor Ole_Color(quint32 value)
{
    // The lowest byte is red: 0x0000FF gives pure red and 0xFF0000 pure blue.
    if (value < 0x80000000u)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const QPalette palette = QGuiApplication::palette();
    switch (value) {
        case kColorScrollBar:
            return palette.color(QPalette::Midlight);
        case kColorMenu:
            return palette.color(QPalette::Window);
        case kColorWindow:
            return palette.color(QPalette::Base);
        case kColorWindowText:
            return palette.color(QPalette::Text);
        case kColorAppWorkspace:
            return palette.color(QPalette::Dark);
        case kColorHighlight:
            return palette.color(QPalette::Highlight);
        case kColor3DFace:
            return palette.color(QPalette::Button);
        case kColorGrayText:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case kColor3DLight:
            return palette.color(QPalette::Midlight);
        default:
            // An unlisted system number gives an invalid QColor.
            return {};
    }
}

void Label_Back_Color_Set(QWidget* widget, quint32 color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Ole_Color(color));
    widget->setPalette(palette);
    // Without this a plain label leaves its background unpainted and the Window colour would not
    // show.
    widget->setAutoFillBackground(true);
}

void Label_Fore_Color_Set(QWidget* widget, quint32 color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Ole_Color(color));
    widget->setPalette(palette);
}
