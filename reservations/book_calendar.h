#pragma once

#include "reservations/reservation_days.h"

#include <QString>
#include <QStringList>
#include <array>

// The reservation book's year calendar: 12 month rows by 31 day columns of
// one pet, one category and one year.

inline constexpr int kBookMonths = 12;
inline constexpr int kBookDays = 31;

inline const QString kMarkReserved = QStringLiteral("予");
inline const QString kMarkVisited = QStringLiteral("済");
inline const QString kMarkNoDay = QStringLiteral("－");

// True for a cell of the calendar: month 1 to 12, day 1 to 31.
bool Book_Is_Cell(int month, int day);
// Month and day of a stored "mmdd" (0 where it holds no number).
int Book_Mmdd_Month(const QString& mmdd);
int Book_Mmdd_Day(const QString& mmdd);

// The years of the year selector, as text: next year first, down to ten
// years before this one (12 entries).
QStringList Book_Year_List(int this_year);

// The entry of year in years (newest first). A year that is not there is
// put in where that order places it. Returns the entry's index.
int Book_Year_Add(QStringList& years, const QString& year);

// True when the day does not exist in that month of that year (2月30日, 4月31日).
// December is never looked at: it has every day.
bool Book_Day_Missing(int year, int month, int day);

// The text of a day cell: "予" for the status "予約", "済" for "来院済";
// otherwise "－" on a missing day and "" on any other.
QString Book_Cell_Text(int year, int month, int day, const QString& status);

// The day statuses of the calendar and the day the book's actions act on.
class BookDays {
public:
    // Reads the status of each day from the pet's rows of that category and
    // year (owner telephone and pet name as the key); of several rows on a
    // day the first one written decides, the one the book's commands change.
    // A row whose "mmdd" names no cell of the calendar is left out.
    void read(const QString& tel, const QString& pet, int category, const QString& year);
    // The status of a day ("" when it has no row); month 1 to 12, day 1 to 31.
    QString status(int month, int day) const;

    int selected_month() const { return selected_month_; }
    int selected_day() const { return selected_day_; }
    void select(int month, int day);

private:
    std::array<QString, kBookMonths * kBookDays> status_;
    int selected_month_ = 1;
    int selected_day_ = 1;
};
