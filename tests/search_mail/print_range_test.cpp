/*
 * Checks how the texts of the Start, End and No boxes select result rows and when each box counts
 * as valid. The two questions are separate: the lists of rows are read leniently, so a text that
 * makes its box invalid can still flag rows. The tables run the same text through the box check
 * and the row functions to hold both answers side by side.
 */
#include "search_mail/print_range.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

constexpr std::array<SpinBounds, 2> kBounds = {SpinBounds{1, 10}, SpinBounds{1, 10}};

// The box check of the No box typed alone, as "valid" or "red".
bool No_Box_Valid(const QString& text)
{
    // Start and End stay empty here, so the flag returned depends on the No text alone.
    return Range_Box_Check(kBoxNo, {QString(), QString(), text}, kBounds, 10).valid[kBoxNo];
}

// Gives the expected rows a vector type, and its parentheses keep the commas of the braced list
// from splitting the macro's arguments.
std::vector<int> Rows(std::initializer_list<int> rows)
{
    return rows;
}

}  // namespace

TEST(PrintRange, TheNoListTableOfTheWindow)
{
    // Valid and flagged do not go together: "8-5" is valid but names no row, while "3,,4" is
    // invalid and still flags 3 and 4.
    const struct {
        const char* text;
        bool valid;
        std::vector<int> rows;
    } cases[] = {
        {"1,3,5-8", true, {1, 3, 5, 6, 7, 8}},
        {"8-5", true, {}},
        {"0", true, {}},
        {"3,3", true, {3}},
        {"2-3-4", true, {2, 3}},  // no "," : the third piece is not looked at
        {",3", false, {3}},
        {"3,", false, {3}},
        {"-3", false, {}},
        {"3-", false, {}},
        {"3,,4", false, {3, 4}},
        {"3--4", false, {}},
        {"3a", false, {3}},
        {"1,2-3-4", false, {1, 2, 3}},
        {"5-,8", false, {}},  // a run with an empty side makes the whole list invalid
        {"3,-8", false, {}},
        {"12,99999999999999999999", true, {}},  // outside the rows: nothing, no fault
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(No_Box_Valid(text), c.valid) << c.text;
        EXPECT_EQ(No_List_Rows(text, 10), c.rows) << c.text;
        // Start and End are both "1" so that a result with row 1 would show that the wrong boxes
        // had been read.
        EXPECT_EQ(Print_Mark_Rows(RangeOption::NoList, {QStringLiteral("1"), QStringLiteral("1"), text}, 10),
                  c.rows)
            << c.text;
    }
}

TEST(PrintRange, LongRunsAndLongListsFlagEveryRowTheyName)
{
    // The run is cut at the row count: 1-99999 with 40 rows flags 40.
    EXPECT_EQ(No_List_Rows(QStringLiteral("1-99999"), 40).size(), 40u);
    QStringList numbers;
    for (int n = 1; n <= 60; ++n)
        numbers.append(QString::number(n));
    const std::vector<int> rows = No_List_Rows(numbers.join(QLatin1Char(',')), 100);
    EXPECT_EQ(rows.size(), 60u);
    EXPECT_EQ(rows.back(), 60);
}

