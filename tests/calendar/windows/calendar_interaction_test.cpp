/*
 * Drives the month calendar as a user would, with clicks, hovers and menu items, and checks what
 * gets selected, highlighted, asked, deleted or opened. Each test seeds memos, reservations and
 * cage uses into a temporary database and schedules into the global array, then builds a month so
 * the calendar reads them. Results are read back from the widgets and from shared globals such as
 * days, selected_day_index and edit_schedule_index. Because those globals outlive a test, the
 * schedules are emptied at its end. The last test goes through the main window instead of a
 * calendar of its own.
 */
#include "calendar/month_grid.h"
#include "platform/text_file.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/calendar/windows/main_window_fixture.h"
#include "tests/calendar/windows/month_calendar_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

// Sends only an Enter event and leaves the real pointer alone. The widget hovered before gets no
// Leave event from here, so a highlight that disappears was undone by the code that handles the
// new Enter.
void Hover(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

// Presses and releases at the widget's centre. It returns with the pop-up still open, so a test
// can read the menu afterwards.
void Right_Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::RightButton);
}

// The captions of the pop-up's enabled items.
QStringList Enabled(const MonthCalendar& calendar)
{
    // Kept in menu order, because the tests compare the whole list and a moved item fails as well
    // as a wrongly enabled one.
    QStringList captions;
    for (const QAction* item : calendar.mnuPopup_Month->actions()) {
        if (item->isEnabled())
            captions << item->text();
    }
    return captions;
}

// A highlighted bar has the two system colours swapped: the window text colour as its ground and
// the window colour as its text. Both are checked, so a bar with only one of them changed does not
// count.
bool Highlighted(const QLabel* bar)
{
    return bar->palette().color(QPalette::Window) == Ole_Color(kColorWindowText) &&
           bar->palette().color(QPalette::WindowText) == Ole_Color(kColorWindow);
}

// The shown bars of the schedule entry.
QList<QLabel*> Bars_Of(const MonthCalendar& calendar, int schedule, bool shown_only = true)
{
    // A bar carries its schedule's index as a string in the kTag property, and a schedule that
    // spans several week rows has one bar per row. The index is a position in the sorted
    // schedules, so after a delete the same number can mean another entry. The list may be empty,
    // so callers use first() or last() only where a bar must exist.
    QList<QLabel*> bars;
    for (int i = 1; i <= MonthCalendar::kBars; ++i) {
        QLabel* bar = calendar.schedule_lbl[i];
        if (bar->property(kTag).toString() == QString::number(schedule) && (!shown_only || !bar->isHidden()))
            bars << bar;
    }
    return bars;
}

// The cell number depends on the month that is built, so call this after Built(). In March 2024
// cell 1 is Sunday 25 February, which puts 1 March in cell 6 and 15 March in cell 20.
int Cell(const char* date)
{
    return Day_Cell_Find(QString::fromLatin1(date));
}

// A calendar shown on screen, on a clinic database.
struct ShownCalendar {
    // The members are already constructed when this body runs, but no month has been built yet, so
    // the database and the clock are in place before Built() reads them. The clock is fixed at 15
    // March 2024 because "today" is compared with a literal date.
    ShownCalendar()
    {
        Open_Current_Db(home);
        Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        calendar.show();
        // The tests use isVisible(), which is true only when the parents are shown too. A QVERIFY
        // here would merely return from the constructor and let the test run on, so a calendar
        // that does not appear ends the run.
        if (!QTest::qWaitForWindowExposed(&calendar))
            qFatal("the calendar is not shown");
    }
    // Runs before the members are destroyed, so the menu still exists and can be closed. The
    // schedules are global and would otherwise show up in the next test.
    ~ShownCalendar()
    {
        calendar.mnuPopup_Month->close();
        schedules.fill(ScheduleRec{});
    }
    // Members are destroyed in reverse order, so the calendar goes first while the message
    // recorder and the temporary home are still there.
    TempHome home;
    MsgBoxRecorder boxes;
    MonthCalendar calendar;
};

}  // namespace

class CalendarInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void aRightClickOnADayOffersTheMemoAndAddItems()
    {
        ShownCalendar shown;
        // Memo dates are written without slashes and schedule dates with them. Both must be
        // entered before Built(), which draws the marks and bars from them.
        Add_Memo(QStringLiteral("20240305"), QStringLiteral("午後休診"));
        Add_Schedule(0, QStringLiteral("学会"), QStringLiteral("2024/03/12"), QStringLiteral("2024/03/12"));
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/15"));

        // The 6th has no memo, so the delete item stays disabled there; the 5th has one, and the
        // same menu then offers it.
        Right_Click(calendar.day_Label[Cell("2024/03/06")]);
        QCOMPARE(days[selected_day_index].cell_date, QStringLiteral("2024/03/06"));
        QVERIFY(calendar.mnuPopup_Month->isVisible());
        QCOMPARE(Enabled(calendar), (QStringList{"ﾒﾓ編集", "ｽｹｼﾞｭｰﾙ追加"}));
        Right_Click(calendar.day_Label[Cell("2024/03/05")]);
        QCOMPARE(Enabled(calendar), (QStringList{"ﾒﾓ編集", "ﾒﾓ削除", "ｽｹｼﾞｭｰﾙ追加"}));

        // On a bar: the three schedule items, the day kept.
        Right_Click(Bars_Of(calendar, 0).first());
        QCOMPARE(Enabled(calendar), (QStringList{"ｽｹｼﾞｭｰﾙ編集", "ｽｹｼﾞｭｰﾙ非表示", "ｽｹｼﾞｭｰﾙ削除"}));
        // The bar lies on the 12th, yet the selected day is still the 5th: a right click on a bar
        // picks a schedule, not a day.
        QCOMPARE(days[selected_day_index].cell_date, QStringLiteral("2024/03/05"));
        QCOMPARE(calendar.Popup_Schedule(), 0);
        const QStringList captions = {"ﾒﾓ編集",      "ﾒﾓ削除",        "ｽｹｼﾞｭｰﾙ追加",
                                      "ｽｹｼﾞｭｰﾙ編集", "ｽｹｼﾞｭｰﾙ非表示", "ｽｹｼﾞｭｰﾙ削除"};
        QStringList items;
        // Disabled items stay in the menu. All six are present in a fixed order, and the clicks
        // above only changed which of them are enabled.
        for (const QAction* item : calendar.mnuPopup_Month->actions())
            items << item->text();
        QCOMPARE(items, captions);

        // A left click selects and opens nothing.
        calendar.mnuPopup_Month->close();
        // The menu was closed first, since otherwise it would still be visible from the right
        // click and the last check could not tell who opened it.
        QTest::mouseClick(calendar.day_Label[Cell("2024/03/07")], Qt::LeftButton);
        QCOMPARE(days[selected_day_index].cell_date, QStringLiteral("2024/03/07"));
        QVERIFY(!calendar.mnuPopup_Month->isVisible());
    }

    void aClickOnAnyPartOfACellSelectsIt()
    {
        ShownCalendar shown;
        Add_Owner(QStringLiteral("03-1"));
        Add_Pet(QStringLiteral("03-1"), QStringLiteral("ポチ"));
        Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("1"),
                        QStringLiteral("20240312"), QStringLiteral("予約"));
        Add_Memo(QStringLiteral("20240313"), QStringLiteral("午後休診"));
        Add_Cage_Use(QStringLiteral("3"), QStringLiteral("20240314"), QStringLiteral("0"));
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/01"));
        const int holiday = Cell("2024/03/20");
        // Puts the holiday name straight onto the cell, so no holiday entry is needed. It comes
        // after Built() because a build sets the event lines anew.
        calendar.Month_Event_Set(holiday, QStringLiteral("春分の日"));
        // Each part lies on a different day, and none on the 1st that was built, so every click
        // has to move the selection. A click that did nothing would leave the date of the previous
        // row.
        const struct {
            QLabel* part;
            const char* date;
        } parts[] = {
            {calendar.rokuyo_Label[Cell("2024/03/11")], "2024/03/11"},
            {calendar.event_lbl0[holiday], "2024/03/20"},
            {calendar.schedule_Image[Cell("2024/03/12")], "2024/03/12"},
            {calendar.memo_Image[Cell("2024/03/13")], "2024/03/13"},
            {calendar.gage_Image[Cell("2024/03/14")], "2024/03/14"},
        };
        for (const auto& p : parts) {
            QVERIFY(p.part->isVisible());
            QTest::mouseClick(p.part, Qt::LeftButton);
            QCOMPARE(days[selected_day_index].cell_date, QString::fromLatin1(p.date));
            // The selection is kept twice, as the global index and as the date on the calendar's
            // selection frame; both have to follow the click.
            QCOMPARE(calendar.Shape1_Tag(), QString::fromLatin1(p.date));
        }
    }

    void hoveringABarHighlightsItsScheduleAloneAndTheRightClickedOneIsDeleted()
    {
        ShownCalendar shown;
        Add_Schedule(0, QStringLiteral("学会"), QStringLiteral("2024/03/05"), QStringLiteral("2024/03/05"));
        Add_Schedule(1, QStringLiteral("研修"), QStringLiteral("2024/03/06"), QStringLiteral("2024/03/06"));
        Add_Schedule(2, QStringLiteral("往診"), QStringLiteral("2024/03/20"), QStringLiteral("2024/03/20"));
        Add_Schedule(3, QStringLiteral("休診"), QStringLiteral("2024/03/27"), QStringLiteral("2024/03/27"));
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/15"));

        // From 学会's bar straight onto 研修's: only 研修 stays highlighted.
        Hover(Bars_Of(calendar, 0).first());
        // Hovering does two things at once: it swaps the bar's colours and stores the schedule's
        // index in edit_schedule_index.
        QVERIFY(Highlighted(Bars_Of(calendar, 0).first()));
        QCOMPARE(edit_schedule_index, 0);
        Hover(Bars_Of(calendar, 1).first());
        QVERIFY(!Highlighted(Bars_Of(calendar, 0).first()));
        QVERIFY(Highlighted(Bars_Of(calendar, 1).first()));
        QCOMPARE(edit_schedule_index, 1);
        // Moving onto a day cell returns it to normal.
        Hover(calendar.day_Label[Cell("2024/03/08")]);
        QVERIFY(!Highlighted(Bars_Of(calendar, 1).first()));

        // Cancel deletes nothing.
        Right_Click(Bars_Of(calendar, 1).first());
        // The answer has to be set before the item is triggered, because the question is asked and
        // answered inside trigger().
        shown.boxes.answer(MsgResult::Cancel);
        calendar.mnuPopup_ScheduleDelete->trigger();
        QCOMPARE(Schedule_Subjects(), (QStringList{"学会", "研修", "往診", "休診"}));
        const MsgBoxRequest& question = shown.boxes.boxes().first();
        QCOMPARE(question.prompt, QStringLiteral("スケジュールを削除しますか？"));
        QCOMPARE(question.title, QStringLiteral("確認"));
        QCOMPARE(question.buttons, MsgButtons::OkCancel);
        QCOMPARE(question.icon, MsgIcon::Question);

        // 学会 hovered, then 研修 right-clicked: OK deletes 研修 alone and writes the file.
        Hover(Bars_Of(calendar, 0).first());
        Right_Click(Bars_Of(calendar, 1).first());
        // No answer is set this time and the delete goes through, so the Cancel above counted for
        // one question only.
        calendar.mnuPopup_ScheduleDelete->trigger();
        QCOMPARE(Schedule_Subjects(), (QStringList{"学会", "往診", "休診"}));
        const auto lines = Text_File_Read_Lines(shown.home.file(QStringLiteral("schedule.dat")));
        QVERIFY(lines.has_value());
        // The file holds one line per schedule, so three lines remain of four entries.
        QCOMPARE(lines->size(), 3);
        QVERIFY(!lines->join(QLatin1Char('\n')).contains(QStringLiteral("研修")));
        // The entries behind the deleted one move up: 往診 had index 2 and now has 1, and its bar
        // carries the new tag without another call to Built().
        QCOMPARE(Bars_Of(calendar, 1).first()->text(), QStringLiteral("往診"));  // redrawn at once
    }

    void hiddenBarsReturnByTheScheduleListOrAtTheNextBuild()
    {
        ShownCalendar shown;
        // Friday 8 to Tuesday 12 March: bars in two week rows.
        Add_Schedule(0, QStringLiteral("学会"), QStringLiteral("2024/03/08"), QStringLiteral("2024/03/12"));
        Add_Schedule(1, QStringLiteral("往診"), QStringLiteral("2024/03/20"), QStringLiteral("2024/03/20"));
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/15"));
        QCOMPARE(Bars_Of(calendar, 0).size(), 2);

        // Hovering 往診 before the menu item: the right-clicked 学会 is hidden.
        Right_Click(Bars_Of(calendar, 0).last());
        Hover(Bars_Of(calendar, 1).first());
        calendar.mnuPopup_ScheduleUnDisplay->trigger();
        QCOMPARE(Bars_Of(calendar, 0).size(), 0);
        QCOMPARE(Bars_Of(calendar, 1).size(), 1);
        // Hiding touches only the bars. The entry itself stays in the schedules, which is why it
        // can be shown again below.
        QCOMPARE(Schedule_Subjects(), (QStringList{"学会", "往診"}));

        // Its row of the month's list, double-clicked, shows both again.
        calendar.TabStrip1->setCurrentIndex(2);
        FlexGrid* list = calendar.Grid_Today_Event;
        // Column 2 of the list holds the schedule's index, which ties the row to its bars. Row 0
        // is the heading, so the first schedule is in row 1.
        QCOMPARE(list->textMatrix(1, 2), QStringLiteral("0"));
        // The row is made current before the signal is sent, because DblClick carries no row of
        // its own.
        list->setRow(1);
        emit list->DblClick();
        QCOMPARE(Bars_Of(calendar, 0).size(), 2);

        Right_Click(Bars_Of(calendar, 0).first());
        calendar.mnuPopup_ScheduleUnDisplay->trigger();
        // Going to February and back builds March again. The hidden state does not survive a
        // build, so both bars return without the list.
        calendar.prevMonth_cmd_Click();
        calendar.nextMonth_cmd_Click();
        QCOMPARE(Bars_Of(calendar, 0).size(), 2);
    }

    void theMemoDeleteRemovesEveryMemoRowOfTheDayAtOnce()
    {
        ShownCalendar shown;
        // Two memos share the 5th and a third lies on the next day: the delete has to take both of
        // the first and leave the other.
        Add_Memo(QStringLiteral("20240305"), QStringLiteral("一つ目"));
        Add_Memo(QStringLiteral("20240305"), QStringLiteral("二つ目"));
        Add_Memo(QStringLiteral("20240306"), QStringLiteral("翌日"));
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/15"));
        const int cell = Cell("2024/03/05");
        QVERIFY(calendar.memo_Image[cell]->isVisible());

        Right_Click(calendar.day_Label[cell]);
        calendar.mnuPopup_MemoDelete->trigger();
        // Unlike the schedule delete, this one asks nothing, so the recorder stays empty.
        QVERIFY(shown.boxes.boxes().isEmpty());
        // Memos are rows of reservation_table. Three were added and two deleted, which leaves one.
        QCOMPARE(Row_Count(QStringLiteral("reservation_table")), 1);
        QVERIFY(!calendar.memo_Image[cell]->isVisible());
        QVERIFY(calendar.memo_Image[Cell("2024/03/06")]->isVisible());
        QCOMPARE(calendar.Shape1_Tag(), QStringLiteral("2024/03/05"));
    }

    void theArrowsPageToTheFirstOfTheMonthAndTheMonthNumberToToday()
    {
        ShownCalendar shown;
        MonthCalendar& calendar = shown.calendar;
        // January is chosen so that paging back crosses the year: 20 January 2009 leads to 1
        // December 2008, and two steps forward to 1 February 2009.
        Built(calendar, QStringLiteral("2009/01/20"));
        // The button is hidden until the pointer enters its arrow, so it is shown by hand before
        // the click.
        calendar.prevMonth_cmd->show();
        QTest::mouseClick(calendar.prevMonth_cmd, Qt::LeftButton);
        QCOMPARE(calendar.Shape1_Tag(), QStringLiteral("2008/12/01"));
        QCOMPARE(calendar.Label18->text(), QStringLiteral("12"));
        calendar.nextMonth_cmd_Click();
        calendar.nextMonth_cmd_Click();
        QCOMPARE(calendar.Shape1_Tag(), QStringLiteral("2009/02/01"));

        QTest::mouseClick(calendar.Label18, Qt::LeftButton);
        // Today is the date of the fixed clock, day included, whereas the arrows go to the 1st.
        QCOMPARE(calendar.Shape1_Tag(), QStringLiteral("2024/03/15"));
        QCOMPARE(calendar.Label19->frameShape(), QFrame::NoFrame);
    }

    void theMemoTipOfASaturdayInTheLastRowSitsAboveAndLeftOfTheCell()
    {
        ShownCalendar shown;
        // Cell 42 is the last column of the last row, the corner where a tip placed below and to
        // the right would run out of the grid.
        Add_Memo(QStringLiteral("20240406"), QStringLiteral("棚卸し"));  // cell 42 of March 2024
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/15"));
        QCOMPARE(Cell("2024/04/06"), 42);
        const QPoint cell = calendar.day_Label[42]->pos();
        Hover(calendar.memo_Image[42]);
        QVERIFY(calendar.Frame6->isVisible());
        // The offset of 400 is subtracted in twips and only then turned into pixels. Subtracting a
        // rounded pixel offset could be off by one pixel.
        QCOMPARE(calendar.Frame6->pos(),
                 QPoint(Twips(Pixels_To_Twips(cell.x()) - 400), Twips(Pixels_To_Twips(cell.y()) - 400)));
        QCOMPARE(calendar.Frame6->size(), Twips_Size(1965, 555));
        QCOMPARE(calendar.Label13->text(), QStringLiteral("2024/04/06(土)のメモ\n棚卸し"));
        // An OLE colour keeps blue in its highest byte and red in its lowest, so this is full red
        // and green with half blue, a pale yellow.
        QCOMPARE(calendar.Label13->palette().color(QPalette::Window), Ole_Color(0x80FFFF));
        Hover(calendar.day_Label[41]);
        QVERIFY(!calendar.Frame6->isVisible());
    }

    void theMonthArrowsAndTheMonthNumberLookLikeButtonsUnderThePointer()
    {
        ShownCalendar shown;
        MonthCalendar& calendar = shown.calendar;
        Built(calendar, QStringLiteral("2024/03/15"));
        QCOMPARE(calendar.Label14->text(), QStringLiteral("←"));
        QCOMPARE(calendar.nextMonth_cmd->toolTip(), QStringLiteral("次月"));
        QCOMPARE(calendar.Label14->palette().color(QPalette::WindowText), Ole_Color(0x808080));
        // The plain arrow and the real button take turns: entering the arrow label hides it and
        // shows the button. Label15 does the same for the next month.
        Hover(calendar.Label14);
        QVERIFY(calendar.prevMonth_cmd->isVisible() && !calendar.Label14->isVisible());
        Hover(calendar.Label15);
        QVERIFY(calendar.nextMonth_cmd->isVisible() && !calendar.Label15->isVisible());
        Hover(calendar.Label18);
        QCOMPARE(calendar.Label19->frameShape(), QFrame::Box);
        // Only the press is sent, because the sunken frame exists just while the button is held
        // down.
        QTest::mousePress(calendar.Label18, Qt::LeftButton);
        QCOMPARE(calendar.Label19->frameShape(), QFrame::Panel);

        // The calendar's own ground puts everything back; a control on it does not.
        QTest::mouseMove(calendar.day_Label[10]);
        // Both buttons are still shown at this point, as entering a second control does not reset
        // the first one.
        QVERIFY(calendar.prevMonth_cmd->isVisible());
        QTest::mouseMove(&calendar, QPoint(2, 2));
        QVERIFY(!calendar.prevMonth_cmd->isVisible() && !calendar.nextMonth_cmd->isVisible());
        QVERIFY(calendar.Label14->isVisible() && calendar.Label15->isVisible());
        QCOMPARE(calendar.Label19->frameShape(), QFrame::NoFrame);
    }

    void theEditorsOpenFromTheCalendarThroughTheMainWindow()
    {
        Clinic clinic;
        Add_Memo(QStringLiteral("20240105"), QStringLiteral("午後休診"));
        // The clock, the database and the message recorder come from Clinic here, so it has to
        // exist before the window starts and outlive it.
        const auto window = Started();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // After the window has read "schedule.dat".
        Add_Schedule(0, QStringLiteral("学会"), QStringLiteral("2024/01/10"), QStringLiteral("2024/01/10"));
        Add_Schedule(1, QStringLiteral("往診"), QStringLiteral("2024/01/17"), QStringLiteral("2024/01/17"));
        MonthCalendar* calendar = window->month_calendar;
        QString rebuild;
        // The bars are drawn during a build, so entries added after the window started need this
        // one to appear.
        calendar->Month_Init(rebuild);
        const int memo = Day_Cell_Find(QStringLiteral("2024/01/05"));

        // The first click of a double-click selects the day.
        QTest::mouseClick(calendar->memo_Image[memo], Qt::LeftButton);
        QCOMPARE(Modal_Opened_By([&] { QTest::mouseDClick(calendar->memo_Image[memo], Qt::LeftButton); }),
                 QStringLiteral("Form15"));
        QCOMPARE(days[selected_day_index].cell_date, QStringLiteral("2024/01/05"));

        // The result starts at -1 for "no modal seen" and becomes -2 when something other than
        // Form17 opens, so neither can pass for a schedule's index.
        int editing = -1;
        const auto schedule_editor = [&](const std::function<void()>& action) {
            // Set up before the action, since the editor may keep the action from returning until
            // it closes. The index is read while the editor is open, when it tells which entry is
            // being edited.
            When_Modal_Opens([&](QWidget* modal) {
                editing = modal && modal->objectName() == QStringLiteral("Form17") ? edit_schedule_index : -2;
            });
            action();
            return editing;
        };
        QCOMPARE(schedule_editor([&] { QTest::mouseDClick(Bars_Of(*calendar, 1).first(), Qt::LeftButton); }),
                 1);
        QCOMPARE(schedule_editor([&] { calendar->mnuPopup_ScheduleAdd->trigger(); }), kNewSchedule);
        // The edit takes the right-clicked schedule, not the one hovered last.
        Right_Click(Bars_Of(*calendar, 0).first());
        // The menu forgets nothing when it closes: the schedule clicked on is still the one the
        // item works on.
        calendar->mnuPopup_Month->close();
        Hover(Bars_Of(*calendar, 1).first());
        // The hover has set edit_schedule_index to 1, so 0 shows that the edit item puts the
        // right-clicked entry back before it opens the editor.
        QCOMPARE(schedule_editor([&] { calendar->mnuPopup_ScheduleEdit->trigger(); }), 0);
        Right_Click(calendar->day_Label[memo]);
        calendar->mnuPopup_Month->close();
        QCOMPARE(Modal_Opened_By([&] { calendar->mnuPopup_MemoEdit->trigger(); }), QStringLiteral("Form15"));
        // No ShownCalendar clears the schedules in this test, so it does so itself.
        schedules.fill(ScheduleRec{});
    }
};

// Q_OBJECT is used in a source file here, not in a header, so the .moc file has to be included
// after the class.
QTEST_MAIN(CalendarInteractionTest)
#include "calendar_interaction_test.moc"
