/*
 * Computes a bill's totals in a fixed order: line sum, adjustment, tax on the adjusted sum,
 * payment. Amounts are bounded while they are still doubles, because converting an out-of-range
 * double to an integer is undefined; the tax is then worked out in integers only.
 */
#include "accounting/kaikei_totals.h"

#include "core/leading_number.h"
#include "core/number_format.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kHundredthsOfPercent = 10000;

// A double rounded to a whole number, halves to the even neighbour.
qint64 Round_Half_Even(double value)
{
    // std::nearbyint follows the current rounding mode; halves go to even in the default one.
    return static_cast<qint64>(std::nearbyint(value));
}

// A value within kAmountLimit either side; beyond, the bound.
double Bounded(double value)
{
    return std::clamp(value, -kAmountLimit, kAmountLimit);
}

// numerator / denominator (denominator > 0) rounded halves to the even neighbour.
qint64 Divide_Half_Even(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    // Division truncates toward zero, so rest has the numerator's sign and step moves away from
    // zero. 515000 / 10000 gives 51 rest 5000, an exact half on an odd quotient, so 52; -515000
    // gives -52.
    const qint64 rest = numerator % denominator;
    const qint64 twice = 2 * (rest < 0 ? -rest : rest);
    const qint64 step = numerator < 0 ? -1 : 1;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += step;
    return quotient;
}

}  // namespace

KaikeiTotals Kaikei_Totals(const std::vector<QString>& line_amounts, const QString& adjust,
                           const QString& tax_rate)
{
    KaikeiTotals totals;
    for (const QString& amount : line_amounts) {
        // std::round takes halves away from zero.
        const auto number = Number_Value(amount);
        totals.total_amount += number ? static_cast<qint64>(std::round(Bounded(*number)))
                                      : Round_Half_Even(Bounded(Leading_Number(amount)));
    }
    const double adjustment = Bounded(Number_Value(adjust).value_or(Leading_Number(adjust)));
    totals.adjusted_total = Round_Half_Even(static_cast<double>(totals.total_amount) + adjustment);
    const double percent = std::clamp(Leading_Number(tax_rate), -kTaxRateLimit, kTaxRateLimit);
    // 8.5 percent becomes 850. Rounding removes binary noise, as when 0.07 * 100 comes out
    // slightly above 7.
    const qint64 rate = std::llround(percent * 100);
    totals.tax_amount = Divide_Half_Even(totals.adjusted_total * rate, kHundredthsOfPercent);
    totals.payment_amount = totals.adjusted_total + totals.tax_amount;
    return totals;
}

QString Kaikei_Total_Text(qint64 amount)
{
    return Number_Format(static_cast<double>(amount), QStringLiteral("#,0"));
}
