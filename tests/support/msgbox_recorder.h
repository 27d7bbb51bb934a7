#pragma once

#include "platform/msgbox.h"

#include <QList>
#include <QStringList>

// Records every message box while it lives and answers with the queued
// results (the default button when none is queued).
class MsgBoxRecorder {
public:
    MsgBoxRecorder();
    ~MsgBoxRecorder();
    MsgBoxRecorder(const MsgBoxRecorder&) = delete;
    MsgBoxRecorder& operator=(const MsgBoxRecorder&) = delete;

    void answer(MsgResult result) { answers_.append(result); }
    const QList<MsgBoxRequest>& boxes() const { return boxes_; }
    QStringList prompts() const;

private:
    MsgBoxHandler previous_;
    QList<MsgBoxRequest> boxes_;
    QList<MsgResult> answers_;
};
