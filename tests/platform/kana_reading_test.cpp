/*
 * Checks that names are read as full-width katakana with the help of a dictionary, and that kana
 * forms are converted without one.
 */
#include "platform/kana_reading.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

TEST(KanaReading, NamesReadInFullWidthKatakana)
{
    const KanaReader reader;
    // Without a dictionary the readings would be empty, so the test stops here instead of failing
    // on case after case.
    ASSERT_TRUE(reader.available());
    const struct {
        const char* name;
        const char* reading;
    } cases[] = {
        {"山田太郎", "ヤマダタロウ"},
        {"山田　花子", "ヤマダ　ハナコ"},
        {"さくら", "サクラ"},
        {"ｽｽﾞｷ ｶﾞｸ", "スズキ　ガク"},
        {"山田 太郎 ", "ヤマダ　タロウ　"},
        {"タナカ", "タナカ"},
        {"ABC", "ABC"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reader.reading(QString::fromUtf8(c.name)), QString::fromUtf8(c.reading)) << c.name;
    EXPECT_EQ(Kana_Reading(QStringLiteral("山田太郎")), QStringLiteral("ヤマダタロウ"));
}

TEST(KanaReading, WithoutADictionaryTheReadingIsEmpty)
{
    const KanaReader reader(QStringLiteral("-d /nonexistent/dictionary"));
    EXPECT_FALSE(reader.available());
    EXPECT_EQ(reader.reading(QStringLiteral("山田太郎")), QString());
}

TEST(KanaReading, KanaFormsBecomeFullWidthKatakana)
{
    // A half-width kana and its separate voicing mark become one character, while kanji and Latin
    // letters stay as they are.
    EXPECT_EQ(To_Full_Width_Katakana(QStringLiteral("ぱんだｶﾞｰﾃﾞﾝ犬A")), QStringLiteral("パンダガーデン犬A"));
    EXPECT_EQ(To_Full_Width_Katakana(QStringLiteral("ゔぁ")), QStringLiteral("ヴァ"));
}
