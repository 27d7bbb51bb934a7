#pragma once

#include "core/handover.h"
#include "core/records.h"
#include "core/settings_store.h"

#include <QDate>
#include <QList>
#include <QString>

// The vaccination certificates the reservation book prints for a visited day:
// the rabies certificate "animal_0.PRP" and the combination-vaccine
// certificate "animal_x.PRP", each holding the certificate twice.

// A field of a certificate layout with its text.
struct CertificateField {
    QString field;
    QString text;

    bool operator==(const CertificateField&) const = default;
};

// A stored day "yyyymmdd" written "2016年1月5日": the month and the day
// without leading zeros.
QString Cert_Date_Written(const QString& yyyymmdd);

// The next combination-vaccine day "yyyy.mm.dd" written the same way, each
// part that is not a number as it stands: "----.--.--", and "" for no day,
// give "----年--月--日".
QString Cert_Next_Date_Written(const QString& next_day);

// "4歳 0ヶ月": the calendar months from the birthday's month to today's, in
// years (rounded down) and the months left. "" when the birthday is empty or
// no date.
QString Cert_Age_Text(const QString& birthday, const QDate& today);

// The rabies certificate's fields in the order they are filled: the clinic of
// each copy, the owner of each copy, the pet of each copy (its name as
// stored), then the vaccination day and batch number of both copies.
QList<CertificateField> Kyoken_Shomei_Fields(const HospitalInfoRec& clinic, const OwnerRec& owner,
                                             const PetRec& pet, const VaccCertRec& cert);

// The combination-vaccine certificate's fields in the order they are filled:
// the clinic and the owner of each copy, the pet of each copy (its name in
// full width, its age on the day printed), then per copy the vaccination
// day, batch number, vaccine name and the pet's next day of the category.
QList<CertificateField> Yobo_Sesshu_Fields(const HospitalInfoRec& clinic, const OwnerRec& owner,
                                           const PetRec& pet, const VaccCertRec& cert, const QDate& printed);
