/*
 * Follows Caps Lock and Insert through an event filter on the application and signals when either
 * key moves.
 */
#include "platform/widgets/lock_keys.h"

#include "platform/widgets/x11_caps_lock.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

LockKeys& LockKeys::instance()
{
    // The constructor makes qApp the parent, so the application object must exist before the first
    // call, and it deletes this one.
    static LockKeys* keys = new LockKeys;
    return *keys;
}

LockKeys::LockKeys() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

bool LockKeys::capsLock() const
{
    return X11_Caps_Lock().value_or(caps_lock_);
}

bool LockKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches its window once, then the widgets that pass it on.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !qobject_cast<QWindow*>(watched))
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_CapsLock && press->key() != Qt::Key_Insert)
        return false;
    // Releases and the repeats of a held key leave the state alone but still emit the signal.
    if (event->type() == QEvent::KeyPress && !press->isAutoRepeat()) {
        bool& state = press->key() == Qt::Key_CapsLock ? caps_lock_ : insert_;
        state = !state;
    }
    emit changed();
    return false;
}
