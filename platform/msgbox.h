#pragma once

#include <QString>
#include <functional>

// Message boxes as the logic layer asks for them. The window layer installs a
// handler that shows a real box; tests install one that records and answers.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Stop, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No };
// The button that Enter presses, counted in the order of MsgButtons.
enum class MsgDefault { First, Second, Third };

struct MsgBoxRequest {
    QString prompt;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;  // empty: the program's own name
    MsgDefault default_button = MsgDefault::First;
};

using MsgBoxHandler = std::function<MsgResult(const MsgBoxRequest&)>;

MsgResult MsgBox(const QString& prompt, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString& title = {}, MsgDefault default_button = MsgDefault::First);

// The answer of a box whose default button is taken.
MsgResult MsgBox_Default_Answer(const MsgBoxRequest& request);

// Installs the handler and returns the one it replaces.
MsgBoxHandler MsgBox_Handler_Set(MsgBoxHandler handler);
