#include "search_mail/windows/search_results.h"

#include "core/widgets/flex_grid.h"
#include "search_mail/search_layouts.h"

SearchResults::SearchResults(const FlexGrid& grid, QString kind) : grid_(grid), kind_(std::move(kind)) {}

int SearchResults::rows() const
{
    return grid_.rows() - 1;
}

QString SearchResults::cell(int row, int col) const
{
    return grid_.textMatrix(row, col);
}

bool SearchResults::flagged(int row) const
{
    return grid_.textMatrix(row, kColPrintFlag) == kPrintFlag;
}

int SearchResults::flagged_count() const
{
    int count = 0;
    for (int row = 1; row <= rows(); ++row)
        count += flagged(row) ? 1 : 0;
    return count;
}

QString SearchResults::owner_tel(int row) const
{
    const int col = Result_Columns(kind_).tel;
    return col < 0 ? QString() : cell(row, col);
}

QString SearchResults::pet_name(int row) const
{
    const int col = Result_Columns(kind_).pet;
    return col < 0 ? QString() : cell(row, col);
}
