/*
 * Takes over the message box handler for the object's lifetime, so that boxes are logged and
 * answered from a first-in, first-out queue.
 */
#include "tests/support/msgbox_recorder.h"

MsgBoxRecorder::MsgBoxRecorder()
{
    previous_ = MsgBox_Handler_Set([this](const MsgBoxRequest& request) {
        boxes_.append(request);
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        return MsgBox_Default_Answer(request);
    });
}

MsgBoxRecorder::~MsgBoxRecorder()
{
    // The installed handler captures this object and must not outlive it; nested recorders have to
    // end in reverse order.
    MsgBox_Handler_Set(previous_);
}

QStringList MsgBoxRecorder::prompts() const
{
    QStringList list;
    for (const MsgBoxRequest& box : boxes_)
        list << box.prompt;
    return list;
}
