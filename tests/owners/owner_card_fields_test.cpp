/*
 * Checks how an owner and a pet record become the named texts printed on the owner card.
 * Owner_Card_Fields takes both records and the time of printing and returns a list of fields in a
 * fixed order. One test uses cleared records and pins the names, their order and the placeholders.
 * The other fills the records, changes some values and builds the list a second time, so that both
 * outcomes of the yes/no fields are seen.
 */
#include "owners/owner_card_fields.h"
#include "tests/support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Looks the field up by name and returns the first match. A missing name is recorded as a failure,
// so a misspelt name cannot pass where an empty text is expected.
QString Text_Of(const QList<CardField>& fields, const QString& name)
{
    for (const CardField& field : fields) {
        if (field.field == name)
            return field.text;
    }
    ADD_FAILURE() << "no field " << name.toStdString();
    return {};
}

// A fixed time keeps the result the same in each run. Its one-digit month, day, hour, minute and
// second show the zero padding: 2024/01/05 - 09:03:07.
const QDateTime kPrinted(QDate(2024, 1, 5), QTime(9, 3, 7));

}  // namespace

TEST(OwnerCardFields, ANewOwnerPrintsTheEmptyCard)
{
    OwnerRec owner;
    PetRec pet;
    Owner_Record_Clear(owner);
    Pet_Record_Clear(pet);
    const auto fields = Owner_Card_Fields(owner, pet, kPrinted);

    QStringList names;
    for (const CardField& field : fields)
        names << field.field;
    // Joined into one string so that a missing, extra or moved field fails the comparison.
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("print_date owner_tel1 owner_tel2 owner_name owner_postal owner_addr1 owner_addr2 "
                             "owner_dm owner_no pet_name pet_kind1 pet_animal2 pet_sex pet_hair pet_birthday "
                             "pet_cast_day pet_food pet_char pet_weight pet_first pet_insu1 pet_insu2 pet_doctor "
                             "pet_memo pet_rabies1 pet_rabies2 pet_rabies3 come_day1 come_day2 come_day3 come_day4 "
                             "come_day5 come_day6 next_day1 next_day2 next_day3 next_day4 next_day5 next_day6"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("print_date")), QStringLiteral("2024/01/05 - 09:03:07"));
    // The fixed parts of a text stay even when the values are empty: the brackets around the kana,
    // the unit and the slash before the insurance limit.
    EXPECT_EQ(Text_Of(fields, QStringLiteral("owner_name")), QStringLiteral("()"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_weight")), QStringLiteral(" kg"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_insu1")), QStringLiteral("なし"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("owner_dm")), QStringLiteral("しない"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_insu2")), QStringLiteral(" / ----.--.--"));
    // An empty date is printed as dashes in the shape of a date, not left blank.
    for (const QString& name : {QStringLiteral("pet_birthday"), QStringLiteral("pet_cast_day"),
                               QStringLiteral("pet_first"), QStringLiteral("come_day1"), QStringLiteral("next_day6")})
        EXPECT_EQ(Text_Of(fields, name), QStringLiteral("----.--.--")) << name.toStdString();
    // The rabies date is the exception: with a cleared record it stays blank instead of showing
    // dashes.
    for (const QString& name : {QStringLiteral("pet_rabies1"), QStringLiteral("pet_rabies2"),
                               QStringLiteral("pet_rabies3"), QStringLiteral("owner_tel1")})
        EXPECT_EQ(Text_Of(fields, name), QString()) << name.toStdString();
}

TEST(OwnerCardFields, StoredValuesBecomeTheCardsTexts)
{
    OwnerRec owner;
    owner.found = -1;
    owner.owner_name = QStringLiteral("山田太郎");
    owner.owner_name_kana = QStringLiteral("ヤマダタロウ");
    owner.owner_post = QStringLiteral("1050011");
    owner.owner_dm = QStringLiteral("1");
    PetRec pet;
    pet.found = -1;
    pet.pet_weight = QStringLiteral("4.2");
    // The dates here are stored in three forms, as 20200229, 2021.03.01 and 2024/12/01; the card
    // prints each of them with dots.
    pet.pet_birthday = QStringLiteral("20200229");
    pet.pet_castration_day = QStringLiteral("2021.03.01");
    pet.pet_health_insurance = QStringLiteral("1");
    pet.pet_health_insurance_no = QStringLiteral("A-123");
    pet.pet_health_insurance_limit = QStringLiteral("20250331");
    // Any text in this field is not the same as an empty one: with "none" and no entry day set,
    // the card shows dashes where the cleared record gave a blank.
    pet.pet_rabies = QStringLiteral("none");
    pet.pet_rabies_entry_no = QStringLiteral("");
    pet.come_day[0] = QStringLiteral("20240110");
    // The arrays count from 0 and the fields from 1, so index 5 is printed as next_day6.
    pet.next_day[5] = QStringLiteral("2024/12/01");
    pet.next_day[6] = QStringLiteral("20241215");  // trimming is not on the card
    const auto fields = Owner_Card_Fields(owner, pet, kPrinted);

    EXPECT_EQ(Text_Of(fields, QStringLiteral("owner_name")), QStringLiteral("山田太郎(ヤマダタロウ)"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("owner_postal")), QStringLiteral("1050011"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("owner_dm")), QStringLiteral("する"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_weight")), QStringLiteral("4.2 kg"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_birthday")), QStringLiteral("2020.02.29"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_cast_day")), QStringLiteral("2021.03.01"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_insu1")), QStringLiteral("あり"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_insu2")), QStringLiteral("A-123 / 2025.03.31"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_rabies1")), QStringLiteral("----.--.--"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("pet_rabies2")), QString());
    EXPECT_EQ(Text_Of(fields, QStringLiteral("come_day1")), QStringLiteral("2024.01.10"));
    EXPECT_EQ(Text_Of(fields, QStringLiteral("next_day6")), QStringLiteral("2024.12.01"));
    // Still 39 fields, the number named in the empty card, although next_day[6] is filled.
    EXPECT_EQ(fields.size(), 39);

    pet.pet_rabies = QStringLiteral("1");
    pet.pet_rabies_entry_day = QStringLiteral("20230401");
    pet.pet_rabies_entry_no = QStringLiteral("第123号");
    pet.pet_rabies_injection_no = QStringLiteral("R5-77");
    // The insurance number and limit stay set, so pet_insu1 must follow this flag alone to give
    // なし.
    pet.pet_health_insurance = QStringLiteral("0");
    owner.owner_dm = QStringLiteral("0");
    // The earlier list holds the texts of the first state, so the changed records need a new call.
    const auto rabies = Owner_Card_Fields(owner, pet, kPrinted);
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_rabies1")), QStringLiteral("2023.04.01"));
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_rabies2")), QStringLiteral("第123号"));
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_rabies3")), QStringLiteral("R5-77"));
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_insu1")), QStringLiteral("なし"));
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("owner_dm")), QStringLiteral("しない"));
}
