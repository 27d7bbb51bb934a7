/*
 * Turns the clinic, owner, pet and vaccination records into the ordered pairs of field name and
 * text that fill the two certificate layouts. Most groups go through Append_Copies, which writes
 * the texts under the first copy's names and then again under the second copy's. The formatters
 * above the two builders give dates, postal codes and the age their printed form. Neither the
 * database nor the clock is read here; the printing day comes in as a parameter.
 */
#include "reservations/certificate_fields.h"

#include "core/date_helpers.h"
#include "core/text_helpers.h"

#include <cmath>
#include <initializer_list>

namespace {

// The category whose next day the combination-vaccine certificate prints.
constexpr int kCombinationVaccine = 1;

const QString kNoDate = QStringLiteral("----.--.--");

// A part of a written date: a number without its leading zeros, any other
// text as it stands.
QString Date_Part(const QString& part)
{
    // An empty part must not count as digits, or toInt would print it as 0. "05" becomes "5" and
    // "--" stays "--".
    bool digits = !part.isEmpty();
    for (const QChar c : part)
        digits = digits && c >= u'0' && c <= u'9';
    return digits ? QString::number(part.toInt()) : part;
}

QString Written(const QString& year, const QString& month, const QString& day)
{
    // The year is taken as it comes; Cert_Next_Date_Written passes it through Date_Part before the
    // call.
    return year + QStringLiteral("年") + Date_Part(month) + QStringLiteral("月") + Date_Part(day) +
           QStringLiteral("日");
}

QString Postal(const QString& post)
{
    return QStringLiteral("〒") + Post_Format(post);
}

QString Pet_Name(const QString& name)
{
    return name + QStringLiteral("　ちゃん");
}

// "yyyy.mm.dd" of a stored "yyyymmdd" birthday; "" for none.
QString Birthday_Dotted(const QString& birthday)
{
    // Without this check an empty birthday would print as "..".
    if (birthday.isEmpty())
        return QString();
    return birthday.mid(0, 4) + QLatin1Char('.') + birthday.mid(4, 2) + QLatin1Char('.') + birthday.mid(6, 2);
}

// The names of one field in the two copies.
struct CopyPair {
    // Both names are written out because the second does not follow one pattern: postal goes with
    // postal1, but owner_postal with owner_posta1 and adress1 with adress11 or adress3, depending
    // on the layout.
    const char* first;
    const char* second;
};

// Appends each value under its name in the first copy, then in the second.
void Append_Copies(QList<CertificateField>& fields, std::initializer_list<CopyPair> names,
                   std::initializer_list<QString> texts)
{
    // The loop below steps through texts once for each name, so a shorter list of texts would be
    // read past its end. Q_ASSERT checks this in debug builds only.
    Q_ASSERT(names.size() == texts.size());
    // The copy is the outer loop and text starts over for each one: the pairs a/a1 and b/b1 are
    // appended as a, b, a1, b1.
    for (const bool second : {false, true}) {
        auto text = texts.begin();
        for (const CopyPair& name : names)
            fields.append({QLatin1String(second ? name.second : name.first), *text++});
    }
}

// The owner of both copies; the layouts name the second copy's address lines.
void Append_Owner(QList<CertificateField>& fields, const OwnerRec& owner, const char* addr1_second,
                  const char* addr2_second)
{
    Append_Copies(fields,
                  {{"owner_name", "owner_name1"},
                   {"owner_postal", "owner_posta1"},
                   {"owner_addr1", addr1_second},
                   {"owner_addr2", addr2_second}},
                  {owner.owner_name + QStringLiteral("　　様"), Postal(owner.owner_post), owner.owner_addr1,
                   owner.owner_addr2});
}

}  // namespace

QString Cert_Date_Written(const QString& yyyymmdd)
{
    // The cuts fit a date without dots: "20160105" gives "2016", "01" and "05". An empty text
    // gives "年月日".
    return Written(yyyymmdd.mid(0, 4), yyyymmdd.mid(4, 2), yyyymmdd.mid(6, 2));
}

QString Cert_Next_Date_Written(const QString& next_day)
{
    // This date has dots, so the month starts at 5 and the day is the last two characters:
    // "2017.01.05" gives "2017", "01" and "05". The dashes of kNoDate stand at the same places.
    const QString day = next_day.isEmpty() ? kNoDate : next_day;
    return Written(Date_Part(day.mid(0, 4)), day.mid(5, 2), day.right(2));
}

