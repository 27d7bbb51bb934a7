/*
 * Checks small text and number helpers, mostly with tables of an input and its expected result.
 * The tests need no database and share no state, so a case can be added as one more row. Texts are
 * UTF-8 literals turned into QString for the call, and a failing row prints its input.
 */
#include "core/text_helpers.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

TEST(InputRuleBreaks, CountsEachBrokenRule)
{
    // The rows read rules as a set of bits: 0x80 required, 0x20 number, 0x10 date, 0x100 katakana,
    // 0x200 code page 932. 0x40 switches on the maximum length, which stands in the low four bits.
    // So 0x65 is a number of at most 5 characters: "-1.5" has 4 and passes, "123456" breaks the
    // length rule alone.
    const struct {
        const char* text;
        int rules;
        int breaks;
    } cases[] = {
        // An empty box passes every rule but the required one.
        {"", 0x1FF, 1},
        {"", 0x17F, 0},
        {"abc", 0x80, 0},
        {"abc", 0x20, 1},
        {"12", 0x20, 0},
        {"-1.5", 0x65, 0},
        {"123456", 0x65, 1},
        {"1,000", 0x20, 0},
        {"1,00", 0x20, 1},
        {" 12 ", 0x20, 0},
        {"１２", 0x20, 1},
        {"1e3", 0x20, 1},
        {"999,999,999", 0x20, 0},
        {"1,000,000,000", 0x20, 1},
        {"-1000000000", 0x20, 1},
        // Dates: 8 characters are yyyymmdd, 10 are yyyy?mm?dd.
        {"20240115", 0x10, 0},
        {"2024/01/15", 0x10, 0},
        {"2024.01.15", 0x10, 0},
        {"2024-01-15", 0x10, 0},
        {"2024/02/29", 0x10, 0},
        {"2023/02/29", 0x10, 1},
        {"2024/02/30", 0x10, 1},
        {"2024-02-30", 0x10, 1},
        {"2024/2/5", 0x10, 1},
        {"2024/13/01", 0x10, 1},
        {"2024/01/1a", 0x10, 1},
        {"2024/1/15", 0x10, 1},
        {"----.--.--", 0x10, 1},
        {"", 0x90, 1},
        {"2024/01/15", 0x18, 0},  // length bits without the length rule
        {"2024/01/15", 0x58, 1},  // a date, but too long for 8
        {"2024/02/30", 0x58, 2},
        {"20240115", 0x58, 0},
        // Maximum length.
        {"123456789", 0x48, 1},
        {"123456789", 0x4F, 0},
        {"abcde", 0x44, 1},
        {"abcd", 0x44, 0},
        {"x", 0x40, 1},
        // Katakana: every character outside the set counts.
        {"ルーシー", 0x100, 2},
        {"アイ　ウ", 0x100, 0},
        {"ヴァン", 0x100, 1},
        {"あい", 0x100, 2},
        {"ｱｲ", 0x100, 2},
        {"ア イ", 0x100, 1},
        {"ポチ", 0x180, 0},
        {"", 0x180, 1},
        // Code page 932: the look-alikes have forms of their own, emoji, Hangul and 𠮷 none.
        {"健診〜予約 1−2", 0x200, 0},
        {"元気😀", 0x200, 1},
        {"한글", 0x280, 1},
        {"𠮷野家", 0x200, 1},
        {"", 0x280, 1},
    };
    // The result is a count, not a flag. "2024/02/30" with 0x58 is no real date and has 10
    // characters where 8 are allowed, which makes 2. Katakana adds one for each wrong character,
    // but the code page rule adds one for the whole text, as the two Hangul characters show.
    for (const auto& c : cases) {
        EXPECT_EQ(Input_Rule_Breaks(QString::fromUtf8(c.text), c.rules), c.breaks)
            << c.text << " rules " << std::hex << c.rules;
    }
}

TEST(StrRemove, RemovesTheFirstOccurrence)
{
    // A text longer than the part comes back unchanged when the part is not in it. A text no
    // longer than the part comes back empty even without a match, as "数" and "ab" show.
    const struct {
        const char* text;
        const char* part;
        const char* expected;
    } cases[] = {
        {"内容▽", "▽", "内容"}, {"内容", "▽", "内容"}, {"▽", "▽", ""},      {"数", "▽", ""},
        {"a▽b▽", "▽", "ab▽"},   {"金額△", "△", "金額"}, {"ab", "abc", ""}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str_Remove(QString::fromUtf8(c.text), QString::fromUtf8(c.part)),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.part;
    }
}

