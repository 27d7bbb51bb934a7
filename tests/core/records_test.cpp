/*
 * These tests cover reading, stepping through, deleting and clearing owner and pet records. A read
 * takes a key and a direction, fills the record passed to it and returns an empty string or a
 * message. When a step runs past either end the record stays as it was, but when an exact read
 * misses the record is cleared. Deletes return a bool instead and take their keys from a record,
 * so most delete tests load the owner first. The found field is -1 for a loaded record and 0 for
 * an empty one.
 */
#include "core/records.h"
#include "core/message_table.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

namespace {

// The two texts separate a failed exact read (E000) from a step past the first or last record
// (E200). They must equal the message table's wording character for character.
const QString kNotFound = QStringLiteral("E000-000 該当データは存在しません。");
const QString kNoMore = QStringLiteral("E200-000 これ以上、データは存在しません。");

class Records : public ::testing::Test {
protected:
    // The reads return texts from the message table, so it is set up before any test body runs.
    void SetUp() override
    {
        Open_Current_Db(home);
        Message_Table_Init();
    }

    TempHome home;
};

// The text a read returns for a case's short result: "", "E000" or "E200".
QString Expected_Result(const char* result)
{
    // Any code other than E200 and the empty one is taken as not found.
    const QString code = QString::fromUtf8(result);
    return code.isEmpty() ? QString() : code == QLatin1String("E200") ? kNoMore : kNotFound;
}

// The check does not stop the caller: if the owner is missing, the test fails but goes on with the
// record as the read left it.
OwnerRec Loaded_Owner(const QString& tel)
{
    OwnerRec rec;
    EXPECT_EQ(Owner_Read(tel, QStringLiteral("="), rec), QString());
    return rec;
}

}  // namespace

TEST_F(Records, OwnerReadStepsByTextOrderAndStopsAtBothEnds)
{
    // Text order: "03-1111" < "0311" < "06-2222", whatever the numbers' values.
    Add_Owner(QStringLiteral("0311"), QStringLiteral("B"));
    Add_Owner(QStringLiteral("06-2222"), QStringLiteral("C"));
    Add_Owner(QStringLiteral("03-1111"), QStringLiteral("A"));
    // With two pets the middle owner starts with a pet count of 2, so the zero expected after a
    // failed read is a real reset.
    Add_Pet(QStringLiteral("0311"), QStringLiteral("ポチ"));
    Add_Pet(QStringLiteral("0311"), QStringLiteral("タマ"));

    // A step finds the nearest neighbour of the key, not of the loaded owner: below 06-2222 that
    // is 0311, not 03-1111. An empty key with > gives the first owner. Past an end the loaded
    // owner stays, while a failed = empties the record. "03 1111" with a space is not taken for
    // 03-1111.
    const struct {
        const char* from;  // the owner the record holds before the read
        const char* key;
        const char* op;
        const char* result;  // "" or the message
        const char* tel;     // the owner in the record afterwards
    } cases[] = {
        {"06-2222", "0311", "=", "", "0311"},     {"0311", "03-1111", ">", "", "0311"},
        {"0311", "06-2222", "<", "", "0311"},     {"0311", "", ">", "", "03-1111"},
        {"0311", "06-2222", ">", "E200", "0311"}, {"0311", "03-1111", "<", "E200", "0311"},
        {"0311", "0310", "=", "E000", ""},        {"0311", "03 1111", "=", "E000", ""},
    };
    for (const auto& c : cases) {
        OwnerRec rec = Loaded_Owner(QString::fromUtf8(c.from));
        const QString result = Owner_Read(QString::fromUtf8(c.key), QString::fromUtf8(c.op), rec);
        EXPECT_EQ(result, Expected_Result(c.result)) << c.key << c.op;
        EXPECT_EQ(rec.owner_tel1, QString::fromUtf8(c.tel)) << c.key << c.op;
        EXPECT_EQ(rec.found, rec.owner_tel1.isEmpty() ? 0 : -1) << c.key << c.op;
        if (rec.found == 0) {
            // Name and number are empty and the count is 0, so the joined text is just "0".
            EXPECT_EQ(rec.owner_name + rec.owner_no + QString::number(rec.pet_count), QStringLiteral("0"));
        }
    }
}

