#pragma once

#include <QUrl>
#include <functional>

// Opens a file or an address with the desktop's program for it (the mail
// program for "mailto:", the browser for a web page). False when the desktop
// has nothing to open it with; nothing is said here.
bool Shell_Open(const QUrl& url);

// Tests replace the opener; returns the one it replaces. The default is
// QDesktopServices::openUrl.
using ShellOpener = std::function<bool(const QUrl&)>;
ShellOpener Shell_Opener_Set(ShellOpener opener);
