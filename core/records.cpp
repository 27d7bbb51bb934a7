/*
 * Reads, counts and deletes the owners and pets of the main database, with owner_tel1 as the key
 * that ties a pet to its owner. Both read functions turn their mode into a Step, let Step_Clause
 * build the end of the query and let Record_Fill copy the row through the column tables. Reading a
 * pet may first read its owner into the record passed in. The deletes take their keys from the
 * records they are given and leave those records as they are.
 */
#include "core/records.h"

#include "core/db_access.h"
#include "core/message_table.h"
#include "platform/database.h"

OwnerRec owner_record;
PetRec pet_record;
OwnerRec arriving_owner;

// Record_Fill copies just the columns listed here, so a new text field needs a row in the table
// and a larger array size, here and in the header. found and pet_count have no row: they are set
// by code.
const std::array<OwnerField, 9> kOwnerFields = {{
    {"owner_name", &OwnerRec::owner_name},
    {"owner_name_kana", &OwnerRec::owner_name_kana},
    {"owner_post", &OwnerRec::owner_post},
    {"owner_addr1", &OwnerRec::owner_addr1},
    {"owner_addr2", &OwnerRec::owner_addr2},
    {"owner_tel1", &OwnerRec::owner_tel1},
    {"owner_tel2", &OwnerRec::owner_tel2},
    {"owner_dm", &OwnerRec::owner_dm},
    {"owner_no", &OwnerRec::owner_no},
}};

// come_day and next_day are missing here, so reading a pet leaves them at the placeholder that
// Pet_Record_Clear puts in.
const std::array<PetField, 23> kPetFields = {{
    {"pet_no", &PetRec::pet_no},
    {"pet_animal_kind", &PetRec::pet_animal_kind},
    {"pet_kind", &PetRec::pet_kind},
    {"pet_sex", &PetRec::pet_sex},
    {"pet_color_of_hair", &PetRec::pet_color_of_hair},
    {"pet_blood_type", &PetRec::pet_blood_type},
    {"pet_name", &PetRec::pet_name},
    {"pet_birthday", &PetRec::pet_birthday},
    {"pet_castration_day", &PetRec::pet_castration_day},
    {"pet_food", &PetRec::pet_food},
    {"pet_char_phys", &PetRec::pet_char_phys},
    {"pet_weight", &PetRec::pet_weight},
    {"pet_first_medical_day", &PetRec::pet_first_medical_day},
    {"pet_health_insurance", &PetRec::pet_health_insurance},
    {"pet_health_insurance_no", &PetRec::pet_health_insurance_no},
    {"pet_health_insurance_limit", &PetRec::pet_health_insurance_limit},
    {"pet_doctor", &PetRec::pet_doctor},
    {"pet_memo", &PetRec::pet_memo},
    {"pet_image_file", &PetRec::pet_image_file},
    {"pet_rabies", &PetRec::pet_rabies},
    {"pet_rabies_entry_day", &PetRec::pet_rabies_entry_day},
    {"pet_rabies_entry_no", &PetRec::pet_rabies_entry_no},
    {"pet_rabies_injection_no", &PetRec::pet_rabies_injection_no},
}};

namespace {

const QString kNotFound = QStringLiteral("E000-000");
const QString kNoMore = QStringLiteral("E200-000");

void Pet_Fields_Empty(PetRec& pet, const QString& date_text)
{
    // The fresh record also sets found back to 0. The text given for the two day arrays is all
    // that differs between Pet_Record_Clear and Pet_Record_Blank.
    pet = PetRec{};
    pet.come_day.fill(date_text);
    pet.next_day.fill(date_text);
}

enum class Step { Equal, Next, Prev };

Step Step_Of(const QString& mode, QLatin1String next, QLatin1String prev)
{
    // Any mode that is neither of the two step words counts as Equal, so "=" and "eq" need no test
    // of their own.
    return mode == next ? Step::Next : mode == prev ? Step::Prev : Step::Equal;
}

// "column op ? ORDER BY ... LIMIT 1": the row equal to the key, the lowest above
// it or the highest below it; among equal values the first added.
QString Step_Clause(const QString& column, const QString& rowid, Step step)
{
    // Both steps compare strictly, so the key itself need not exist in the table. Next on
    // owner_tel1 gives "owner_tel1 > ? ORDER BY owner_tel1 ASC, rowid ASC LIMIT 1". The column
    // names are pasted into the SQL, so they must be fixed names; only the key is bound.
    const QString op = step == Step::Next   ? QStringLiteral(" > ?")
                       : step == Step::Prev ? QStringLiteral(" < ?")
                                            : QStringLiteral(" = ?");
    const QString order = step == Step::Prev ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    return column + op + QStringLiteral(" ORDER BY ") + column + order + QStringLiteral(", ") + rowid +
           order + QStringLiteral(" LIMIT 1");
}

// Fills rec from the row read. Without a row an equal read clears rec and a
// step leaves it as it was. Returns "" or the message of the miss.
template <typename Rec, typename Field, std::size_t N>
QString Record_Fill(const Recordset& rs, Step step, Rec& rec, void (*clear)(Rec&),
                    const std::array<Field, N>& fields)
{
    // This test has to come before the clear, or a step past the last row would wipe the record
    // the caller still holds.
    if (rs.eof() && step != Step::Equal)
        return Message_Get(kNoMore, QString());
    // Clearing before the copy matters on success too: fields without a column, such as pet_count
    // and the day arrays, would otherwise keep values of the record read before.
    clear(rec);
    if (rs.eof())
        return Message_Get(kNotFound, QString());
    rec.found = -1;
    for (const Field& field : fields)
        rec.*field.member = rs.text(QLatin1String(field.column));
    return QString();
}

}  // namespace

