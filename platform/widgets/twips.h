#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// Window geometry is given in twips; the screen has 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect Twips_Rect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

constexpr QSize Twips_Size(int width, int height)
{
    return QSize(Twips(width), Twips(height));
}

constexpr int Pixels_To_Twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Names a control and places it in its parent, in twips.
template <class Widget>
Widget* Place(Widget* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(Twips_Rect(left, top, width, height));
    return widget;
}