TEST(PostFormat, OnlySevenDigitNumbersGetTheHyphen)
{
    // Length alone does not decide: "abcdefg" has seven characters and stays as it is, as does a
    // number that already has its hyphen.
    const struct {
        const char* post;
        const char* expected;
    } cases[] = {
        {"1234567", "123-4567"}, {"12345", "12345"},       {"123-4567", "123-4567"},
        {"", ""},                {"abcdefg", "abcdefg"}, {"12345678", "12345678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Post_Format(QString::fromUtf8(c.post)), QString::fromUtf8(c.expected)) << c.post;
}

TEST(CrLfConvert, CodesAndDecodesLineBreaks)
{
    // One function works in both directions and the text decides which: if it holds "~~" the marks
    // are decoded, otherwise each CR LF pair is coded. A lone LF is no pair and stays.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"一行", "一行"},
        {"一\r\n二\r\n", "一~~二~~"},
        {"一~~二", "一\r\n二"},
        {"一\r\n二~~三", "一\r\n二\r\n三"},  // both: only the marks are turned back
        {"一\n二", "一\n二"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrLf_Convert(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;

    // The round trip works because this text has no "~~" of its own; the first call codes and the
    // second one finds the marks.
    const QString text = QStringLiteral("〒100-0001\r\n東京都\r\n");
    EXPECT_EQ(CrLf_Convert(CrLf_Convert(text)), text);
}

TEST(NullToStr, NullIsEmptyAndValuesBecomeText)
{
    EXPECT_EQ(Null_To_Str(QVariant()), QString());
    EXPECT_EQ(Null_To_Str(QVariant(QMetaType::fromType<QString>())), QString());
    // A null int would read as "0" if it were simply converted, so null has to be tested first.
    EXPECT_EQ(Null_To_Str(QVariant(QMetaType::fromType<int>())), QString());
    EXPECT_EQ(Null_To_Str(QVariant(42)), QStringLiteral("42"));
    EXPECT_EQ(Null_To_Str(QVariant(QStringLiteral("ポチ"))), QStringLiteral("ポチ"));
}

TEST(TwipToMilli, DividesBy567TwipsACentimetre)
{
    EXPECT_FLOAT_EQ(Twip_To_Milli(567), 10.0f);
    EXPECT_FLOAT_EQ(Twip_To_Milli(0), 0.0f);
    EXPECT_FLOAT_EQ(Twip_To_Milli(1134), 20.0f);
    // The rounded 567 is part of the contract: 100 twips give 1.76367 mm, while the exact 1440 /
    // 2.54 would give 1.76389.
    EXPECT_FLOAT_EQ(Twip_To_Milli(100), static_cast<float>(100.0 / 567 * 10));
}

TEST(NarrowToWide, WidensNarrowCharactersAndLeavesHiragana)
{
    // A narrow kana and its voicing mark are two characters that become one, so "ﾎﾟﾁ" shrinks from
    // three to two. A mark with no kana before it becomes a wide mark by itself.
    const struct {
        const char* narrow;
        const char* wide;
    } cases[] = {
        {"ﾎﾟﾁ", "ポチ"},
        {"ｶﾞｷﾞｸﾞ", "ガギグ"},
        {"ｳﾞｧﾝ", "ヴァン"},
        {"Pochi2", "Ｐｏｃｈｉ２"},
        {"A-1 (b)", "Ａ－１　（ｂ）"},
        {"~!\"'", "～！＂＇"},
        {"ぽち", "ぽち"},
        {"ポチ　犬", "ポチ　犬"},
        {"ﾞﾟ", "゛゜"},
        {"ﾎﾟﾁちゃん ｲﾇ", "ポチちゃん　イヌ"},
        {"｢ｱ｣､･", "「ア」、・"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Narrow_To_Wide(QString::fromUtf8(c.narrow)), QString::fromUtf8(c.wide)) << c.narrow;
}
