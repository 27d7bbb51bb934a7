/*
 * Builds month grids for chosen dates and compares the labels, colours, positions and shared day
 * records that come out with values worked out by hand. Most tests create a calendar, run Built,
 * which calls Month_Init, and then read the widgets together with the globals days and
 * selected_day_index. Those globals describe the latest build, so they must be read after it and
 * before the next one. Passing an empty text builds again around the day already selected, which
 * is how the tests check what survives a rebuild. The last test reaches the calendar through the
 * main window instead.
 */
#include "calendar/month_grid.h"
#include "calendar/windows/main_window.h"
#include "core/data_files.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/windows/month_calendar_fixture.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/temp_home.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTest>

namespace {

// Reads the colour from the palette rather than from painted pixels, so the calendar never has to
// be shown.
QColor Back(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

QColor Fore(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

// Where a label draws its text, in its parent's pixels.
QRect Text_Rect(const QLabel* label)
{
    // The style's itemTextRect knows nothing of a label's indent, so the left edge is moved in by
    // hand for left-aligned text. A negative indent, QLabel's default, counts as zero here.
    QRect room = label->contentsRect();
    if (label->alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + std::max(label->indent(), 0));
    // The rectangle comes back in the label's own coordinates. Adding pos() puts it in the
    // parent's, so the texts of two sibling labels can be compared.
    return label->style()
        ->itemTextRect(label->fontMetrics(), room, label->alignment(), true, label->text())
        .translated(label->pos());
}

}  // namespace

// Qt Test runs each private slot as a test of its own. A failed QCOMPARE or QVERIFY returns from
// the slot at once, so later checks in it may rely on earlier ones. Visibility is tested with
// isHidden(), because isVisible() is false for every child while the calendar itself is not shown.
class MonthCalendarTest : public QObject {
    Q_OBJECT
private slots:
    void october2011NeedsSixRowsAndGreysTheFirstDaysOfNovember()
    {
        MonthCalendar calendar;
        QCOMPARE(Built(calendar, QStringLiteral("2011/10/15")), QStringLiteral("2011/10/15"));
        // 1 October 2011 is a Saturday, so it falls in cell 7 and day d in cell d + 6. The 31st is
        // then cell 37, and cells 38 to 42 hold 1 to 5 November.
        QCOMPARE(calendar.day_Label[6]->text(), QStringLiteral("30"));
        QCOMPARE(calendar.day_Label[7]->text(), QStringLiteral("1"));
        QCOMPARE(calendar.day_Label[37]->text(), QStringLiteral("31"));
        for (int n = 38; n <= 42; ++n) {
            QCOMPARE(calendar.day_Label[n]->text(), QString::number(n - 37));
            QCOMPARE(Back(calendar.day_Label[n]), Ole_Color(kOtherMonthCellColor));
        }
        // Cell 1 is a Sunday but belongs to September: the grey of another month wins over the
        // colour of the weekday.
        QCOMPARE(Back(calendar.day_Label[1]), Ole_Color(kOtherMonthCellColor));
        QCOMPARE(Back(calendar.day_Label[7]), Ole_Color(kSaturdayColor));
        QCOMPARE(Back(calendar.day_Label[8]), Ole_Color(kSundayColor));
        QCOMPARE(Back(calendar.day_Label[9]), Ole_Color(kWeekdayCellColor));

        QCOMPARE(calendar.Label16->text(), QStringLiteral("OCTOBER"));
        QCOMPARE(calendar.Label17->text(), QStringLiteral("2011"));
        QCOMPARE(calendar.Label18->text(), QStringLiteral("10"));
        const QStringList headings = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(calendar.week_Label[i]->text(), headings[i - 1]);
            QVERIFY(!calendar.week_Label[i]->isHidden());
            QCOMPARE(Back(calendar.week_Label[i]), Ole_Color(Week_Heading_Color(i)));
        }
        // Index 0 of the label arrays is a hidden template, and the real headings and cells count
        // from 1.
        QVERIFY(calendar.week_Label[0]->isHidden());
        QVERIFY(calendar.day_Label[0]->isHidden());
    }

    void monthsStartingOnSundayAndFebruary2015()
    {
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2011/05/20"));
        // 1 May 2011 is a Sunday, so no days of April come first and day numbers equal cell
        // numbers. After 31 days, cell 32 is 1 June.
        QCOMPARE(calendar.day_Label[1]->text(), QStringLiteral("1"));
        QCOMPARE(Back(calendar.day_Label[1]), Ole_Color(kSundayColor));
        QCOMPARE(calendar.day_Label[32]->text(), QStringLiteral("1"));
        QCOMPARE(Back(calendar.day_Label[32]), Ole_Color(kOtherMonthCellColor));

        // February 2015 starts on a Sunday and has 28 days, so it fills exactly four rows. The
        // last two rows are still drawn, with 1 to 14 March in grey.
        Built(calendar, QStringLiteral("2015/02/01"));
        QCOMPARE(calendar.day_Label[28]->text(), QStringLiteral("28"));
        QCOMPARE(Back(calendar.day_Label[28]), Ole_Color(kSaturdayColor));
        for (int n = 29; n <= 42; ++n) {
            QCOMPARE(calendar.day_Label[n]->text(), QString::number(n - 28));
            QCOMPARE(Back(calendar.day_Label[n]), Ole_Color(kOtherMonthCellColor));
        }
    }

    void everyCellShowsItsRokuyo()
    {
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2024/01/01"));
        for (int n = 1; n <= MonthCalendar::kCells; ++n) {
            QVERIFY(!calendar.rokuyo_Label[n]->isHidden());
            QCOMPARE(calendar.rokuyo_Label[n]->text(), days[n].rokuyo);
            QVERIFY(!days[n].rokuyo.isEmpty());
        }
        QCOMPARE(calendar.rokuyo_Label[2]->text(), QStringLiteral("赤口"));   // 2024-01-01
        QCOMPARE(calendar.rokuyo_Label[42]->text(), QStringLiteral("先勝"));  // 2024-02-10, greyed
    }

    void cellsArePlacedFromTheTemplate()
    {
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2011/10/15"));
        const QRect first = calendar.day_Label[0]->geometry();
        const int overlap = Twips(15);
        // These cells cover the corners and one inner cell, except for the lower left, which is
        // 36: row 35 / 7 = 5, column 35 % 7 = 0. Cell 9 gives row 1, column 1, one step right and
        // one down. A step is the template's size less the overlap.
        for (const int n : {1, 7, 9, 36, 42}) {
            const int row = (n - 1) / 7;
            const int column = (n - 1) % 7;
            const QRect cell = calendar.day_Label[n]->geometry();
            QCOMPARE(cell.topLeft(), first.topLeft() + QPoint(column * (first.width() - overlap),
                                                              row * (first.height() - overlap)));
            QCOMPARE(cell.size(), first.size());
            QCOMPARE(calendar.rokuyo_Label[n]->pos(), cell.topLeft() + QPoint(Twips(250), Twips(30)));
            // QRect::bottom() is the last pixel row inside the rectangle, so the + 1 gives the
            // first row below it.
            QCOMPARE(calendar.event_lbl0[n]->pos(),
                     QPoint(cell.x(), calendar.rokuyo_Label[n]->geometry().bottom() + 1));
            QCOMPARE(calendar.event_lbl1[n]->y(),
                     calendar.event_lbl0[n]->geometry().bottom() + 1 - Twips(30));
            QCOMPARE(calendar.gage_Image[n]->pos() - calendar.gage_Image[0]->pos(),
                     cell.topLeft() - first.topLeft());
        }
        // Moving the template moves the whole grid at the next build.
        calendar.day_Label[0]->move(first.topLeft() + QPoint(10, 20));
        Built(calendar, QString());
        QCOMPARE(calendar.day_Label[9]->pos(),
                 calendar.day_Label[0]->pos() + QPoint(first.width() - overlap, first.height() - overlap));

        // The hidden button still supplies the place and caption of the label that is shown in its
        // stead.
        const QRect prev = calendar.prevMonth_cmd->geometry();
        QCOMPARE(calendar.Label14->geometry(), prev.translated(0, Twips(40)));
        QCOMPARE(calendar.Label14->text(), calendar.prevMonth_cmd->text());
        QVERIFY(!calendar.Label14->isHidden() && !calendar.Label15->isHidden());
        QVERIFY(calendar.prevMonth_cmd->isHidden() && calendar.nextMonth_cmd->isHidden());
    }

    void theAskedDayIsSelectedAndAnEmptyTextRebuildsTheSameDay()
    {
        MonthCalendar calendar;
        // The spy has to be connected before the build, since the build itself already emits the
        // signal for the selected day. Each takeFirst() removes a record, so the next one reads
        // the following selection.
        QSignalSpy plans(&calendar, &MonthCalendar::todayPlanRequested);
        Built(calendar, QStringLiteral("2011/10/15"));
        QCOMPARE(selected_day_index, 21);
        QCOMPARE(calendar.Shape1_Tag(), QStringLiteral("2011/10/15"));
        QCOMPARE(calendar.Shape1->geometry(), calendar.day_Label[21]->geometry());
        QVERIFY(!calendar.Shape1->isHidden());
        QCOMPARE(Fore(calendar.day_Label[21]), Ole_Color(kSelectedDayTextColor));
        QCOMPARE(Fore(calendar.day_Label[20]), Fore(calendar.day_Label[0]));
        QCOMPARE(plans.takeFirst().at(0).toString(), QStringLiteral("2011/10/15"));

        calendar.day_label_Select(40);  // 3 November, greyed
        QCOMPARE(Fore(calendar.day_Label[21]), Ole_Color(kDayTextColor));
        QCOMPARE(Fore(calendar.day_Label[40]), Ole_Color(kSelectedDayTextColor));
        QCOMPARE(plans.takeFirst().at(0).toString(), QStringLiteral("2011/11/03"));

        // Selecting a greyed day leaves the October grid standing; only this rebuild turns to
        // November. 1 November 2011 is a Tuesday in cell 3, so the 3rd moves from cell 40 to cell
        // 5.
        QCOMPARE(Built(calendar, QString()), QStringLiteral("2011/11/03"));
        QCOMPARE(calendar.Label18->text(), QStringLiteral("11"));
        QCOMPARE(calendar.Shape1_Tag(), QStringLiteral("2011/11/03"));
        QCOMPARE(days[selected_day_index].cell_date, QStringLiteral("2011/11/03"));
        // Cell 40 is now 8 December and must have lost the selection colour it had before the
        // rebuild.
        QCOMPARE(Fore(calendar.day_Label[40]), Fore(calendar.day_Label[0]));

        calendar.day_label_Select(12);
        // Cell 12 is 10 November, inside the month on show, so the rebuild keeps the same index.
        QCOMPARE(Built(calendar, QString()), days[12].cell_date);
        QCOMPARE(selected_day_index, 12);
    }

    void aTextThatIsNoDateShowsToday()
    {
        TempHome home;
        Clock_Set(QDateTime(QDate(2024, 2, 29), QTime(10, 0)));
        MonthCalendar calendar;
        // The clock stands on a leap day, and 30 February is no date even in a leap year, so the
        // build falls back to the 29th. Eight digits without slashes do count as a date, as the
        // next check shows.
        QCOMPARE(Built(calendar, QStringLiteral("2024/02/30")), QStringLiteral("2024/02/29"));
        QCOMPARE(Built(calendar, QStringLiteral("20230105")), QStringLiteral("2023/01/05"));
        QCOMPARE(calendar.Label16->text(), QStringLiteral("JANUARY"));
    }

    void eventLinesShowTheFirstThreeNamesWithTheirTips()
    {
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2012/01/09"));
        // Kept in a local because the names are written to and read from this one cell. The later
        // rebuild is for the same day, so the index still fits.
        const int cell = selected_day_index;
        const QStringList names = {"成人の日", "休診日", "院長誕生日", "開院記念日"};
        for (const QString& name : names)
            calendar.Month_Event_Set(cell, name);
        const std::array lines = {calendar.event_lbl0[cell], calendar.event_lbl1[cell],
                                  calendar.event_lbl2[cell]};
        for (int e = 0; e < 3; ++e) {
            QVERIFY(!lines[e]->isHidden());
            QCOMPARE(lines[e]->text(), names[e]);
            QCOMPARE(lines[e]->toolTip(), QStringLiteral("01/09(月) ") + names[e]);
        }
        // The cell has three lines, but the fourth name is still kept in the day's record.
        QCOMPARE(days[cell].events[3], names[3]);

        // A build clears the event lines and the stored names, so events have to be set again
        // after each one.
        Built(calendar, QString());
        for (QLabel* line : lines) {
            QVERIFY(line->isHidden());
            QVERIFY(line->text().isEmpty());
        }
        QVERIFY(days[cell].events[0].isEmpty());
    }

    void dayNumbersAndRokuyoStandApart()
    {
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2024/12/10"));
        for (int n = 1; n <= MonthCalendar::kCells; ++n) {
            const QLabel* cell = calendar.day_Label[n];
            const QRect number = Text_Rect(cell);
            const QRect rokuyo = Text_Rect(calendar.rokuyo_Label[n]);
            const QByteArray what = (cell->text() + calendar.rokuyo_Label[n]->text()).toUtf8();
            // More than three pixels must lie between the number and the rokuyo, in every cell, so
            // two-digit days are covered too. The text of both labels is the failure message and
            // names the cell at fault.
            QVERIFY2(number.right() + 3 < rokuyo.left(), what.constData());
            QVERIFY2(rokuyo.right() < cell->geometry().right(), what.constData());
        }
    }

    void theDayTabsShowEveryCaptionWhole()
    {
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2024/01/01"));
        const QRect tabs_frame = calendar.Frame7->geometry();
        QVERIFY(tabs_frame.left() > calendar.day_Label[7]->geometry().right());
        QVERIFY(tabs_frame.right() < calendar.width());
        QTabBar* tabs = calendar.TabStrip1;
        // The tab bar's geometry is relative to its frame, so it is held against the frame's width
        // and not its right edge.
        QVERIFY(tabs->geometry().right() < tabs_frame.width());
        // Also in a font drawn at its full width, as where it has no condensed width.
        for (const int stretch : {90, 100}) {
            QFont font = tabs->font();
            font.setStretch(stretch);
            tabs->setFont(font);
            // The captions are set from the date, so every day of a leap year is tried at both
            // stretches.
            for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
                calendar.Tab_Init(day.toString(QStringLiteral("yyyy/MM/dd")));
                QVERIFY2(tabs->tabRect(0).left() >= 0 && tabs->tabRect(2).right() < tabs->width(),
                         tabs->tabText(0).toUtf8().constData());
            }
        }
    }

    void theMainWindowReadsTheSchedulesAndShowsThisMonth()
    {
        TempHome home;
        Open_Current_Db(home);  // the window runs its first search
        Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        Text_File_Write_Lines(home.file(QStringLiteral("schedule.dat")),
                              {QStringLiteral("PC1|9000|学会|2024/03/10|2024/03/11|09:00|17:00||")});
        // Database, clock and schedule file must be ready before this line: the constructor reads
        // them, and the checks follow without any further call.
        Form2 window;
        QCOMPARE(schedules[0].subject, QStringLiteral("学会"));
        QCOMPARE(window.month_calendar->Shape1_Tag(), QStringLiteral("2024/03/05"));
        QCOMPARE(window.month_calendar->Label16->text(), QStringLiteral("MARCH"));
    }
};

// Supplies a main() with the application object that widgets need. The moc include below it is
// required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(MonthCalendarTest)
#include "month_calendar_test.moc"
