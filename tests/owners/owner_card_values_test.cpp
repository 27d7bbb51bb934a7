/*
 * Checks the conversions and comparisons behind the owner card's fields, using plain values with
 * no database. The current day is passed in as an argument, so ages and birthday limits do not
 * depend on when the tests run. The last two tests compare a shown record with a stored one and
 * expect the names of the changed fields in a fixed order, since QStringList equality depends on
 * order.
 */
#include "owners/owner_card_values.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

// The age is the month difference divided by 12, with the day left out: 2010.04 to 2021.01 is 11 *
// 12 - 3 = 129 months, which gives 10. The day still counts for a birthday ahead of today, so
// 20210102 gives no text although its month difference is 0.
TEST(OwnerCardValues, AgeCountsMonthsFromYearAndMonthAlone)
{
    const QDate today(2021, 1, 1);
    const struct {
        const char* birthday;
        const char* age;
    } cases[] = {
        {"20200131", "( 1才 )"},     // 12 months although a day short of a year
        {"20201231", "( 0才 )"},     // 1 month
        {"20200201", "( 0才 )"},     // 11 months
        {"2010.04.05", "( 10才 )"},  // the screen form reads as well
        {"", ""},
        {"20201301", ""},  // no such month
        {"2020", ""},
        {"20210101", "( 0才 )"},  // born today
        {"20210102", ""},         // not born yet
        {"20940101", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pet_Age_Text(QString::fromUtf8(c.birthday), today), QString::fromUtf8(c.age)) << c.birthday;
}

// Today itself is accepted. "2021.02.30" would sort after today as text, but it is no real date
// and so is not refused here; the same goes for an empty box.
TEST(OwnerCardValues, OnlyABirthdayAfterTodayIsRefused)
{
    const QDate today(2021, 1, 1);
    for (const char* birthday : {"2021.01.02", "20940101"})
        EXPECT_TRUE(Birthday_After(QString::fromUtf8(birthday), today)) << birthday;
    for (const char* birthday : {"2021.01.01", "2020.12.31", "", "2021.02.30"})
        EXPECT_FALSE(Birthday_After(QString::fromUtf8(birthday), today)) << birthday;
}

// A half-width voiced kana is two characters, ﾀ and ﾞ, and must come out as the single ダ. Spaces
// become the full-width space, and kanji pass through unchanged.
TEST(OwnerCardValues, ReadingBecomesFullWidthKatakana)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"やまだ", "ヤマダ"},
        {"ﾔﾏﾀﾞ", "ヤマダ"},
        {"ABC 1", "ＡＢＣ　１"},
        {"ﾔﾏﾀﾞ ﾀﾛｳ", "ヤマダ　タロウ"},
        {"ヤマダ　タロウ", "ヤマダ　タロウ"},
        {"(ﾊﾟｰﾙ)", "（パール）"},
        {"山田", "山田"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reading_Full_Width(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
}

TEST(OwnerCardValues, FlagsReadAsTheNumberOne)
{
    EXPECT_TRUE(Flag_Is_Set(QStringLiteral("1")));
    // The text is read as a number, so a leading blank does no harm; "-1" is a number too but does
    // not count as set.
    EXPECT_TRUE(Flag_Is_Set(QStringLiteral(" 1")));
    EXPECT_FALSE(Flag_Is_Set(QStringLiteral("0")));
    EXPECT_FALSE(Flag_Is_Set(QString()));
    EXPECT_FALSE(Flag_Is_Set(QStringLiteral("-1")));
    EXPECT_FALSE(Flag_Is_Set(QStringLiteral("yes")));
    EXPECT_EQ(Flag_Text(true), QStringLiteral("1"));
    EXPECT_EQ(Flag_Text(false), QStringLiteral("0"));
}

// An empty OwnerRec stands for the stored side of a new owner. The mail flag is reported even when
// it is off, because "0" differs from the empty text.
TEST(OwnerCardValues, ANewOwnerChangesEveryFilledFieldAndTheMailFlag)
{
    OwnerRec shown;
    shown.owner_name = QStringLiteral("山田");
    shown.owner_tel1 = QStringLiteral("03-1234-5678");
    shown.owner_dm = Flag_Text(false);
    EXPECT_EQ(Owner_Changed_Fields(shown, OwnerRec{}),
              (QStringList{QStringLiteral("owner_name"), QStringLiteral("owner_tel1"),
                           QStringLiteral("owner_dm")}));

    OwnerRec stored = shown;
    // found and pet_count describe the record and are not fields of the card, so a difference in
    // them is no change.
    stored.found = -1;
    stored.pet_count = 2;
    EXPECT_TRUE(Owner_Changed_Fields(shown, stored).isEmpty());
    // Width and letter case both count as a change of name.
    stored.owner_name = QStringLiteral("ＹＡＭＡＤＡ");
    shown.owner_name = QStringLiteral("yamada");
    EXPECT_EQ(Owner_Changed_Fields(shown, stored), QStringList{QStringLiteral("owner_name")});
}

TEST(OwnerCardValues, PetChangesLeaveOutBloodTypeAndCompareInsuranceAsNumbers)
{
    PetRec stored;
    stored.pet_name = QStringLiteral("ポチ");
    stored.pet_birthday = QStringLiteral("20200131");
    stored.pet_blood_type = QStringLiteral("A");
    stored.pet_health_insurance = QString();
    stored.pet_rabies = QStringLiteral("none");
    PetRec shown = stored;
    shown.pet_blood_type = QStringLiteral("B");
    // An empty stored insurance value and "0" both read as zero, so this is no change, while a
    // comparison as text would report one.
    shown.pet_health_insurance = Flag_Text(false);
    EXPECT_TRUE(Pet_Changed_Fields(shown, stored).isEmpty());

    shown.pet_weight = QStringLiteral("5.2");
    shown.pet_health_insurance = Flag_Text(true);
    shown.pet_rabies = QStringLiteral("continu");
    EXPECT_EQ(Pet_Changed_Fields(shown, stored),
              (QStringList{QStringLiteral("pet_weight"), QStringLiteral("pet_health_insurance"),
                           QStringLiteral("pet_rabies")}));

    // A stored option other than the three is never reported.
    stored.pet_rabies = QString();
    // Copying stored again clears the earlier differences, so the rabies option is the only one
    // left to be reported.
    shown = stored;
    shown.pet_rabies = QStringLiteral("new");
    EXPECT_TRUE(Pet_Changed_Fields(shown, stored).isEmpty());
}
