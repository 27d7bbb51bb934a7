#pragma once

#include <QString>
#include <array>
#include <vector>

// The detail lines of a bill as the accounting window shows them: row 0 the
// headings, rows 1 to 500 the lines, 13 columns. Dates are shown
// "yyyy.mm.dd", amounts with thousands separators; the database keeps
// "yyyymmdd" and plain digits.

inline constexpr int kMeisaiCols = 13;
inline constexpr int kMeisaiLines = 500;
inline constexpr int kMeisaiRows = kMeisaiLines + 1;

inline constexpr int kMeisaiColNo = 0;          // row number
inline constexpr int kMeisaiColState = 1;       // hidden: row mark "1" or row state
inline constexpr int kMeisaiColPet = 2;         // "ペット名"
inline constexpr int kMeisaiColYmd = 3;         // "明細日"
inline constexpr int kMeisaiColCode = 4;        // hidden detail code
inline constexpr int kMeisaiColContents = 5;    // "内容"
inline constexpr int kMeisaiColPrice = 6;       // "単価"
inline constexpr int kMeisaiColAmount = 7;      // "数量"
inline constexpr int kMeisaiColUnit = 8;        // "単位"
inline constexpr int kMeisaiColMoney = 9;       // "金額"
inline constexpr int kMeisaiColClaim = 10;      // "領収日"
inline constexpr int kMeisaiColReceiptNo = 11;  // hidden, never filled
inline constexpr int kMeisaiColDetailNo = 12;   // hidden "明細No"

// The row states the row check writes into kMeisaiColState.
inline const QString kRowCheck = QStringLiteral("CHECK");
inline const QString kRowDelete = QStringLiteral("DELETE");
inline const QString kRowError = QStringLiteral("ERROR");
inline const QString kRowAdd = QStringLiteral("ADD");
inline const QString kRowUpdate = QStringLiteral("UPDATE");
inline const QString kRowMark = QStringLiteral("1");

using MeisaiRow = std::array<QString, kMeisaiCols>;
using MeisaiTable = std::vector<MeisaiRow>;

// The heading texts, "明細日▽" marking the order of a fresh grid.
const MeisaiRow& Meisai_Headings();

// An empty bill: the headings, and rows 1 to 500 empty but for their number.
MeisaiTable Meisai_Table_Empty();

// True when cells 2 to 12 of the row are all empty.
bool Meisai_Row_Empty(const MeisaiRow& row);

// A stored date "yyyymmdd" as shown: its first four characters, ".",
// characters 5 and 6, "." and its last two. An empty date stays empty.
QString Meisai_Date_Shown(const QString& stored);
