#include "platform/msgbox.h"

#include <cstdio>

namespace {

// Without a window layer the box goes to standard error and takes its first button.
MsgResult Console_MsgBox(const MsgBoxRequest& request)
{
    std::fprintf(stderr, "%s\n", request.prompt.toLocal8Bit().constData());
    return MsgBox_First_Button(request.buttons);
}

MsgBoxHandler& Current_Handler()
{
    static MsgBoxHandler handler = Console_MsgBox;
    return handler;
}

}  // namespace

MsgResult MsgBox_First_Button(MsgButtons buttons)
{
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes : MsgResult::Ok;
}

MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return Current_Handler()(MsgBoxRequest{prompt, buttons, icon, title});
}

MsgBoxHandler MsgBox_Handler_Set(MsgBoxHandler handler)
{
    MsgBoxHandler previous = Current_Handler();
    Current_Handler() = handler ? std::move(handler) : MsgBoxHandler(Console_MsgBox);
    return previous;
}
