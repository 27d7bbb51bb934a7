#pragma once

#include <QString>
#include <vector>

// The search window's reservation search: reservations whose pet and owner
// exist, with the owner's address.

// How the year and month apply.
enum class ReserveCompare { Equal, UpTo, From };

struct ReserveListFilter {
    QString year = QStringLiteral("*");   // four digits or "*"
    QString month = QStringLiteral("*");  // "01".."12" or "*"
    ReserveCompare compare = ReserveCompare::Equal;
    QString status = QStringLiteral("*");  // a pattern
    int category = -1;                     // reservation_no 0..6, -1 any
    QString animal_kind;                   // a pattern; "" any
    QString dm_choice;                     // "", "対象", "対象外" (Dm_Choice_Keeps)
};

// One row of the layout "reserve", columns 1 to 11.
struct ReserveListRow {
    QString date_time;  // "yyyy.mm.dd-hh:mm" (the time may be empty)
    QString kind_name;  // the category's name; "" for a code without one
    QString status;
    QString owner_tel1;
    QString owner_name;
    QString owner_post;
    QString owner_addr1;
    QString owner_addr2;
    QString pet_animal_kind;
    QString pet_name;
    QString dm;  // Dm_Mark
};

// The reservations that match, by date, then time, as text (an untimed one
// first on its day). Patterns use "*" as the wildcard; values are bound.
// The date: Equal matches year and month as patterns ("*" any); UpTo keeps
// the dates up to the end of the month and From those from its start,
// comparing year and month-day as one date ("以前" 2024/03 keeps December
// 2023 too); with year "*" only the month-day of every year is bounded, with
// month "*" the whole year, with both "*" nothing.
std::vector<ReserveListRow> Reserve_List_Search(const ReserveListFilter& filter);
