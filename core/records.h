#pragma once

#include <QString>
#include <array>

// Categories of reservations and visits: 0 to 6, and 7 for all of them.
inline constexpr int kScheduleKindCount = 8;

struct OwnerRec {
    int found = 0;  // -1 after a successful read, 0 when empty
    QString owner_name;
    QString owner_name_kana;
    QString owner_post;
    QString owner_addr1;
    QString owner_addr2;
    QString owner_tel1;
    QString owner_tel2;
    QString owner_dm;
    QString owner_no;
    int pet_count = 0;
};

struct PetRec {
    int found = 0;  // -1 after a successful read, 0 when empty
    QString pet_no;
    QString pet_animal_kind;
    QString pet_kind;
    QString pet_sex;
    QString pet_color_of_hair;
    QString pet_blood_type;
    QString pet_name;
    QString pet_birthday;
    QString pet_castration_day;
    QString pet_food;
    QString pet_char_phys;
    QString pet_weight;
    QString pet_first_medical_day;
    QString pet_health_insurance;
    QString pet_health_insurance_no;
    QString pet_health_insurance_limit;
    QString pet_doctor;
    QString pet_memo;
    QString pet_image_file;
    QString pet_rabies;
    QString pet_rabies_entry_day;
    QString pet_rabies_entry_no;
    QString pet_rabies_injection_no;
    std::array<QString, kScheduleKindCount> come_day;  // last visit per category
    std::array<QString, kScheduleKindCount> next_day;  // next reservation per category
};

extern OwnerRec owner_record;    // the current owner
extern PetRec pet_record;        // the current pet of owner_record
extern OwnerRec arriving_owner;  // the owner of an accepted incoming call

// The owner_table and pet_table columns of the record fields of the same names.
struct OwnerField {
    const char* column;
    QString OwnerRec::*member;
};
struct PetField {
    const char* column;
    QString PetRec::*member;
};
extern const std::array<OwnerField, 9> kOwnerFields;
extern const std::array<PetField, 23> kPetFields;

// Reads into rec the owner whose owner_tel1 is key ("="), the next one after
// key (">") or the previous one before key ("<"), by text order. Returns ""
// when read, else the message "E000-000" ("=", rec cleared) or "E200-000"
// (">" and "<", rec unchanged).
QString Owner_Read(const QString& key, const QString& op, OwnerRec& rec);
// Reads into pet the pet of owner_key named pet_name ("eq"), the next name after
// it ("next") or the previous one ("prev"). An empty owner record is read first
// when its number differs from owner_key. Results as for Owner_Read.
QString Pet_Read(const QString& owner_key, const QString& pet_name, const QString& mode, OwnerRec& owner,
                 PetRec& pet);
// Sets pet_count of rec to the number of its pets.
void Pet_Count_Get(OwnerRec& rec);
// Deletes the owner row of rec's owner_tel1; false when there was none.
// Pets and reservations stay.
bool Owner_Delete(const OwnerRec& rec);
// "ALL": deletes every pet and every reservation of the owner (true, also when
// there were none). Any other mode: deletes the one pet and its reservations;
// false when there was no such pet. Day memos are never deleted.
bool Pet_Delete(const QString& mode, const OwnerRec& owner, const PetRec& pet);

void Owner_Record_Clear(OwnerRec& rec);
// Empties the pet; every date entry becomes "----.--.--".
void Pet_Record_Clear(PetRec& pet);
// Empties the pet; every date entry becomes empty.
void Pet_Record_Blank(PetRec& pet);
