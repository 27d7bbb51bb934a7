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
