/*
 * Drives the schedule editor, Form17, with simulated clicks and keys, and checks its fields, the
 * message boxes, the global schedules table and the schedule.dat file. The form takes its starting
 * state from globals: the month grid, the selected day and the index of the entry to edit. Each
 * test therefore fills the table first and then opens the form through Editor(), which sets those
 * globals before building it. Command1 is the step that checks the input and stores it, so the
 * tests compare the table and the file after pressing it.
 */
#include "calendar/windows/schedule_editor.h"
#include "calendar/month_grid.h"
#include "core/forms_state.h"
#include "core/widgets/input_boxes.h"
#include "platform/text_file.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/support/msgbox_recorder.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The same text is expected for an empty subject, an end time before the start time, a start time
// without an end time, and an end date before the start date.
const QString kError = QStringLiteral("日付、時刻、件名を確認して下さい。");

// Blank choices are kept as empty strings, so the lists and counts compared below include them.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// An editor for the entry (kNewSchedule for a new one) with 2008/12/31
// selected in the calendar, shown.
std::unique_ptr<Form17> Editor(int entry)
{
    // The order matters: the day is looked up in the grid just filled, and all three globals must
    // be in place before the constructor runs.
    Month_Days_Fill(QStringLiteral("2008/12/15"));
    selected_day_index = Day_Cell_Find(QStringLiteral("2008/12/31"));
    edit_schedule_index = entry;
    auto editor = std::make_unique<Form17>();
    editor->show();
    // QVERIFY expands to a plain return, which a function returning a pointer cannot use, so a
    // window that never appears ends the whole run instead.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qFatal("the schedule editor is not shown");
    return editor;
}

// Picks the date for the label the picker is open for, by the keyboard:
// days right of the date shown, then Enter.
void Pick(Form17& editor, int days_on)
{
    // QCalendarWidget draws its days in an inner table view, and that view is what handles the
    // arrow and Enter keys. The picker must already be open. Moving right runs on into the next
    // month: two days on from 2008/12/31 is 2009/01/02.
    auto* table = editor.MonthView1->findChild<QTableView*>();
    for (int i = 0; i < days_on; ++i)
        QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Return);
}

// Sets only the subject and the two times. The dates, place and notes stay as the editor opened
// with them, and empty times stand for a schedule without times.
void Fill(Form17& editor, const QString& subject, const QString& start_time, const QString& end_time)
{
    editor.Combo3->setCurrentText(subject);
    editor.Combo5->setCurrentText(start_time);
    editor.Combo6->setCurrentText(end_time);
}

}  // namespace

