#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>

// Types a text into a box as the input method commits it, full-width digits
// and all (QTest's key clicks take Latin-1 characters only); it replaces the
// box's selection.
inline void Input_Method_Type(QWidget* box, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}
