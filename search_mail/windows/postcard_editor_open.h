#pragma once

#include "core/owner_lock_holder.h"

#include <functional>

class QDialog;
class QWidget;

// Opens the postcard editor over parent for the current owner and pet,
// shown modally through show (the main window's Modal_Show). The editor
// holds lock, the owner lock of "ＤＭ編集", until it closes; the search
// window's "ＤＭ連続" hands none. Returns what show returns.
int Postcard_Editor_Open(QWidget* parent, OwnerLockHolder lock, const std::function<int(QDialog&)>& show);
