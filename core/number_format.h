#pragma once

#include <QString>
#include <optional>

// Numbers as the clinic types them and as the windows show them.

// The value of a text in the system's number syntax: blanks around it, a sign,
// digits with "," between groups of three, a "." and decimals; no exponent.
// "1,500" is 1500, "-2.5" is -2.5, " 12 " is 12. Nothing for a text that is
// no number: "", "abc", "1,50", "1e3", "１２".
std::optional<double> Number_Value(const QString& text);

// The largest amount in yen, either sign, that the number rule of the boxes
// takes and a bill sums: nine digits, so that no total of a bill nor its tax
// can overflow.
inline constexpr double kAmountLimit = 999999999;

// The value of a number (Number_Value) within kAmountLimit either side;
// nothing for a text that is no number or lies beyond.
std::optional<double> Amount_Value(const QString& text);

// A number as typed with the input method on, in narrow characters: the
// full-width forms of ASCII characters ("１，０００" is "1,000"), the
// full-width blank, and the kana-mode "ー", "、" and "。" for "-", "," and
// ".". Every other character stays, one for one.
QString Number_Narrow(const QString& text);

// The value rounded to a whole number, halves away from zero (2.5 gives 3,
// -2.5 gives -3), written by a pattern: each "0" a digit that is always
// written ("00000000" pads to eight digits and never cuts), a "," groups the
// thousands, "#" a digit only where the number has one. "0": 1500; "#,0":
// "1,500", zero "0"; "#,#": "1,500", zero "".
QString Number_Format(double value, const QString& pattern);
// A text read with Number_Value and written by the pattern; "" stays "" and a
// text that is no number comes back as it is.
QString Number_Format(const QString& text, const QString& pattern);
