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

void Owner_Record_Clear(OwnerRec& rec);
// Empties the pet; every date entry becomes "----.--.--".
void Pet_Record_Clear(PetRec& pet);
// Empties the pet; every date entry becomes empty.
void Pet_Record_Blank(PetRec& pet);
