#include "calendar/schedule_bars.h"

#include "core/data_files.h"
#include "core/date_helpers.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A schedule touches the shown weeks when a cell shows its start or its
// end, or when it runs from a month before the shown one to a month after it.
bool Schedule_Touches(const ScheduleRec& s, const QString& strDate)
{
    if (s.start_cell != 0 || s.end_cell != 0)
        return true;
    const QString month = strDate.left(7);
    return Date_From_Text(s.start_date).isValid() && Date_From_Text(s.end_date).isValid() &&
           s.start_date.left(7) < month && s.end_date.left(7) > month;
}

struct Segment {
    int row;
    int first_column;
    int last_column;
};

// The schedule cut at the week rows, top row first.
QList<Segment> Schedule_Segments(const ScheduleRec& s)
{
    const bool start_shown = s.start_row != 0;
    const bool end_shown = s.end_row != 0;
    const int first_row = start_shown ? s.start_row : 1;
    const int last_row = end_shown ? s.end_row : 6;
    QList<Segment> segments;
    for (int row = first_row; row <= last_row; ++row) {
        const int c1 = row == first_row && start_shown ? days[s.start_cell].column : 1;
        const int c2 = row == last_row && end_shown ? days[s.end_cell].column : kWeekColumns;
        if (c1 <= c2)
            segments.append({row, c1, c2});
    }
    return segments;
}

void Schedule_Draw(int index, const BarGeometry& g, ScheduleBarLayout& layout)
{
    const std::array<int, 8> widths = Bar_Widths(g.bar_size.width());
    auto free_bar = std::find_if(layout.bars.begin() + 1, layout.bars.end(),
                                 [](const ScheduleBar& bar) { return bar.schedule < 0; });
    for (const Segment& segment : Schedule_Segments(schedules[index])) {
        if (free_bar == layout.bars.end())
            return;
        const int row_start = (segment.row - 1) * kWeekColumns;
        const QPoint cell = g.cell_origin[row_start + segment.first_column];
        free_bar->schedule = index;
        free_bar->row = segment.row;
        free_bar->first_column = segment.first_column;
        free_bar->last_column = segment.last_column;
        free_bar->place = QRect(cell.x() + kBarLeftInCell, cell.y() + kBarTopInCell,
                                widths[segment.last_column - segment.first_column], g.bar_size.height());
        ++free_bar;
    }
}

// One pass over the pairs of bars: of two bars at one place, or of two
// overlapping bars of one row, one moves down once and the other comes to
// the front.
void Schedule_Overwrite(ScheduleBarLayout& layout)
{
    auto& bars = layout.bars;
    std::array<bool, kScheduleBarCount + 1> moved{};
    for (int i = 0; i < kScheduleBarCount; ++i) {
        for (int j = i + 1; j <= kScheduleBarCount; ++j) {
            if (bars[i].schedule < 0 || bars[j].schedule < 0 || bars[i].place.top() != bars[j].place.top())
                continue;
            int x = -1;
            int y = -1;
            const QRect& a = bars[i].place;
            const QRect& b = bars[j].place;
            if (a.left() == b.left()) {
                if (a.width() == b.width()) {
                    const bool i_greater =
                        QString::number(bars[i].schedule) > QString::number(bars[j].schedule);
                    x = i_greater ? i : j;
                    y = i_greater ? j : i;
                } else {
                    x = a.width() < b.width() ? i : j;
                    y = a.width() < b.width() ? j : i;
                }
            } else if (a.left() < b.left()) {
                // By the columns the bars cover: a bar running on past the
                // shown weeks reaches Saturday.
                if (bars[i].last_column >= bars[j].first_column) {
                    x = j;
                    y = i;
                }
            } else {
                x = i;
                y = j;
            }
            if (x >= 0 && !moved[x]) {
                bars[x].place.translate(0, bars[x].place.height() + kBarDropGap);
                moved[x] = true;
            }
            if (y >= 0)
                layout.raised.append(y);
        }
    }
}

}  // namespace

std::array<int, 8> Bar_Widths(int w)
{
    return {w, 2 * w + 50, 3 * w + 75, 4 * w + 125, 5 * w + 175, 6 * w + 225, 7 * w + 275, 8 * w};
}

void Schedule_Calc(int index)
{
    ScheduleRec& s = schedules[index];
    s.start_cell = Day_Cell_Find(s.start_date);
    s.start_row = s.start_cell != 0 ? days[s.start_cell].week_row : 0;
    s.end_cell = Day_Cell_Find(s.end_date);
    s.end_row = s.end_cell != 0 ? days[s.end_cell].week_row : 0;
    const QDate start = Date_From_Text(s.start_date);
    const QDate end = Date_From_Text(s.end_date);
    s.span_days = start.isValid() && end.isValid() ? static_cast<int>(std::abs(start.daysTo(end))) : 0;
}

void Schedules_Arrange()
{
    const auto used_end = std::stable_partition(schedules.begin(), schedules.end(),
                                                [](const ScheduleRec& s) { return !s.subject.isEmpty(); });
    std::fill(used_end, schedules.end(), ScheduleRec{});
    const int used = static_cast<int>(used_end - schedules.begin());
    for (int i = 0; i < used; ++i)
        Schedule_Calc(i);
    std::stable_sort(schedules.begin(), used_end, [](const ScheduleRec& a, const ScheduleRec& b) {
        if (a.start_date != b.start_date)
            return a.start_date < b.start_date;
        return a.span_days > b.span_days;
    });
}

ScheduleBarLayout Month_Schedule_Bars(const QString& strDate, const BarGeometry& geometry)
{
    Schedules_Arrange();
    ScheduleBarLayout layout;
    for (int i = 0; i < kScheduleCount && !schedules[i].subject.isEmpty(); ++i) {
        if (Schedule_Touches(schedules[i], strDate))
            Schedule_Draw(i, geometry, layout);
    }
    Schedule_Overwrite(layout);
    return layout;
}
