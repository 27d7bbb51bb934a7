#pragma once

#include <QString>

// Fills come_day (last visit on or before today) and next_day (first
// reservation on or after today) of pet_record, per category 0 to 6, from the
// reservations of the pet named pet_name of the owner tel. Entries without such
// a date, and entry 7, are empty; the others are "yyyy.mm.dd".
void Pet_Schedule_Read(const QString& tel, const QString& pet_name);
