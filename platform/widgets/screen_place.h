#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

// Moves a window to the middle of the primary screen.
void Center_On_Screen(QWidget* window);

// A push button named and placed in twips of its parent, which Enter in
// another control of its window does not press.
QPushButton* Button_Place(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height);
