#pragma once

#include <QUrl>
#include <functional>

// Opens a file or an address with the desktop's program for it (the mail
// program for "mailto:", the browser for a web page); whether that worked is
// not looked at and nothing is said.
void Shell_Open(const QUrl& url);

// Tests replace the opener; returns the one it replaces. The default is
// QDesktopServices::openUrl.
using ShellOpener = std::function<void(const QUrl&)>;
ShellOpener Shell_Opener_Set(ShellOpener opener);
