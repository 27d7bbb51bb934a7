/*
 * Shows the two kinds of editor error through MsgBox under one title, with just an OK button.
 */
#include "calendar/editor_errors.h"

#include "platform/fatal_error.h"
#include "platform/msgbox.h"

void Input_Error_Box(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, kEditorErrorTitle);
}

void Caught_Error_Box(const FatalError& error)
{
    MsgBox(Fatal_Error_Text(error), MsgButtons::Ok, MsgIcon::Stop, kEditorErrorTitle);
}
