/*
 * Checks what a build of the month puts on the grid: the marks for cages, memos and reservations,
 * the holiday names, the schedule bars and the month's list. The calendar is never shown on
 * screen, so the tests ask isHidden(), which reads a widget's own state, and compare positions
 * worked out in twips. Several tests build a second month on the same calendar to prove that the
 * first one's marks are taken away. Schedules and holidays come from global arrays that are
 * emptied after each test.
 */
#include "calendar/month_grid.h"
#include "core/widgets/flex_grid.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/calendar/windows/month_calendar_fixture.h"

#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTest>

namespace {

// The cells whose mark of one kind is shown.
QList<int> Shown(const std::array<QLabel*, MonthCalendar::kCells + 1>& marks)
{
    // Element 0 is looked at as well, although the day cells start at 1, so a mark shown there by
    // mistake spoils the comparison.
    QList<int> cells;
    for (int n = 0; n <= MonthCalendar::kCells; ++n) {
        if (!marks[n]->isHidden())
            cells << n;
    }
    return cells;
}

// Where a bar starting on the day cell belongs, in pixels.
QRect Bar_Place(const QLabel* cell, int width_twips, int drop_twips = 0)
{
    // The label's pixel position is turned back into twips, so the offsets can be added before the
    // single rounding to pixels. A bar starts 30 twips right of and 210 below the cell's corner
    // and is 195 high; drop_twips moves it down a line when another bar lies above it.
    const QPoint origin = cell->pos() * kTwipsPerPixel;
    return Twips_Rect(origin.x() + 30, origin.y() + 210 + drop_twips, width_twips, 195);
}

// Stacking order among the panel's children: later is nearer the front.
int Stack_Index(const QWidget* w)
{
    // Qt keeps a widget's children in stacking order and raise() moves one to the end. Two results
    // can be compared only if both widgets have the same parent.
    return w->parentWidget()->children().indexOf(w);
}

}  // namespace

class CalendarMarksTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test, even a failed one, so no entry leaks into the next month that is
    // built.
    void cleanup()
    {
        schedules.fill(ScheduleRec{});
        holidays.fill(HolidayRec{});
    }

    void cageMemoAndReservationMarksLandOnTheirCells()
    {
        TempHome home;
        Open_Current_Db(home);
        Add_Owner(QStringLiteral("03-1"));
        Add_Pet(QStringLiteral("03-1"), QStringLiteral("ポチ"));
        Add_Reservation(QStringLiteral("03-1"), QStringLiteral("ポチ"), QStringLiteral("1"),
                        QStringLiteral("20240312"), QStringLiteral("予約"));
        Add_Memo(QStringLiteral("20240305"), QStringLiteral("午後休診"));
        Add_Cage_Use(QStringLiteral("3"), QStringLiteral("20240320"), QStringLiteral("0"));

        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2024/03/10"));
        const int reserved = Day_Cell_Find(QStringLiteral("2024/03/12"));
        const int memo = Day_Cell_Find(QStringLiteral("2024/03/05"));
        const int cage = Day_Cell_Find(QStringLiteral("2024/03/20"));
        // Comparing the whole list proves two things at once: the mark is on its day and on no
        // other cell.
        QCOMPARE(Shown(calendar.schedule_Image), QList<int>{reserved});
        QCOMPARE(Shown(calendar.memo_Image), QList<int>{memo});
        QCOMPARE(Shown(calendar.gage_Image), QList<int>{cage});
        QCOMPARE(calendar.gage_Image[cage]->toolTip(), QStringLiteral("No3ｹﾞｰｼﾞの利用終了日です。"));
        // The cage number is kept as the mark's tag as well as being part of its tip.
        QCOMPARE(calendar.gage_Image[cage]->property(kTag).toString(), QStringLiteral("3"));
        QCOMPARE(calendar.schedule_Image[reserved]->toolTip(), QStringLiteral("予約等があります。"));
        QVERIFY(days[memo].has_memo);
        QCOMPARE(days[memo].memo, QStringLiteral("午後休診"));

        // A month later none of them is shown.
        Built(calendar, QStringLiteral("2024/04/10"));
        QVERIFY(Shown(calendar.schedule_Image).isEmpty());
        QVERIFY(Shown(calendar.memo_Image).isEmpty());
        QVERIFY(Shown(calendar.gage_Image).isEmpty());
    }

    void holidayNamesShowInTheEventLines()
    {
        holidays[0] = {QStringLiteral("01"),   QStringLiteral("00"),      QStringLiteral("2010"),
                       QStringLiteral("2012"), QStringLiteral("2"),       QStringLiteral("1"),
                       QStringLiteral("祝日"), QStringLiteral("成人の日")};
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2012/01/20"));
        const int cell = Day_Cell_Find(QStringLiteral("2012/01/09"));
        QVERIFY(!calendar.event_lbl0[cell]->isHidden());
        QCOMPARE(calendar.event_lbl0[cell]->text(), QStringLiteral("成人の日"));
        QCOMPARE(calendar.event_lbl0[cell]->toolTip(), QStringLiteral("01/09(月) 成人の日"));
        QCOMPARE(days[cell].holidays_of_day[0].name, QStringLiteral("成人の日"));
        // Counts the shown names over all cells, so a holiday repeated on another Monday of the
        // grid would be noticed.
        int named = 0;
        for (int n = 1; n <= MonthCalendar::kCells; ++n)
            named += calendar.event_lbl0[n]->isHidden() ? 0 : 1;
        QCOMPARE(named, 1);

        Built(calendar, QStringLiteral("2013/01/20"));  // after its last year
        // 9 January 2012 and 14 January 2013 are both the second Monday of their month, so only
        // the range of years keeps the name away here.
        QVERIFY(calendar.event_lbl0[Day_Cell_Find(QStringLiteral("2013/01/14"))]->isHidden());
    }

    void scheduleBarsLieOverTheirCells()
    {
        // Entered out of order on purpose: the schedule that starts last comes first, so the tags
        // below show that the build sorted them.
        Add_Schedule(0, QStringLiteral("研修"), QStringLiteral("2024/03/15"), QStringLiteral("2024/03/19"));
        Add_Schedule(1, QStringLiteral("学会"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
        Add_Schedule(2, QStringLiteral("往診"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2024/03/10"));
        // Sorted: 学会 0, 往診 1, 研修 2.
        const auto& bars = calendar.schedule_lbl;
        const QLabel* wednesday = calendar.day_Label[Day_Cell_Find(QStringLiteral("2024/03/13"))];
        const QLabel* friday = calendar.day_Label[Day_Cell_Find(QStringLiteral("2024/03/15"))];
        const QLabel* sunday = calendar.day_Label[Day_Cell_Find(QStringLiteral("2024/03/17"))];
        // One bar is expected per schedule and week row. 研修 runs from Friday 15 to Tuesday 19
        // March: two cells to Saturday, 2 x 1515 = 3030, then three from Sunday, 3 x 1515 = 4545.
        // A bar within a single cell is 1490 wide.
        const struct {
            QString text;
            QString tag;
            QRect place;
        } expected[] = {
            {QStringLiteral("学会"), QStringLiteral("0"), Bar_Place(wednesday, 1490)},
            {QStringLiteral("往診"), QStringLiteral("1"), Bar_Place(wednesday, 1490, 207)},
            {QStringLiteral("研修"), QStringLiteral("2"), Bar_Place(friday, 3030)},
            {QStringLiteral("研修"), QStringLiteral("2"), Bar_Place(sunday, 4545)},
        };
        for (int i = 1; i <= 4; ++i) {
            const auto& e = expected[i - 1];
            QVERIFY(!bars[i]->isHidden());
            QCOMPARE(bars[i]->text(), e.text);
            QCOMPARE(bars[i]->property(kTag).toString(), e.tag);
            QCOMPARE(bars[i]->geometry(), e.place);
        }
        // The tip gives the whole period and the time, although this bar covers only the Friday
        // and Saturday part.
        QCOMPARE(bars[3]->toolTip(), QStringLiteral("3月15日(金) ～ 3月19日(火) 09:00-17:00 研修"));
        // Four bars are in use, so the fifth stays hidden. Bars are handed out from 1, and element
        // 0 is never shown.
        QVERIFY(bars[5]->isHidden());
        QVERIFY(bars[0]->isHidden());
        // The second bar of the day lies 207 twips lower and each is 195 high, which leaves a gap
        // of 12 between them.
        QVERIFY(!bars[1]->geometry().intersects(bars[2]->geometry()));
        // The bars share their parent with the day cells and have to come after the last cell, or
        // the cells would cover them.
        QVERIFY(Stack_Index(bars[4]) > Stack_Index(calendar.day_Label[42]));

        // Another month: the bars go.
        Built(calendar, QStringLiteral("2024/05/10"));
        QVERIFY(bars[1]->isHidden());
        QVERIFY(bars[1]->text().isEmpty());
    }

    void tabsAndTheMonthsScheduleList()
    {
        // Placed at index 4 with nothing before it, so that the 0 found in the list below can come
        // only from renumbering.
        Add_Schedule(4, QStringLiteral("年末年始休診"), QStringLiteral("2008/12/30"),
                     QStringLiteral("2009/01/02"));
        MonthCalendar calendar;
        Built(calendar, QStringLiteral("2008/12/05"));
        QCOMPARE(calendar.TabStrip1->count(), 3);
        QCOMPARE(calendar.TabStrip1->tabText(0), QStringLiteral("12月5日の予約"));
        QCOMPARE(calendar.TabStrip1->tabText(1), QStringLiteral("12月5日のﾒﾓ"));
        QCOMPARE(calendar.TabStrip1->tabText(2), QStringLiteral("12月のｽｹｼﾞｭｰﾙ"));

        FlexGrid* grid = calendar.Grid_Today_Event;
        QCOMPARE(grid->cols(), 7);
        // The heading counts as a row, so 2 means one schedule listed and 1 means none.
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->textMatrix(0, 0), QStringLiteral("内　容"));
        QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("12月30日～1月2日 年末年始休診"));
        QCOMPARE(grid->textMatrix(1, 2), QStringLiteral("0"));  // the bar pass renumbered it
        // The one column leaves room for a vertical scroll bar, so the list never scrolls sideways.
        QVERIFY(Twips(grid->colWidth(0)) <
                grid->width() - grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        // The other columns carry data such as the schedule's index in column 2. A width of 0
        // keeps them out of sight while the code can still read them.
        for (int col = 1; col < 7; ++col)
            QCOMPARE(grid->colWidth(col), 0);
        QCOMPARE(grid->size(), Twips_Size(3660, 2150));
        using Align = FlexGrid::Align;
        const std::array aligns = {Align::Left,   Align::Left,   Align::Left,  Align::Right,
                                   Align::Center, Align::Center, Align::Center};
        // The heading is centred in every column, whatever the alignment of the column itself.
        for (int col = 0; col < 7; ++col) {
            QCOMPARE(grid->colAlignment(col), aligns[col]);
            QCOMPARE(grid->cellAlignment(0, col), Qt::AlignCenter);
        }
        QCOMPARE(grid->toolTip(), QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｽｹｼﾞｭｰﾙを再表示します。"));

        // Another day of the month: new day captions, the same list.
        calendar.day_label_Select(Day_Cell_Find(QStringLiteral("2008/12/24")));
        QCOMPARE(calendar.TabStrip1->tabText(0), QStringLiteral("12月24日の予約"));
        QCOMPARE(grid->rows(), 2);

        // January shows the bars but does not list the schedule.
        Built(calendar, QStringLiteral("2009/01/10"));
        QCOMPARE(calendar.TabStrip1->tabText(2), QStringLiteral("1月のｽｹｼﾞｭｰﾙ"));
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(calendar.schedule_lbl[1]->text(), QStringLiteral("年末年始休診"));
        QVERIFY(!calendar.schedule_lbl[1]->isHidden());
    }
};

QTEST_MAIN(CalendarMarksTest)
#include "calendar_marks_test.moc"
