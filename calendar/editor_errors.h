#pragma once

#include <QString>

class FatalError;

// The message boxes of the calendar's editors, titled "エラー".

inline const QString kEditorErrorTitle = QStringLiteral("エラー");

// Input that OK refuses: the text with the exclamation icon.
void Input_Error_Box(const QString& text);

// An error the editor catches so the program runs on (a database or file
// error): its number and text with the stop icon.
void Caught_Error_Box(const FatalError& error);
