#pragma once

#include "core/records.h"

#include <QString>

// The rows the owner and pet card writes and deletes.

// Stores the owner's nine fields in the first owner_table row of its
// owner_tel1, or in a new row when there is none.
void Owner_Row_Write(const OwnerRec& owner);

// Stores the pet in the first pet_table row of owner_tel1 and its pet_name,
// or in a new row: pet_no is always "0" and pet_image_file empty; an empty
// pet_rabies leaves the stored value as it is.
void Pet_Row_Write(const QString& owner_tel1, const PetRec& pet);

// Deletes the owner, all its pets and all their reservations together. False
// when there is no owner row under its number; nothing is deleted then.
bool Owner_With_Pets_Delete(const OwnerRec& owner, const PetRec& pet);
