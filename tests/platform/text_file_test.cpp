#include "platform/fatal_error.h"
#include "platform/text_file.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

TEST(TextFile, WritesCodePage932WithCrLfAndReadsItBack)
{
    TempHome home;
    const QStringList lines = {QStringLiteral("backup,1,日曜日"), QStringLiteral("9:00～①"), QString()};
    Text_File_Write_Lines(home.file(QStringLiteral("a.txt")), lines);

    const QByteArray bytes = Read_File(home.file(QStringLiteral("a.txt")));
    EXPECT_EQ(bytes, Cp932_Encode(lines[0]) + "\r\n" + Cp932_Encode(lines[1]) + "\r\n\r\n");
    EXPECT_EQ(bytes.left(7), QByteArray("backup,"));
    // "～" is 0x8160 and "①" 0x8740 in code page 932.
    EXPECT_TRUE(bytes.contains(QByteArray("\x81\x60\x87\x40")));
    EXPECT_EQ(Text_File_Read_Lines(home.file(QStringLiteral("a.txt"))), lines);
}

TEST(TextFile, SplitsAtEveryKindOfLineEnd)
{
    TempHome home;
    Write_File(home.file(QStringLiteral("b.txt")), "a\r\nb\nc\rd");
    EXPECT_EQ(Text_File_Read_Lines(home.file(QStringLiteral("b.txt"))),
              (QStringList{"a", "b", "c", "d"}));
    EXPECT_FALSE(Text_File_Read_Lines(home.file(QStringLiteral("missing.txt"))).has_value());
}

TEST(TextFile, KnowsWhatCodePage932CannotHold)
{
    EXPECT_TRUE(Cp932_Can_Encode(QStringLiteral("ｱｲｳ 髙﨑 ～")));
    EXPECT_FALSE(Cp932_Can_Encode(QStringLiteral("🐶")));
}

TEST(TextFile, FailedWriteLeavesTheOldFileAndEndsWithTheError)
{
    TempHome home;
    // A folder cannot be replaced by a file.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("dir.txt")));
    EXPECT_THROW(Text_File_Write_Lines(home.file(QStringLiteral("dir.txt")), {QStringLiteral("x")}), FatalError);
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("dir.txt"))).isDir());
}
