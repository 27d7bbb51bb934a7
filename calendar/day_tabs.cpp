/*
 * Words the tabs of the selected day and lists the schedules that start in its month. A list row
 * carries its index in schedules, so it leads back to its record.
 */
#include "calendar/day_tabs.h"

#include "core/data_files.h"
#include "core/date_helpers.h"

#include <QDate>

std::array<QString, 3> Day_Tab_Captions(const QString& date)
{
    const QString day = Month_Day_Text(date);
    const QDate d = Date_From_Text(date);
    // A date that cannot be parsed leaves the month out of the third caption.
    const QString month = d.isValid() ? QString::number(d.month()) + QStringLiteral("月") : QString();
    return {day + QStringLiteral("の予約"), day + QStringLiteral("のﾒﾓ"),
            month + QStringLiteral("のｽｹｼﾞｭｰﾙ")};
}

QList<ScheduleListRow> Month_Schedule_List(const QString& date)
{
    QList<ScheduleListRow> rows;
    const QDate month = Date_From_Text(date);
    for (int i = 0; i < kScheduleCount; ++i) {
        const ScheduleRec& s = schedules[i];
        if (s.subject.isEmpty())
            continue;
        const QDate start = Date_From_Text(s.start_date);
        // The start alone decides: a schedule from 2008/12/30 to 2009/01/02 is listed in December
        // and not in January.
        if (!start.isValid() || start.year() != month.year() || start.month() != month.month())
            continue;
        rows.append({Month_Day_Text(s.start_date) + QStringLiteral("～") + Month_Day_Text(s.end_date) +
                         QLatin1Char(' ') + s.subject,
                     i});
    }
    return rows;
}
