/*
 * Converts dates and times between text forms by position: the text is cut into parts, joined with
 * blanks, and the blanks then become the separator the template calls for. These functions do not
 * check that a date exists, so "20240230" can become "2024/02/30". Work that needs a real
 * calendar, such as weekdays and month-day texts, goes through Date_From_Text, whose invalid QDate
 * for bad input the callers turn into a fallback text.
 */
#include "core/date_helpers.h"

#include "platform/clock.h"

#include <QStringList>
#include <utility>

namespace {

const QLatin1Char kBlank(' ');

bool Is_Dash_Template(const QString& format)
{
    return format == QLatin1String("----/--/--") || format == QLatin1String("----.--.--") ||
           format == QLatin1String("--------");
}

// A template not listed here, "--------" and "" among them, gives no separator, so the parts are
// joined directly: "2024/03/05" becomes "20240305".
QString Date_Separator(const QString& format)
{
    static const QStringList slash = {QStringLiteral("yyyy/mm/dd"), QStringLiteral("YYYY/MM/DD"),
                                      QStringLiteral("----/--/--")};
    static const QStringList dot = {QStringLiteral("yyyy.mm.dd"), QStringLiteral("YYYY.MM.DD"),
                                    QStringLiteral("----.--.--")};
    static const QStringList dash = {QStringLiteral("yyyy-mm-dd"), QStringLiteral("YYYY-MM-DD")};
    if (slash.contains(format))
        return QStringLiteral("/");
    if (dot.contains(format))
        return QStringLiteral(".");
    if (dash.contains(format))
        return QStringLiteral("-");
    return {};
}

QString Time_Separator(const QString& format)
{
    if (format == QLatin1String("hh:mm:ss") || format == QLatin1String("HH:MM:SS"))
        return QStringLiteral(":");
    if (format == QLatin1String("hh-mm-ss") || format == QLatin1String("HH-MM-SS"))
        return QStringLiteral("-");
    return {};
}

// The value of a run of ASCII digits; -1 for anything else.
int Digits_Value(QStringView text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : text) {
        // Rejects signs, blanks and full-width digits, which a more lenient conversion might let
        // through.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

}  // namespace

QString Date_Format(const QString& date, const QString& format)
{
    QString result = date;
    // Eight dashes pass through the 8-character branch below like a date: "---- -- --" becomes
    // "----.--.--" for the dotted template.
    if (date.isEmpty() && Is_Dash_Template(format))
        result = QStringLiteral("--------");
    if (result.size() == 8)
        result = result.mid(0, 4) + kBlank + result.mid(4, 2) + kBlank + result.mid(6, 2);
    else if (result.size() == 10)
        result = result.mid(0, 4) + kBlank + result.mid(5, 2) + kBlank + result.mid(8, 2);
    // Blanks that were already in the text are replaced as well, not just those put in above.
    return result.replace(kBlank, Date_Separator(format));
}

// Chosen when the caller passes a modifiable QString variable; constants and temporaries go to the
// overload above.
QString Date_Format(QString& date, const QString& format)
{
    if (date.isEmpty() && Is_Dash_Template(format))
        date = QStringLiteral("--------");
    // std::as_const selects the const overload; without it this function would call itself without
    // end.
    return Date_Format(std::as_const(date), format);
}

QString Time_Format(const QString& time, const QString& format)
{
    QString result = time;
    // "093000" becomes "09 30 00", and with "hh:mm:ss" then "09:30:00".
    if (time.size() == 6)
        result = time.mid(0, 2) + kBlank + time.mid(2, 2) + kBlank + time.mid(4, 2);
    else if (time.size() == 8)
        result = time.mid(0, 2) + kBlank + time.mid(3, 2) + kBlank + time.mid(6, 2);
    return result.replace(kBlank, Time_Separator(format));
}

QString Today_Get(const QString& format)
{
    const QDate today = Clock_Today();
    // Qt writes the month as MM, so a template with lower-case mm cannot be handed on as it
    // stands.
    if (format == QLatin1String("yyyy/mm/dd") || format == QLatin1String("YYYY/MM/DD"))
        return today.toString(QStringLiteral("yyyy/MM/dd"));
    if (format == QLatin1String("yyyy.mm.dd") || format == QLatin1String("YYYY.MM.DD"))
        return today.toString(QStringLiteral("yyyy.MM.dd"));
    if (format.isEmpty())
        return today.toString(QStringLiteral("yyyyMMdd"));
    return {};
}

const QStringList& Weekday_Names()
{
    static const QStringList names = {QStringLiteral("日曜日"), QStringLiteral("月曜日"),
                                      QStringLiteral("火曜日"), QStringLiteral("水曜日"),
                                      QStringLiteral("木曜日"), QStringLiteral("金曜日"),
                                      QStringLiteral("土曜日")};
    return names;
}

QString Weekday_Mark_Get(const QString& date)
{
    static const QStringList marks = {
        QStringLiteral("(日)"), QStringLiteral("(月)"), QStringLiteral("(火)"), QStringLiteral("(水)"),
        QStringLiteral("(木)"), QStringLiteral("(金)"), QStringLiteral("(土)"),
    };
    const QDate day = Date_From_Text(date);
    if (!day.isValid())
        return QStringLiteral("(－)");
    return marks[day.dayOfWeek() % 7];  // Qt counts Monday 1 to Sunday 7
}

QString Weekday_Name_Get(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Sunday is 7 in Qt, and 7 % 7 = 0 is its place in the list; Monday to Saturday keep 1 to 6.
    return Weekday_Names()[date.dayOfWeek() % 7];
}

int Calendar_Months(const QDate& from, const QDate& to)
{
    // November 2023 to February 2024 gives 12 * 1 + (2 - 11) = 3.
    return 12 * (to.year() - from.year()) + (to.month() - from.month());
}

QDate Date_From_Text(const QString& text)
{
    const QStringView view(text);
    int year = -1;
    int month = -1;
    int day = -1;
    if (text.size() == 8) {
        year = Digits_Value(view.mid(0, 4));
        month = Digits_Value(view.mid(4, 2));
        day = Digits_Value(view.mid(6, 2));
    } else if (text.size() == 10) {
        year = Digits_Value(view.mid(0, 4));
        month = Digits_Value(view.mid(5, 2));
        day = Digits_Value(view.mid(8, 2));
    }
    // A part that is not all digits, or a text of another length, leaves -1 and ends here. Month
    // or day 0 passes and is turned down by QDate.
    if (year < 100 || month < 0 || day < 0)
        return {};
    // A day the month does not have, such as 30 February, also gives an invalid QDate.
    return QDate(year, month, day);
}

QString Month_Day_Text(const QString& date)
{
    const QDate d = Date_From_Text(date);
    if (!d.isValid())
        return date;
    return QStringLiteral("%1月%2日").arg(d.month()).arg(d.day());
}
