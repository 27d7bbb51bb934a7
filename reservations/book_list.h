#pragma once

#include "core/handover.h"

#include <QString>
#include <vector>

// The reservation book's list: every reservation and visit of one pet, in
// every category and year, oldest first.

// One row of reservation_table as the list shows it.
struct BookEntry {
    QString no;  // category "0" to "6"
    QString yyyy;
    QString mmdd;
    QString status;
    QString time;  // "hh:mm" or ""
    QString lot_no;
    QString notices;  // vaccine name
};

// The pet's rows (owner telephone and pet name as the key) by year, day and
// time; rows alike in these come in the order they were written.
std::vector<BookEntry> Book_List_Read(const QString& tel, const QString& pet);

// The list's columns: "日付" "yyyy.mm.dd" with the weekday mark ("(－)" for a
// day that does not exist), "内容" the category name and "状況" the status,
// a blank and the time ("来院済 " without time).
QString Book_Entry_Date(const BookEntry& entry);
QString Book_Entry_Kind(const BookEntry& entry);
QString Book_Entry_State(const BookEntry& entry);

// The entry's category 0 to 6; -1 for any other value.
int Book_Entry_Category(const BookEntry& entry);

// True for the categories that print a vaccination certificate (0 rabies,
// 1 combination vaccine).
bool Book_Certificate_Category(int category);

// The calendar pop-up's "証明書発行": enabled for a certificate category on a
// day cell that shows a visit ("済").
bool Book_Calendar_Certificate_Enabled(int category, const QString& cell_text);
// The list pop-up's "証明書発行": enabled for an entry whose state holds "済".
bool Book_Entry_Certificate_Enabled(const BookEntry& entry);

// The certificate of a day of the calendar: cert_date that day as
// "yyyymmdd"; batch number and vaccine name from the first entry of that day
// in the category, left as they were when the day has none.
void Book_Day_Certificate(const std::vector<BookEntry>& entries, int category, const QString& yyyy, int month,
                          int day, VaccCertRec& cert);
// The certificate of one entry of the list: its day, batch number and vaccine name.
void Book_Entry_Certificate(const BookEntry& entry, VaccCertRec& cert);
