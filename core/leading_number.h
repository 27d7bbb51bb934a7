#pragma once

#include <QString>

// The number a text starts with, read the way stored settings have always been
// read: leading blanks skipped, then an optional sign, digits, a decimal part
// and an exponent; whatever follows is ignored. A text without a number gives 0.
// "10%" gives 10, "8.0" gives 8, "" gives 0.
double Leading_Number(const QString& text);

// Leading_Number rounded to a whole number, halves to the even neighbour.
int Leading_Whole_Number(const QString& text);

// The number written back as text without fixed decimals: 8 is "8", 8.5 is "8.5".
QString Number_Text(double value);

// True when the whole text, blanks around it aside, is one number: "20240115",
// "12.5", "-3". Dates with separators, empty texts and words are not numbers.
bool Is_Numeric(const QString& text);
