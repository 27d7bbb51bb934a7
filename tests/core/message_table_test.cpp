/*
 * Checks the shared message_table and the lookup that Message_Get does in it. Message_Table_Init
 * fills rows 0 to 19 and leaves the rest empty; Message_Get then builds the code, a blank, the
 * context and the text found for the code. Each test calls the init first, since the table is
 * global and one of them changes it.
 */
#include "core/message_table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

TEST(MessageTable, HoldsTheTwentyCodedMessagesAndThenEmptyRows)
{
    Message_Table_Init();
    EXPECT_EQ(message_table[0].code, QStringLiteral("N000-000"));
    EXPECT_EQ(message_table[0].text, QStringLiteral("正常終了。"));
    EXPECT_EQ(message_table[2].text, QStringLiteral("飼主､動物が選択されていません。"));
    EXPECT_EQ(message_table[8].text, QStringLiteral("｢飼主No｣、又は｢動物No｣が入力されていません。"));
    EXPECT_EQ(message_table[19].code, QStringLiteral("N000-998"));
    EXPECT_EQ(message_table[19].text, QStringLiteral("他のＰＣで処理中です。"));
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(message_table[row].code.size(), 8) << row;
        EXPECT_FALSE(message_table[row].text.isEmpty()) << row;
    }
    for (int row = 20; row < kMessageTableSize; ++row) {
        EXPECT_TRUE(message_table[row].code.isEmpty()) << row;
        EXPECT_TRUE(message_table[row].text.isEmpty()) << row;
    }
}

TEST(MessageGet, JoinsCodeContextAndText)
{
    Message_Table_Init();
    // Nothing is put between context and text, so a context brings its own particle or colon; an
    // empty one leaves just the blank after the code.
    const struct {
        const char* code;
        const char* context;
        const char* expected;
    } cases[] = {
        {"N000-998", "「山田」は", "N000-998 「山田」は他のＰＣで処理中です。"},
        {"N000-003", "", "N000-003 データは削除されました。"},
        {"N000-001", "", "N000-001 データは追加されました。"},
        {"E300-000", "", "E300-000 入力値不正、または未入力です。"},
        {"N000-101", "", "N000-101 ｢各種予防、診断内容、画像｣欄は、ペット情報入力し反映ボタン押下後に利用可能。"},
        {"E000-999", "明細：", "E000-999 明細：未反映のデータが存在します。反映後、操作をして下さい。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message_Get(QString::fromUtf8(c.code), QString::fromUtf8(c.context)),
                  QString::fromUtf8(c.expected))
            << c.code;
    }
}

TEST(MessageGet, ARepeatedCodeIsFoundInItsFirstRow)
{
    Message_Table_Init();
    // A text of its own for this row shows which of the two rows answered.
    message_table[12].text = QStringLiteral("later row");
    EXPECT_EQ(Message_Get(QStringLiteral("N000-001"), QString()),
              QStringLiteral("N000-001 データは追加されました。"));
    // Puts the changed row back for tests that run later.
    Message_Table_Init();
}

// An unknown code is no error: the code, the blank and the context come back without a text. The
// trailing blank in "N000-003 " counts as part of the code, hence two blanks in the result.
TEST(MessageGet, CodesCompareExactly)
{
    Message_Table_Init();
    EXPECT_EQ(Message_Get(QStringLiteral("n000-003"), QString()), QStringLiteral("n000-003 "));
    EXPECT_EQ(Message_Get(QStringLiteral("N000-003 "), QString()), QStringLiteral("N000-003  "));
}
