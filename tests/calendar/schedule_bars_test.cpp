/*
 * Puts schedules into the shared table, lays them out as bars over a six-week month grid and
 * compares the bars with expected cells, widths and levels. A test adds its entries first; the
 * month's day cells are then filled and the bars asked for, in that order, because the cells of a
 * schedule depend on the month filled last. The layout pass also sorts the table, so the schedule
 * number in an expected bar is the entry's place after sorting, which can differ from the place it
 * was added at. The fixture empties the table before and after each test.
 */
#include "calendar/schedule_bars.h"
#include "tests/calendar/calendar_rows.h"

#include <gtest/gtest.h>

namespace {

constexpr int kW = 1490;
constexpr int kH = 195;

// Cells 1535 twips apart and 1125 rows apart, cell 1 at (270, 810).
BarGeometry Geometry()
{
    BarGeometry g;
    // Cells count from 1, so n - 1 gives column and row. Cell 18 is column 3 and row 2, both from
    // 0, and lies at x = 270 + 3 * 1535 = 4875, y = 810 + 2 * 1125 = 3060.
    for (int n = 1; n <= kDayCellCount; ++n)
        g.cell_origin[n] = QPoint(270 + (n - 1) % 7 * 1535, 810 + (n - 1) / 7 * 1125);
    g.bar_size = QSize(kW, kH);
    return g;
}

// A bar as "schedule: cell of its first day, width, drop below the usual top".
struct Placed {
    int schedule;
    int cell;
    int width;
    // 0 on the top level and 207 more for each level below it: the bar height 195 plus a gap of
    // 12.
    int drop;
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this overload by its name and argument types and prints mismatches with it;
// otherwise a failed comparison would show the raw bytes of the struct.
void PrintTo(const Placed& p, std::ostream* os)
{
    *os << '{' << p.schedule << ", cell " << p.cell << ", width " << p.width << ", drop " << p.drop << '}';
}

std::vector<Placed> Placed_Bars(const ScheduleBarLayout& layout)
{
    const BarGeometry g = Geometry();
    std::vector<Placed> placed;
    // Bars are numbered from 1. A negative schedule marks an unused bar, which is left out, so the
    // result holds the drawn bars in layout order.
    for (int i = 1; i <= kScheduleBarCount; ++i) {
        const ScheduleBar& bar = layout.bars[i];
        if (bar.schedule < 0)
            continue;
        // Row and first column count from 1: row 3, column 4 gives (3 - 1) * 7 + 4 = cell 18.
        const int cell = (bar.row - 1) * 7 + bar.first_column;
        const QPoint origin = g.cell_origin[cell];
        // Left edge and height follow the same rule for each drawn bar, so they are checked here
        // and kept out of Placed. A mismatch is reported with the bar number and the loop goes on.
        EXPECT_EQ(bar.place.left(), origin.x() + 30) << i;
        EXPECT_EQ(bar.place.height(), kH) << i;
        placed.push_back({bar.schedule, cell, bar.place.width(), bar.place.top() - (origin.y() + 210)});
    }
    return placed;
}

std::vector<Placed> Bars_Of(const QString& shown)
{
    Month_Days_Fill(shown);
    return Placed_Bars(Month_Schedule_Bars(shown, Geometry()));
}

class ScheduleBarsTest : public ::testing::Test {
protected:
    void SetUp() override { schedules.fill(ScheduleRec{}); }
    void TearDown() override { schedules.fill(ScheduleRec{}); }
};

// March 2024: 1 March, a Friday, is cell 6; cell 1 is 25 February, cell 42 6 April.
const QString kMarch = QStringLiteral("2024/03/10");

}  // namespace

TEST_F(ScheduleBarsTest, BarsSpanTheColumnsOfEachWeekRow)
{
    // A schedule gets one bar per week row it touches, clipped to the shown cells. 15 to 19 March
    // covers cells 20 to 24: Friday and Saturday give two columns (3030) from cell 20, Sunday to
    // Tuesday three columns (4545) from cell 22.
    const struct {
        const char* what;
        const char* start;
        const char* end;
        std::vector<Placed> bars;
    } cases[] = {
        {"one day, a Wednesday", "2024/03/13", "2024/03/13", {{0, 18, kW, 0}}},
        {"Friday to Tuesday", "2024/03/15", "2024/03/19", {{0, 20, 3030, 0}, {0, 22, 4545, 0}}},
        {"Sunday to Saturday", "2024/03/10", "2024/03/16", {{0, 15, 10705, 0}}},
        {"from before the first shown day to row 3",
         "2024/02/20",
         "2024/03/13",
         {{0, 1, 10705, 0}, {0, 8, 10705, 0}, {0, 15, 6085, 0}}},
        {"from row 5 to after the last shown day",
         "2024/03/27",
         "2024/04/10",
         {{0, 32, 6085, 0}, {0, 36, 10705, 0}}},
        {"across the whole shown month",
         "2024/02/01",
         "2024/04/30",
         {{0, 1, 10705, 0},
          {0, 8, 10705, 0},
          {0, 15, 10705, 0},
          {0, 22, 10705, 0},
          {0, 29, 10705, 0},
          {0, 36, 10705, 0}}},
        {"wholly before the shown weeks", "2024/02/01", "2024/02/20", {}},
        {"wholly after the shown weeks", "2024/04/08", "2024/04/30", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        schedules.fill(ScheduleRec{});
        Add_Schedule(0, QStringLiteral("学会"), QString::fromUtf8(c.start), QString::fromUtf8(c.end));
        EXPECT_EQ(Bars_Of(kMarch), c.bars);
    }
    // Index n holds the width for n + 1 days, so index 0 is the one-day width passed in and index
    // 6 a whole week. The steps are not equal (1540, then 1515), so a width cannot be had by
    // multiplying.
    EXPECT_EQ(Bar_Widths(kW), (std::array<int, 8>{1490, 3030, 4545, 6085, 7625, 9165, 10705, 11920}));
}

TEST_F(ScheduleBarsTest, TheCellsOfAScheduleAreThoseOfTheMonthShown)
{
    Add_Schedule(0, QStringLiteral("研修"), QStringLiteral("2024/03/15"), QStringLiteral("2024/03/19"));
    Month_Days_Fill(kMarch);
    Schedule_Calc(0);
    const ScheduleRec& s = schedules[0];
    // span_days is the difference of the dates, 19 - 15 = 4, although five days are covered. The
    // end cell 24 lies in row (24 - 1) / 7 + 1 = 4.
    EXPECT_EQ((std::array{s.start_cell, s.start_row, s.end_cell, s.end_row, s.span_days}),
              (std::array{20, 3, 24, 4, 4}));

    Month_Days_Fill(QStringLiteral("2024/05/01"));
    Schedule_Calc(0);
    // s refers to the table entry, so it shows the second calculation. Dates outside the month now
    // filled give 0 for cells and rows instead of keeping the old ones; the span does not depend
    // on the month.
    EXPECT_EQ((std::array{s.start_cell, s.start_row, s.end_cell, s.end_row, s.span_days}),
              (std::array{0, 0, 0, 0, 4}));
}

TEST_F(ScheduleBarsTest, ThePassClosesTheGapsAndSortsTheTable)
{
    // The entries are added out of date order and with free entries between them, so both closing
    // up and sorting are needed to reach the expected order.
    Add_Schedule(0, QStringLiteral("後"), QStringLiteral("2024/03/20"), QStringLiteral("2024/03/20"));
    Add_Schedule(3, QStringLiteral("前"), QStringLiteral("2024/03/05"), QStringLiteral("2024/03/05"));
    Add_Schedule(7, QStringLiteral("短"), QStringLiteral("2024/03/12"), QStringLiteral("2024/03/12"));
    Add_Schedule(9, QStringLiteral("長"), QStringLiteral("2024/03/12"), QStringLiteral("2024/03/15"));
    const std::vector<Placed> bars = Bars_Of(kMarch);

    QStringList subjects;
    for (const ScheduleRec& s : schedules)
        subjects << s.subject;
    // Here the later end date comes first when start dates are equal, so the schedule of 12 to 15
    // March precedes the one-day schedule added before it.
    EXPECT_EQ(subjects.mid(0, 5), (QStringList{"前", "長", "短", "後", ""}));
    EXPECT_EQ(subjects.count(QString()), kScheduleCount - 4);
    EXPECT_EQ(schedules[1].display_text, QStringLiteral("3月12日(火) ～ 3月15日(金) 09:00-17:00 長"));

    // On equal start dates the longer schedule keeps the upper level.
    EXPECT_EQ(bars,
              (std::vector<Placed>{{0, 10, kW, 0}, {1, 17, 6085, 0}, {2, 17, kW, kH + 12}, {3, 25, kW, 0}}));
}

TEST_F(ScheduleBarsTest, OverlappingBarsTakeTheLowestFreeLevel)
{
    // Two one-day schedules: the greater entry number moves down.
    Add_Schedule(0, QStringLiteral("一"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
    Add_Schedule(1, QStringLiteral("二"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
    EXPECT_EQ(Bars_Of(kMarch), (std::vector<Placed>{{0, 18, kW, 0}, {1, 18, kW, 207}}));

    // A third goes below the second instead of under it.
    Add_Schedule(2, QStringLiteral("三"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
    EXPECT_EQ(Bars_Of(kMarch), (std::vector<Placed>{{0, 18, kW, 0}, {1, 18, kW, 207}, {2, 18, kW, 414}}));

    // Five levels fit above the next row's bars; a sixth bar is not drawn.
    for (int i = 3; i < 6; ++i)
        Add_Schedule(i, QStringLiteral("他"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
    // Measured from the top level, the fifth bar ends at 4 * 207 + 195 = 1023, before the next
    // row's bars at 1125. A sixth would end at 5 * 207 + 195 = 1230 and run into them.
    const std::vector<Placed> crowded = Bars_Of(kMarch);
    // Stops the test here on a wrong count, since back() must not be called on an empty vector.
    ASSERT_EQ(crowded.size(), 5u);
    EXPECT_EQ(crowded.back(), (Placed{4, 18, kW, 4 * 207}));
}

TEST_F(ScheduleBarsTest, ABarTakesALevelFreeOverAllItsDays)
{
    // A holiday across the month, a conference from Saturday to Thursday and
    // a meeting on that Saturday: the meeting goes below the conference.
    Add_Schedule(0, QStringLiteral("休診"), QStringLiteral("2024/12/20"), QStringLiteral("2025/02/20"));
    Add_Schedule(1, QStringLiteral("学会"), QStringLiteral("2025/01/11"), QStringLiteral("2025/01/16"));
    Add_Schedule(2, QStringLiteral("会議"), QStringLiteral("2025/01/11"), QStringLiteral("2025/01/11"));
    // 11 January is cell 14, the last of row 2, so the conference splits into cell 14 and cells 15
    // to 19 (five columns, 7625). Both parts stay on the second level under the holiday, and the
    // meeting finds its first free level at 2 * 207 = 414.
    EXPECT_EQ(Bars_Of(QStringLiteral("2025/01/15")), (std::vector<Placed>{{0, 1, 10705, 0},
                                                                          {0, 8, 10705, 0},
                                                                          {0, 15, 10705, 0},
                                                                          {0, 22, 10705, 0},
                                                                          {0, 29, 10705, 0},
                                                                          {0, 36, 10705, 0},
                                                                          {1, 14, kW, 207},
                                                                          {1, 15, 7625, 207},
                                                                          {2, 14, kW, 414}}));

    // Bars share a level where they do not meet.
    schedules.fill(ScheduleRec{});
    // The first two schedules share Wednesday, cell 18, so the second drops one level. The last
    // two meet nothing on the top level, which is used up to cell 18, and do not meet each other.
    Add_Schedule(0, QStringLiteral("月火水"), QStringLiteral("2024/03/11"), QStringLiteral("2024/03/13"));
    Add_Schedule(1, QStringLiteral("水木金"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/15"));
    Add_Schedule(2, QStringLiteral("金土"), QStringLiteral("2024/03/15"), QStringLiteral("2024/03/16"));
    Add_Schedule(3, QStringLiteral("木"), QStringLiteral("2024/03/14"), QStringLiteral("2024/03/14"));
    // Sorted: 月火水 0, 水木金 1, 木 2, 金土 3; Thursday is free on the upper level.
    EXPECT_EQ(Bars_Of(kMarch),
              (std::vector<Placed>{{0, 16, 4545, 0}, {1, 18, 4545, 207}, {2, 19, kW, 0}, {3, 20, 3030, 0}}));
}

TEST_F(ScheduleBarsTest, EntryNumbersAreComparedAsText)
{
    // Nine earlier one-day schedules fill entries 0 to 8, so the two that compete for 13 March get
    // the numbers 9 and 10, where text order and number order first disagree.
    for (int i = 0; i < 9; ++i) {
        const QString day = QStringLiteral("2024/03/0%1").arg(i + 1);
        Add_Schedule(i, QStringLiteral("月初"), day, day);
    }
    Add_Schedule(9, QStringLiteral("九"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
    Add_Schedule(10, QStringLiteral("十"), QStringLiteral("2024/03/13"), QStringLiteral("2024/03/13"));
    const std::vector<Placed> bars = Bars_Of(kMarch);
    // "9" is greater than "10".
    EXPECT_EQ(bars[9], (Placed{9, 18, kW, 207}));
    EXPECT_EQ(bars[10], (Placed{10, 18, kW, 0}));
}

TEST_F(ScheduleBarsTest, ABarRunningPastTheShownWeeksPushesDownTheBarsItCovers)
{
    // The end date lies after the last shown cell, 42, yet the schedule still counts as covering
    // cells 32 to 42. That pushes down the bar in cell 34 as well as the one in cell 37, a row
    // further on.
    Add_Schedule(0, QStringLiteral("長期"), QStringLiteral("2024/03/27"), QStringLiteral("2024/04/20"));
    Add_Schedule(1, QStringLiteral("重なる"), QStringLiteral("2024/03/29"), QStringLiteral("2024/03/29"));
    Add_Schedule(2, QStringLiteral("月曜"), QStringLiteral("2024/04/01"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(Bars_Of(kMarch),
              (std::vector<Placed>{{0, 32, 6085, 0}, {0, 36, 10705, 0}, {1, 34, kW, 207}, {2, 37, kW, 207}}));

    // Bars side by side in one row stay where they are.
    schedules.fill(ScheduleRec{});
    Add_Schedule(0, QStringLiteral("月"), QStringLiteral("2024/03/11"), QStringLiteral("2024/03/12"));
    Add_Schedule(1, QStringLiteral("木"), QStringLiteral("2024/03/14"), QStringLiteral("2024/03/14"));
    EXPECT_EQ(Bars_Of(kMarch), (std::vector<Placed>{{0, 16, 3030, 0}, {1, 19, kW, 0}}));
}

TEST_F(ScheduleBarsTest, SegmentsBeyondTheHundredthBarAreNotDrawn)
{
    // 99 one-day schedules over the first four rows, then one from row 5 on.
    const QDate cell_1(2024, 2, 25);
    // With 99 schedules over 28 cells, cells 1 to 15 get four each and the rest three. That stays
    // below the five levels that fit, so none is lost for lack of room.
    for (int i = 0; i < 99; ++i) {
        const QString day = cell_1.addDays(i % 28).toString(QStringLiteral("yyyy/MM/dd"));
        Add_Schedule(i, QStringLiteral("往診"), day, day);
    }
    Add_Schedule(99, QStringLiteral("改装"), QStringLiteral("2024/03/24"), QStringLiteral("2024/04/30"));
    const std::vector<Placed> bars = Bars_Of(kMarch);
    // The 99 short bars leave one bar for the last schedule. Its part in row 5 from cell 29 takes
    // it, and its part in row 6 from cell 36 is dropped.
    ASSERT_EQ(bars.size(), 100u);
    EXPECT_EQ(bars.back(), (Placed{99, 29, 10705, 0}));
}