QString Owner_Read(const QString& key, const QString& op, OwnerRec& rec)
{
    const Step step = Step_Of(op, QLatin1String(">"), QLatin1String("<"));
    // key may be the owner_tel1 of rec itself, as when stepping on from the current owner: it goes
    // into the query before rec is overwritten and is not used afterwards.
    const Recordset rs(main_db(),
                       QStringLiteral("SELECT * FROM owner_table WHERE ") +
                           Step_Clause(QStringLiteral("owner_tel1"), QStringLiteral("rowid"), step),
                       {key});
    const QString result = Record_Fill(rs, step, rec, Owner_Record_Clear, kOwnerFields);
    // The count goes by the owner_tel1 just filled in. After a miss it is skipped: a cleared rec
    // already has 0, and a failed step keeps its old count.
    if (result.isEmpty())
        Pet_Count_Get(rec);
    return result;
}

QString Pet_Read(const QString& owner_key, const QString& pet_name, const QString& mode, OwnerRec& owner,
                 PetRec& pet)
{
    // The result is not needed: if the owner is missing, the join below finds no pet either. An
    // owner already read (found -1) is kept even when its number differs, while the query still
    // goes by owner_key.
    if (owner.found == 0 && owner.owner_tel1 != owner_key)
        Owner_Read(owner_key, QStringLiteral("="), owner);

    const Step step = Step_Of(mode, QLatin1String("next"), QLatin1String("prev"));
    // The inner join makes a pet whose owner row is gone count as not found, although its own row
    // may still be there.
    const Recordset rs(
        main_db(),
        QStringLiteral("SELECT pet_table.* FROM pet_table INNER JOIN owner_table"
                       " ON owner_table.owner_tel1 = pet_table.pet_owner_tel1"
                       " WHERE owner_table.owner_tel1 = ? AND ") +
            Step_Clause(QStringLiteral("pet_table.pet_name"), QStringLiteral("pet_table.rowid"), step),
        {owner_key, pet_name});
    return Record_Fill(rs, step, pet, Pet_Record_Clear, kPetFields);
}

void Pet_Count_Get(OwnerRec& rec)
{
    // count(*) gives one row even when nothing matches, so the value can be read without testing
    // eof.
    const Recordset rs(main_db(), QStringLiteral("SELECT count(*) FROM pet_table WHERE pet_owner_tel1 = ?"),
                       {rec.owner_tel1});
    rec.pet_count = rs.value(0).toInt();
}

bool Owner_Delete(const OwnerRec& rec)
{
    // The inner SELECT picks the lowest rowid, so of several owners with one number a single row
    // goes. No match deletes 0 rows and gives false.
    return Db_Execute(main_db(),
                      QStringLiteral("DELETE FROM owner_table WHERE rowid = (SELECT rowid FROM owner_table"
                                     " WHERE owner_tel1 = ? ORDER BY rowid LIMIT 1)"),
                      {rec.owner_tel1}) > 0;
}

// IS NOT also holds for a reservation whose reservation_no is NULL, so that row is deleted with
// the others; with <> the comparison would be NULL and the row would stay.
bool Pet_Delete(const QString& mode, const OwnerRec& owner, const PetRec& pet)
{
    // Day memos carry category "9" under the owner "ALL"; they belong to no owner.
    const QString not_memo = QStringLiteral(" AND reservation_no IS NOT '9'");
    // Pets and reservations go in one transaction, so a failure between the two deletes cannot
    // leave one without the other.
    Transaction transaction(main_db());
    bool deleted = true;
    if (mode == QLatin1String("ALL")) {
        Db_Execute(main_db(), QStringLiteral("DELETE FROM pet_table WHERE pet_owner_tel1 = ?"),
                   {owner.owner_tel1});
        Db_Execute(
            main_db(),
            QStringLiteral("DELETE FROM reservation_table WHERE reservation_owner_tel1 = ?") + not_memo,
            {owner.owner_tel1});
    } else {
        // One pet row goes, the lowest rowid of that name, but reservations are matched by the
        // name alone. They are deleted and committed even when no pet row matched and the result
        // is false.
        deleted =
            Db_Execute(main_db(),
                       QStringLiteral("DELETE FROM pet_table WHERE rowid = (SELECT rowid FROM pet_table"
                                      " WHERE pet_owner_tel1 = ? AND pet_name = ? ORDER BY rowid LIMIT 1)"),
                       {owner.owner_tel1, pet.pet_name}) > 0;
        Db_Execute(main_db(),
                   QStringLiteral("DELETE FROM reservation_table"
                                  " WHERE reservation_owner_tel1 = ? AND reservation_pet_name = ?") +
                       not_memo,
                   {owner.owner_tel1, pet.pet_name});
    }
    transaction.commit();
    return deleted;
}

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
