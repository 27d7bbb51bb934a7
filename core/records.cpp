#include "core/records.h"

OwnerRec owner_record;
PetRec pet_record;
OwnerRec arriving_owner;

namespace {

void Pet_Fields_Empty(PetRec& pet, const QString& date_text)
{
    pet = PetRec{};
    pet.come_day.fill(date_text);
    pet.next_day.fill(date_text);
}

}  // namespace

void Owner_Record_Clear(OwnerRec& rec)
{
    rec = OwnerRec{};
}

void Pet_Record_Clear(PetRec& pet)
{
    Pet_Fields_Empty(pet, QStringLiteral("----.--.--"));
}

void Pet_Record_Blank(PetRec& pet)
{
    Pet_Fields_Empty(pet, QString());
}
