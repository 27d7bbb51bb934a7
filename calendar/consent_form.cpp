/*
 * Supplies the wording and the field values of a printed consent form. Consent_Text chooses
 * between the lines of a file and the built-in wording, and Consent_Form_Fields takes the chosen
 * text as a parameter and pairs it, with the owner's and the pet's data, with field names.
 */
#include "calendar/consent_form.h"

#include "core/text_helpers.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kExpiryIndent = 90;

}  // namespace

QString Consent_Builtin_Text()
{
    // The join puts CR LF between entries and none after the last, so the two empty entries at the
    // end are what gives the text its closing line breaks.
    const QStringList lines = {
        QStringLiteral(
            "この度、貴院に入院、手術、預かりをご依頼するにあたり、下記の通りご指示を守り決してご迷惑を"),
        QStringLiteral("おかけ致しません。"),
        QString(),
        QStringLiteral(
            "　１）特異体質、不慮の事故、止む得ざる天災等に基づく失踪、逃亡、損傷の場合、直ちにご通知をお願"
            "い致しますが"),
        QStringLiteral("　　　賠償、損害補償等の請求は致しません。"),
        QStringLiteral("　２）預かり、又は入院中及び、手術、麻酔、治療中の出来事について異議は申しません。"),
        QStringLiteral("　３）退院後の病状変化は、速やかにご連絡致します。"),
        QStringLiteral(
            "　４）外部及び内部寄生虫が寄生している場合は駆除していただきます。その治療費は別途お支払致しま"
            "す。"),
        QStringLiteral(
            "　５）預かり中に病気をした場合、治療をお願い致します。その治療費は別途お支払致します。"),
        QString(),
        QString(kExpiryIndent, QLatin1Char(' ')) + QStringLiteral("有効期限　５年"),
        QString(),
        QString(),
    };
    return lines.join(kCrLf);
}

QString Consent_Text(const QString& doui_path)
{
    // A path that names a folder is treated like a missing file.
    if (doui_path.isEmpty() || !QFileInfo(doui_path).isFile())
        return Consent_Builtin_Text();
    const std::optional<QStringList> lines = Text_File_Read_Lines(doui_path);
    // A failed read is kept apart from an empty file, which gives an empty text and not the
    // built-in one.
    if (!lines)
        return Consent_Builtin_Text();
    QString text;
    for (const QString& line : lines->mid(0, kConsentFileLines))
        text += line + kCrLf;
    return text;
}

QList<ConsentField> Consent_Form_Fields(const OwnerRec& owner, const PetRec& pet, const QString& clinic,
                                        const QString& today, const QString& consent_text)
{
    const QString& birthday = pet.pet_birthday;
    // "20050314" becomes "2005.03.14"; without the test an empty birthday would print as "..".
    const QString birthday_text =
        birthday.isEmpty()
            ? QString()
            : birthday.left(4) + QLatin1Char('.') + birthday.mid(4, 2) + QLatin1Char('.') + birthday.right(2);
    return {
        {QStringLiteral("current_date"), today},
        {QStringLiteral("doui_bun"), consent_text},
        {QStringLiteral("hos_name"), clinic + QStringLiteral("　殿")},
        {QStringLiteral("owner_name"), owner.owner_name},
        {QStringLiteral("owner_postal"), QStringLiteral("〒") + Post_Format(owner.owner_post)},
        {QStringLiteral("owner_addr1"), owner.owner_addr1},
        {QStringLiteral("owner_addr2"), owner.owner_addr2},
        {QStringLiteral("owner_tel1"), owner.owner_tel1},
        {QStringLiteral("pet_name"), Narrow_To_Wide(pet.pet_name)},
        {QStringLiteral("pet_animal_k"), pet.pet_animal_kind},
        {QStringLiteral("pet_birthday"), birthday_text},
    };
}
