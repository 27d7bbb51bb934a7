#pragma once

#include "calendar/month_grid.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

// The schedule bars over the day cells: one bar per week row a schedule
// covers, bars 1 to 100 (bar 0 is the template). All places are in twips.

inline constexpr int kScheduleBarCount = 100;
inline constexpr int kBarTopInCell = 210;
inline constexpr int kBarLeftInCell = 30;
inline constexpr int kBarDropGap = 12;  // a level is a bar's height and this lower

// Width of a bar over n + 1 day columns (n = 0 to 7) for a template bar W wide.
std::array<int, 8> Bar_Widths(int template_width);

// What the pass reads of the window: the top-left of day cells 1 to 42 and
// the size of the template bar.
struct BarGeometry {
    std::array<QPoint, kDayCellCount + 1> cell_origin{};
    QSize bar_size;
};

struct ScheduleBar {
    int schedule = -1;  // its entry in schedules (the bar's Tag); -1 for a free bar
    int row = 0;        // week row 1 to 6
    int first_column = 0;
    int last_column = 0;
    QRect place;
};

struct ScheduleBarLayout {
    std::array<ScheduleBar, kScheduleBarCount + 1> bars{};  // 1 to 100
};

// Fills start_cell, start_row, end_cell, end_row and span_days of
// schedules(index) for the month in days.
void Schedule_Calc(int index);

// Moves the used entries of schedules to the front, keeping their order,
// computes their cells, and sorts them by start_date, the longer first on
// equal start dates (equal ones keep their order). Entries are renumbered.
void Schedules_Arrange();

// The bar pass of the month build for the month of strDate, in days:
// arranges schedules, lays out the bars of every schedule that touches the
// shown weeks, in table order, and moves overlapping bars down to the
// lowest level free over all their days in their row, so no bar covers
// another. The bar starting further left keeps the upper level, at one
// start the wider, at one width the entry number less as text. A bar
// finding no level above the next row's bars is not drawn (its schedule is
// still listed).
ScheduleBarLayout Month_Schedule_Bars(const QString& strDate, const BarGeometry& geometry);
