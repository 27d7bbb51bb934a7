#pragma once

#include "platform/widgets/twips.h"

#include <QString>
#include <QWidget>

// Moves a window to the middle of the primary screen.
void Center_On_Screen(QWidget* window);

// Names a control and puts it at left, top in that size, all in twips of its parent.
template <typename Widget>
Widget* Control_Place(Widget* control, const QString& name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(Twips_Rect(left, top, width, height));
    return control;
}