TEST_F(Records, OwnerReadCopiesEveryFieldAndCountsPets)
{
    Add_Owner(QStringLiteral("03-1111"), QStringLiteral("山田太郎"));
    Add_Owner(QStringLiteral("03-2222"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("タマ"));
    Add_Pet(QStringLiteral("03-2222"), QStringLiteral("ミケ"));
    // The NULL address must be read as an empty string.
    Db_Execute(main_db(), QStringLiteral("UPDATE owner_table SET owner_addr2 = NULL"));

    const OwnerRec rec = Loaded_Owner(QStringLiteral("03-1111"));
    EXPECT_EQ(rec.found, -1);
    EXPECT_EQ(QStringList({rec.owner_name, rec.owner_name_kana, rec.owner_post, rec.owner_addr1,
                           rec.owner_addr2, rec.owner_tel1, rec.owner_tel2, rec.owner_dm, rec.owner_no}),
              QStringList({"山田太郎", "ヤマダ", "1234567", "東京都", "", "03-1111", "090", "1", "77"}));
    // The third pet belongs to the other owner and is not counted.
    EXPECT_EQ(rec.pet_count, 2);

    Db_Execute(main_db(), QStringLiteral("DELETE FROM pet_table WHERE pet_owner_tel1 = '03-2222'"));
    EXPECT_EQ(Loaded_Owner(QStringLiteral("03-2222")).pet_count, 0);
}

TEST_F(Records, PetReadStepsThroughTheOwnersPetsByName)
{
    Add_Owner(QStringLiteral("03-1111"));
    Add_Owner(QStringLiteral("03-2222"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("ミケ"), QStringLiteral("三毛"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("タマ"), QStringLiteral("雑種"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("柴"));
    // In text order ハナ stands between タマ and ポチ. If the step ignored the owner, next from タマ would
    // give ハナ instead of ポチ.
    Add_Pet(QStringLiteral("03-2222"), QStringLiteral("ハナ"));
    const QString tel = QStringLiteral("03-1111");

    const struct {
        const char* from;
        const char* mode;
        const char* result;
        const char* name;  // the pet in the record afterwards
    } cases[] = {
        // Names in text order: タマ < ポチ < ミケ.
        {"ミケ", "prev", "", "ポチ"},     {"タマ", "next", "", "ポチ"}, {"ミケ", "next", "E200", "ミケ"},
        {"タマ", "prev", "E200", "タマ"}, {"ハナ", "eq", "E000", ""},
    };
    for (const auto& c : cases) {
        OwnerRec owner = Loaded_Owner(tel);
        PetRec pet;
        // This first read loads the starting pet, so that the result of a step past the end can be
        // seen to keep it. ハナ is not this owner's pet, so that read alone has to fail.
        ASSERT_EQ(Pet_Read(tel, QString::fromUtf8(c.from), QStringLiteral("eq"), owner, pet).isEmpty(),
                  QString::fromUtf8(c.from) != QStringLiteral("ハナ"));
        const QString result =
            Pet_Read(tel, QString::fromUtf8(c.from), QString::fromUtf8(c.mode), owner, pet);
        EXPECT_EQ(result, Expected_Result(c.result)) << c.from << c.mode;
        EXPECT_EQ(pet.pet_name, QString::fromUtf8(c.name)) << c.from << c.mode;
        EXPECT_EQ(pet.found, pet.pet_name.isEmpty() ? 0 : -1);
        // Whatever happens to the pet, the loaded owner must stay in place.
        EXPECT_EQ(owner.owner_tel1, tel);
    }

    OwnerRec owner = Loaded_Owner(tel);
    PetRec pet;
    ASSERT_EQ(Pet_Read(tel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner, pet), QString());
    EXPECT_EQ(pet.pet_kind, QStringLiteral("柴"));
    EXPECT_EQ(pet.pet_no, QStringLiteral("0"));
    // Add_Pet gives no blood type, so the column is NULL and is read as an empty string.
    EXPECT_EQ(pet.pet_blood_type, QString());
    // Without a reservation a visit day shows dashes, not an empty string.
    EXPECT_EQ(pet.come_day[0], QStringLiteral("----.--.--"));
}

TEST_F(Records, PetReadFillsAnEmptyOwnerButNotALoadedOne)
{
    Add_Owner(QStringLiteral("03-1111"), QStringLiteral("A"));
    Add_Owner(QStringLiteral("03-2222"), QStringLiteral("B"));
    Add_Pet(QStringLiteral("03-2222"), QStringLiteral("ハナ"));

    // The owner record starts empty, so the pet read also loads the pet's owner, with the pet
    // count.
    OwnerRec owner;
    PetRec pet;
    EXPECT_EQ(Pet_Read(QStringLiteral("03-2222"), QStringLiteral("ハナ"), QStringLiteral("eq"), owner, pet),
              QString());
    EXPECT_EQ(owner.owner_name, QStringLiteral("B"));
    EXPECT_EQ(owner.pet_count, 1);

    // With A loaded, the pet of B is still found, but the owner record is not replaced. The two
    // records then belong to different owners.
    owner = Loaded_Owner(QStringLiteral("03-1111"));
    EXPECT_EQ(Pet_Read(QStringLiteral("03-2222"), QStringLiteral("ハナ"), QStringLiteral("eq"), owner, pet),
              QString());
    EXPECT_EQ(owner.owner_name, QStringLiteral("A"));
}

TEST_F(Records, PetOfAMissingOwnerIsNeverFound)
{
    // The pet row exists, but its owner does not, and that is enough for the read to fail.
    Add_Pet(QStringLiteral("03-9999"), QStringLiteral("ハナ"));
    OwnerRec owner;
    PetRec pet;
    // Old values are put in so that the checks below prove a reset: the name becomes empty and the
    // days become dashes.
    pet.pet_name = QStringLiteral("前のペット");
    pet.found = -1;
    EXPECT_EQ(Pet_Read(QStringLiteral("03-9999"), QStringLiteral("ハナ"), QStringLiteral("eq"), owner, pet),
              kNotFound);
    EXPECT_EQ(pet.found, 0);
    EXPECT_EQ(pet.pet_name, QString());
    EXPECT_EQ(pet.next_day[7], QStringLiteral("----.--.--"));
    EXPECT_EQ(owner.found, 0);
}

TEST_F(Records, DeletingAllPetsTakesTheOwnersReservationsAndKeepsDayMemos)
{
    const QString tel = QStringLiteral("03-1111");
    Add_Owner(tel);
    Add_Owner(QStringLiteral("03-2222"));
    Add_Pet(tel, QStringLiteral("ポチ"));
    Add_Pet(tel, QStringLiteral("タマ"));
    Add_Pet(QStringLiteral("03-2222"), QStringLiteral("ポチ"));
    Add_Reservation(tel, QStringLiteral("ポチ"), QStringLiteral("0"), QStringLiteral("20240105"),
                    QStringLiteral("予約"));
    // This pet has no row in pet_table. Its reservation must go as well, so the delete has to work
    // by owner and not pet by pet.
    Add_Reservation(tel, QStringLiteral("いない子"), QStringLiteral("1"), QStringLiteral("20240105"),
                    QStringLiteral("来院済"));
    Add_Reservation(QStringLiteral("03-2222"), QStringLiteral("ポチ"), QStringLiteral("0"),
                    QStringLiteral("20240105"), QStringLiteral("予約"));
    // A day memo is a reservation with ALL as both phone number and pet name, in category 9.
    Add_Reservation(QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("9"),
                    QStringLiteral("20240105"), QString());

    const OwnerRec owner = Loaded_Owner(tel);
    EXPECT_TRUE(Pet_Delete(QStringLiteral("ALL"), owner, pet_record));
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
    EXPECT_EQ(
        Row_Count(QStringLiteral("reservation_table"), QStringLiteral("reservation_owner_tel1 = ?"), {tel}),
        0);
    // The other owner's reservation and the day memo are left.
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table")), 2);
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 2);

    // An owner without pets: still a success.
    EXPECT_TRUE(Pet_Delete(QStringLiteral("ALL"), owner, pet_record));

    // An owner whose number is "ALL" does not take the day memos with it.
    OwnerRec all;
    // The memo carries this same text as its phone number, so a delete by number alone would
    // remove it.
    all.owner_tel1 = QStringLiteral("ALL");
    EXPECT_TRUE(Pet_Delete(QStringLiteral("ALL"), all, pet_record));
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table"), QStringLiteral("reservation_no = '9'")), 1);
}

TEST_F(Records, DeletingOnePetKeepsTheOtherPetsAndReportsAMissingPet)
{
    const QString tel = QStringLiteral("03-1111");
    Add_Owner(tel);
    Add_Pet(tel, QStringLiteral("ポチ"));
    Add_Pet(tel, QStringLiteral("タマ"));
    Add_Reservation(tel, QStringLiteral("ポチ"), QStringLiteral("0"), QStringLiteral("20240105"),
                    QStringLiteral("予約"));
    // Both reservations of ポチ go with the pet, whatever their category, year or status; the one of
    // タマ stays.
    Add_Reservation(tel, QStringLiteral("ポチ"), QStringLiteral("5"), QStringLiteral("20230105"),
                    QStringLiteral("来院済"));
    Add_Reservation(tel, QStringLiteral("タマ"), QStringLiteral("0"), QStringLiteral("20240105"),
                    QStringLiteral("予約"));

    OwnerRec owner = Loaded_Owner(tel);
    PetRec pet;
    ASSERT_EQ(Pet_Read(tel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner, pet), QString());
    EXPECT_TRUE(Pet_Delete(QStringLiteral("one"), owner, pet));
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table"), QStringLiteral("reservation_pet_name = 'タマ'")),
              1);
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table")), 1);

    // The pet has gone: nothing is deleted, and that is no success.
    EXPECT_FALSE(Pet_Delete(QStringLiteral("one"), owner, pet));
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
}

TEST_F(Records, OwnerDeleteRemovesOneRowAndReportsAMissingOwner)
{
    // Two owners share one number, and the third differs only by the missing hyphen.
    Add_Owner(QStringLiteral("03-1111"), QStringLiteral("A"));
    Add_Owner(QStringLiteral("03-1111"), QStringLiteral("A2"));
    Add_Owner(QStringLiteral("031111"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));

    OwnerRec missing;
    missing.owner_tel1 = QStringLiteral("03-9999");
    // No row has this number, so the result is false and all three owners remain.
    EXPECT_FALSE(Owner_Delete(missing));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 3);

    const OwnerRec owner = Loaded_Owner(QStringLiteral("03-1111"));
    // The read gives the first of the two rows, and the delete removes only that one. The next
    // read then finds A2, and 3 owners become 2.
    EXPECT_EQ(owner.owner_name, QStringLiteral("A"));
    EXPECT_TRUE(Owner_Delete(owner));
    EXPECT_EQ(Loaded_Owner(QStringLiteral("03-1111")).owner_name, QStringLiteral("A2"));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 2);
    // Deleting an owner leaves the pets alone; they have their own delete.
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
}