// Qt Test runs the private slots on one object, with init before and cleanup after each test, so
// global state must be put back by hand between them.
class ScheduleEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The name given here is the one expected later in pc_name and in the first field of the
        // saved line.
        home = std::make_unique<TempHome>(QStringLiteral("受付PC"));
        boxes = std::make_unique<MsgBoxRecorder>();
        schedules.fill(ScheduleRec{});
        Forms_State_Clear();
    }
    void cleanup()
    {
        // Without these resets the old objects would live on into the next init, where make_unique
        // builds the new one before the assignment destroys the old one.
        boxes.reset();
        home.reset();
        schedules.fill(ScheduleRec{});
    }

    void aNewScheduleStartsOnTheSelectedDay()
    {
        {
            // The inner scope destroys the editor before the last check, which needs the form to
            // be gone to see its open flag cleared.
            const auto editor = Editor(kNewSchedule);
            QCOMPARE(editor->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - "));
            QVERIFY(forms_state[17].open);
            QCOMPARE(editor->size(), Twips_Size(5925, 3795));
            QCOMPARE(editor->Frame1->title(), QStringLiteral("ｽｹｼﾞｭｰﾙ"));
            QCOMPARE(editor->Frame1->geometry(), Twips_Rect(90, 60, 4365, 2025));
            QCOMPARE(editor->combo1->geometry(), Twips_Rect(780, 330, 2085, 285));
            // Only the corner is compared, so the zero width and height play no part.
            QCOMPARE(editor->Combo4->geometry().topLeft(), Twips_Rect(780, 1410, 0, 0).topLeft());
            QCOMPARE(editor->Text1->geometry(), Twips_Rect(90, 2130, 5805, 1635));
            QCOMPARE(Box_Back_Color(editor->Text1), Ole_Color(0xC0FFC0));
            QCOMPARE(editor->Command1->geometry(), Twips_Rect(4590, 150, 1215, 435));
            QCOMPARE(editor->Command2->geometry(), Twips_Rect(4590, 630, 1215, 435));
            QCOMPARE(editor->Combo3->accessibleName(), QStringLiteral("件名："));

            QCOMPARE(editor->combo1->text(), QStringLiteral("2008/12/31(水)"));
            QCOMPARE(editor->combo2->text(), QStringLiteral("2008/12/31(水)"));
            // The label shows the date with its weekday, while its Tag keeps the plain date.
            QCOMPARE(editor->combo1->property("Tag").toString(), QStringLiteral("2008/12/31"));
            const QStringList times = Items(editor->Combo5);
            // One blank entry plus the half hours from 09:00 to 21:00: 12 hours give 25 times, so
            // 26 in all.
            QCOMPARE(times.size(), 26);
            QCOMPARE(times.first(), QString());
            QCOMPARE(times.last(), QStringLiteral("21:00"));
            QCOMPARE(Items(editor->Combo6), times);
            QCOMPARE(editor->Combo5->currentText(), QString());
            QCOMPARE(editor->Combo3->currentText(), QString());
            QCOMPARE(editor->Combo4->currentText(), QString());
            QVERIFY(editor->MonthView1->isHidden());
        }
        QVERIFY(!forms_state[17].open);
    }

    void theDatePickerOpensUnderItsLabelAndFillsOnlyThatOne()
    {
        const auto editor = Editor(kNewSchedule);
        QTest::mouseClick(editor->Command4, Qt::LeftButton);
        QVERIFY(editor->MonthView1->isVisible());
        // The picker is placed in the window but its label lies inside Frame1, so the frame's
        // offset of 90 and 60 is added. Vertically that is the label's top 630, its height 285 and
        // the frame's 60, which makes 975 twips.
        QCOMPARE(editor->MonthView1->geometry(), Twips_Rect(780 + 90, 630 + 285 + 60, 2385, 2220));
        QCOMPARE(editor->MonthView1->selectedDate(), QDate(2008, 12, 31));
        Pick(*editor, 2);
        QVERIFY(editor->MonthView1->isHidden());
        QCOMPARE(editor->combo2->text(), QStringLiteral("2009/01/02(金)"));
        QCOMPARE(editor->combo2->property("Tag").toString(), QStringLiteral("2009/01/02"));
        QCOMPARE(editor->combo1->text(), QStringLiteral("2008/12/31(水)"));
        // After a pick the focus goes back to the button of the date being edited: Command4 for
        // the end, Command3 for the start.
        QCOMPARE(QApplication::focusWidget(), editor->Command4);

        // A click on the start label opens it for the start; Escape closes
        // only the picker.
        QTest::mouseClick(editor->combo1, Qt::LeftButton);
        QVERIFY(editor->MonthView1->isVisible());
        // The same sum for the start label, whose top is 330, gives 675 twips.
        QCOMPARE(editor->MonthView1->y(), Twips(330 + 285 + 60));
        // A QDialog that receives Escape rejects itself and hides, so the picker has to use up the
        // key; the editor's visibility is checked for that reason.
        QTest::keyClick(editor->MonthView1->findChild<QTableView*>(), Qt::Key_Escape);
        QVERIFY(editor->MonthView1->isHidden());
        QVERIFY(editor->isVisible());
        QTest::mouseClick(editor->Command3, Qt::LeftButton);
        // One day on gives 2009/01/01, which shows that the picker reopened on the start date
        // 2008/12/31 and not on the end date picked before.
        Pick(*editor, 1);
        QCOMPARE(editor->combo1->text(), QStringLiteral("2009/01/01(木)"));
        QCOMPARE(editor->combo2->text(), QStringLiteral("2009/01/02(金)"));
        QCOMPARE(QApplication::focusWidget(), editor->Command3);
    }

    void refusedInputKeepsTheWindowAndTheTable()
    {
        Add_Schedule(0, QStringLiteral("健診"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
        const auto editor = Editor(kNewSchedule);
        // A new schedule is offered a subject already in the table. The cases below overwrite it,
        // so the empty one really tests a missing subject.
        QCOMPARE(editor->Combo3->currentText(), QStringLiteral("健診"));
        // The last case has a character that CP932, the encoding of the file, cannot represent. It
        // gets its own message naming the character.
        const struct {
            const char* subject;
            const char* start_time;
            const char* end_time;
            QString message;
        } cases[] = {
            {"", "", "", kError},
            {"会議", "10:00", "09:30", kError},
            {"会議", "09:00", "", kError},
            {"会議🐾", "", "", QStringLiteral("「🐾」はスケジュールに保存できない文字です。")},
        };
        for (const auto& c : cases) {
            Fill(*editor, QString::fromUtf8(c.subject), QString::fromUtf8(c.start_time),
                 QString::fromUtf8(c.end_time));
            QTest::mouseClick(editor->Command1, Qt::LeftButton);
            QCOMPARE(boxes->prompts().last(), c.message);
            QCOMPARE(boxes->boxes().last().title, QStringLiteral("エラー"));
            QCOMPARE(boxes->boxes().last().icon, MsgIcon::Exclamation);
            QVERIFY(editor->isVisible());
            // A refusal must leave what was typed in place, so that it can be corrected.
            QCOMPARE(editor->Combo3->currentText(), QString::fromUtf8(c.subject));
        }
        // Ends before it starts.
        Fill(*editor, QStringLiteral("会議"), QString(), QString());
        // The start moves from 2008/12/31 to 2009/01/03 while the end stays on 2008/12/31. Picking
        // such a date raises no message by itself; the check comes with Command1.
        QTest::mouseClick(editor->Command3, Qt::LeftButton);
        Pick(*editor, 3);
        QTest::mouseClick(editor->Command1, Qt::LeftButton);
        QCOMPARE(boxes->prompts().last(), kError);
        // Four boxes from the cases and one from the dates: each refusal shows exactly one.
        QCOMPARE(boxes->boxes().size(), 5);
        QCOMPARE(Schedule_Subjects(), QStringList{"健診"});
        QVERIFY(!QFile::exists(home->file(QStringLiteral("schedule.dat"))));
    }

    void okStoresSortsAndWritesTheFile()
    {
        Add_Schedule(0, QStringLiteral("健診"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
        const auto editor = Editor(kNewSchedule);
        QTest::mouseClick(editor->Command4, Qt::LeftButton);
        Pick(*editor, 2);
        // Entering the subject selects its text, so typing replaces it.
        editor->Combo3->lineEdit()->deselect();
        QTest::mouseClick(editor->Combo3->lineEdit(), Qt::LeftButton);
        // The retrying compare keeps events running until the text matches, so a selection made
        // only after the click has returned still counts.
        QTRY_COMPARE(editor->Combo3->lineEdit()->selectedText(), QStringLiteral("健診"));
        QTest::keyClicks(editor->Combo3->lineEdit(), QStringLiteral("Mtg"));
        QCOMPARE(editor->Combo3->currentText(), QStringLiteral("Mtg"));
        editor->Combo3->setCurrentText(QStringLiteral("会議"));
        editor->Combo4->setCurrentText(QStringLiteral("a|b"));
        // Index 0 is the blank entry, so index 1 is 09:00 and index 4 is 10:30.
        editor->Combo5->setCurrentIndex(1);
        editor->Combo6->setCurrentIndex(4);
        editor->Text1->setPlainText(QStringLiteral("①\n〜"));
        QTest::mouseClick(editor->Command1, Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QVERIFY(boxes->boxes().isEmpty());

        // The new entry was added to a table that already held one, yet it comes first because
        // 2008/12/31 is before 2009/01/05.
        QCOMPARE(Schedule_Subjects(), (QStringList{"会議", "健診"}));
        const ScheduleRec& s = schedules[0];
        QCOMPARE(s.display_text, QStringLiteral("12月31日(水) ～ 1月2日(金) 09:00-10:30 会議"));
        QCOMPARE(s.pc_name, QStringLiteral("受付PC"));
        // A half-width bar separates the fields in the file, so one typed into a field is stored
        // as the full-width form.
        QCOMPARE(s.place, QStringLiteral("a｜b"));
        // Two changes happen on saving: the line feed becomes CR LF, written to the file as
        // [vbCrLf], and the wave dash becomes the full-width tilde.
        QCOMPARE(s.notes, QStringLiteral("①\r\n～"));
        // In the file at once, and read back as stored.
        QVERIFY(Read_File(home->file(QStringLiteral("schedule.dat")))
                    .startsWith(
                        Cp932_Encode(QStringLiteral("受付PC|9000|会議|2008/12/31|2009/01/02|09:00|10:30|a｜b|"
                                                    "①[vbCrLf]～\r\n"))));
        // Reloading replaces the table with the file's contents, so the checks after it cover the
        // way back, including [vbCrLf] turning into a line break again.
        Schedule_Data_Read();
        QCOMPARE(Schedule_Subjects(), (QStringList{"会議", "健診"}));
        QCOMPARE(schedules[0].place, QStringLiteral("a｜b"));
        QCOMPARE(schedules[0].notes, QStringLiteral("①\r\n～"));
    }

    void changingAnEntryShowsItAndListsItsSubjectFirst()
    {
        Add_Schedule(0, QStringLiteral("健診"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/06"));
        Add_Schedule(1, QStringLiteral("会議"), QStringLiteral("2009/01/07"), QStringLiteral("2009/01/07"));
        Add_Schedule(2, QStringLiteral("研修"), QStringLiteral("2009/01/09"), QStringLiteral("2009/01/09"));
        schedules[0].place = QStringLiteral("本院");
        schedules[0].notes = QStringLiteral("一\r\n二");
        // This time is not one of the half-hour choices, so the editor has to show a value from
        // outside its own list.
        schedules[0].end_time = QStringLiteral("17:15");
        const auto editor = Editor(0);
        QCOMPARE(editor->combo1->text(), QStringLiteral("2009/01/05(月)"));
        QCOMPARE(editor->combo2->text(), QStringLiteral("2009/01/06(火)"));
        // The edited entry's subject leads, and the others follow from the end of the table: entry
        // 2, then entry 1.
        QCOMPARE(Items(editor->Combo3), (QStringList{"健診", "研修", "会議"}));
        QCOMPARE(editor->Combo3->currentText(), QStringLiteral("健診"));
        // The other two entries both have an empty place, which is listed once.
        QCOMPARE(Items(editor->Combo4), (QStringList{"本院", ""}));
        QCOMPARE(editor->Combo5->currentText(), QStringLiteral("09:00"));
        QCOMPARE(editor->Combo6->currentText(), QStringLiteral("17:15"));
        QCOMPARE(editor->Text1->toPlainText(), QStringLiteral("一\n二"));

        // Moved behind the others by its new date.
        QTest::mouseClick(editor->Command3, Qt::LeftButton);
        // Seven days on from 2009/01/05 is 2009/01/12, past the end date 2009/01/06 until the
        // second pick moves that to 2009/01/13.
        Pick(*editor, 7);
        QTest::mouseClick(editor->Command4, Qt::LeftButton);
        Pick(*editor, 7);
        QTest::mouseClick(editor->Command1, Qt::LeftButton);
        QCOMPARE(Schedule_Subjects(), (QStringList{"会議", "研修", "健診"}));
        QCOMPARE(schedules[2].start_date, QStringLiteral("2009/01/12"));
        // The notes travel with the entry from slot 0 to slot 2, and the line feed shown in the
        // text box is stored as CR LF again.
        QCOMPARE(schedules[2].notes, QStringLiteral("一\r\n二"));
    }

    void cancelAndTheTitleBarChangeNothing()
    {
        Add_Schedule(0, QStringLiteral("健診"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
        auto editor = Editor(0);
        Fill(*editor, QStringLiteral("会議"), QString(), QString());
        QTest::mouseClick(editor->Command2, Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        // The second editor is built and shown before the assignment destroys the first one, which
        // is hidden by then.
        editor = Editor(kNewSchedule);
        editor->close();
        QCOMPARE(Schedule_Subjects(), QStringList{"健診"});
        // The cancelled edit had emptied the start time, so 09:00 proves that it never reached the
        // table.
        QCOMPARE(schedules[0].start_time, QStringLiteral("09:00"));
        QVERIFY(!QFile::exists(home->file(QStringLiteral("schedule.dat"))));
    }

    void aScheduleBeyondTheTableIsRefused()
    {
        for (int i = 0; i < kScheduleCount; ++i)
            Add_Schedule(i, QString::number(i), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
        // A copy by value, so later changes to the global table cannot alter what it is compared
        // with.
        const auto before = schedules;
        const auto editor = Editor(kNewSchedule);
        Fill(*editor, QStringLiteral("会議"), QString(), QString());
        QTest::mouseClick(editor->Command1, Qt::LeftButton);
        QCOMPARE(
            boxes->prompts(),
            QStringList{"スケジュールは101件までです。不要なスケジュールを削除してから登録して下さい。"});
        // Unlike a failed write, a full table keeps the editor open with the input still in it.
        QVERIFY(editor->isVisible());
        QCOMPARE(Schedule_Subjects(), [&] {
            QStringList subjects;
            for (const ScheduleRec& s : before)
                subjects << s.subject;
            return subjects;
        }());
    }

    void anUnwritableFileIsShownAndTheEditKept()
    {
        // A directory with the file's name makes opening it for writing fail, without depending on
        // file permissions.
        QDir(home->path()).mkdir(QStringLiteral("schedule.dat"));
        const auto editor = Editor(kNewSchedule);
        Fill(*editor, QStringLiteral("会議"), QString(), QString());
        QTest::mouseClick(editor->Command1, Qt::LeftButton);
        QCOMPARE(boxes->boxes().size(), 1);
        QCOMPARE(boxes->boxes()[0].title, QStringLiteral("エラー"));
        QVERIFY2(boxes->prompts()[0].contains(QStringLiteral("schedule.dat")),
                 qPrintable(boxes->prompts()[0]));
        // The entry is already in the table when the write fails, so the editor closes and the
        // schedule is kept in memory.
        QVERIFY(!editor->isVisible());
        QCOMPARE(Schedule_Subjects(), QStringList{"会議"});
    }

private:
    // Both are null outside the span from init to cleanup.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<MsgBoxRecorder> boxes;
};

// Creates the QApplication that widgets need. The .moc include has to follow because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(ScheduleEditorTest)
#include "schedule_editor_test.moc"
