#pragma once

#include "search_mail/search_layouts.h"

#include <functional>

class QDialog;
class QWidget;

// Opens the search window in a mode for the main window's three buttons
// ("宛名ラベル印刷" Labels, "一覧印刷" List, "ＤＭ連続印刷" DirectMail): the
// mode's frames and buttons shown and stacked, its suffix on the caption, and
// the window shown modally through show (the main window's Modal_Show).
// Returns what show returns.
int Search_Window_Open(QWidget* parent, SearchMode mode, const std::function<int(QDialog&)>& show);
