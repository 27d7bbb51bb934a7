#pragma once

#include "core/records.h"
#include "core/text_helpers.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the owner and pet card decides from its texts, apart from its window.

// "( n才 )" for a stored birthday (yyyymmdd or yyyy?mm?dd): whole years of the
// months between the birth month and this month, the days not counted. ""
// when the birthday is empty, no date or after today.
QString Pet_Age_Text(const QString& birthday, const QDate& today);

// True when the birthday is a date after today: the card refuses it.
bool Birthday_After(const QString& birthday, const QDate& today);

// A reading as the card keeps it: hiragana and half-width katakana become
// full-width katakana, and every other narrow character (letters, digits,
// signs, blanks) its full-width form.
QString Reading_Full_Width(const QString& text);

// The stored text of a check box: "1" ticked, "0" not.
QString Flag_Text(bool checked);

// The stored value of the rabies option ticked: "none", "new" or "continu".
inline const QString kRabiesNone = QStringLiteral("none");
inline const QString kRabiesNew = QStringLiteral("new");
inline const QString kRabiesContinu = QStringLiteral("continu");

// The fields the card shows differently from the record as read before a
// save (exact text comparison), by column name. The owner's shown values are
// the boxes' texts with owner_dm as Flag_Text.
QStringList Owner_Changed_Fields(const OwnerRec& shown, const OwnerRec& stored);
// The same for the pet, whose shown dates are yyyymmdd, pet_health_insurance
// a Flag_Text (compared as numbers) and pet_rabies the option ticked ("" for
// none). pet_blood_type is never reported; "pet_rabies" is reported when the
// stored option is one of the three and is not the one ticked.
QStringList Pet_Changed_Fields(const PetRec& shown, const PetRec& stored);

// The question before a save overwrites the owner stored under the typed
// telephone number while the card shows another owner or none.
QString Owner_Overwrite_Question(const QString& stored_name);

// Questions and status contexts of the delete commands.
QString Owner_Delete_Question(const QString& tel, const QString& name);
QString Owner_Delete_Context(const QString& tel, const QString& name);
QString Owner_Delete_Cancel_Context(const QString& tel, const QString& name);
QString Pet_Delete_Question(const QString& pet_name);
QString Pet_Delete_Cancel_Context(const QString& pet_name);