TEST(RecordsClear, ClearAndBlankEmptyEveryField)
{
    PetRec pet;
    // Going through the field table sets each listed member, so a field added to kPetFields is
    // covered without changing the test.
    for (const PetField& field : kPetFields)
        pet.*field.member = QStringLiteral("x");
    pet.found = -1;
    pet.come_day.fill(QStringLiteral("2024.01.01"));
    pet.next_day.fill(QStringLiteral("2024.01.01"));

    PetRec cleared = pet;
    Pet_Record_Clear(cleared);
    PetRec blanked = pet;
    Pet_Record_Blank(blanked);
    for (const PetField& field : kPetFields) {
        EXPECT_EQ(cleared.*field.member, QString()) << field.column;
        EXPECT_EQ(blanked.*field.member, QString()) << field.column;
    }
    // found is either -1 or 0, so a sum of 0 means that both were reset.
    EXPECT_EQ(cleared.found + blanked.found, 0);
    for (int k = 0; k < kScheduleKindCount; ++k) {
        // Clear and blank differ only in the days: clear writes dashes, which joined give
        // "----.--.--" twice, and blank leaves empty strings.
        EXPECT_EQ(cleared.come_day[k] + cleared.next_day[k], QStringLiteral("----.--.------.--.--"));
        EXPECT_EQ(blanked.come_day[k] + blanked.next_day[k], QString());
    }

    OwnerRec owner;
    for (const OwnerField& field : kOwnerFields)
        owner.*field.member = QStringLiteral("x");
    owner.found = -1;
    owner.pet_count = 3;
    Owner_Record_Clear(owner);
    for (const OwnerField& field : kOwnerFields)
        EXPECT_EQ(owner.*field.member, QString()) << field.column;
    // Before the clear the sum was -1 + 3 = 2, so resetting only one of the two would not give 0.
    EXPECT_EQ(owner.found + owner.pet_count, 0);
}
