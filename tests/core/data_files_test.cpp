/*
 * Checks how schedules and holidays travel between their text files and the global arrays of the
 * same names. A test sets up a TempHome, puts a file there or fills entries, then calls the read
 * and write functions and compares records or raw bytes. The arrays outlive a test, so those that
 * fill entries for writing call the read function first, which clears what an earlier test left.
 * The files are code page 932 text with CR LF line ends, one entry to a line, and a text the
 * format cannot carry is either replaced or refused.
 */
#include "core/data_files.h"
#include "core/startup.h"
#include "core/app_state.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

// The directory macro must be a string literal, as it is joined to the next one at compile time.
// The bytes come back undecoded, so comparisons also cover encoding and line ends.
QByteArray Golden(const char* name)
{
    return Read_File(QStringLiteral(ZOLVARO_TEST_DATA_DIR "/data_files/") + QString::fromUtf8(name));
}

// The last line gets its CR LF too, as in the files the program writes; an empty list gives no
// bytes at all.
QByteArray Cp932_Lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp932_Encode(line) + "\r\n";
    return bytes;
}

// The array has a fixed size, so its length says nothing about use. An entry counts as used when
// its subject is not empty.
int Used_Schedules()
{
    return static_cast<int>(std::count_if(schedules.begin(), schedules.end(),
                                          [](const ScheduleRec& s) { return !s.subject.isEmpty(); }));
}

// For holidays the name decides whether an entry is in use.
int Used_Holidays()
{
    return static_cast<int>(std::count_if(holidays.begin(), holidays.end(),
                                          [](const HolidayRec& h) { return !h.name.isEmpty(); }));
}

// The writer puts these three lines at the head of holiday.dat even when there are no holidays,
// and the reader takes none of them for an entry.
const QStringList kHolidayComments = {
    QStringLiteral("* 月 日 有効開始年 無効開始年 第?週 曜日 祝日 祝日名"),
    QStringLiteral("* 第?週:第2週目の～"),
    QStringLiteral("* 曜日 :日(0)､月(1)～土(6)"),
};

}  // namespace

TEST(ScheduleData, GoldenFileReadsWritesAndRoundTrips)
{
    TempHome home;
    const QString file = home.file(QStringLiteral("schedule.dat"));
    Write_File(file, Golden("schedule_in.dat"));
    Schedule_Data_Read();

    ASSERT_EQ(Used_Schedules(), 3);
    const ScheduleRec& s = schedules[0];
    EXPECT_EQ(s.pc_name, QStringLiteral("RECEPTION"));
    EXPECT_EQ(s.kind, QStringLiteral("9000"));
    EXPECT_EQ(s.start_date, QStringLiteral("2008/12/30"));
    EXPECT_EQ(s.end_date, QStringLiteral("2009/01/02"));
    EXPECT_EQ(s.start_time, QStringLiteral("09:00"));
    EXPECT_EQ(s.end_time, QStringLiteral("10:30"));
    EXPECT_EQ(s.place, QStringLiteral("第２診察室"));
    // One entry takes one line in the file, where a line break in the notes stands as [vbCrLf];
    // reading turns it back into CR LF.
    EXPECT_EQ(s.notes, QStringLiteral("持ち物：\r\n白衣\r\n筆記用具"));
    // Weekdays and the display text are not stored in the file but worked out while reading:
    // 2008/12/30 was a Tuesday, so 火.
    EXPECT_EQ(s.start_weekday, QStringLiteral("火"));
    EXPECT_EQ(s.end_weekday, QStringLiteral("金"));
    EXPECT_EQ(s.display_text, QStringLiteral("12月30日(火) ～ 1月2日(金) 09:00-10:30 院内研修"));
    EXPECT_EQ(schedules[1].display_text, QStringLiteral("2月29日(木) ～ 2月29日(木) - 臨時休診"));
    // A date that does not exist keeps its entry and shows as it stands.
    EXPECT_EQ(schedules[2].start_weekday, QStringLiteral("－"));
    EXPECT_EQ(schedules[2].display_text,
              QStringLiteral("2023/02/30(－) ～ 3月1日(水) 13:00-14:00 日付のない予定"));

    // The output has a golden file of its own because it may differ from the input. Reading it
    // back and writing again must change nothing more.
    Schedule_Data_Write();
    EXPECT_EQ(Read_File(file), Golden("schedule_out.dat"));
    Schedule_Data_Read();
    Schedule_Data_Write();
    EXPECT_EQ(Read_File(file), Golden("schedule_out.dat"));
}

