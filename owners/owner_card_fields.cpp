/*
 * Turns an owner and a pet record into the named texts of the printed card. Most texts are copied
 * as stored; dates go through Dash_Date and switches through Is_One, which picks one of two words.
 * The list has the same 39 names in the same order for every pet, with blank text or dashes where
 * a value is missing, so a reader of the list need not handle absent fields.
 */
#include "owners/owner_card_fields.h"

#include "core/date_helpers.h"

namespace {

// A date as "yyyy.mm.dd", "----.--.--" when empty.
QString Dash_Date(const QString& date)
{
    return Date_Format(date, QStringLiteral("----.--.--"));
}

// True when a stored switch reads as the number 1.
bool Is_One(const QString& value)
{
    // "1", " 1 " and "1.0" count as set; "", "0", "2" and words do not.
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok && number == 1;
}

}  // namespace

QList<CardField> Owner_Card_Fields(const OwnerRec& owner, const PetRec& pet, const QDateTime& printed)
{
    // The brackets around the reading, " kg" and " / " are added even when the stored text beside
    // them is empty.
    QList<CardField> fields = {
        {QStringLiteral("print_date"), printed.toString(QStringLiteral("yyyy/MM/dd - HH:mm:ss"))},
        {QStringLiteral("owner_tel1"), owner.owner_tel1},
        {QStringLiteral("owner_tel2"), owner.owner_tel2},
        {QStringLiteral("owner_name"), owner.owner_name + QLatin1Char('(') + owner.owner_name_kana + QLatin1Char(')')},
        {QStringLiteral("owner_postal"), owner.owner_post},
        {QStringLiteral("owner_addr1"), owner.owner_addr1},
        {QStringLiteral("owner_addr2"), owner.owner_addr2},
        {QStringLiteral("owner_dm"), Is_One(owner.owner_dm) ? QStringLiteral("する") : QStringLiteral("しない")},
        {QStringLiteral("owner_no"), owner.owner_no},
        {QStringLiteral("pet_name"), pet.pet_name},
        {QStringLiteral("pet_kind1"), pet.pet_kind},
        {QStringLiteral("pet_animal2"), pet.pet_animal_kind},
        {QStringLiteral("pet_sex"), pet.pet_sex},
        {QStringLiteral("pet_hair"), pet.pet_color_of_hair},
        {QStringLiteral("pet_birthday"), Dash_Date(pet.pet_birthday)},
        {QStringLiteral("pet_cast_day"), Dash_Date(pet.pet_castration_day)},
        {QStringLiteral("pet_food"), pet.pet_food},
        {QStringLiteral("pet_char"), pet.pet_char_phys},
        {QStringLiteral("pet_weight"), pet.pet_weight + QStringLiteral(" kg")},
        {QStringLiteral("pet_first"), Dash_Date(pet.pet_first_medical_day)},
        {QStringLiteral("pet_insu1"), Is_One(pet.pet_health_insurance) ? QStringLiteral("あり") : QStringLiteral("なし")},
        {QStringLiteral("pet_insu2"),
         pet.pet_health_insurance_no + QStringLiteral(" / ") + Dash_Date(pet.pet_health_insurance_limit)},
        {QStringLiteral("pet_doctor"), pet.pet_doctor},
        {QStringLiteral("pet_memo"), pet.pet_memo},
    };
    // Without a rabies option the three fields are blank, even if the record still holds a date or
    // numbers. With one, an empty date shows as dashes.
    const bool rabies = !pet.pet_rabies.isEmpty();
    fields.append({QStringLiteral("pet_rabies1"), rabies ? Dash_Date(pet.pet_rabies_entry_day) : QString()});
    fields.append({QStringLiteral("pet_rabies2"), rabies ? pet.pet_rabies_entry_no : QString()});
    fields.append({QStringLiteral("pet_rabies3"), rabies ? pet.pet_rabies_injection_no : QString()});
    // Categories 0 to 5; trimming (6) is not on the card.
    for (int kind = 0; kind < 6; ++kind)
        fields.append({QStringLiteral("come_day%1").arg(kind + 1), Dash_Date(pet.come_day[kind])});
    // The names count from 1 and the array from 0: next_day[0] fills "next_day1" and next_day[5]
    // fills "next_day6". The visit days above follow the same pattern.
    for (int kind = 0; kind < 6; ++kind)
        fields.append({QStringLiteral("next_day%1").arg(kind + 1), Dash_Date(pet.next_day[kind])});
    return fields;
}
