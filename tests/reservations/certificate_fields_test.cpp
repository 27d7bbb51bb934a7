/*
 * Checks the texts that two vaccination certificates print, as lists of field names with their
 * texts. Clinic, Owner, Pet and kCert give one complete set of records, and Kyoken_Shomei_Fields
 * and Yobo_Sesshu_Fields turn it into the rabies and the combination list. Two tests compare the
 * whole lists, order included, through Listed. The later ones change one stored value and read
 * single fields through Text_Of, or call the date and age functions directly with a table of
 * cases. The printing day is handed in, so no result depends on the day the tests run.
 */
#include "reservations/certificate_fields.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The postal code is stored here without a hyphen and in Owner with one, so the two full lists
// cover both forms: 1234567 and 123-4567 both print as 〒123-4567.
HospitalInfoRec Clinic()
{
    HospitalInfoRec clinic;
    clinic.name = QStringLiteral("みどり動物病院");
    clinic.doctor = QStringLiteral("緑川一郎");
    clinic.post = QStringLiteral("1234567");
    clinic.addr1 = QStringLiteral("東京都港区1-2-3");
    clinic.addr2 = QStringLiteral("みどりビル1F");
    clinic.tel = QStringLiteral("03-1234-5678");
    clinic.fax = QStringLiteral("03-1234-5679");
    return clinic;
}

// The second address line is empty. Its fields must still be in the lists with an empty text, as
// "owner_addr2=", and not be left out.
OwnerRec Owner()
{
    OwnerRec owner;
    owner.owner_name = QStringLiteral("山田太郎");
    owner.owner_post = QStringLiteral("123-4567");
    owner.owner_addr1 = QStringLiteral("東京都港区4-5-6");
    owner.owner_addr2 = QString();
    return owner;
}

// The name is in half-width letters, which the two certificates print differently, and the
// birthday is stored as eight digits. The next day lies one year after the date in kCert and has
// dots, the form that Cert_Next_Date_Written reads.
PetRec Pet()
{
    PetRec pet;
    pet.pet_name = QStringLiteral("Pochi2");
    pet.pet_animal_kind = QStringLiteral("犬");
    pet.pet_color_of_hair = QStringLiteral("白");
    pet.pet_sex = QStringLiteral("オス");
    pet.pet_birthday = QStringLiteral("20120315");
    pet.pet_char_phys = QStringLiteral("おとなしい");
    pet.next_day[1] = QStringLiteral("2017.01.05");
    return pet;
}

// The three texts are the vaccination day, the lot number and the contents. The rabies list prints
// the first two only; the combination list also has the contents.
const VaccCertRec kCert{QStringLiteral("20160105"), QStringLiteral("L-123"), QStringLiteral("8種混合")};

// Keeps the order of the fields, so one comparison finds a moved, missing, extra or doubled field
// as well as a wrong text.
QStringList Listed(const QList<CertificateField>& fields)
{
    QStringList listed;
    for (const CertificateField& f : fields)
        listed.append(f.field + QLatin1Char('=') + f.text);
    return listed;
}

// Returns the text of the first field with this name. A missing name records a failure but lets
// the test go on; without it, a missing field would pass wherever an empty text is expected.
QString Text_Of(const QList<CertificateField>& fields, const QString& name)
{
    for (const CertificateField& f : fields) {
        if (f.field == name)
            return f.text;
    }
    ADD_FAILURE() << name.toStdString();
    return QString();
}

}  // namespace

