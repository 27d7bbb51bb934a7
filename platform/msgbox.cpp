#include "platform/msgbox.h"

#include <QList>
#include <cstdio>

namespace {

// Without a window layer the box goes to standard error and takes its default button.
MsgResult Console_MsgBox(const MsgBoxRequest& request)
{
    std::fprintf(stderr, "%s\n", request.prompt.toLocal8Bit().constData());
    return MsgBox_Default_Answer(request);
}

// The answers of the buttons, in their order on the box.
QList<MsgResult> Button_Answers(MsgButtons buttons)
{
    switch (buttons) {
        case MsgButtons::OkCancel:
            return {MsgResult::Ok, MsgResult::Cancel};
        case MsgButtons::YesNo:
            return {MsgResult::Yes, MsgResult::No};
        case MsgButtons::YesNoCancel:
            return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
        case MsgButtons::Ok:
            break;
    }
    return {MsgResult::Ok};
}

MsgBoxHandler& Current_Handler()
{
    static MsgBoxHandler handler = Console_MsgBox;
    return handler;
}

}  // namespace

MsgResult MsgBox_Default_Answer(const MsgBoxRequest& request)
{
    // A default past the last button is the first.
    const QList<MsgResult> answers = Button_Answers(request.buttons);
    return answers.value(static_cast<qsizetype>(request.default_button), answers.front());
}

MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                 MsgDefault default_button)
{
    return Current_Handler()(MsgBoxRequest{prompt, buttons, icon, title, default_button});
}

MsgBoxHandler MsgBox_Handler_Set(MsgBoxHandler handler)
{
    MsgBoxHandler previous = Current_Handler();
    Current_Handler() = handler ? std::move(handler) : MsgBoxHandler(Console_MsgBox);
    return previous;
}
