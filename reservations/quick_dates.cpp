/*
 * Works out the dates and box texts of the quick reservation dialog from its interval buttons,
 * spinners and three boxes. Box texts are read by Digits, whose -1 marks a text that is no plain
 * number, and its callers decide what that means for them. No state is kept between calls.
 */
#include "reservations/quick_dates.h"

#include "core/date_helpers.h"

namespace {

constexpr int kLowestYear = 1970;
constexpr int kLastYear = 9999;

// The value of a text of digits only; -1 for any other text.
int Digits(const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    // Digits alone can still be too large for an int: "99999999999" gives -1 here.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

QString Two_Digits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A step of a two-digit box within 1 to last, wrapping at both ends.
QString Wrapped_Step(const QString& text, bool up, int last)
{
    const int value = Digits(text);
    // The comparisons also catch values outside the range: a day box with 40 goes up to "01", and
    // "00" goes down to the last value.
    if (up)
        return Two_Digits(value >= last ? 1 : value + 1);
    return Two_Digits(value <= 1 ? last : value - 1);
}

}  // namespace

const QStringList kQuickIntervalCaptions = {
    QStringLiteral("１週間後で予約"), QStringLiteral("２週間後で予約"), QStringLiteral("３週間後で予約"),
    QStringLiteral("１ヶ月後で予約"), QStringLiteral("２ヶ月後で予約"), QStringLiteral("３ヶ月後で予約"),
    QStringLiteral("６ヶ月後で予約"), QStringLiteral("１年後で予約"),
};

QDate Quick_Interval_Add(const QDate& date, int button)
{
    // Qt's months and years keep the day or give the month's last day.
    switch (button) {
        case 0:
            return date.addDays(7);
        case 1:
            return date.addDays(14);
        case 2:
            return date.addDays(21);
        case 3:
            // 31 January 2015 plus one month gives 28 February 2015.
            return date.addMonths(1);
        case 4:
            return date.addMonths(2);
        case 5:
            return date.addMonths(3);
        case 6:
            return date.addMonths(6);
        case 7:
            return date.addYears(1);
        default:
            return date;
    }
}

QDate Quick_Box_Date(const QString& year, const QString& month, const QString& day)
{
    // QDate accepts negative years, so a year of -1 has to be stopped here. A month or day of -1
    // makes the QDate invalid by itself.
    const int y = Digits(year);
    if (y < 1 || y > kLastYear)
        return {};
    return QDate(y, Digits(month), Digits(day));
}

QString Quick_Weekday_Text(const QDate& date)
{
    return date.isValid() ? Weekday_Name_Get(date) : QStringLiteral("----");
}

QDate Quick_Base_Date(const QString& work_date)
{
    return Date_From_Text(work_date);
}

QString Quick_Year_Step(const QString& year, bool up)
{
    const int value = Digits(year);
    if (value < 0)
        return year;
    if (up)
        return QString::number(value + 1);
    // A typed year below 1970 stays as it is on a step down.
    return value <= kLowestYear ? year : QString::number(value - 1);
}

QString Quick_Month_Step(const QString& month, bool up)
{
    return Wrapped_Step(month, up, 12);
}

QString Quick_Day_Step(const QString& day, bool up)
{
    return Wrapped_Step(day, up, 31);
}
