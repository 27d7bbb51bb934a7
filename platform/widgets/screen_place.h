#pragma once

#include <QWidget>

// Moves a window to the middle of the primary screen.
void Center_On_Screen(QWidget* window);
