// The windows of the main window's commands that open through an opener of
// their own here; those not built yet let the lock they are handed go at
// once and open nothing until their window is built.
#include "accounting/windows/accounting_window.h"
#include "accounting/windows/monthly_totals.h"
#include "accounting/windows/receipt_history.h"
#include "calendar/windows/main_window.h"
#include "core/owner_lock_holder.h"
#include "core/records.h"

#include <utility>

void Form2::Accounting_Window_Show(OwnerLockHolder lock)
{
    Form3 window(pet_record.pet_name, this);
    window.owner_lock = std::move(lock);
    Modal_Show(window);
}

void Form2::Receipt_History_Show(OwnerLockHolder lock)
{
    Form9 window(this);
    window.owner_lock = std::move(lock);
    Modal_Show(window);
}

void Form2::Monthly_Totals_Show()
{
    Form11 window(this);
    Modal_Show(window);
}
