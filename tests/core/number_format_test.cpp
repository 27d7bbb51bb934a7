/*
 * Checks the way of a number from typed text to value and back to text. Number_Narrow turns
 * full-width characters into ASCII, Number_Value and Amount_Value read a text into an optional
 * double, and Number_Format writes a value by a pattern. Number_Value refuses full-width digits,
 * so typed text needs narrowing before it is read.
 */
#include "core/number_format.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

// No value is distinct from zero: "" gives nullopt and "0" gives 0. Exponents are refused even
// where the number would be small, as in "1e3".
TEST(NumberValue, ReadsTheSystemsNumberSyntax)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1500", 1500},
        {"1,500", 1500},
        {"12,345,678.25", 12345678.25},
        {"-1,500", -1500},
        {"+2.5", 2.5},
        {" 12 ", 12},
        {".5", 0.5},
        {"5.", 5},
        {"0", 0},
        // Separators only between groups of three before the point.
        {"1,50", std::nullopt},
        {"1500,000", std::nullopt},
        {",500", std::nullopt},
        {"1,500,", std::nullopt},
        {"1.500,5", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"e3", std::nullopt},
        {"1e3", std::nullopt},
        {"9e99", std::nullopt},
        {"abc", std::nullopt},
        {"12円", std::nullopt},
        {"１２", std::nullopt},
        {"1e999", std::nullopt},
    };
    // The doubles are compared exactly, which works because the fractions used, .5 and .25, have
    // exact binary forms.
    for (const auto& c : cases)
        EXPECT_EQ(Number_Value(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The limit is on the whole part, for both signs. Separators and decimals do not count, so
// "-999,999,999.0" passes and "1,000,000,000" does not.
TEST(AmountValue, TakesNumbersOfNineDigitsAtMost)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"999,999,999", 999999999},     {"-999999999", -999999999},
        {"-999,999,999.0", -999999999}, {"1,000,000,000", std::nullopt},
        {"-1000000000", std::nullopt},  {"10000000000000000000", std::nullopt},
        {"1e19", std::nullopt},         {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Amount_Value(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Works character by character and does not judge the result: "１－５，８" becomes "1-5,8", which is no
// number, and "円" stays. Wide blanks become narrow ones but are not trimmed.
TEST(NumberNarrow, ReadsWhatTheInputMethodTypesInNarrowCharacters)
{
    const struct {
        const char* typed;
        const char* narrow;
    } cases[] = {
        {"１０００", "1000"},    {"－１，５００．５", "-1,500.5"},
        {"＋２", "+2"},          {"ー５００", "-500"},  // the minus key in kana mode
        {"１、５００", "1,500"}, {"１２。５", "12.5"},
        {"１－５，８", "1-5,8"}, {"２０２４／０１／１５", "2024/01/15"},
        {"　１２　", " 12 "},    {"1,500", "1,500"},
        {"１２円", "12円"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Number_Narrow(QString::fromUtf8(c.typed)), QString::fromUtf8(c.narrow)) << c.typed;
}

// Rounding comes before sign and pattern. So -0.4 turns into 0 and is written without a minus, and
// 0.4 under "#,#" gives an empty text just as 0 does. The eight zeros pad to eight digits but
// never cut: 100000000 keeps its nine.
TEST(NumberFormat, RoundsHalvesAwayFromZeroAndWritesByThePattern)
{
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1500, "0", "1500"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {2.4999, "0", "2"},
        {0.5, "0", "1"},
        {-0.4, "0", "0"},
        {0, "0", "0"},
        {1500, "#,0", "1,500"},
        {3000, "#,0", "3,000"},
        {999, "#,0", "999"},
        {-1234567, "#,0", "-1,234,567"},
        {0, "#,0", "0"},
        {1500, "#,#", "1,500"},
        {0, "#,#", ""},
        {0.4, "#,#", ""},
        {101, "00000000", "00000101"},
        {100000000, "00000000", "100000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Number_Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
    }
}

// The text overload reads the number first, so "1,500" loses its separator under "0". Text that
// cannot be read comes back unchanged, and an empty one stays empty.
TEST(NumberFormat, TextsAreReadFirstAndNonNumbersStay)
{
    EXPECT_EQ(Number_Format(QStringLiteral("1,500"), "0"), QStringLiteral("1500"));
    EXPECT_EQ(Number_Format(QStringLiteral("2.5"), "0"), QStringLiteral("3"));
    EXPECT_EQ(Number_Format(QStringLiteral("3000"), "#,0"), QStringLiteral("3,000"));
    EXPECT_EQ(Number_Format(QStringLiteral("0"), "#,#"), QString());
    EXPECT_EQ(Number_Format(QString(), "0"), QString());
    EXPECT_EQ(Number_Format(QStringLiteral("abc"), "#,0"), QStringLiteral("abc"));
}
