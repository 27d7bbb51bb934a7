// The windows of the main window's commands that are not built yet: each
// opener lets the lock it is handed go at once and opens nothing until its
// window is built.
#include "calendar/windows/main_window.h"

#include "core/owner_lock_holder.h"

void Form2::Accounting_Window_Show(OwnerLockHolder) {}

void Form2::Receipt_History_Show(OwnerLockHolder) {}

void Form2::Monthly_Totals_Show() {}

void Form2::Options_Show() {}
