#pragma once

#include <QString>

class FlexGrid;

// A read-only view of the search window's results as they stand: the kind of
// the last search and its result rows (1 to rows()) with their print flags,
// for the printouts that work on the marked rows. The grid must outlive it.
class SearchResults {
public:
    SearchResults(const FlexGrid& grid, QString kind);

    // "reserve", "owner" or "owner_pet".
    const QString& kind() const { return kind_; }
    int rows() const;
    QString cell(int row, int col) const;
    // The row carries the print flag.
    bool flagged(int row) const;
    int flagged_count() const;
    // The owner's telephone number and the pet's name of a row, by the kind's
    // layout ("" for the pet of an owner row).
    QString owner_tel(int row) const;
    QString pet_name(int row) const;

private:
    const FlexGrid& grid_;
    QString kind_;
};

// Reads a result row into owner_record and pet_record: the owner of the
// row's telephone number and, for a kind with a pet column, the row's pet
// with its visit and reservation dates. After an owner search the pet stays
// as it was; for any other kind nothing is read.
void Result_Row_Read(const SearchResults& results, int row);
