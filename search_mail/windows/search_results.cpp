/*
 * Gives the printouts access to the result grid by row number, finding the telephone and pet
 * columns through the kind of search that filled it. Result_Row_Read turns one such row into the
 * shared owner and pet records.
 */
#include "search_mail/windows/search_results.h"

#include "core/records.h"
#include "core/visit_dates.h"
#include "core/widgets/flex_grid.h"
#include "search_mail/search_layouts.h"

SearchResults::SearchResults(const FlexGrid& grid, QString kind) : grid_(grid), kind_(std::move(kind)) {}

int SearchResults::rows() const
{
    // Row 0 is the heading, so a grid holding just that row gives 0.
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
    // A negative column means that this kind has no such column.
    return col < 0 ? QString() : cell(row, col);
}

QString SearchResults::pet_name(int row) const
{
    const int col = Result_Columns(kind_).pet;
    return col < 0 ? QString() : cell(row, col);
}

void Result_Row_Read(const SearchResults& results, int row)
{
    const ResultColumns columns = Result_Columns(results.kind());
    if (columns.tel < 0)
        return;
    const QString tel = results.owner_tel(row);
    // The owner comes first: Pet_Read takes owner_record, and the schedule read below needs both
    // records filled.
    Owner_Read(tel, QStringLiteral("="), owner_record);
    if (columns.pet < 0)
        return;
    Pet_Read(tel, results.pet_name(row), QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
}
