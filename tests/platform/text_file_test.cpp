/*
 * Writes text files and reads them back, comparing raw bytes as well as decoded lines, to fix how
 * code page 932 is handled. Encoding first maps look-alike characters to the code page's own forms
 * and refuses what still has no code. Decoding comes in two kinds: the strict one returns nothing
 * for bad bytes, the lenient one puts "〓" in their place and reports it. The failure tests check
 * that a refused or failed write leaves the earlier file as it was.
 */
#include "platform/text_file.h"
#include "platform/fatal_error.h"
#include "tests/support/no_file_growth.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

TEST(TextFile, WritesCodePage932WithCrLfAndReadsItBack)
{
    TempHome home;
    // The empty last entry is a line of its own, so the file ends in two line ends and reads back
    // as three lines.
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
    // One sample of each line end; the "d" has none after it and still counts as a line.
    Write_File(home.file(QStringLiteral("b.txt")), "a\r\nb\nc\rd");
    EXPECT_EQ(Text_File_Read_Lines(home.file(QStringLiteral("b.txt"))), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(Text_File_Read_Raw_Lines(home.file(QStringLiteral("b.txt"))),
              (QList<QByteArray>{"a", "b", "c", "d"}));
    // A missing file gives no value, which a caller can tell from an empty list.
    EXPECT_FALSE(Text_File_Read_Lines(home.file(QStringLiteral("missing.txt"))).has_value());
}

TEST(TextFile, KnowsWhatCodePage932CannotHold)
{
    EXPECT_TRUE(Cp932_Can_Encode(QStringLiteral("ｱｲｳ 髙﨑 ～")));
    EXPECT_FALSE(Cp932_Can_Encode(QStringLiteral("🐶")));
    // Neither the dog nor the Hangul has a code; the one that comes first is returned.
    EXPECT_EQ(Cp932_First_Unencodable(QStringLiteral("犬🐶한")), QStringLiteral("🐶"));
    // This character takes two UTF-16 units, and both must come back together, not half a pair.
    EXPECT_EQ(Cp932_First_Unencodable(QStringLiteral("𠮷")), QStringLiteral("𠮷"));
    // The wave dash U+301C counts as encodable because it is mapped to U+FF5E first.
    EXPECT_EQ(Cp932_First_Unencodable(QStringLiteral("健診〜予約")), QString());
}

TEST(TextFile, StrictDecodingRefusesWhatIsNoCodePage932)
{
    const struct {
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {Cp932_Encode(QStringLiteral("北海道,ｻｯﾎﾟﾛ,①")), true},
        {QByteArray(), true},
        // The same text in UTF-8.
        {QStringLiteral("北海道,ｻｯﾎﾟﾛ,①").toUtf8(), false},
        // A lead byte cut off at the end, and one followed by no trail byte.
        {QByteArray("abc\x82"), false},
        {QByteArray("\x82\x22"), false},
        {QByteArray("\xA0"), false},
    };
    for (const auto& c : cases) {
        const auto text = Cp932_Decode_Strict(c.bytes);
        EXPECT_EQ(text.has_value(), c.decodes) << c.bytes.toHex().toStdString();
        // Where strict decoding succeeds it must agree with the lenient decoder.
        if (text) {
            EXPECT_EQ(*text, Cp932_Decode(c.bytes));
        }
    }
}

TEST(TextFile, WhatTheCodePageCannotReadBecomesItsStandInWhichIsWrittenBack)
{
    const struct {
        QByteArray bytes;
        const char* text;  // UTF-8
        bool stood_in;
    } cases[] = {
        {QByteArray("\x83\xBC"), "〓", true},                      // a pair the code page leaves unassigned
        {QByteArray("a\x85\x40\x83\x40" "b"), "a〓ァb", true},        // the same beside a character
        {QByteArray("\x80|\xA0|\xFD|\xFF"), "〓|〓|〓|〓", true},  // bytes no character starts with
        {QByteArray("\x83 x"), "〓 x", true},                      // a lead byte without its trail byte
        {QByteArray("abc\x82"), "abc〓", true},                    // ... and one cut off at the end
        {QByteArray("\x81\xAC\x82\xA0"), "〓あ", false},           // the code page's own "〓"
    };
    TempHome home;
    const QString path = home.file(QStringLiteral("schedule.dat"));
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a decoder that leaves the flag alone
        // fails the case.
        bool stood_in = !c.stood_in;
        const QString text = Cp932_Decode(c.bytes, &stood_in);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.bytes.toHex().toStdString();
        EXPECT_EQ(stood_in, c.stood_in) << c.bytes.toHex().toStdString();
        // "〓" has a code of its own (81 AC), so text holding it can be written without being
        // refused as lossy.
        EXPECT_NO_THROW(Text_File_Write_Lines(path, {text})) << c.bytes.toHex().toStdString();
        EXPECT_EQ(Text_File_Read_Lines(path), QStringList{text}) << c.bytes.toHex().toStdString();
    }

    // The first line that held one is named.
    Write_File(path, "fine\r\n\x83\xBC\r\nfine\r\n\xFF\r\n");
    qsizetype line = -1;
    ASSERT_TRUE(Text_File_Read_Lines(path, nullptr, &line));
    EXPECT_EQ(line, 2);
    Write_File(path, "fine\r\n");
    ASSERT_TRUE(Text_File_Read_Lines(path, nullptr, &line));
    // The variable still held 2 from the read before, so a clean read has to reset it.
    EXPECT_EQ(line, 0);
}

