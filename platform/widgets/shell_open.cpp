/*
 * Passes each URL to one replaceable function object, which starts as the desktop's opener and is
 * shared by opening and replacing.
 */
#include "platform/widgets/shell_open.h"

#include <QDesktopServices>
#include <utility>

namespace {

ShellOpener& Shell_Opener()
{
    static ShellOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

}  // namespace

bool Shell_Open(const QUrl& url)
{
    return Shell_Opener()(url);
}

ShellOpener Shell_Opener_Set(ShellOpener opener)
{
    return std::exchange(Shell_Opener(), std::move(opener));
}
