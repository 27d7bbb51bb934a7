/*
 * Holds the card's rules as functions of their arguments: age and birthday checks, text
 * conversion, the comparison before a save, and the wording of questions. The two comparison
 * functions walk the shared field tables, so a column added there is compared here without further
 * code unless it is listed in kApart.
 */
#include "owners/owner_card_values.h"

#include "core/date_helpers.h"
#include "core/text_helpers.h"
#include "platform/kana_reading.h"

#include <cmath>

namespace {

// A stored text read as a number the way the flags are read: "" is 0.
double Stored_Number(const QString& stored)
{
    // Text that is no number also gives 0, so it equals an unticked box.
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

}  // namespace

QString Pet_Age_Text(const QString& birthday, const QDate& today)
{
    const QDate born = Date_From_Text(birthday);
    // A birthday of today passes and gives 0 years.
    if (!born.isValid() || born > today)
        return QString();
    // Whole years, rounded down.
    const int years = static_cast<int>(std::floor(Calendar_Months(born, today) / 12.0));
    return QStringLiteral("( %1才 )").arg(years);
}

bool Birthday_After(const QString& birthday, const QDate& today)
{
    const QDate born = Date_From_Text(birthday);
    // False for an empty or unreadable birthday as well, so a caller cannot take false as proof of
    // a valid date.
    return born.isValid() && born > today;
}

QString Reading_Full_Width(const QString& text)
{
    return To_Full_Width_Katakana(Narrow_To_Wide(text));
}

QString Flag_Text(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

QStringList Owner_Changed_Fields(const OwnerRec& shown, const OwnerRec& stored)
{
    QStringList changed;
    for (const OwnerField& field : kOwnerFields) {
        // An added blank counts as a change.
        if (shown.*field.member != stored.*field.member)
            changed << QLatin1String(field.column);
    }
    return changed;
}

QStringList Pet_Changed_Fields(const PetRec& shown, const PetRec& stored)
{
    // Compared otherwise below, or not at all.
    static const QStringList kApart = {
        QStringLiteral("pet_no"),
        QStringLiteral("pet_blood_type"),
        QStringLiteral("pet_image_file"),
        QStringLiteral("pet_rabies"),
        QStringLiteral("pet_health_insurance"),
    };
    QStringList changed;
    for (const PetField& field : kPetFields) {
        const QString column = QLatin1String(field.column);
        if (!kApart.contains(column) && shown.*field.member != stored.*field.member)
            changed << column;
    }
    // Compared as numbers, so a stored "" equals a shown "0" and is not reported as a change.
    if (Stored_Number(shown.pet_health_insurance) != Stored_Number(stored.pet_health_insurance))
        changed << QStringLiteral("pet_health_insurance");
    // A stored text outside the three options, "" included, is never reported, whatever is ticked.
    // A stored "none" with no option ticked is.
    const bool known_rabies = stored.pet_rabies == kRabiesNone || stored.pet_rabies == kRabiesNew ||
                              stored.pet_rabies == kRabiesContinu;
    if (known_rabies && shown.pet_rabies != stored.pet_rabies)
        changed << QStringLiteral("pet_rabies");
    return changed;
}

QString Owner_Overwrite_Question(const QString& stored_name)
{
    return QStringLiteral("この電話番号は「") + stored_name +
           QStringLiteral("」様で登録済みです。上書きしますか？");
}

QString Owner_Delete_Question(const QString& tel, const QString& name)
{
    return QStringLiteral("電話番号｢") + tel + QStringLiteral("｣｢") + name +
           QStringLiteral("｣さんの\r\n飼主情報と全てのペット情報を削除します。よろしいですか？");
}

QString Owner_Delete_Context(const QString& tel, const QString& name)
{
    return QStringLiteral("電話番号｢") + tel + QStringLiteral("｣｢") + name + QStringLiteral("｣さんの");
}

QString Owner_Delete_Cancel_Context(const QString& tel, const QString& name)
{
    // Built on the context text, so a change to Owner_Delete_Context changes this message too.
    return Owner_Delete_Context(tel, name) + QStringLiteral("削除");
}

QString Pet_Delete_Question(const QString& pet_name)
{
    return QStringLiteral("｢") + pet_name +
           QStringLiteral("｣ちゃんのペット情報を削除します。\r\nよろしいですか？");
}

QString Pet_Delete_Cancel_Context(const QString& pet_name)
{
    return QStringLiteral("「") + pet_name + QStringLiteral("｣ちゃんの削除");
}