TEST(CertificateFields, RabiesEveryFieldInItsOrder)
{
    // Most texts stand twice, the second time under a name with a 1 added, as adress1 and
    // adress11, or with its last letter replaced by 1, as owner_postal and owner_posta1. Names are
    // compared letter by letter, so these spellings must stay.
    EXPECT_EQ(Listed(Kyoken_Shomei_Fields(Clinic(), Owner(), Pet(), kCert)),
              QStringList({
                  "hos_name=みどり動物病院",
                  "main_doctor=緑川一郎",
                  "postal=〒123-4567",
                  "adress1=東京都港区1-2-3",
                  "adress2=みどりビル1F",
                  "tel_no=電話番号 03-1234-5678",
                  "fax_no=ＦＡＸ 03-1234-5679",
                  "hos_name1=みどり動物病院",
                  "main_doctor1=緑川一郎",
                  "postal1=〒123-4567",
                  "adress11=東京都港区1-2-3",
                  "adress21=みどりビル1F",
                  "tel_no1=電話番号 03-1234-5678",
                  "fax_no1=ＦＡＸ 03-1234-5679",
                  "owner_name=山田太郎　　様",
                  "owner_postal=〒123-4567",
                  "owner_addr1=東京都港区4-5-6",
                  "owner_addr2=",
                  "owner_name1=山田太郎　　様",
                  "owner_posta1=〒123-4567",
                  "owner_addr11=東京都港区4-5-6",
                  "owner_addr21=",
                  "pet_name=Pochi2　ちゃん",
                  "pet_animal_k=犬",
                  "pet_color=白",
                  "pet_birthday=2012.03.15",
                  "pet_sex=オス",
                  "pet_phys=おとなしい",
                  "pet_name1=Pochi2　ちゃん",
                  "pet_animal_1=犬",
                  "pet_color1=白",
                  "pet_birthda1=2012.03.15",
                  "pet_sex1=オス",
                  "pet_phys1=おとなしい",
                  "vacc_date=2016年1月5日",
                  "vacc_date1=2016年1月5日",
                  "lot_no=L-123",
                  "lot_no1=L-123",
              }));
}

TEST(CertificateFields, CombinationEveryFieldInItsOrder)
{
    // Differs from the rabies list in more than the vaccine: no fax, second addresses named
    // adress3 and adress4, the pet's name in full width and an age in place of the birthday. The
    // age counts whole calendar months: from March 2012 to March 2016 is 48, so 4歳 0ヶ月, although
    // the birthday on the 15th is still two weeks away.
    EXPECT_EQ(Listed(Yobo_Sesshu_Fields(Clinic(), Owner(), Pet(), kCert, QDate(2016, 3, 1))),
              QStringList({
                  "hos_name=みどり動物病院",
                  "main_doctor=緑川一郎",
                  "postal=〒123-4567",
                  "adress1=東京都港区1-2-3",
                  "adress2=みどりビル1F",
                  "tel_no=電話番号 03-1234-5678",
                  "hos_name1=みどり動物病院",
                  "main_doctor1=緑川一郎",
                  "postal1=〒123-4567",
                  "adress3=東京都港区1-2-3",
                  "adress4=みどりビル1F",
                  "tel_no1=電話番号 03-1234-5678",
                  "owner_name=山田太郎　　様",
                  "owner_postal=〒123-4567",
                  "owner_addr1=東京都港区4-5-6",
                  "owner_addr2=",
                  "owner_name1=山田太郎　　様",
                  "owner_posta1=〒123-4567",
                  "owner_addr3=東京都港区4-5-6",
                  "owner_addr4=",
                  "pet_name=Ｐｏｃｈｉ２　ちゃん",
                  "pet_animal_k=犬",
                  "pet_sex=オス",
                  "pet_age=4歳 0ヶ月",
                  "pet_name1=Ｐｏｃｈｉ２　ちゃん",
                  "pet_animal_1=犬",
                  "pet_sex1=オス",
                  "pet_age1=4歳 0ヶ月",
                  "vacc_date=2016年1月5日",
                  "lot_no=L-123",
                  "contents=8種混合",
                  "vacc_date2=2017年1月5日",
                  "vacc_date3=2016年1月5日",
                  "lot_no1=L-123",
                  "contents1=8種混合",
                  "vacc_date4=2017年1月5日",
              }));
}

TEST(CertificateFields, PostalCodes)
{
    // Seven digits get a hyphen after the third. Everything else is printed as stored behind the
    // mark: five digits, seven characters with a letter among them, a code that has its hyphen
    // already, and an empty one, which leaves the mark alone.
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"1234567", "〒123-4567"}, {"123-4567", "〒123-4567"}, {"", "〒"},
        {"12345", "〒12345"},      {"123456a", "〒123456a"},
    };
    for (const auto& c : cases) {
        HospitalInfoRec clinic = Clinic();
        clinic.post = QString::fromUtf8(c.stored);
        OwnerRec owner = Owner();
        owner.owner_post = QString::fromUtf8(c.stored);
        const auto rabies = Kyoken_Shomei_Fields(clinic, owner, Pet(), kCert);
        const auto combination = Yobo_Sesshu_Fields(clinic, owner, Pet(), kCert, QDate(2016, 3, 1));
        // Pointers let one loop go through both lists without copying them; the clinic's and the
        // owner's code must come out alike in both copies on each certificate.
        for (const auto* fields : {&rabies, &combination}) {
            for (const char* name : {"postal", "postal1", "owner_postal", "owner_posta1"})
                EXPECT_EQ(Text_Of(*fields, QString::fromLatin1(name)), QString::fromUtf8(c.printed))
                    << c.stored;
        }
    }
}

