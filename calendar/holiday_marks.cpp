/*
 * Finds the cells of the month grid on which holiday rules fall and copies rules into cells.
 * Holiday_Rule_Cells drops free and out-of-year rules, then picks a method by the rule's shape:
 * matching dates, a computed weekday or a whole column. Month_Holiday_Marks runs it over the table
 * and returns pairs that fit the arguments of Month_Holiday_Set. Cell dates come from days, so the
 * grid must be filled for the same month first.
 */
#include "calendar/holiday_marks.h"

#include "calendar/month_grid.h"

#include <QDate>
#include <algorithm>

namespace {

const QString kEveryMonth = QStringLiteral("00");
const QString kWeekdayRule = QStringLiteral("00");
constexpr int kLastWeek = 5;

// The value of a text of exactly `width` ASCII digits within [low, high];
// -1 for anything else.
int Field_Value(const QString& text, int width, int low, int high)
{
    // The digits are checked first because toInt would also accept signs and surrounding blanks.
    const bool digits = text.size() == width && std::all_of(text.begin(), text.end(), [](QChar c) {
                            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                        });
    const int value = digits ? text.toInt() : -1;
    return value >= low && value <= high ? value : -1;
}

bool In_Years(const HolidayRec& rule, const QString& year)
{
    // The years are compared as text, both ends included, which orders them correctly while they
    // have four digits.
    return rule.valid_from <= year && year <= rule.valid_to;
}

// The nth (1 to 4) or, for 5, the last weekday (0 Sunday to 6 Saturday) of a month.
QDate Nth_Weekday(int year, int month, int weekday, int nth)
{
    if (nth == kLastWeek) {
        // Steps back from the month's last day. 2008/12/31 is a Wednesday (3), so the last Sunday
        // (0) lies (3 - 0 + 7) % 7 = 3 days earlier, on the 28th. The "% 7" on dayOfWeek turns
        // Qt's Sunday, 7, into 0.
        const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
        return last.addDays(-((last.dayOfWeek() % 7 - weekday + 7) % 7));
    }
    const QDate first(year, month, 1);
    // 2008/12/01 is a Monday (1), so the second Sunday is 6 + 7 = 13 days later, on the 14th.
    return first.addDays((weekday - first.dayOfWeek() % 7 + 7) % 7 + (nth - 1) * 7);
}

void Add_Cell_Of(const QDate& date, QList<int>& cells)
{
    if (const int cell = Day_Cell_Find(date.toString(QStringLiteral("yyyy/MM/dd"))))
        cells << cell;
}

// The cells whose date matches: month "" for any month, day as "dd".
QList<int> Date_Cells(const QString& month, const QString& day)
{
    QList<int> cells;
    for (int cell = 1; cell <= kDayCellCount; ++cell) {
        const QString& date = days[cell].cell_date;
        // Greyed days match too, so a day such as "01" without a month can mark two cells.
        if ((month.isEmpty() || date.mid(5, 2) == month) && date.mid(8, 2) == day)
            cells << cell;
    }
    return cells;
}

// The real nth weekday of every month the grid shows with the given number
// (one at most: the grid spans 42 days).
QList<int> Given_Month_Weekday_Cells(int month, int weekday, int nth)
{
    QList<int> cells;
    QString seen;
    // These cells sample the month before, the shown month and the month after; seen skips a month
    // met twice, which would mark its cell twice.
    for (const int cell : {1, 8, kDayCellCount}) {
        const QString year_month = days[cell].cell_date.left(7);
        if (year_month == seen || year_month.mid(5, 2).toInt() != month)
            continue;
        seen = year_month;
        Add_Cell_Of(Nth_Weekday(year_month.left(4).toInt(), month, weekday, nth), cells);
    }
    return cells;
}

}  // namespace

QList<int> Holiday_Rule_Cells(const HolidayRec& rule, const QString& strDate)
{
    if (rule.name.isEmpty() || !In_Years(rule, strDate.left(4)))
        return {};
    const bool every_month = rule.month == kEveryMonth;
    const int month = Field_Value(rule.month, 2, 1, 12);
    // "00" also gives -1 here, so every_month has to be tested with it.
    if (!every_month && month < 0)
        return {};

    if (rule.day != kWeekdayRule) {
        if (Field_Value(rule.day, 2, 1, 31) < 0)
            return {};
        return Date_Cells(every_month ? QString() : rule.month, rule.day);
    }

    const int weekday = Field_Value(rule.weekday, 1, 0, 6);
    const int nth = Field_Value(rule.nth_week, 1, 0, kLastWeek);
    if (weekday < 0 || nth < 0)
        return {};
    if (!every_month)
        return nth == 0 ? QList<int>{} : Given_Month_Weekday_Cells(month, weekday, nth);
    if (nth == 0) {
        QList<int> cells;
        // Goes down the weekday's column, greyed days included: Wednesday (3) starts at cell 4.
        for (int cell = weekday + 1; cell <= kDayCellCount; cell += kWeekColumns)
            cells << cell;
        return cells;
    }
    QList<int> cells;
    Add_Cell_Of(Nth_Weekday(strDate.left(4).toInt(), strDate.mid(5, 2).toInt(), weekday, nth), cells);
    return cells;
}

QList<std::pair<int, int>> Month_Holiday_Marks(const QString& strDate)
{
    QList<std::pair<int, int>> marks;
    for (int rule = 0; rule < kHolidayCount; ++rule) {
        for (const int cell : Holiday_Rule_Cells(holidays[rule], strDate))
            marks.append({cell, rule});
    }
    return marks;
}

void Month_Holiday_Set(int cell, int rule)
{
    if (cell < 1 || cell > kDayCellCount || rule < 0 || rule >= kHolidayCount)
        return;
    // An empty name marks a free entry. When all are taken the rule is dropped without notice, so
    // rules set earlier win.
    for (HolidayRec& entry : days[cell].holidays_of_day) {
        if (entry.name.isEmpty()) {
            entry = holidays[rule];
            return;
        }
    }
}
