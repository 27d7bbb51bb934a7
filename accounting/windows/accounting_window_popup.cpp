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
    MeisaiRow cells;
    for (int c = 0; c < kMeisaiCols; ++c)
        cells[c] = Grid_Meisai->textMatrix(row, c);
    Popup_Line_To_Bill(cells, line);
    for (int c = 0; c < kMeisaiCols; ++c)
        Grid_Meisai->setTextMatrix(row, c, cells[c]);
    Grid_Meisai->setCol(col);
    if (row < Grid_Meisai->rows() - 1)
        Grid_Meisai->setRow(row + 1);
    if (Grid_Meisai->row() >= kMeisaiScrollRow)
        Grid_Meisai->setTopRow(Grid_Meisai->topRow() + 1);
}
