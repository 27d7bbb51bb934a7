#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The print range of the search window: all result rows, a start and an end
// row, or a No list such as "1,3,5-8" (rows 1, 3 and 5 to 8).

enum class RangeOption { All = 0, StartEnd = 1, NoList = 2 };

// The boxes: 0 the start, 1 the end, 2 the No list.
inline constexpr int kBoxStart = 0;
inline constexpr int kBoxEnd = 1;
inline constexpr int kBoxNo = 2;
using RangeTexts = std::array<QString, 3>;

// The bounds of the spins of the start and end boxes.
struct SpinBounds {
    int min = 0;
    int max = 0;
};

// The row number a text gives: its leading number (0 without one), rounded
// to a whole number with halves to the even neighbour, held in 64 bits.
qint64 Row_Number(const QString& text);

// The rows 1..result_rows a No list flags, ascending, each once. A part is a
// number or a run "a-b" (a to b, nothing when a > b; pieces after the second
// are ignored); numbers outside the result rows flag nothing. A list with a
// part that has one "-" and an empty side ("5-,8", "3,-8") is invalid and
// flags nothing at all.
std::vector<int> No_List_Rows(const QString& text, int result_rows);

// The flagged rows of the chosen option, ascending: every result row; the
// rows from start to end when both are given; or the No list's.
std::vector<int> Print_Mark_Rows(RangeOption option, const RangeTexts& texts, int result_rows);

// The check run when box `changed` has changed: which boxes are valid, and
// the value the changed box's spin takes (a start or end within its bounds).
// The changed start or end must be a number within its spin's bounds; the
// end may not be below the start; the changed box's text may not begin or
// end with "," or "-", hold ",," or "--", hold any character but digits,
// "-" and ",", nor, when it holds a ",", a part with more than one "-" or
// beginning or ending with "-"; start and end go together (the No list
// alone, start and end alone, or all three). Without result rows every box is valid.
struct RangeCheck {
    std::array<bool, 3> valid{true, true, true};
    std::optional<int> spin_value;
};
RangeCheck Range_Box_Check(int changed, const RangeTexts& texts, const std::array<SpinBounds, 2>& bounds,
                           int result_rows);