TEST(PrintRange, EachOptionFlagsItsRows)
{
    // Each option has its own text here, so a mix-up of boxes shows in the rows: "3a" to "5" gives
    // 3, 4, 5 and the list gives 9.
    const RangeTexts texts = {QStringLiteral("3a"), QStringLiteral("5"), QStringLiteral("9")};
    EXPECT_EQ(Print_Mark_Rows(RangeOption::All, texts, 4), Rows({1, 2, 3, 4}));
    EXPECT_EQ(Print_Mark_Rows(RangeOption::StartEnd, texts, 10), Rows({3, 4, 5}));  // read leniently
    // A start below the first row is cut to it: -5 to 2 flags 1 and 2.
    EXPECT_EQ(Print_Mark_Rows(RangeOption::StartEnd, {QStringLiteral("-5"), QStringLiteral("2")}, 10),
              Rows({1, 2}));
    // An empty end flags nothing, as does an end below the start.
    EXPECT_EQ(Print_Mark_Rows(RangeOption::StartEnd, {QStringLiteral("3"), QString()}, 10), Rows({}));
    EXPECT_EQ(Print_Mark_Rows(RangeOption::StartEnd, {QStringLiteral("6"), QStringLiteral("5")}, 10),
              Rows({}));
    EXPECT_EQ(Print_Mark_Rows(RangeOption::NoList, texts, 10), Rows({9}));
    EXPECT_EQ(Print_Mark_Rows(RangeOption::All, texts, 0), Rows({}));
}

TEST(PrintRange, RowNumbersRoundHalvesToEvenAndStopAtTheFirstNonNumber)
{
    const struct {
        const char* text;
        // 64 bits wide, because 99999999999 does not fit in 32.
        qint64 row;
    } cases[] = {{"", 0},    {"abc", 0},    {"7", 7},  {"2.5", 2},
                 {"3.5", 4}, {"12abc", 12}, {" 4", 4}, {"99999999999", 99999999999}};
    for (const auto& c : cases)
        EXPECT_EQ(Row_Number(QString::fromLatin1(c.text)), c.row) << c.text;
}

TEST(PrintRange, StartAndEndAreNumbersWithinTheSpinsInOrderAndTogether)
{
    // Runs the check with five result rows and both spins bounded to 1 to 5; the first argument
    // names the box that was changed.
    const auto check = [](int changed, const char* start, const char* end, const char* no) {
        return Range_Box_Check(
            changed, {QString::fromLatin1(start), QString::fromLatin1(end), QString::fromLatin1(no)},
            {SpinBounds{1, 5}, SpinBounds{1, 5}}, 5);
    };
    using Valid = std::array<bool, 3>;
    // A reversed pair makes both of its boxes invalid, whichever was edited.
    EXPECT_EQ(check(kBoxEnd, "3", "2", "1").valid, (Valid{false, false, true}));
    EXPECT_EQ(check(kBoxStart, "3", "", "").valid, (Valid{false, false, false}));
    EXPECT_EQ(check(kBoxStart, "", "", "").valid, (Valid{false, false, false}));
    EXPECT_EQ(check(kBoxEnd, "1", "5", "1").valid, (Valid{true, true, true}));
    EXPECT_EQ(check(kBoxEnd, "1", "6", "1").valid, (Valid{true, false, true}));     // above the spin
    EXPECT_EQ(check(kBoxStart, "3a", "5", "1").valid, (Valid{false, true, true}));  // no number
    // A good start and end make the empty No box valid too; the next case is the reverse, where a
    // good No list covers two empty boxes.
    EXPECT_EQ(check(kBoxStart, "1", "5", "").valid, (Valid{true, true, true}));
    EXPECT_EQ(check(kBoxNo, "", "", "2").valid, (Valid{true, true, true}));
    // A half-filled pair is not covered by a good No list: all three boxes become invalid.
    EXPECT_EQ(check(kBoxNo, "1", "", "2").valid, (Valid{false, false, false}));

    // The spin takes the number when the edited Start or End box is valid; an out-of-range number
    // or an edit of the No box leaves spin_value empty.
    EXPECT_EQ(check(kBoxEnd, "1", "4", "1").spin_value, 4);
    EXPECT_FALSE(check(kBoxEnd, "1", "6", "1").spin_value);
    EXPECT_FALSE(check(kBoxNo, "1", "4", "1").spin_value);

    // Without result rows every box is valid.
    const RangeCheck none = Range_Box_Check(kBoxStart, {QStringLiteral("x")}, {}, 0);
    EXPECT_EQ(none.valid, (Valid{true, true, true}));
}
