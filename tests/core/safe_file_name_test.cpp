/*
 * Checks that Safe_File_Name_Part swaps characters reserved in file names for full-width forms and
 * drops control characters, including DEL and U+0085. Dots, spaces and Japanese text pass through,
 * so "../../etc" keeps its dots but gets full-width slashes.
 */
#include "core/safe_file_name.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

TEST(SafeFileName, ReservedCharactersBecomeFullWidthAndControlsGo)
{
    const struct {
        QString text;
        QString safe;
    } cases[] = {
        {QStringLiteral("03-1234-5678"), QStringLiteral("03-1234-5678")},
        {QStringLiteral("山田 太郎_Jr."), QStringLiteral("山田 太郎_Jr.")},
        {QStringLiteral("../../etc"), QStringLiteral("..／..／etc")},
        {QStringLiteral("a\\b/c:d*e?f\"g<h>i|j"), QStringLiteral("a＼b／c：d＊e？f＂g＜h＞i｜j")},
        {QStringLiteral("ポ\tチ\r\n\x7f"), QStringLiteral("ポチ")},
        {QString(QChar(0x85)) + QStringLiteral("タマ") + QChar(0), QStringLiteral("タマ")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Safe_File_Name_Part(c.text), c.safe) << c.text.toStdString();
}
