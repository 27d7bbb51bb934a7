/*
 * Turns stored text into numbers leniently and numbers back into text, with a strict whole-text
 * test beside them. Leading_Whole_Number builds on Leading_Number, so both give 0 where no number
 * starts the text.
 */
#include "core/leading_number.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

double Leading_Number(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t\\r\\n]*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // "1e999" fits the pattern but no finite double, and gives 0.
    return ok && std::isfinite(value) ? value : 0;
}

int Leading_Whole_Number(const QString& text)
{
    // nearbyint in the default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(Leading_Number(text));
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the range of int is undefined:
    // "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp(rounded, lowest, highest));
}

QString Number_Text(double value)
{
    return QString::number(value, 'g', 15);
}

bool Is_Numeric(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?[ \\t]*$"));
    return number.match(text).hasMatch();
}
