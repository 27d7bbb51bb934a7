#pragma once

#include <QString>

// The date in the lunisolar calendar and what follows from it.
struct LunarInfoRec {
    int lunar_year = 0;  // the Gregorian year, less 1 for months 10-12 reached before the new year
    bool leap = false;
    int lunar_month = 0;  // 1 to 12; a leap month bears the number of the month before it
    int lunar_day = 0;    // 1 on the day of the new moon
    QString rokuyo;
    QString day_name;          // sexagenary name: stem and branch
    double moon_age = 0;       // days from the last new moon to 00:00 of the date
    double moon_age_noon = 0;  // the same to 12:00
    double illumination = 0;   // percent lit at 00:00, 0 to 100
    int phase = 0;             // 0 to 27 at 00:00: 0 new, 7 first quarter, 14 full, 21 last quarter
};

// The result of the latest Kyureki_Calc.
extern LunarInfoRec lunar_info;
// The longitude that the latest Solar_Term_Before searched for.
extern double solar_term_target;

// Computes the lunisolar date of a Gregorian date into lunar_info and returns
// it. Every date is computed, 0/0/0 included.
const LunarInfoRec& Kyureki_Calc(int year, int month, int day);

// The Japan-time day value at which the sun's longitude last reached a whole
// multiple of step degrees before the given time.
double Solar_Term_Before(double time, int step);

// A new moon near the given Japan-time day value: from a start between two new
// moons, normally the earlier one.
double New_Moon_Calc(double time);

// The sexagenary name of a whole day value.
QString Eto_Day_Get(double day_value);
