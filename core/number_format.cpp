/*
 * Reads typed numbers strictly and writes them by a small pattern language. Amount_Value and the
 * text form of Number_Format both rest on Number_Value, which accepts narrow characters only, so
 * full-width input has to go through Number_Narrow first.
 */
#include "core/number_format.h"

#include <QRegularExpression>
#include <cmath>

std::optional<double> Number_Value(const QString& text)
{
    // Either groups of exactly three after a comma or plain digits: "1,50" fits neither. Every
    // part is optional, so "", "+" and "." match too and are turned away below.
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:\\d{1,3}(?:,\\d{3})+|\\d+)?(?:\\.\\d*)?)[ \\t]*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString plain = match.captured(1).remove(QLatin1Char(','));
    // A sign or a point alone is no number.
    if (!plain.contains(QRegularExpression(QStringLiteral("^[+-]?\\.?\\d"))))
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> Amount_Value(const QString& text)
{
    const auto value = Number_Value(text);
    if (!value || std::fabs(*value) > kAmountLimit)
        return std::nullopt;
    return value;
}

QString Number_Narrow(const QString& text)
{
    constexpr char16_t kWideFirst = u'\uFF01';  // "！", the full-width "!"
    constexpr char16_t kWideLast = u'\uFF5E';   // "～", the full-width "~"
    constexpr char16_t kWideOffset = 0xFEE0;
    QString narrow = text;
    for (QChar& c : narrow) {
        const char16_t code = c.unicode();
        // The full-width forms lie at a fixed distance from ASCII: U+FF11 "１" less 0xFEE0 is
        // U+0031 "1". The characters below lie outside that block and need their own cases.
        if (code >= kWideFirst && code <= kWideLast)
            c = QChar(static_cast<char16_t>(code - kWideOffset));
        else if (code == u'\u3000')
            c = QLatin1Char(' ');
        else if (code == u'ー')
            c = QLatin1Char('-');
        else if (code == u'、')
            c = QLatin1Char(',');
        else if (code == u'。')
            c = QLatin1Char('.');
    }
    return narrow;
}

QString Number_Format(double value, const QString& pattern)
{
    // std::round takes halves away from zero.
    const double whole = std::round(value);
    // The sign is left off until the end, so padding and grouping count digits only.
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    const qsizetype least_digits = pattern.count(QLatin1Char('0'));
    if (whole == 0 && least_digits == 0)
        return {};
    if (digits.size() < least_digits)
        digits = QString(least_digits - digits.size(), QLatin1Char('0')) + digits;
    if (pattern.contains(QLatin1Char(','))) {
        // Works from the right, so an insertion does not shift the places still to come: "1234567"
        // gets commas at 4 and 1, giving "1,234,567".
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));
    }
    // -0.4 rounds to negative zero, which is not below 0, so "0" is written without a sign.
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QString Number_Format(const QString& text, const QString& pattern)
{
    const auto value = Number_Value(text);
    return value ? Number_Format(*value, pattern) : text;
}