QString Cert_Age_Text(const QString& birthday, const QDate& today)
{
    const QDate born = Date_From_Text(birthday);
    if (!born.isValid())
        return QString();
    // 50 months give 4 years and 50 - 48 = 2 months. A birthday in a later month than today makes
    // the count negative, and there floor still leaves 0 to 11 months where integer division would
    // not.
    const int months = Calendar_Months(born, today);
    // Years rounded down, so the months left are 0 to 11.
    const int years = static_cast<int>(std::floor(months / 12.0));
    return QStringLiteral("%1歳 %2ヶ月").arg(years).arg(months - 12 * years);
}

QList<CertificateField> Kyoken_Shomei_Fields(const HospitalInfoRec& clinic, const OwnerRec& owner,
                                             const PetRec& pet, const VaccCertRec& cert)
{
    QList<CertificateField> fields;
    Append_Copies(fields,
                  {{"hos_name", "hos_name1"},
                   {"main_doctor", "main_doctor1"},
                   {"postal", "postal1"},
                   {"adress1", "adress11"},
                   {"adress2", "adress21"},
                   {"tel_no", "tel_no1"},
                   {"fax_no", "fax_no1"}},
                  {clinic.name, clinic.doctor, Postal(clinic.post), clinic.addr1, clinic.addr2,
                   QStringLiteral("電話番号 ") + clinic.tel, QStringLiteral("ＦＡＸ ") + clinic.fax});
    Append_Owner(fields, owner, "owner_addr11", "owner_addr21");
    Append_Copies(fields,
                  {{"pet_name", "pet_name1"},
                   {"pet_animal_k", "pet_animal_1"},
                   {"pet_color", "pet_color1"},
                   {"pet_birthday", "pet_birthda1"},
                   {"pet_sex", "pet_sex1"},
                   {"pet_phys", "pet_phys1"}},
                  {Pet_Name(pet.pet_name), pet.pet_animal_kind, pet.pet_color_of_hair,
                   Birthday_Dotted(pet.pet_birthday), pet.pet_sex, pet.pet_char_phys});
    // These four go in field by field, both copies of the day before both copies of the batch
    // number, an order Append_Copies would not give.
    const QString vaccinated = Cert_Date_Written(cert.cert_date);
    fields.append({{QStringLiteral("vacc_date"), vaccinated},
                   {QStringLiteral("vacc_date1"), vaccinated},
                   {QStringLiteral("lot_no"), cert.cert_lot_no},
                   {QStringLiteral("lot_no1"), cert.cert_lot_no}});
    return fields;
}

QList<CertificateField> Yobo_Sesshu_Fields(const HospitalInfoRec& clinic, const OwnerRec& owner,
                                           const PetRec& pet, const VaccCertRec& cert, const QDate& printed)
{
    QList<CertificateField> fields;
    // This layout takes no fax number, and its second copy names the address lines adress3 and
    // adress4, not adress11 and adress21.
    Append_Copies(fields,
                  {{"hos_name", "hos_name1"},
                   {"main_doctor", "main_doctor1"},
                   {"postal", "postal1"},
                   {"adress1", "adress3"},
                   {"adress2", "adress4"},
                   {"tel_no", "tel_no1"}},
                  {clinic.name, clinic.doctor, Postal(clinic.post), clinic.addr1, clinic.addr2,
                   QStringLiteral("電話番号 ") + clinic.tel});
    Append_Owner(fields, owner, "owner_addr3", "owner_addr4");
    // The name is widened here only; the rabies certificate prints it as stored.
    Append_Copies(fields,
                  {{"pet_name", "pet_name1"},
                   {"pet_animal_k", "pet_animal_1"},
                   {"pet_sex", "pet_sex1"},
                   {"pet_age", "pet_age1"}},
                  {Pet_Name(Narrow_To_Wide(pet.pet_name)), pet.pet_animal_kind, pet.pet_sex,
                   Cert_Age_Text(pet.pet_birthday, printed)});
    // In this layout vacc_date2 is not the second copy of vacc_date. The vaccination day goes to
    // vacc_date and vacc_date3, the next day to vacc_date2 and vacc_date4.
    Append_Copies(fields,
                  {{"vacc_date", "vacc_date3"},
                   {"lot_no", "lot_no1"},
                   {"contents", "contents1"},
                   {"vacc_date2", "vacc_date4"}},
                  {Cert_Date_Written(cert.cert_date), cert.cert_lot_no, cert.cert_contents,
                   Cert_Next_Date_Written(pet.next_day[kCombinationVaccine])});
    return fields;
}
