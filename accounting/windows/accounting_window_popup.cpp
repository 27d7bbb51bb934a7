/*
 * Puts a line chosen in the popup into the current bill row, unless that row is refused, then
 * steps down one row where there is one.
 */
#include "accounting/menu_popup.h"
#include "accounting/windows/accounting_window.h"
#include "core/widgets/flex_grid.h"

namespace {

// From this row on, moving down scrolls the grid by one line.
constexpr int kMeisaiScrollRow = 9;

}  // namespace

void Form3::Meisai_Popup_Line_Put(const PopupLine& line)
{
    const int row = Grid_Meisai->row();
    const int col = Grid_Meisai->col();
    if (Bill_Row_Refused(row))
        return;
    // The row is read first, so cells the popup line leaves alone survive.
    MeisaiRow cells = Meisai_Row(row);
    Popup_Line_To_Bill(cells, line);
    Meisai_Row_Show(row, cells);
    Grid_Meisai->setCol(col);
    if (row < Grid_Meisai->rows() - 1)
        Grid_Meisai->setRow(row + 1);
    if (Grid_Meisai->row() >= kMeisaiScrollRow)
        Grid_Meisai->setTopRow(Grid_Meisai->topRow() + 1);
}