TEST(HolidayData, GoldenFileReadsWritesAndRoundTrips)
{
    TempHome home;
    const QString file = home.file(QStringLiteral("holiday.dat"));
    Write_File(file, Golden("holiday_in.dat"));
    Holiday_Data_Read();

    ASSERT_EQ(Used_Holidays(), 4);
    // Weekday 1 is Monday, as the header comment counts from Sunday as 0. Together with week 5 it
    // gives the Monday at the end of the month, and month and day stay "00".
    const HolidayRec& last_monday = holidays[1];
    EXPECT_EQ(last_monday.month, QStringLiteral("00"));
    EXPECT_EQ(last_monday.day, QStringLiteral("00"));
    EXPECT_EQ(last_monday.valid_from, QStringLiteral("0000"));
    EXPECT_EQ(last_monday.valid_to, QStringLiteral("9999"));
    EXPECT_EQ(last_monday.nth_week, QStringLiteral("5"));
    EXPECT_EQ(last_monday.weekday, QStringLiteral("1"));
    EXPECT_EQ(last_monday.kind, QStringLiteral("1"));
    EXPECT_EQ(last_monday.name, QStringLiteral("月末の月曜日"));
    EXPECT_EQ(holidays[0].kind, QStringLiteral("祝日"));
    EXPECT_EQ(holidays[2].name, QStringLiteral("勤労感謝の日"));
    EXPECT_EQ(holidays[3].valid_from, QString());

    Holiday_Data_Write();
    EXPECT_EQ(Read_File(file), Golden("holiday_out.dat"));
    Holiday_Data_Read();
    Holiday_Data_Write();
    EXPECT_EQ(Read_File(file), Golden("holiday_out.dat"));
}

TEST(DataFiles, WithoutFilesTheTablesAreEmptyAndTheExitWritesTheBareFiles)
{
    TempHome home;
    home.Open_Empty_Db();
    // Leftovers are planted so that the reads have something to clear: a missing file must empty
    // the array, not leave it as it was.
    schedules[3].subject = QStringLiteral("前の実行の残り");
    holidays[0].name = QStringLiteral("前の実行の残り");
    Schedule_Data_Read();
    Holiday_Data_Read();
    EXPECT_EQ(Used_Schedules(), 0);
    EXPECT_EQ(Used_Holidays(), 0);

    // App_End writes both files. Without entries the schedule file has zero bytes, while the
    // holiday file still gets its comment lines.
    App_End();
    const QString schedule_file = home.file(QStringLiteral("schedule.dat"));
    EXPECT_TRUE(QFileInfo::exists(schedule_file));
    EXPECT_EQ(Read_File(schedule_file), QByteArray());
    EXPECT_EQ(Read_File(home.file(QStringLiteral("holiday.dat"))), Cp932_Lines(kHolidayComments));
}

TEST(DataFiles, AFileThatIsThereButCannotBeReadEndsTheProgram)
{
    // Read as empty, the tables would be written over the file at the exit.
    TempHome home;
    // A directory under the file's name exists but cannot be opened as a file, which needs no
    // change of permissions.
    for (const char* name : {"schedule.dat", "holiday.dat"})
        ASSERT_TRUE(QDir().mkpath(home.file(QString::fromLatin1(name))));
    EXPECT_THROW(Schedule_Data_Read(), FatalError);
    EXPECT_THROW(Holiday_Data_Read(), FatalError);
}