TEST(CertificateFields, PetNameAsStoredOnRabiesFullWidthOnCombination)
{
    // Widening covers the full stop and the space too, and joins half-width kana with their marks:
    // the three characters of ﾎﾟﾁ become the two of ポチ. Hiragana is already wide and stays. The
    // rabies certificate adds its ending to the name exactly as stored.
    const struct {
        const char* stored;
        const char* rabies;
        const char* combination;
    } cases[] = {
        {"Pochi2", "Pochi2　ちゃん", "Ｐｏｃｈｉ２　ちゃん"},
        {"ﾎﾟﾁ", "ﾎﾟﾁ　ちゃん", "ポチ　ちゃん"},
        {"ぽち", "ぽち　ちゃん", "ぽち　ちゃん"},
        {"Mr. T", "Mr. T　ちゃん", "Ｍｒ．　Ｔ　ちゃん"},
    };
    for (const auto& c : cases) {
        PetRec pet = Pet();
        pet.pet_name = QString::fromUtf8(c.stored);
        const auto rabies = Kyoken_Shomei_Fields(Clinic(), Owner(), pet, kCert);
        const auto combination = Yobo_Sesshu_Fields(Clinic(), Owner(), pet, kCert, QDate(2016, 3, 1));
        EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_name1")), QString::fromUtf8(c.rabies));
        EXPECT_EQ(Text_Of(combination, QStringLiteral("pet_name1")), QString::fromUtf8(c.combination));
    }
}

TEST(CertificateFields, WrittenDates)
{
    // The vaccination day comes as eight digits, the next day with dots. Both lose their leading
    // zeros when written out, so 01 becomes 1 while 11 and 20 stay.
    EXPECT_EQ(Cert_Date_Written(QStringLiteral("20160105")), QStringLiteral("2016年1月5日"));
    EXPECT_EQ(Cert_Date_Written(QStringLiteral("20161120")), QStringLiteral("2016年11月20日"));
    const struct {
        const char* next;
        const char* written;
    } cases[] = {
        {"2016.01.05", "2016年1月5日"},
        {"2016.11.20", "2016年11月20日"},
        {"----.--.--", "----年--月--日"},
        {"", "----年--月--日"},  // no next day
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cert_Next_Date_Written(QString::fromUtf8(c.next)), QString::fromUtf8(c.written)) << c.next;
}

TEST(CertificateFields, AgeInCalendarMonthsOnThePrintingDay)
{
    // The day of the month does not count. A pet born on 31 January is one month old on 1
    // February, and one born on 1 March 2015 has 11 months on 29 February 2016. Years round down,
    // so one month before the birth is -1 year and 11 months. An empty or impossible birthday
    // gives an empty text.
    const struct {
        const char* birthday;
        QDate printed;
        const char* age;
    } cases[] = {
        {"20120315", QDate(2016, 3, 1), "4歳 0ヶ月"},
        {"20160131", QDate(2016, 2, 1), "0歳 1ヶ月"},
        {"20150301", QDate(2016, 2, 29), "0歳 11ヶ月"},
        {"20160401", QDate(2016, 3, 1), "-1歳 11ヶ月"},  // a birthday to come
        {"", QDate(2016, 3, 1), ""},
        {"20150231", QDate(2016, 3, 1), ""},  // no calendar date
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cert_Age_Text(QString::fromUtf8(c.birthday), c.printed), QString::fromUtf8(c.age))
            << c.birthday;
}

TEST(CertificateFields, AnEmptyBirthdayLeavesBirthdayAndAgeEmpty)
{
    PetRec pet = Pet();
    pet.pet_birthday.clear();
    const auto rabies = Kyoken_Shomei_Fields(Clinic(), Owner(), pet, kCert);
    const auto combination = Yobo_Sesshu_Fields(Clinic(), Owner(), pet, kCert, QDate(2016, 3, 1));
    // A null QString equals an empty one in Qt, so these comparisons ask for no text at all: no
    // dashes, as a missing next day gets, and no age of zero.
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_birthday")), QString());
    EXPECT_EQ(Text_Of(rabies, QStringLiteral("pet_birthda1")), QString());
    EXPECT_EQ(Text_Of(combination, QStringLiteral("pet_age")), QString());
    EXPECT_EQ(Text_Of(combination, QStringLiteral("pet_age1")), QString());
}
