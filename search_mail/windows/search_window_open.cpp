/*
 * Runs the search window as a local object, so show must block until the window is closed.
 */
#include "search_mail/windows/search_window_open.h"

#include "search_mail/windows/search_window.h"

int Search_Window_Open(QWidget* parent, SearchMode mode, const std::function<int(QDialog&)>& show)
{
    Form10 window(parent);
    window.Mode_Set(mode);
    return show(window);
}
