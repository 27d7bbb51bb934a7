/*
 * Turns the stored reservations of one pet, category and year into a grid of day statuses, and a
 * status into the mark of its cell. BookDays::read fills the grid, status() reads it back and
 * Book_Cell_Text chooses the mark. Every access to the grid passes Book_Is_Cell first, as the
 * index itself is not checked.
 */
#include "reservations/book_calendar.h"

#include "core/db_access.h"
#include "platform/database.h"

#include <algorithm>
#include <utility>

namespace {

int Cell_Index(int month, int day)
{
    // Rows of 31 days lie one after another: 1 February is 31, and 31 December is 371, the last of
    // 372.
    return (month - 1) * kBookDays + day - 1;
}

bool Leap_Year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

bool Book_Is_Cell(int month, int day)
{
    return month >= 1 && month <= kBookMonths && day >= 1 && day <= kBookDays;
}

int Book_Mmdd_Month(const QString& mmdd)
{
    return mmdd.left(2).toInt();
}

int Book_Mmdd_Day(const QString& mmdd)
{
    return mmdd.mid(2, 2).toInt();
}

QStringList Book_Year_List(int this_year)
{
    QStringList years;
    for (int year = this_year + 1; year >= this_year - 10; --year)
        years.append(QString::number(year));
    return years;
}

int Book_Year_Add(QStringList& years, const QString& year)
{
    const int found = years.indexOf(year);
    if (found >= 0)
        return found;
    // Stops at the first older year, so 2023 added to 2024, 2022 goes in at index 1; a year older
    // than all goes to the end.
    const auto place = std::find_if(years.begin(), years.end(),
                                    [&](const QString& entry) { return entry.toInt() < year.toInt(); });
    const int index = static_cast<int>(place - years.begin());
    years.insert(index, year);
    return index;
}

bool Book_Day_Missing(int year, int month, int day)
{
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    if (month < 1 || month > 11)
        return false;
    const int length = month == 2 && Leap_Year(year) ? 29 : kLength[month - 1];
    return day > length;
}

QString Book_Cell_Text(int year, int month, int day, const QString& status)
{
    // The status is looked at before the date, so a row stored on a missing day still shows its
    // mark.
    if (status == kStatusReserved)
        return kMarkReserved;
    if (status == kStatusVisited)
        return kMarkVisited;
    return Book_Day_Missing(year, month, day) ? kMarkNoDay : QString();
}

void BookDays::read(const QString& tel, const QString& pet, int category, const QString& year)
{
    status_.fill(QString());
    // Flags of their own are needed because a first row with an empty status must still keep later
    // rows of that day out.
    std::array<bool, kBookMonths * kBookDays> read{};
    Recordset rs(main_db(),
                 QStringLiteral("SELECT reservation_mmdd, reservation_status FROM reservation_table"
                                " WHERE reservation_owner_tel1 = ? AND reservation_pet_name = ?"
                                " AND reservation_no = ? AND reservation_yyyy = ? ORDER BY rowid"),
                 {Text_Value(tel), Text_Value(pet), QString::number(category), Text_Value(year)});
    for (; !rs.eof(); rs.move_next()) {
        const QString mmdd = rs.text(0);
        const int month = Book_Mmdd_Month(mmdd);
        const int day = Book_Mmdd_Day(mmdd);
        if (Book_Is_Cell(month, day) && !std::exchange(read[Cell_Index(month, day)], true))
            status_[Cell_Index(month, day)] = rs.text(1);
    }
}

QString BookDays::status(int month, int day) const
{
    return Book_Is_Cell(month, day) ? status_[Cell_Index(month, day)] : QString();
}

void BookDays::select(int month, int day)
{
    selected_month_ = month;
    selected_day_ = day;
}
