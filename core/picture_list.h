#pragma once

#include <QString>
#include <array>

// One photo: a picture_table row.
struct PictureRec {
    QString owner_tel1;  // empty: a free entry
    QString owner_name;
    QString pet_name;
    QString yyyymmdd;
    QString hhmmss;
    QString comment;
};

// Photos listed per pet; the last entry of picture_list always stays free.
inline constexpr int kPictureListMax = 100;
extern std::array<PictureRec, kPictureListMax + 1> picture_list;

// Lists the photos of owner_record's owner_tel1 and pet_record's pet_name,
// oldest first from entry 0: the first 100 by date and time. Lists nothing
// unless both records hold a row read from the database.
void Picture_List_Load();
// Writes every listed entry back to its row (same owner, pet, date and time);
// an entry whose row has gone is skipped.
void Picture_Comment_Update();
