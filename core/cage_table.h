#pragma once

#include <QList>
#include <QString>
#include <array>

// One use of a boarding cage: a gage_table row, every value as text.
struct GageRec {
    QString seq_no;
    QString gage_no;
    QString owner_tel1;
    QString owner_name;
    QString pet_name;
    QString from_day;
    QString to_day;
    QString notice;
    QString status_;  // "0" in use, "1" ended
};

// Cage numbers 0 to 40.
inline constexpr int kGageCageCount = 41;

// The uses of each cage, in load order: gage_no, status_, seq_no, to_day. So a
// cage's active use (status_ "0") comes before its ended ones.
extern std::array<QList<GageRec>, kGageCageCount> gage_data;

// Replaces gage_data with the rows of gage_table. Rows whose gage_no is not a
// whole number from 0 to 40 are left out.
void Gage_Data_Read();
