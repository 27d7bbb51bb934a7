/*
 * Turns the print range typed by the user into row numbers and checks the boxes it is typed in.
 * Both row functions collect their rows as flags indexed by row number and read them back at the
 * end, which sorts them and drops duplicates. Range_Box_Check works on its own: it flags no rows
 * and only reports which boxes are valid.
 */
#include "search_mail/print_range.h"

#include "core/leading_number.h"
#include "core/number_format.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kAllowed = QStringLiteral("0123456789-,");

// Flags the rows from..to that lie within 1..result_rows.
void Flag_Run(std::vector<bool>& flags, qint64 from, qint64 to)
{
    // Index 0 is never flagged, so the last index equals the number of result rows.
    const qint64 last = static_cast<qint64>(flags.size()) - 1;
    // The run is cut to the existing rows before the loop starts, so an end such as 999999999999
    // costs no more steps than there are rows.
    for (qint64 row = std::max<qint64>(from, 1); row <= std::min(to, last); ++row)
        flags[static_cast<size_t>(row)] = true;
}

std::vector<int> Flagged(const std::vector<bool>& flags)
{
    std::vector<int> rows;
    for (size_t row = 1; row < flags.size(); ++row) {
        if (flags[row])
            rows.push_back(static_cast<int>(row));
    }
    return rows;
}

// True when the text breaks one of the rules on the text of a box.
bool Breaks_Text_Rules(const QString& text)
{
    if (text.startsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(',')) ||
        text.startsWith(QLatin1Char('-')) || text.endsWith(QLatin1Char('-')) ||
        text.contains(QStringLiteral(",,")) || text.contains(QStringLiteral("--")))
        return true;
    // The allowed characters exclude the decimal point and blanks, so "1.5" and "1, 3" are refused
    // here.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return !kAllowed.contains(c); }))
        return true;
    if (!text.contains(QLatin1Char(',')))
        return false;
    const QStringList parts = text.split(QLatin1Char(','));
    return std::any_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.count(QLatin1Char('-')) > 1 || part.startsWith(QLatin1Char('-')) ||
               part.endsWith(QLatin1Char('-'));
    });
}

}  // namespace

qint64 Row_Number(const QString& text)
{
    const double rounded = std::nearbyint(Leading_Number(text));
    // The limit stays below the largest 64-bit value, about 9.22e18, because converting a larger
    // double to qint64 is undefined.
    constexpr double kLimit = 9.0e18;
    return static_cast<qint64>(std::clamp(rounded, -kLimit, kLimit));
}

std::vector<int> No_List_Rows(const QString& text, int result_rows)
{
    std::vector<bool> flags(static_cast<size_t>(std::max(result_rows, 0)) + 1);
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (!part.contains(QLatin1Char('-'))) {
            const qint64 row = Row_Number(part);
            Flag_Run(flags, row, row);
            continue;
        }
        const QStringList pieces = part.split(QLatin1Char('-'));
        // One open run empties the whole result: "1,3,5-" gives no rows, although 1 and 3 were
        // already flagged.
        if (pieces.size() == 2 && (pieces[0].isEmpty() || pieces[1].isEmpty()))
            return {};
        Flag_Run(flags, Row_Number(pieces[0]), Row_Number(pieces[1]));
    }
    return Flagged(flags);
}

std::vector<int> Print_Mark_Rows(RangeOption option, const RangeTexts& texts, int result_rows)
{
    std::vector<bool> flags(static_cast<size_t>(std::max(result_rows, 0)) + 1);
    switch (option) {
        case RangeOption::All:
            Flag_Run(flags, 1, result_rows);
            break;
        case RangeOption::StartEnd:
            if (!texts[kBoxStart].isEmpty() && !texts[kBoxEnd].isEmpty())
                Flag_Run(flags, Row_Number(texts[kBoxStart]), Row_Number(texts[kBoxEnd]));
            break;
        case RangeOption::NoList:
            return No_List_Rows(texts[kBoxNo], result_rows);
    }
    return Flagged(flags);
}

RangeCheck Range_Box_Check(int changed, const RangeTexts& texts, const std::array<SpinBounds, 2>& bounds,
                           int result_rows)
{
    RangeCheck check;
    if (result_rows < 1)
        return check;
    const QString& text = texts[changed];
    if ((changed == kBoxStart || changed == kBoxEnd) && !text.isEmpty()) {
        if (!Number_Value(text))
            check.valid[changed] = false;
        const double value = Leading_Number(text);
        if (value < bounds[changed].min || value > bounds[changed].max)
            check.valid[changed] = false;
        // The bounds are ints, so a value that passed them fits the cast. The spin value stays set
        // even if a later rule rejects the box: start 5 with end 3 still gives 5.
        if (check.valid[changed])
            check.spin_value = static_cast<int>(Row_Number(text));
    }
    const bool start = !texts[kBoxStart].isEmpty();
    const bool end = !texts[kBoxEnd].isEmpty();
    const bool no = !texts[kBoxNo].isEmpty();
    if (start && end && Leading_Number(texts[kBoxEnd]) < Leading_Number(texts[kBoxStart])) {
        check.valid[kBoxStart] = false;
        check.valid[kBoxEnd] = false;
    }
    // Returning here leaves the other boxes as they are, so a badly formed text does not also
    // trigger the pairing rule, which marks all three.
    if (Breaks_Text_Rules(text)) {
        check.valid[changed] = false;
        return check;
    }
    // A start without an end fails, and so do three empty boxes.
    const bool well_formed = (start && end && !no) || (no && !start && !end) || (start && end && no);
    if (!well_formed)
        check.valid = {false, false, false};
    return check;
}
