/*
 * Checks the consent form printed for an owner and a pet: where its text comes from and what its
 * fields hold. Consent_Text takes the text from a file or falls back to the built-in one, and
 * Consent_Form_Fields sets it among the owner and pet data as pairs of field name and printed
 * text.
 */
#include "calendar/consent_form.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// The numbers make the lines differ, so a dropped or swapped line is noticed.
QStringList Numbered_Lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("第%1条　同意します").arg(i);
    return lines;
}

}  // namespace

TEST(ConsentForm, TheFileGivesItsFirst29LinesEachWithCrLf)
{
    TempHome home;
    const QString file = home.file(QStringLiteral("doui.txt"));
    const struct {
        int lines;
        int kept;
    } cases[] = {{40, 29}, {29, 29}, {3, 3}, {0, 0}};
    // The cases lie above, at and below the limit of 29. An existing file without lines gives an
    // empty text and not the built-in one.
    for (const auto& c : cases) {
        Text_File_Write_Lines(file, Numbered_Lines(c.lines));
        QString expected;
        for (const QString& line : Numbered_Lines(c.kept))
            expected += line + QStringLiteral("\r\n");
        EXPECT_EQ(Consent_Text(file), expected) << c.lines;
    }
}

TEST(ConsentForm, WithoutAFileTheBuiltInTextIsPrinted)
{
    TempHome home;
    const QString builtin = Consent_Builtin_Text();
    // Length and number of line ends pin the built-in wording, so a change to the text has to
    // change these figures too. The length counts the CrLf characters.
    EXPECT_EQ(builtin.size(), 407);
    EXPECT_EQ(builtin.count(QStringLiteral("\r\n")), 12);
    EXPECT_TRUE(builtin.startsWith(QStringLiteral("この度、貴院に入院、手術、預かりをご依頼するにあたり")));
    EXPECT_TRUE(builtin.endsWith(QString(90, QLatin1Char(' ')) + QStringLiteral("有効期限　５年\r\n\r\n")));
    EXPECT_EQ(Consent_Text(QString()), builtin);
    EXPECT_EQ(Consent_Text(home.file(QStringLiteral("missing.txt"))), builtin);
    EXPECT_EQ(Consent_Text(home.path()), builtin);  // a folder is no file
}

TEST(ConsentForm, TheElevenFieldsInTheirOrder)
{
    OwnerRec owner;
    owner.owner_name = QStringLiteral("山田太郎");
    owner.owner_post = QStringLiteral("1234567");
    owner.owner_addr1 = QStringLiteral("東京都港区");
    owner.owner_addr2 = QStringLiteral("1-2-3");
    owner.owner_tel1 = QStringLiteral("03-1234-5678");
    PetRec pet;
    // Half-width letters are printed full-width. The separate voicing sign joins its letter, so
    // four characters become three.
    pet.pet_name = QStringLiteral("ﾎﾟﾁ2");
    pet.pet_animal_kind = QStringLiteral("犬");
    pet.pet_birthday = QStringLiteral("20150304");
    const QList<ConsentField> expected = {
        {"current_date", "2024.01.06"}, {"doui_bun", "同意します\r\n"}, {"hos_name", "さくら動物病院　殿"},
        {"owner_name", "山田太郎"},     {"owner_postal", "〒123-4567"}, {"owner_addr1", "東京都港区"},
        {"owner_addr2", "1-2-3"},       {"owner_tel1", "03-1234-5678"}, {"pet_name", "ポチ２"},
        {"pet_animal_k", "犬"},         {"pet_birthday", "2015.03.04"},
    };
    // Lists are compared in order, so a moved field fails as well as a wrong value.
    EXPECT_EQ(Consent_Form_Fields(owner, pet, QStringLiteral("さくら動物病院"), QStringLiteral("2024.01.06"),
                                  QStringLiteral("同意します\r\n")),
              expected);

    pet.pet_birthday.clear();
    // The birthday is the last field; without a date it is empty and shows no stray dots.
    EXPECT_EQ(Consent_Form_Fields(owner, pet, QString(), QString(), QString()).last().text, QString());
}

TEST(ConsentForm, APostalCodeOfSevenDigitsTakesItsHyphenAndAnyOtherPrintsAsStored)
{
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {{"1000001", "〒100-0001"}, {"100-0001", "〒100-0001"}, {"12-34", "〒12-34"}, {"", "〒"}};
    for (const auto& c : cases) {
        OwnerRec owner;
        owner.owner_post = QString::fromUtf8(c.stored);
        const QList<ConsentField> fields =
            Consent_Form_Fields(owner, PetRec(), QString(), QString(), QString());
        // Index 4 is the postal code in the order tested above. Seven digits are split into three
        // and four, and a code that already has its hyphen gets no second one.
        EXPECT_EQ(fields.value(4),
                  (ConsentField{QStringLiteral("owner_postal"), QString::fromUtf8(c.printed)}))
            << c.stored;
    }
}
