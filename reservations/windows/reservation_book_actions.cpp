/*
 * Turns mouse presses and menu choices into writes for one day or one list entry. A press in
 * either grid first sets the shared state, reserve_kind, the selected day and vacc_certificate,
 * and the menu commands read it later. The day commands build their key with Selected_Day_Key,
 * write, then call Book_Rebuild. The in-place edit instead writes one entry and updates just that
 * entry and its cell.
 */
#include "core/handover.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "platform/database.h"
#include "reservations/reservation_days.h"
#include "reservations/reserve_times.h"
#include "reservations/windows/reservation_book.h"
#include "reservations/windows/reservation_time_picker.h"
#include "settings/windows/options_dialog.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

// The reservation book's commands: the pop-up menus of the calendar and the
// list, the writes of the selected day and the list's in-place edit.

namespace {

constexpr int kColLotNo = 3;
constexpr int kColNotices = 4;

}  // namespace

ReservationKey Form5::Selected_Day_Key() const
{
    return Reservation_Day_Key(owner_record.owner_tel1, pet_record.pet_name, reserve_kind, yyyy(),
                               Grid_Meisai3.selected_month(), Grid_Meisai3.selected_day());
}

void Form5::Grid_Meisai_MouseDown(Qt::MouseButton button)
{
    // A right press in the list may have left another category here, and Selected_Day_Key reads
    // it.
    reserve_kind = TabStrip1->currentIndex();
    certificate_issue->setEnabled(false);
    Calendar_Day_Select();
    if (button != Qt::RightButton)
        return;
    const QString cell = Grid_Meisai->textMatrix(Grid_Meisai->row(), Grid_Meisai->col());
    if (cell == kMarkNoDay)
        return;
    // Both grids share this menu and the list hides three of its items, so they are shown again.
    for (QAction* item : {reservation, come, certificate_issue, cancel})
        item->setVisible(true);
    certificate_issue->setEnabled(Book_Calendar_Certificate_Enabled(reserve_kind, cell));
    Book_Day_Certificate(entries(), reserve_kind, yyyy(), Grid_Meisai3.selected_month(),
                         Grid_Meisai3.selected_day(), vacc_certificate);
    Popup_Show();
}

void Form5::Grid_Meisai2_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton || entries().empty())
        return;
    // The row pressed is the current one now: it is marked and its day selected.
    Grid_Meisai2_Click();
    const BookEntry& entry = entries()[Grid_Meisai2->row() - 1];
    const int category = Book_Entry_Category(entry);
    if (category < 0)
        return;
    reserve_kind = category;
    // Only the certificate item would remain for a list entry, so other categories get no menu.
    if (!Book_Certificate_Category(category))
        return;
    for (QAction* item : {reservation, come, cancel})
        item->setVisible(false);
    certificate_issue->setVisible(true);
    certificate_issue->setEnabled(Book_Entry_Certificate_Enabled(entry));
    Book_Entry_Certificate(entry, vacc_certificate);
    Popup_Show();
}

void Form5::Popup_Show()
{
    // popup() returns at once and the chosen command runs later, so callers prepare the items and
    // vacc_certificate beforehand.
    mnuPopup->popup(QCursor::pos());
}

void Form5::reservation_Click()
{
    // Cleared first, so that a time left from an earlier choice cannot book when the picker is
    // closed without one.
    reserve_time.clear();
    Form8 picker(this);
    Modal_Show(picker);
    if (!reserve_time.isEmpty())
        List1_DblClick();
}

void Form5::List1_DblClick()
{
    Reservation_Day_Reserve(Selected_Day_Key(), Reserve_Time_Stored(reserve_time));
    Book_Rebuild();
    Grid_Meisai->setFocus();
}

void Form5::come_Click()
{
    Reservation_Day_Visit(Selected_Day_Key());
    Book_Rebuild();
}

void Form5::cancel_Click()
{
    Reservation_Day_Cancel(Selected_Day_Key());
    Book_Rebuild();
}

void Form5::mnuPrintEnv_Click()
{
    Options_Open(this, [this](QDialog& options) { return Modal_Show(options); });
}

void Form5::input_text_Enter()
{
    const int row = Grid_Meisai2->row();
    const int col = Grid_Meisai2->col();
    const QString typed = input_text->text();
    // Works on a copy, so entries_ keeps the old values if the write fails. Row 3, for example,
    // edits entries_[2]; the field not edited is written back unchanged.
    BookEntry entry = entries_[row - 1];
    (col == kColLotNo ? entry.lot_no : entry.notices) = typed;
    // A busy database leaves the editor open with what was typed, also when
    // the message took its focus.
    if (!Db_Action([this, &entry] {
            Reservation_Lot_Set({owner_record.owner_tel1, pet_record.pet_name, entry.no, entry.yyyy, entry.mmdd},
                                entry.lot_no, entry.notices);
        })) {
        // input_text_LostFocus clears and hides the editor, so text, visibility and focus are all
        // restored.
        input_text->setText(typed);
        input_text->show();
        input_text->setFocus();
        return;
    }
    entries_[row - 1] = entry;
    Grid_Meisai2->setTextMatrix(row, col, typed);
    input_text->hide();
}

// Drops the typed text without writing it; input_text_Enter does the saving.
void Form5::input_text_LostFocus()
{
    input_text->hide();
    input_text->clear();
}
