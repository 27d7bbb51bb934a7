#pragma once

#include "platform/program_title.h"

#include <QString>

class QWidget;

inline const QString kProgramCaption = kProgramTitle;

// Called first when a window loads. By the window's objectName ("Form1",
// "form3", "frmOptions", ...): marks it open in forms_state, options_state
// or about_state, sets its caption to the program caption, " - " and its
// title (windows without a title of their own keep the caption they have),
// and gives it the icon "zolvaro.ico" of the program folder when that can be
// read. The open flag goes back to false when the window is destroyed.
void Form_Title_Set(QWidget* window);
