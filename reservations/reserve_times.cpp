/*
 * Lists the times that can be booked and turns a chosen one into its stored form.
 */
#include "reservations/reserve_times.h"

#include <QTime>

namespace {

constexpr int kFirstHour = 9;
constexpr int kLastHour = 21;
constexpr int kStepMinutes = 15;

}  // namespace

QStringList Reserve_Time_List()
{
    QStringList times;
    for (int hour = kFirstHour; hour <= kLastHour; ++hour) {
        // 13 hours of four quarters give the 52 entries.
        for (int minute = 0; minute < 60; minute += kStepMinutes)
            times.append(QStringLiteral(" %1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0')));
    }
    return times;
}

QString Reserve_Time_Stored(const QString& time)
{
    // "H" takes hours of one or two digits; "24:00" is no time and gives "".
    const QTime read = QTime::fromString(time.trimmed(), QStringLiteral("H:mm"));
    return read.isValid() ? read.toString(QStringLiteral("HH:mm")) : QString();
}
