#pragma once

#include <QString>
#include <array>
#include <vector>

// The owner's pets in the accounting window and the dates shown per category.

struct PetListRow {
    QString pet_name;
    QString pet_animal_kind;
};

// Every pet of the owner from owner_pet_query, by name.
std::vector<PetListRow> Owner_Pets_Read(const QString& owner_tel);

// The list row (from 1) of the pet named chosen; 1, the first by name, when
// none is so named. 0 for an empty list.
int Pet_List_Row(const std::vector<PetListRow>& pets, const QString& chosen);

// What a date label shows for a last or next date: the date, or
// "----.--.--" when there is none.
QString Visit_Date_Shown(const QString& date);
