/*
 * Holds the table behind the month calendar and works out what its cells show. Month_Days_Fill
 * comes first: it empties the shared table and dates cells 1 to 42, so event texts must be added
 * after it and are lost at the next fill. Colours, day numbers, tips and the search by date are
 * worked out at each call and store nothing.
 */
#include "calendar/month_grid.h"

#include "calendar/kyureki.h"
#include "core/date_helpers.h"

#include <QDate>

std::array<DayCellRec, kDayTableSize> days;
int selected_day_index = 0;
int edit_schedule_index = kNewSchedule;

namespace {

const std::array<QString, 12> kMonthNames = {
    QStringLiteral("JANUARY"), QStringLiteral("FEBRUARY"), QStringLiteral("MARCH"),
    QStringLiteral("APRIL"),   QStringLiteral("MAY"),      QStringLiteral("JUNE"),
    QStringLiteral("JULY"),    QStringLiteral("AUGUST"),   QStringLiteral("SEPTEMBER"),
    QStringLiteral("OCTOBER"), QStringLiteral("NOVEMBER"), QStringLiteral("DECEMBER"),
};

const std::array<QString, 8> kWeekHeadings = {
    QString(),
    QStringLiteral("SUN"),
    QStringLiteral("MON"),
    QStringLiteral("TUE"),
    QStringLiteral("WED"),
    QStringLiteral("THU"),
    QStringLiteral("FRI"),
    QStringLiteral("SAT"),
};

bool Valid_Cell(int cell)
{
    return cell >= 1 && cell <= kDayCellCount;
}

quint32 Column_Color(int column, quint32 weekday_color)
{
    if (column == 1)
        return kSundayColor;
    if (column == kWeekColumns)
        return kSaturdayColor;
    return weekday_color;
}

void Day_Table_Clear()
{
    for (DayCellRec& d : days) {
        d.cell_date.clear();
        d.weekday.clear();
        d.memo.clear();
        d.rokuyo.clear();
        for (QString& e : d.events)
            e.clear();
        // Only the name is emptied; the other fields keep their old values, so they mean nothing
        // without a name.
        for (HolidayRec& h : d.holidays_of_day)
            h.name.clear();
        d.week_row = 0;
        d.column = 0;
        d.has_memo = false;
    }
}

void Day_Cell_Set(int cell, const QDate& date)
{
    DayCellRec& d = days[cell];
    d.cell_date = date.toString(QStringLiteral("yyyy/MM/dd"));
    d.week_row = (cell - 1) / kWeekColumns + 1;
    d.column = date.dayOfWeek() % 7 + 1;
    d.weekday = Weekday_Mark_Get(d.cell_date).mid(1, 1);
    // Each call overwrites the shared lunar_info, which after a fill describes the date of cell
    // 42.
    d.rokuyo = Kyureki_Calc(date.year(), date.month(), date.day()).rokuyo;
}

}  // namespace

QString Month_Name(int month)
{
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : QString();
}

QString Week_Heading(int element)
{
    return element >= 0 && element <= kWeekColumns ? kWeekHeadings[element] : QString();
}

quint32 Week_Heading_Color(int element)
{
    return Column_Color(element, kWeekdayHeadingColor);
}

void Month_Days_Fill(const QString& date)
{
    Day_Table_Clear();
    const QDate shown = Date_From_Text(date);
    const QDate first(shown.year(), shown.month(), 1);
    // Qt counts Monday 1 to Sunday 7. A month that starts on a Wednesday gives 3 % 7 + 1 = 4, so
    // cell 1 gets the date three days earlier.
    const int first_cell = first.dayOfWeek() % 7 + 1;  // Sunday = 1
    for (int cell = 1; cell <= kDayCellCount; ++cell)
        Day_Cell_Set(cell, first.addDays(cell - first_cell));
}

bool Day_Cell_Greyed(int cell)
{
    // Cell 8 lies 1 to 7 days after the 1st, so its year and month are those shown.
    return Valid_Cell(cell) && days[cell].cell_date.left(7) != days[8].cell_date.left(7);
}

quint32 Day_Cell_Back_Color(int cell)
{
    // Checked first, so Sundays and Saturdays of the neighbouring months get the other-month
    // colour too.
    if (Day_Cell_Greyed(cell))
        return kOtherMonthCellColor;
    return Column_Color((cell - 1) % kWeekColumns + 1, kWeekdayCellColor);
}

QString Day_Cell_Number(int cell)
{
    if (!Valid_Cell(cell) || days[cell].cell_date.isEmpty())
        return QString();
    return QString::number(days[cell].cell_date.mid(8, 2).toInt());
}

int Day_Cell_Find(const QString& date)
{
    // Texts must match exactly: 2024/1/5 does not find 2024/01/05.
    for (int cell = 1; cell <= kDayCellCount; ++cell) {
        if (days[cell].cell_date == date)
            return cell;
    }
    return 0;
}

int Day_Event_Add(int cell, const QString& text)
{
    if (!Valid_Cell(cell))
        return -1;
    auto& events = days[cell].events;
    for (int e = 0; e < kDayEventCount; ++e) {
        // An empty text leaves the entry free, so the next call takes the same one.
        if (events[e].isEmpty()) {
            events[e] = text;
            return e;
        }
    }
    return -1;
}

QString Day_Event_Tip(int cell, const QString& text)
{
    // For 2024/01/05, a Friday, the tip starts with 01/05(金) and a blank.
    const DayCellRec& d = days[cell];
    return d.cell_date.mid(5, 2) + QLatin1Char('/') + d.cell_date.mid(8, 2) + QLatin1Char('(') + d.weekday +
           QStringLiteral(") ") + text;
}
