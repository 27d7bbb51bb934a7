/*
 * Tests the path and then the sizes the icon offers before it touches the window.
 */
#include "platform/widgets/window_icon.h"

#include <QFileInfo>
#include <QIcon>
#include <QWidget>

void Window_Icon_Set(QWidget* window, const QString& icon_file)
{
    if (!QFileInfo(icon_file).isFile())
        return;
    const QIcon icon(icon_file);
    if (!icon.availableSizes().isEmpty())
        window->setWindowIcon(icon);
}
