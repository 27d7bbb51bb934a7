/*
 * Reads a pet's reservations of all categories and years in date and time order, and derives from
 * an entry its list texts, its category and the data of a certificate. A certificate is filled
 * either from a calendar day, by searching the entries for it, or directly from one entry.
 */
#include "reservations/book_list.h"

#include "core/categories.h"
#include "core/date_helpers.h"
#include "core/db_access.h"
#include "platform/database.h"
#include "reservations/book_calendar.h"
#include "reservations/reservation_days.h"

#include <algorithm>

std::vector<BookEntry> Book_List_Read(const QString& tel, const QString& pet)
{
    std::vector<BookEntry> entries;
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                       " reservation_time, reservation_lot_no, reservation_notices FROM reservation_table"
                       " WHERE reservation_owner_tel1 = ? AND reservation_pet_name = ?"
                       " ORDER BY reservation_yyyy, reservation_mmdd, reservation_time, rowid"),
        {Text_Value(tel), Text_Value(pet)});
    // The values fill BookEntry by position, so the order of the selected columns must match the
    // order of its fields.
    for (; !rs.eof(); rs.move_next())
        entries.push_back(
            {rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5), rs.text(6)});
    return entries;
}

QString Book_Entry_Date(const BookEntry& entry)
{
    // Year "2024" with "0405" gives "2024.04.05" and the weekday mark after it;
    // Book_Entry_Certificate relies on the date being the first ten characters.
    const QString month = entry.mmdd.left(2);
    const QString day = entry.mmdd.mid(2, 2);
    return entry.yyyy + QLatin1Char('.') + month + QLatin1Char('.') + day +
           Weekday_Mark_Get(entry.yyyy + QLatin1Char('/') + month + QLatin1Char('/') + day);
}

QString Book_Entry_Kind(const BookEntry& entry)
{
    return Reserve_Kind_Name(entry.no);
}

QString Book_Entry_State(const BookEntry& entry)
{
    return entry.status + QLatin1Char(' ') + entry.time;
}

int Book_Entry_Category(const BookEntry& entry)
{
    bool ok = false;
    const int category = entry.no.toInt(&ok);
    // A failed conversion yields 0, which is itself a category, so ok has to be tested as well.
    return ok && category >= 0 && category <= 6 ? category : -1;
}

bool Book_Certificate_Category(int category)
{
    return category == 0 || category == 1;
}

bool Book_Calendar_Certificate_Enabled(int category, const QString& cell_text)
{
    return Book_Certificate_Category(category) && cell_text == kMarkVisited;
}

bool Book_Entry_Certificate_Enabled(const BookEntry& entry)
{
    // A partial match is needed because the mark is only one character of the status, whereas a
    // calendar cell holds the mark alone.
    return Book_Entry_State(entry).contains(kMarkVisited);
}

void Book_Day_Certificate(const std::vector<BookEntry>& entries, int category, const QString& yyyy, int month,
                          int day, VaccCertRec& cert)
{
    const QString mmdd = Reservation_Mmdd(month, day);
    // The date is set before the search, so a day without an entry still gets it, while lot number
    // and contents stay as the caller passed them. Of several matching entries the first in the
    // given order decides.
    cert.cert_date = yyyy + mmdd;
    const auto first = std::find_if(entries.begin(), entries.end(), [&](const BookEntry& entry) {
        return entry.yyyy == yyyy && entry.mmdd == mmdd && Book_Entry_Category(entry) == category;
    });
    if (first == entries.end())
        return;
    cert.cert_lot_no = first->lot_no;
    cert.cert_contents = first->notices;
}

void Book_Entry_Certificate(const BookEntry& entry, VaccCertRec& cert)
{
    cert.cert_date = Date_Format(Book_Entry_Date(entry).left(10), QString());
    cert.cert_lot_no = entry.lot_no;
    cert.cert_contents = entry.notices;
}