TEST(DataFiles, BytesTheCodePageCannotReadComeInAsItsStandInAndAreSavedAgain)
{
    // A two-byte pair to which code page 932 assigns no character.
    const QByteArray unassigned("\x83\xBC");
    // The lambdas capture nothing, so they convert to plain function pointers, and they look into
    // the global arrays only when called, after the read.
    const struct {
        const char* file;
        QByteArray bytes;
        int line;
        void (*read)();
        void (*write)();
        QString (*name)();  // the text that held the bytes, as read
    } cases[] = {
        {"schedule.dat",
         Cp932_Lines({QStringLiteral("PC1|9000|研修|2024/04/01|2024/04/01|09:00|10:00||")}) + "PC1|9000|" +
             unassigned + "|2024/04/02|2024/04/02|09:00|10:00||\r\n",
         2, Schedule_Data_Read, Schedule_Data_Write, [] { return schedules[1].subject; }},
        {"holiday.dat",
         Cp932_Lines(kHolidayComments + QStringList{QStringLiteral("01 01 0000 9999 0 0 祝日 元日")}) +
             Cp932_Encode(QStringLiteral("05 03 0000 9999 0 0 祝日 ")) + unassigned + "\r\n",
         5, Holiday_Data_Read, Holiday_Data_Write, [] { return holidays[1].name; }},
    };
    for (const auto& c : cases) {
        TempHome home;
        const QString path = home.file(QString::fromUtf8(c.file));
        Write_File(path, c.bytes);
        // Has to exist before the read, which is when the message box comes up.
        MsgBoxRecorder boxes;
        c.read();
        EXPECT_EQ(
            boxes.prompts(),
            QStringList{
                QStringLiteral("「") + path +
                QStringLiteral("」の%1行目に読めない文字があったため、「〓」に置き換えました。").arg(c.line)})
            << c.file;
        EXPECT_TRUE(c.name().endsWith(QStringLiteral("〓"))) << c.file;
        EXPECT_NO_THROW(c.write()) << c.file;
        EXPECT_TRUE(Read_File(path).contains("\x81\xAC")) << c.file;
    }
}

TEST(ScheduleData, SeparatorsAndLineBreaksInTextsNeverDropAnEntry)
{
    TempHome home;
    Schedule_Data_Read();
    ScheduleRec& s = schedules[0];
    // The record keeps weekday and time beside each date, whereas the file puts both dates before
    // both times. The three empty values are the weekdays and the display text, which are not
    // written.
    s = {QStringLiteral("PC1"),
         QStringLiteral("9000"),
         QStringLiteral("A|B"),
         QStringLiteral("2024/03/01"),
         {},
         QStringLiteral("09:00"),
         QStringLiteral("2024/03/01"),
         {},
         QStringLiteral("10:00"),
         QStringLiteral("1|2"),
         QStringLiteral("一\r\n二\n三\r四|五"),
         {}};
    schedules[1].subject = QStringLiteral("犬〜の会");  // typed with the look-alike of ～
    // Typed text that equals the mark is written as it stands, so it reads back as a real line
    // break.
    schedules[1].notes = QStringLiteral("[vbCrLf]");

    Schedule_Data_Write();
    // A plain bar separates fields, so bars inside texts are written full-width. CR LF, LF and a
    // lone CR all become the same mark and return as CR LF.
    const QByteArray bytes = Read_File(home.file(QStringLiteral("schedule.dat")));
    EXPECT_TRUE(
        bytes.startsWith(Cp932_Lines({QStringLiteral("PC1|9000|A｜B|2024/03/01|2024/03/01|09:00|10:00|1｜2|"
                                                     "一[vbCrLf]二[vbCrLf]三[vbCrLf]四｜五")})));
    // Six bars follow the subject, because the two dates, two times and the place between it and
    // the notes are empty.
    EXPECT_TRUE(bytes.endsWith(Cp932_Lines({QStringLiteral("の会||||||[vbCrLf]")})));

    Schedule_Data_Read();
    ASSERT_EQ(Used_Schedules(), 2);
    EXPECT_EQ(schedules[0].subject, QStringLiteral("A｜B"));
    EXPECT_EQ(schedules[0].place, QStringLiteral("1｜2"));
    EXPECT_EQ(schedules[0].notes, QStringLiteral("一\r\n二\r\n三\r\n四｜五"));
    EXPECT_EQ(schedules[1].subject, QStringLiteral("犬～の会"));
    EXPECT_EQ(schedules[1].notes, QStringLiteral("\r\n"));

    // A character code page 932 cannot hold is never written as a substitute.
    schedules[1].subject = QStringLiteral("犬🐶の会");
    // The file must still hold the bytes of the earlier write, so the failure has to come before
    // the file is touched.
    EXPECT_THROW(Schedule_Data_Write(), FatalError);
    EXPECT_EQ(Read_File(home.file(QStringLiteral("schedule.dat"))), bytes);
}

