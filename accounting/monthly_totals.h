#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The monthly totals: the detail lines of a chosen issue year and month,
// narrowed by receipt state, and their sums per year and month.

// Which lines by their receipt date.
enum class ClaimChoice {
    All,        // "全て"
    Unsettled,  // "未領収": no receipt date
    Settled,    // "領収済": a receipt date
    SettledIn,  // "領収済､日付指定": a receipt date in claim_year and claim_month
};

inline const QString kAnyText = QStringLiteral("*");
inline const QString kWholeYearText = QStringLiteral("全て");

struct MonthlySearch {
    QString year = kAnyText;   // "*" or "yyyy"
    QString month = kAnyText;  // "*" or "mm"
    ClaimChoice claim = ClaimChoice::All;
    QString claim_year{};                  // "yyyy"
    QString claim_month = kWholeYearText;  // "全て" or "mm"
};

// A listed line as the grid shows it: dates "yyyy.mm.dd" (an empty receipt
// date stays empty), every other field as stored.
struct MonthlyLine {
    QString ymd;
    QString tel;
    QString name;
    QString pet;
    QString contents;
    QString price;
    QString amount;
    QString money;
    QString claim;
};

// Every detail line whose owner is in owner_table and whose detail date
// matches the year and month (year "*" with a month: that month of every
// year, by the month's place in the date alone; "*" and "*": every date),
// and whose receipt date fits the choice (with "全て" as the month, any
// month of claim_year). Ordered by detail date, the owner's telephone
// number, the pet's name, then as stored.
std::vector<MonthlyLine> Monthly_Lines(const MonthlySearch& search);

// The kinds of the three rows of a year's block, in their order.
inline const std::array<QString, 3> kTotalKinds = {QStringLiteral("請求"), QStringLiteral("領収"),
                                                   QStringLiteral("未領収")};

// The texts of a listed row that the sums read: its detail date, its
// receipt date (both "yyyy.mm.dd" or empty) and its amount.
struct MonthlyAmount {
    QString ymd;
    QString claim;
    QString money;
};

// One row of the totals: a year, its kind, the twelve month sums (empty
// when nothing was added to the month) and their total.
struct MonthlyTotalRow {
    QString year;
    QString kind;
    std::array<std::optional<qint64>, 12> months{};
    qint64 total = 0;
};

// The sums of the listed rows in blocks of three rows per year (請求, 領収,
// 未領収), the blocks in the order first needed: every row adds its amount
// to 請求 by its detail date, then every row to 領収 by its receipt date, or
// to 未領収 by its detail date when it has none. The year is the date's first
// four characters, the month its characters 6 and 7; a date whose month is
// not 01 to 12 adds nothing. An amount counts as the whole number it starts
// with, halves to even ("" and a word count 0); sums are 64-bit.
std::vector<MonthlyTotalRow> Monthly_Totals(const std::vector<MonthlyAmount>& rows);
