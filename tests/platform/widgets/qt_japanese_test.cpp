/*
 * Installs the Japanese translations and looks up button and dialog texts by context and English
 * source, the way Qt's own widgets do.
 */
#include "platform/widgets/application.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

TEST(QtJapanese, StandardButtonsAndDialogsSpeakJapanese)
{
    // Needed before the lookups: without a matching translation QCoreApplication::translate
    // returns the English text, and the comparisons below would fail.
    ASSERT_TRUE(Qt_Japanese_Install());
    const struct {
        const char* context;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"QPlatformTheme", "Cancel", "キャンセル"},
        {"QPlatformTheme", "&Yes", "はい(&Y)"},
        {"QPlatformTheme", "&No", "いいえ(&N)"},
        {"QFileDialog", "&Open", "開く(&O)"},
        {"QPrintDialog", "Print", "印刷"},
        // Texts of the print dialog that Qt's translation lacks.
        {"QPrintSettingsOutput", "Pages", "ページ指定"},
        {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
        {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), QString::fromUtf8(c.japanese))
            << c.english;
}
