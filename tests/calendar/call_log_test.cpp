/*
 * Checks the log of incoming calls: how a line is built from a time and a caller, and how lines
 * are added to the file. The expected files are given as bytes, since encoding and line ends are
 * part of the format.
 */
#include "calendar/call_log.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

// Fills only the phone number and the name, the two fields that appear in the line.
OwnerRec Caller(const QString& tel, const QString& name)
{
    OwnerRec caller;
    caller.owner_tel1 = tel;
    caller.owner_name = name;
    return caller;
}

}  // namespace

TEST(CallLog, TheLineHasAFixedDateAndTimeForm)
{
    const OwnerRec caller = Caller(QStringLiteral("03-1234-5678"), QStringLiteral("山田太郎"));
    // Month, day, minute and second have two digits, but the hour is not padded: 9:03:07.
    EXPECT_EQ(Call_Log_Line(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7)), caller),
              QStringLiteral("2024/01/05 9:03:07 03-1234-5678 山田太郎"));
    EXPECT_EQ(Call_Log_Line(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0)), caller),
              QStringLiteral("2024/12/31 23:59:00 03-1234-5678 山田太郎"));
}

TEST(CallLog, LinesAreAppendedInCodePage932WithCrLf)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("arriving.log"));
    ASSERT_TRUE(Call_Log_Append(path, QStringLiteral("2024/01/05 9:03:07 03 山田")));
    ASSERT_TRUE(Call_Log_Append(path, QStringLiteral("2024/01/05 9:04:00 04 𠮷田")));
    // The first character of the second name has no code in page 932 and becomes a single question
    // mark, although it takes two UTF-16 units.
    EXPECT_EQ(Read_File(path), QByteArray("2024/01/05 9:03:07 03 \x8e\x52\x93\x63\r\n"
                                          "2024/01/05 9:04:00 04 ?\x93\x63\r\n"));

    // A log edited without a final line end keeps its last line whole.
    Write_File(path, "edited");
    // The missing CrLf is added first, so "next" does not run on from "edited".
    ASSERT_TRUE(Call_Log_Append(path, QStringLiteral("next")));
    EXPECT_EQ(Read_File(path), QByteArray("edited\r\nnext\r\n"));
}

TEST(CallLog, ALogThatCannotBeReadOrWrittenIsLeftAlone)
{
    TempHome home;
    // Something by that name that is no file is not replaced.
    const QString path = home.file(QStringLiteral("arriving.log"));
    // Writing a file beneath this path makes arriving.log a folder.
    Write_File(path + QStringLiteral("/kept"), "old");
    EXPECT_FALSE(Call_Log_Append(path, QStringLiteral("new")));
    EXPECT_EQ(Read_File(path + QStringLiteral("/kept")), QByteArray("old"));

    // A missing parent folder makes the append fail too.
    EXPECT_FALSE(Call_Log_Append(home.file(QStringLiteral("gone/arriving.log")), QStringLiteral("new")));
}
