/*
 * Checks how typed schedule input is refused or converted, stored in the shared table, sorted,
 * removed, saved and listed. Input is first tested for a refusal text, where an empty text means
 * accepted; storing then fills an entry, sorts the table and returns the place where the entry
 * ended up. An entry number is therefore good only until the next store or removal, and several
 * tests follow an entry from its old place to its new one. The fixture empties the table around
 * each test and sets up a home folder for the data file.
 */
#include "calendar/schedule_edit.h"
#include "calendar/month_grid.h"
#include "calendar/schedule_list.h"
#include "calendar/schedule_table.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/support/msgbox_recorder.h"

#include <gtest/gtest.h>

namespace {

// Place and notes start empty; tests that need them set them on the result.
ScheduleInput Input(const QString& subject, const QString& start_date, const QString& start_time,
                    const QString& end_date, const QString& end_time)
{
    return {subject, start_date, start_time, end_date, end_time, QString(), QString()};
}

// The subjects of the entries up to the last used one; a free entry gives "".
QStringList Subjects()
{
    QStringList subjects;
    for (const ScheduleRec& s : schedules)
        subjects << s.subject;
    // Free entries are cut from the end alone, so a gap between used entries stays visible as ""
    // and fails a comparison that expects the table to be closed up.
    while (!subjects.isEmpty() && subjects.last().isEmpty())
        subjects.removeLast();
    return subjects;
}

class ScheduleEditTest : public ::testing::Test {
protected:
    void SetUp() override { schedules.fill(ScheduleRec{}); }
    void TearDown() override { schedules.fill(ScheduleRec{}); }
    // The name given here is the one a stored entry must carry in pc_name.
    TempHome home{QStringLiteral("受付PC")};
};

}  // namespace

TEST(ScheduleEdit, TimeItemsAndDateCaptions)
{
    const QStringList items = Schedule_Time_Items();
    // An empty choice comes first, then the half hours from 09:00 to 21:00: (21 - 9) * 2 + 1 = 25
    // times, 26 items in all.
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(items[0], QString());
    EXPECT_EQ(items[1], QStringLiteral("09:00"));
    EXPECT_EQ(items[2], QStringLiteral("09:30"));
    EXPECT_EQ(items[24], QStringLiteral("20:30"));
    EXPECT_EQ(items[25], QStringLiteral("21:00"));
    EXPECT_EQ(Schedule_Date_Caption(QStringLiteral("2008/12/31")), QStringLiteral("2008/12/31(水)"));
}

