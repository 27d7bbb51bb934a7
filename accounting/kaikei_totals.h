#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The largest tax rate in percent, either sign, that the totals apply.
inline constexpr double kTaxRateLimit = 1000;

// The totals of a bill, in whole yen.
struct KaikeiTotals {
    qint64 total_amount = 0;    // the sum of the line amounts
    qint64 adjusted_total = 0;  // the total plus the adjustment
    qint64 tax_amount = 0;      // the consumption tax on the adjusted total
    qint64 payment_amount = 0;  // the adjusted total plus the tax
};

// The totals of the line amounts as the grid shows them ("1,500"), an
// adjustment and a tax rate in percent (the settings' text, "5", "8.5").
//   - A line amount counts as a whole number: a number rounded halves away
//     from zero ("12.5" counts 13), any other text by the number it starts
//     with ("12abc" 12), rounded halves to even; "" counts 0.
//   - The adjustment is a number in the system's syntax ("1,000" is 1000),
//     else the number it starts with; the adjusted total is rounded halves
//     to even ("12.5" on 1,000 gives 1,012).
//   - The tax is the rate, held in hundredths of a percent, of the adjusted
//     total, rounded halves to even: 5 on 1,010 gives 50, 8.5 on 1,300 110.
//   - A line amount or an adjustment counts at most kAmountLimit yen either
//     side, the rate at most kTaxRateLimit percent (a larger one counts as
//     the bound), so no total of a bill nor its tax overflows.
KaikeiTotals Kaikei_Totals(const std::vector<QString>& line_amounts, const QString& adjust,
                           const QString& tax_rate);

// A total as the labels show it: "#,0" ("-1,234", "0").
QString Kaikei_Total_Text(qint64 amount);
