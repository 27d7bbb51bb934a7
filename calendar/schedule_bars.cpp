#include "calendar/schedule_bars.h"

#include "core/data_files.h"
#include "core/date_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// Gives every bar the lowest level of its row that is free over all its
// columns, so no bar covers another. Bars claim levels as they overlapped
// before: the one starting further left first, at one start the wider, at
// one width the entry number less as text. A level is the bar's height and
// the gap lower; a bar that finds no level above the next row's bars is not
// drawn.
void Schedule_Overwrite(ScheduleBarLayout& layout, int row_pitch)
{
    auto& bars = layout.bars;
    for (int row = 1; row <= kDayCellCount / kWeekColumns; ++row) {
        QList<int> in_row;
        for (int i = 1; i <= kScheduleBarCount; ++i) {
            if (bars[i].schedule >= 0 && bars[i].row == row)
                in_row.append(i);
        }
        std::stable_sort(in_row.begin(), in_row.end(), [&bars](int a, int b) {
            const ScheduleBar& x = bars[a];
            const ScheduleBar& y = bars[b];
            if (x.first_column != y.first_column)
                return x.first_column < y.first_column;
            if (x.last_column != y.last_column)
                return x.last_column > y.last_column;
            return QString::number(x.schedule) < QString::number(y.schedule);
        });
        std::vector<std::array<bool, kWeekColumns + 1>> taken;  // per level, the columns used
        for (const int i : in_row) {
            ScheduleBar& bar = bars[i];
            const auto free = [&bar](const std::array<bool, kWeekColumns + 1>& columns) {
                return std::none_of(columns.begin() + bar.first_column, columns.begin() + bar.last_column + 1,
                                    [](bool used) { return used; });
            };
            const int level =
                static_cast<int>(std::find_if(taken.begin(), taken.end(), free) - taken.begin());
            const int drop = level * (bar.place.height() + kBarDropGap);
            if (drop + bar.place.height() > row_pitch) {
                bar = ScheduleBar{};
                continue;
            }
            if (level == static_cast<int>(taken.size()))
                taken.emplace_back();
            std::fill(taken[level].begin() + bar.first_column, taken[level].begin() + bar.last_column + 1,
                      true);
            bar.place.translate(0, drop);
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
    Schedule_Overwrite(layout, geometry.cell_origin[kWeekColumns + 1].y() - geometry.cell_origin[1].y());
    return layout;
}
