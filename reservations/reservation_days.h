#pragma once

#include <QString>

// The rows of one pet, category and day in reservation_table, as the
// reservation book writes them. The time is not part of the key; of several
// rows with one key the first written (lowest rowid) is the one changed or
// deleted.

inline const QString kStatusReserved = QStringLiteral("予約");
inline const QString kStatusVisited = QStringLiteral("来院済");

struct ReservationKey {
    QString tel;  // reservation_owner_tel1
    QString pet;  // reservation_pet_name
    QString no;   // category "0" to "6"
    QString yyyy;
    QString mmdd;
};

// Month and day as "mmdd".
QString Reservation_Mmdd(int month, int day);
// The key of a day of the book: category as a number, month and day written "mm" "dd".
ReservationKey Reservation_Day_Key(const QString& tel, const QString& pet, int category, const QString& yyyy,
                                   int month, int day);

// A reservation at time ("hh:mm"): the first row of the key becomes "予約"
// at that time, its batch number and vaccine name kept; without a row one is
// added with empty batch number and vaccine name.
void Reservation_Day_Reserve(const ReservationKey& key, const QString& time);
// A visit: the first row of the key becomes "来院済", its time kept; without a
// row one is added with no time and empty batch number and vaccine name.
void Reservation_Day_Visit(const ReservationKey& key);
// Deletes the first row of the key; false when there is none.
bool Reservation_Day_Cancel(const ReservationKey& key);
// Sets batch number and vaccine name of the first row of the key; false when
// there is none.
bool Reservation_Lot_Set(const ReservationKey& key, const QString& lot_no, const QString& notices);
