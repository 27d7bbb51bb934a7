/*
 * Asks the X server for the core keyboard's state and tests the Lock bit among the locked
 * modifiers; a failed query also gives no value.
 */
#include "platform/widgets/x11_caps_lock.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
// Last: its macros (KeyPress, Status, ...) clash with Qt's names.
#include <X11/XKBlib.h>

std::optional<bool> X11_Caps_Lock()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    XkbStateRec state;
    if (!display || XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return (state.locked_mods & LockMask) != 0;
}