TEST_F(ScheduleEditTest, ChecksInTheirOrder)
{
    const QString d1 = QStringLiteral("2009/01/02");
    const QString d2 = QStringLiteral("2009/01/03");
    // The two times are compared without regard to the dates, so 15:00 to 10:00 is refused even
    // when it ends the next day. A missing time is not symmetric: an end time alone is accepted, a
    // start time alone is not.
    const struct {
        ScheduleInput input;
        bool refused;
    } cases[] = {
        {Input("", d1, "", d1, ""), true},
        {Input("会議", d2, "", d1, ""), true},            // ends before it starts
        {Input("会議", d1, "10:00", d1, "09:30"), true},  // one day, times reversed
        {Input("会議", d1, "15:00", d2, "10:00"), true},  // the times count whatever the dates
        {Input("会議", d1, "09:00", d1, ""), true},       // a start time without end time
        {Input("会議", d1, "09:30", d1, "10:00"), false},
        {Input("会議", d1, "", d1, ""), false},
        {Input("会議", d1, "", d2, "10:00"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Schedule_Input_Refusal(c.input, kNewSchedule), c.refused ? kScheduleInputError : QString())
            << c.input.subject.toStdString() << ' ' << c.input.start_date.toStdString() << ' '
            << c.input.start_time.toStdString() << ' ' << c.input.end_time.toStdString();
    }
}

TEST_F(ScheduleEditTest, TextsAreStoredAsTheFileReadsThemBack)
{
    ScheduleInput input = Input("犬|猫", "2009/01/02", "", "2009/01/02", "");
    input.place = QStringLiteral("a|b");
    input.notes = QStringLiteral("①\n〜");
    // Characters that have a storable replacement are no reason to refuse the input; they are
    // changed on storing.
    EXPECT_EQ(Schedule_Input_Refusal(input, kNewSchedule), QString());
    // The half-width bar becomes a full-width one, the line feed a carriage return and line feed,
    // and the wave dash a full-width tilde. The table thus holds the same text before saving and
    // after reading the file again.
    const ScheduleInput stored = Schedule_Input_Stored(input);
    EXPECT_EQ(stored.subject, QStringLiteral("犬｜猫"));
    EXPECT_EQ(stored.place, QStringLiteral("a｜b"));
    EXPECT_EQ(stored.notes, QStringLiteral("①\r\n～"));

    // The member pointers run the same check over several fields, a time among them. The paw sign
    // takes two UTF-16 units in a QString, so the message must quote both together to show it, and
    // the storable character before it must not be named.
    for (QString ScheduleInput::*field :
         {&ScheduleInput::subject, &ScheduleInput::place, &ScheduleInput::notes, &ScheduleInput::end_time}) {
        ScheduleInput refused = Input("会議", "2009/01/02", "", "2009/01/02", "");
        refused.*field = QStringLiteral("犬🐾");
        EXPECT_EQ(Schedule_Input_Refusal(refused, kNewSchedule),
                  QStringLiteral("「🐾」はスケジュールに保存できない文字です。"));
    }
}

TEST_F(ScheduleEditTest, StoringFillsTheEntryAndSortsTheTable)
{
    Add_Schedule(0, QStringLiteral("A"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    Add_Schedule(1, QStringLiteral("B"), QStringLiteral("2009/01/07"), QStringLiteral("2009/01/08"));
    schedules[1].start_cell = 12;  // kept when the entry changes

    ScheduleInput input = Input("会議", "2008/12/31", "09:00", "2009/01/02", "10:30");
    input.place = QStringLiteral("本院");
    input.notes = QStringLiteral("資料");
    // The new schedule starts earlier than A and B, so the returned place is 0, where the sort put
    // it, and not the free entry 2.
    EXPECT_EQ(Schedule_Store(input, kNewSchedule), 0);
    EXPECT_EQ(Subjects(), (QStringList{"会議", "A", "B"}));
    // This refers to place 0 of the table, not to the schedule. After the next store A stands
    // there, so the later checks index the table again.
    const ScheduleRec& s = schedules[0];
    EXPECT_EQ(s.pc_name, QStringLiteral("受付PC"));
    EXPECT_EQ(s.kind, QStringLiteral("9000"));
    EXPECT_EQ(s.start_weekday, QStringLiteral("水"));
    EXPECT_EQ(s.end_weekday, QStringLiteral("金"));
    EXPECT_EQ(s.place, QStringLiteral("本院"));
    EXPECT_EQ(s.notes, QStringLiteral("資料"));
    EXPECT_EQ(s.display_text, QStringLiteral("12月31日(水) ～ 1月2日(金) 09:00-10:30 会議"));

    // Changed without times it moves behind the one it now sorts after.
    EXPECT_EQ(Schedule_Store(Input("会議", "2009/01/07", "", "2009/01/09", ""), 0), 2);
    // B also starts on 7 January but ends on the 8th, before the changed schedule's 9th, so the
    // end date decides the order.
    EXPECT_EQ(Subjects(), (QStringList{"A", "B", "会議"}));
    EXPECT_EQ(schedules[2].display_text, QStringLiteral("1月7日(水) ～ 1月9日(金) - 会議"));
    // B has moved from place 2 to place 1 and brought its cell along: sorting moves whole records,
    // including fields that the input does not supply.
    EXPECT_EQ(schedules[1].start_cell, 12);
}

TEST_F(ScheduleEditTest, SortKeysAreDatesThenTimesAndEqualKeysKeepTheirOrder)
{
    const QString day = QStringLiteral("2009/01/05");
    for (const char* subject : {"一", "二", "三", "四"})
        Add_Schedule(Schedule_First_Free(), QString::fromUtf8(subject), day, day);
    // The three changes each touch a different key, so the result shows which key outranks which.
    schedules[0].end_date = QStringLiteral("2009/01/06");
    schedules[1].start_time = QStringLiteral("10:00");
    schedules[3].end_time = QStringLiteral("09:00");
    // Keys equal to those of entry 2, behind a gap that is closed rather
    // than cutting off the entries behind it.
    schedules[6] = schedules[2];
    schedules[6].subject = QStringLiteral("五");
    // The result lists the old entry numbers in their new order. The earlier end time puts 3
    // first, 2 and 6 are equal and keep their order, the later start time puts 1 behind them, and
    // the later end date puts 0 last although its start time is earlier than that of 1.
    EXPECT_EQ(Schedules_Sort_By_Time(), (QList<int>{3, 2, 6, 1, 0}));
    EXPECT_EQ(Subjects(), (QStringList{"四", "三", "五", "二", "一"}));
}

TEST_F(ScheduleEditTest, HistoryListsEachTextOnceTheChangedEntryFirst)
{
    Add_Schedule(0, QStringLiteral("健診"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    Add_Schedule(1, QStringLiteral("会議"), QStringLiteral("2009/01/06"), QStringLiteral("2009/01/06"));
    Add_Schedule(2, QStringLiteral("健診"), QStringLiteral("2009/01/07"), QStringLiteral("2009/01/07"));
    Add_Schedule(3, QStringLiteral("研修"), QStringLiteral("2009/01/08"), QStringLiteral("2009/01/08"));
    schedules[1].place = QStringLiteral("本院");
    schedules[3].place = QStringLiteral("本院");
    // The table is walked from the last used entry to the first and a text is taken where it is
    // first met: entry 3, then 2, then 1, while entry 0 repeats the text of 2.
    EXPECT_EQ(Schedule_Subject_Items(kNewSchedule), (QStringList{"研修", "健診", "会議"}));
    EXPECT_EQ(Schedule_Subject_Items(1), (QStringList{"会議", "研修", "健診"}));
    // An empty place counts as a text of its own and is listed once. It comes second here because
    // entry 3 has a place; the free entries behind it add nothing.
    EXPECT_EQ(Schedule_Place_Items(kNewSchedule), (QStringList{"本院", ""}));
    EXPECT_EQ(Schedule_Place_Items(0), (QStringList{"", "本院"}));

    schedules.fill(ScheduleRec{});
    // An empty table gives no items at all, not a single empty one.
    EXPECT_EQ(Schedule_Subject_Items(kNewSchedule), QStringList());
}

TEST_F(ScheduleEditTest, ANewScheduleIsRefusedWhenAllEntriesAreUsed)
{
    for (int i = 0; i < kScheduleCount; ++i)
        Add_Schedule(i, QString::number(i), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    const ScheduleInput input = Input("会議", "2008/12/31", "", "2008/12/31", "");
    // -1 means that no entry is free; a caller must test for it before using the result as an
    // index.
    EXPECT_EQ(Schedule_Entry_For(kNewSchedule), -1);
    EXPECT_EQ(
        Schedule_Input_Refusal(input, kNewSchedule),
        QStringLiteral("スケジュールは101件までです。不要なスケジュールを削除してから登録して下さい。"));
    // Storing makes the same check itself and leaves the table as it was, so a caller that skipped
    // the refusal text does not overwrite the last entry.
    EXPECT_EQ(Schedule_Store(input, kNewSchedule), -1);
    EXPECT_EQ(schedules[100].subject, QStringLiteral("100"));
    // A change of an entry still goes in.
    EXPECT_EQ(Schedule_Input_Refusal(input, 100), QString());
    // The changed entry starts on 31 December, before the other hundred, so it moves from the last
    // place to the first.
    EXPECT_EQ(Schedule_Store(input, 100), 0);
}

TEST_F(ScheduleEditTest, RemovingMovesTheLaterEntriesUp)
{
    for (const char* subject : {"一", "二", "三"})
        Add_Schedule(Schedule_First_Free(), QString::fromUtf8(subject), QStringLiteral("2009/01/05"),
                     QStringLiteral("2009/01/05"));
    Schedule_Remove(1);
    EXPECT_EQ(Subjects(), (QStringList{"一", "三"}));
    // The last entry's old place is emptied after the move; otherwise the schedule would be in the
    // table twice.
    EXPECT_EQ(schedules[2].start_date, QString());
    // Numbers that stand for no entry are ignored.
    Schedule_Remove(kNewSchedule);
    Schedule_Remove(-1);
    EXPECT_EQ(Subjects(), (QStringList{"一", "三"}));
    Schedule_Remove(0);
    // The second call with the same number removes what moved up into place 0, so the table ends
    // empty.
    Schedule_Remove(0);
    EXPECT_EQ(Subjects(), QStringList());
}

TEST_F(ScheduleEditTest, SavingWritesTheFileOrShowsWhyItCannot)
{
    MsgBoxRecorder boxes;
    Add_Schedule(0, QStringLiteral("会議"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    EXPECT_TRUE(Schedule_Data_Save());
    EXPECT_TRUE(Read_File(home.file(QStringLiteral("schedule.dat"))).contains("2009/01/05"));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // The file has to go first, because a folder cannot be made under a name that is taken. The
    // folder then makes writing fail whatever rights the user has.
    QFile::remove(home.file(QStringLiteral("schedule.dat")));
    QDir(home.path()).mkdir(QStringLiteral("schedule.dat"));
    EXPECT_FALSE(Schedule_Data_Save());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.boxes()[0].prompt.contains(QStringLiteral("schedule.dat")))
        << boxes.prompts().join('\n').toStdString();
    // A failed save leaves the table in memory as it was, so the user can try again.
    EXPECT_EQ(schedules[0].subject, QStringLiteral("会議"));
}

TEST_F(ScheduleEditTest, ListRowsAreSortedByTheirDateAndTimeTexts)
{
    Add_Schedule(0, QStringLiteral("遅"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    Add_Schedule(1, QStringLiteral("会議"), QStringLiteral("2008/12/31"), QStringLiteral("2009/01/02"));
    schedules[1].start_time = QStringLiteral("09:00");
    schedules[1].end_time = QStringLiteral("10:30");
    schedules[1].place = QStringLiteral("本院");
    schedules[1].notes = QStringLiteral("資料");
    Add_Schedule(2, QStringLiteral("同時"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    // Both times are emptied so that this row's time text differs from that of entry 0, which has
    // the same dates.
    schedules[2].start_time = schedules[2].end_time = QString();
    Add_Schedule(3, QStringLiteral("遅と同じ"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    // Entries after a free one are not listed.
    Add_Schedule(5, QStringLiteral("隠"), QStringLiteral("2000/01/01"), QStringLiteral("2000/01/01"));

    const QList<ScheduleListItem> items = Schedule_List_Items();
    // Entry 4 is free, so the listing stops there. Entry 5 has the earliest date and would
    // otherwise be the first row.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].dates, QStringLiteral("2008/12/31～2009/01/02"));
    EXPECT_EQ(items[0].times, QStringLiteral("09:00 - 10:30"));
    EXPECT_EQ(items[0].subject, QStringLiteral("会議"));
    EXPECT_EQ(items[0].place, QStringLiteral("本院"));
    EXPECT_EQ(items[0].notes, QStringLiteral("資料"));
    // Each row carries its entry number, because the rows are sorted while the table itself keeps
    // its order.
    EXPECT_EQ(items[0].schedule, 1);
    // The text " - " begins with a space, which sorts before a digit, so the schedule without
    // times precedes those of the same dates with times. Entries 0 and 3 have equal texts and stay
    // in table order.
    EXPECT_EQ(items[1].times, QStringLiteral(" - "));
    EXPECT_EQ(items[1].schedule, 2);
    EXPECT_EQ(items[2].schedule, 0);
    EXPECT_EQ(items[3].schedule, 3);
}
