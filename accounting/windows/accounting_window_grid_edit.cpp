#include "accounting/windows/accounting_window.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"

namespace {

constexpr int kAnimalColName = 1;

}  // namespace

MeisaiRow Form3::Meisai_Row(int row) const
{
    MeisaiRow cells;
    for (int col = 0; col < kMeisaiCols; ++col)
        cells[col] = Grid_Meisai->textArray(Grid_Index(Grid_Meisai, col, row));
    return cells;
}

void Form3::Meisai_Row_Show(int row, const MeisaiRow& cells)
{
    for (int col = 0; col < kMeisaiCols; ++col)
        Grid_Meisai->setTextArray(Grid_Index(Grid_Meisai, col, row), cells[col]);
}

QString Form3::Chosen_Pet_Name() const
{
    if (Grid_Animal->rows() <= 1)
        return {};
    return Grid_Animal->textMatrix(Grid_Animal->row(), kAnimalColName);
}