TEST(TextFile, LookAlikesOfInputMethodsBecomeTheCodePagesOwnForms)
{
    const QString typed = QStringLiteral("\u301C\u2212\u2014\u2016\u00A2\u00A3\u00AC\u00A5");
    const QString own = QStringLiteral("\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2\uFFE5");
    EXPECT_EQ(Cp932_Map(typed), own);
    bool ok = false;
    const QByteArray bytes = Cp932_Encode(typed, &ok);
    EXPECT_TRUE(ok);
    // The mapping is one way: U+00A5 goes out as 81 8F and comes back as U+FFE5, not as it was
    // typed.
    EXPECT_EQ(Cp932_Decode(bytes), own);
    EXPECT_EQ(bytes, QByteArray("\x81\x60\x81\x7C\x81\x5C\x81\x61\x81\x91\x81\x92\x81\xCA\x81\x8F"));
}

TEST(TextFile, RefusesToWriteALossyFile)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("s.dat"));
    Write_File(path, "old\r\n");
    // The first line could be written and the second could not. One bad line refuses the whole
    // file, so the good one must not reach the disk either.
    EXPECT_THROW(Text_File_Write_Lines(path, {QStringLiteral("健診〜予約"), QStringLiteral("散歩🐾")}),
                 FatalError);
    EXPECT_EQ(Read_File(path), QByteArray("old\r\n"));

    Text_File_Write_Lines(path, {QStringLiteral("健診〜予約")});
    EXPECT_EQ(Text_File_Read_Lines(path), QStringList{QStringLiteral("健診～予約")});
}

TEST(TextFile, FailedWriteLeavesTheOldFileAndEndsWithTheError)
{
    TempHome home;
    // A folder cannot be replaced by a file.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("dir.txt")));
    EXPECT_THROW(Text_File_Write_Lines(home.file(QStringLiteral("dir.txt")), {QStringLiteral("x")}),
                 FatalError);
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("dir.txt"))).isDir());

    // A full disk: the bytes fail only when they leave the buffer.
    const QString path = home.file(QStringLiteral("a.txt"));
    Write_File(path, "old\r\n");
    {
        const NoFileGrowth full_disk;
        EXPECT_THROW(Text_File_Write_Lines(path, {QStringLiteral("new")}), FatalError);
    }
    EXPECT_EQ(Read_File(path), QByteArray("old\r\n"));
    // No temporary file stays behind. The folder dir.txt is not listed because the filter takes
    // files.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}
