/*
 * Checks the way from an incoming call to the question shown to the user. Bytes arriving in pieces
 * gather in a CallerBuffer until the end marker completes a message, from which Caller_Number
 * takes the number. A call may also arrive as the first line of a file, where Com_Line_Is_New
 * compares it with the line handled last. The remaining tests cover when the question may be asked
 * and how its texts name the caller.
 */
#include "calendar/caller_id.h"
#include "core/forms_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QFile>

TEST(CallerNumber, TheSecondFieldOfACompleteMessage)
{
    // The number lies between the first and the second colon, and the end marker counts in upper
    // or lower case. With a single colon the number runs to the end of the text and takes the
    // marker with it.
    const struct {
        const char* message;
        const char* number;  // nullptr: no number
    } cases[] = {
        {"NMBR:0312345678:X[fskend]", "0312345678"},
        {"NMBR:0312345678:[FSKEND]", "0312345678"},
        {"a:b:c:d[FsKeNd]", "b"},
        {"NMBR:0312345678[FSKEND]", "0312345678[FSKEND]"},  // one ":": to the end
        {"NMBR::[FSKEND]", ""},
        {"0312345678[FSKEND]", nullptr},  // no ":"
        {"NMBR:0312345678:", nullptr},    // no end marker
        {"NMBR:0312345678:[FSKEN", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> number = Caller_Number(QString::fromUtf8(c.message));
        // An empty number is still a number: two colons in a row give an empty string, whereas a
        // missing colon or marker gives no value.
        ASSERT_EQ(number.has_value(), c.number != nullptr) << c.message;
        if (c.number) {
            EXPECT_EQ(*number, QString::fromUtf8(c.number)) << c.message;
        }
    }
}

TEST(CallerBuffer, AMessageInPiecesIsHandedOverWhenItsMarkerArrives)
{
    CallerBuffer buffer;
    EXPECT_FALSE(buffer.Append("NMBR:0312"));
    EXPECT_FALSE(buffer.Append("345678:X"));
    EXPECT_FALSE(buffer.Append("[fsk"));
    // The whole text is handed over, with whatever follows the marker, and the buffer starts again
    // empty.
    EXPECT_EQ(buffer.Append("end]rest"), QStringLiteral("NMBR:0312345678:X[fskend]rest"));
    EXPECT_EQ(buffer.text(), QString());
    // Every byte is one character, whatever it is.
    EXPECT_FALSE(buffer.Append(QByteArray("\x82\xa0\r\n", 4)));
    // Latin-1 maps each byte to the character of the same value, so bytes that are not ASCII
    // survive unchanged.
    EXPECT_EQ(buffer.text(), QString::fromLatin1("\x82\xa0\r\n"));
}

TEST(CallerBuffer, KeepsItsLastCharactersWhileNoMarkerArrives)
{
    CallerBuffer buffer;
    EXPECT_FALSE(buffer.Append(QByteArray(10000, 'a')));
    EXPECT_EQ(buffer.text().size(), kCallerBufferLimit);
    // A marker split at the bound still completes the message.
    EXPECT_FALSE(buffer.Append(QByteArray(kCallerBufferLimit - 4, 'b') + "NMBR:031:[FSK"));
    EXPECT_EQ(buffer.text().size(), kCallerBufferLimit);
    const std::optional<QString> message = buffer.Append("END]");
    ASSERT_TRUE(message);
    // The b's left in front belong to the first field and do not disturb the second.
    EXPECT_EQ(Caller_Number(*message), QStringLiteral("031"));
}

TEST(ComFile, ALineIsNewOnceAndAgainWhenTheFileIsRewritten)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("Com.txt"));
    const QDateTime first(QDate(2024, 1, 5), QTime(9, 3, 7));
    // The time is set after the content, because writing would change it again. Fixed times let
    // the test tell two writes apart however fast they follow each other.
    const auto write = [&](const QByteArray& bytes, const QDateTime& modified) {
        Write_File(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };

    EXPECT_FALSE(Com_File_Read(path));  // missing
    write("", first);
    EXPECT_FALSE(Com_File_Read(path));  // no line

    // What the file holds at start is handled already.
    write("NMBR:0312345678:[FSKEND]\r\nsecond\r\n", first);
    // Only the first of the two lines is read.
    std::optional<ComFileLine> last = Com_File_Read(path);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->line, QStringLiteral("NMBR:0312345678:[FSKEND]"));
    EXPECT_FALSE(Com_Line_Is_New(*Com_File_Read(path), last));

    // Rewritten with the same line: new once.
    write("NMBR:0312345678:[FSKEND]\r\n", first.addSecs(1));
    // The line is the same, but the file is one second newer. The call also stores the line in
    // last, which is why the same question is answered with no right after.
    EXPECT_TRUE(Com_Line_Is_New(*Com_File_Read(path), last));
    EXPECT_FALSE(Com_Line_Is_New(*Com_File_Read(path), last));

    // Another line with the same time: new; code page 932 is read.
    write("\x83\x65\x83\x58\x83\x67\r\n", first.addSecs(1));
    const std::optional<ComFileLine> other = Com_File_Read(path);
    EXPECT_EQ(other->line, QStringLiteral("テスト"));
    EXPECT_TRUE(Com_Line_Is_New(*other, last));

    // Without a line at start, the first line is new.
    std::optional<ComFileLine> none;
    // An empty last, as when the file had no line at the start, makes whatever line comes next
    // new.
    EXPECT_TRUE(Com_Line_Is_New(*other, none));
}

TEST(CallerQuestion, AskedOnlyWhileTheMainWindowIsAlone)
{
    // The form states are global, so they are cleared before and after to keep other tests apart.
    Forms_State_Clear();
    // Entry 2 is the main window, the one form that may be open when the question is asked.
    forms_state[2].open = true;
    EXPECT_TRUE(Caller_Question_Allowed(false));
    EXPECT_FALSE(Caller_Question_Allowed(true));
    // Each form is closed again before the next is opened, so every refusal is due to that form
    // alone.
    for (const int form : {0, 1, 3, 25, 50}) {
        forms_state[form].open = true;
        EXPECT_FALSE(Caller_Question_Allowed(false)) << form;
        forms_state[form].open = false;
    }
    for (FormStateRec* single : {&options_state, &about_state}) {
        single->open = true;
        EXPECT_FALSE(Caller_Question_Allowed(false));
        single->open = false;
    }
    Forms_State_Clear();
}

TEST(CallerQuestion, TextsNameTheCaller)
{
    OwnerRec caller;
    caller.owner_tel1 = QStringLiteral("03-1234-5678");
    caller.owner_name = QStringLiteral("山田太郎");
    EXPECT_EQ(Caller_Question_Text(caller),
              QStringLiteral("03-1234-5678 山田太郎さん    \r\nから着信です。飼主情報を開きますか？"));
    EXPECT_EQ(Caller_Status_Text(caller), QStringLiteral("着信...  03-1234-5678 山田太郎"));
}