TEST(HolidayData, BlanksAndLineBreaksInAFieldNeverDropARule)
{
    TempHome home;
    Holiday_Data_Read();
    // Blanks separate the fields of a holiday line, so the blank in the name is written
    // full-width. Unlike in schedule notes, the line break mark is not turned back on reading.
    holidays[0] = {QStringLiteral("04"),   QStringLiteral("29"),         QStringLiteral("0000"),
                   QStringLiteral("9999"), QStringLiteral("0"),          QStringLiteral("0"),
                   QStringLiteral("祝日"), QStringLiteral("昭和 の日\n")};
    Holiday_Data_Write();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("holiday.dat"))),
              Cp932_Lines(kHolidayComments +
                          QStringList{QStringLiteral("04 29 0000 9999 0 0 祝日 昭和　の日[vbCrLf]")}));
    Holiday_Data_Read();
    EXPECT_EQ(holidays[0].name, QStringLiteral("昭和　の日[vbCrLf]"));
}

TEST(DataFiles, FreeEntriesWriteNoLineAndTheRestReadBackInOrder)
{
    TempHome home;
    Schedule_Data_Read();
    Holiday_Data_Read();
    // The gaps are closed by writing and reading: entries 0, 2 and 5 come back as 0, 1 and 2, so
    // an index does not identify an entry across a reload.
    for (const int i : {0, 2, 5}) {
        schedules[i].subject = QStringLiteral("予定%1").arg(i);
        holidays[i].name = QStringLiteral("記念日%1").arg(i);
    }
    Schedule_Data_Write();
    Holiday_Data_Write();
    Schedule_Data_Read();
    Holiday_Data_Read();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(schedules[i].subject, QStringLiteral("予定%1").arg(QList<int>{0, 2, 5}[i]));
        EXPECT_EQ(holidays[i].name, QStringLiteral("記念日%1").arg(QList<int>{0, 2, 5}[i]));
    }
    EXPECT_EQ(Used_Schedules(), 3);
    EXPECT_EQ(Used_Holidays(), 3);
}

TEST(DataFiles, LinesBeyondTheHundredAndFirstAreIgnored)
{
    TempHome home;
    QStringList schedule_lines;
    QStringList holiday_lines = kHolidayComments;
    for (int i = 1; i <= 102; ++i) {
        schedule_lines << QStringLiteral("PC1|9000|予定%1|2024/01/01|2024/01/01||||").arg(i);
        holiday_lines << QStringLiteral("01 01 0000 9999 0 0 2 記念日%1").arg(i);
    }
    Write_File(home.file(QStringLiteral("schedule.dat")), Cp932_Lines(schedule_lines));
    Write_File(home.file(QStringLiteral("holiday.dat")), Cp932_Lines(holiday_lines));
    Schedule_Data_Read();
    Holiday_Data_Read();
    EXPECT_EQ(schedules[100].subject, QStringLiteral("予定101"));
    EXPECT_EQ(holidays[100].name, QStringLiteral("記念日101"));

    Schedule_Data_Write();
    Holiday_Data_Write();
    // Without their last line the inputs are exactly what the writers must produce.
    schedule_lines.removeLast();
    holiday_lines.removeLast();
    EXPECT_EQ(Read_File(home.file(QStringLiteral("schedule.dat"))), Cp932_Lines(schedule_lines));
    EXPECT_EQ(Read_File(home.file(QStringLiteral("holiday.dat"))), Cp932_Lines(holiday_lines));
}
