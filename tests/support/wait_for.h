#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// Waits until the condition holds, looking every 5 ms; false when it still
// does not after the time given.
inline bool Wait_For(const std::function<bool()>& condition, int milliseconds = 30000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}
