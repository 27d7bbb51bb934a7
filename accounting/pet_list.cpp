/*
 * Reads an owner's pets for the accounting window, finds which list row to select and gives the
 * text for a date label.
 */
#include "accounting/pet_list.h"

#include "core/db_access.h"
#include "platform/database.h"

std::vector<PetListRow> Owner_Pets_Read(const QString& owner_tel)
{
    std::vector<PetListRow> pets;
    // The name order matters beyond display: Pet_List_Row falls back to the first pet of the list.
    for (Recordset rs(main_db(),
                      QStringLiteral("SELECT pet_name, pet_animal_kind FROM owner_pet_query"
                                     " WHERE pet_owner_tel1 = ? ORDER BY pet_name"),
                      {Text_Value(owner_tel)});
         !rs.eof(); rs.move_next())
        pets.push_back({rs.text(0), rs.text(1)});
    return pets;
}

int Pet_List_Row(const std::vector<PetListRow>& pets, const QString& chosen)
{
    if (pets.empty())
        return 0;
    int current = 1;
    // The loop does not stop at a match, so among pets of the same name the last one is chosen.
    for (std::size_t i = 0; i < pets.size(); ++i) {
        if (pets[i].pet_name == chosen)
            current = static_cast<int>(i) + 1;
    }
    return current;
}

QString Visit_Date_Shown(const QString& date)
{
    return date.isEmpty() ? QStringLiteral("----.--.--") : date;
}
