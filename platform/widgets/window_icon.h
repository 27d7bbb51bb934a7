#pragma once

#include <QString>

class QWidget;

// The program icon's file in the program folder.
inline const QString kProgramIcon = QStringLiteral("zolvaro.ico");

// Gives the window the icon of the file when the file is there and can be read
// as an icon; otherwise the window keeps the icon it has.
void Window_Icon_Set(QWidget* window, const QString& icon_file);
