#pragma once

#include <QObject>

// The toggled keys the status bars show: Caps Lock, read from the X server
// when the program runs there, and Insert, which the desktop keeps no state
// of. Each press of either key that reaches a window of the program toggles
// the state it keeps (for Caps Lock only where no X server answers); Insert
// starts off.
class LockKeys : public QObject {
    Q_OBJECT
public:
    // The one instance; from the first call on it watches the key presses of
    // every window.
    static LockKeys& instance();

    bool capsLock() const;
    bool insert() const { return insert_; }

signals:
    // Caps Lock or Insert was pressed or released.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LockKeys();

    bool caps_lock_ = false;
    bool insert_ = false;
};
