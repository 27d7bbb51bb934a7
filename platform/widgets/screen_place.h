#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// Centres a window on the available area of its screen (the area without
// the desktop's panels). A window not shown yet is centred when it shows,
// on the size its layout has given it by then.
void Center_On_Screen(QWidget* window);

// Makes a label as high as its text needs at its width, never lower than it
// is, and returns how many pixels it grew.
int Label_Height_Fit(QLabel* label);

// A push button named and placed in twips of its parent, which Enter in
// another control of its window does not press.
QPushButton* Button_Place(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height);
