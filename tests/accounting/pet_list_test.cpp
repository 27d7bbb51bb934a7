/*
 * Reads one owner's pets back from a temporary database and checks how a pet name becomes a list
 * row and how an empty visit date is shown as a placeholder.
 */
#include "accounting/pet_list.h"
#include "tests/accounting/detail_rows.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(PetList, TheOwnersPetsByNameAndTheChosenRow)
{
    TempHome home;
    Open_Current_Db(home);
    Add_Pet(kBillTel, QStringLiteral("タマ"));
    Add_Pet(kBillTel, QStringLiteral("ポチ"));
    Add_Pet(QStringLiteral("03-9999"), QStringLiteral("アオ"));
    Db_Execute(main_db(),
               QStringLiteral("UPDATE pet_table SET pet_animal_kind = '犬' WHERE pet_name = 'ポチ'"));

    const std::vector<PetListRow> pets = Owner_Pets_Read(kBillTel);
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0].pet_name, QStringLiteral("タマ"));
    EXPECT_EQ(pets[0].pet_animal_kind, QString());
    EXPECT_EQ(pets[1].pet_animal_kind, QStringLiteral("犬"));

    // Rows count from 1, so ポチ at index 1 gives 2. An empty name falls back to row 1, and 0 means
    // there is no pet to choose.
    EXPECT_EQ(Pet_List_Row(pets, QStringLiteral("ポチ")), 2);
    EXPECT_EQ(Pet_List_Row(pets, QString()), 1);
    EXPECT_EQ(Pet_List_Row({}, QStringLiteral("ポチ")), 0);
    EXPECT_EQ(Visit_Date_Shown(QString()), QStringLiteral("----.--.--"));
    EXPECT_EQ(Visit_Date_Shown(QStringLiteral("2024.05.01")), QStringLiteral("2024.05.01"));
}

}  // namespace
