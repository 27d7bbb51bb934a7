/*
 * Computes day values and the longitudes of sun and moon as sums of cosine terms. A date becomes a
 * day value, Time_Argument turns that into centuries, and each longitude adds its periodic terms
 * to a mean position that grows steadily with time. Angles stay in degrees and are reduced to one
 * turn before each cosine.
 */
#include "calendar/astro_series.h"

#include <cmath>

namespace {

struct Term {
    double a;  // amplitude, degrees
    double r;  // rate, degrees per Julian century
    double p;  // phase, degrees
};

constexpr Term kSunTerms[] = {
    {0.0004, 31557, 161}, {0.0004, 29930, 48},      {0.0005, 2281, 221},   {0.0005, 155, 118},
    {0.0006, 33718, 316}, {0.0007, 9038, 64},       {0.0007, 3035, 110},   {0.0007, 65929, 45},
    {0.0013, 22519, 352}, {0.0015, 45038, 254},     {0.0018, 445267, 208}, {0.0018, 19, 159},
    {0.0020, 32964, 158}, {0.0200, 71998.1, 265.1},
};

constexpr Term kMoonTerms[] = {
    {0.0003, 2322131, 191},       {0.0003, 4067, 70},         {0.0003, 549197, 220},
    {0.0003, 1808933, 58},        {0.0003, 349472, 337},      {0.0003, 381404, 354},
    {0.0003, 958465, 340},        {0.0004, 12006, 187},       {0.0004, 39871, 223},
    {0.0005, 509131, 242},        {0.0005, 1745069, 24},      {0.0005, 1908795, 90},
    {0.0006, 2258267, 156},       {0.0006, 111869, 38},       {0.0007, 27864, 127},
    {0.0007, 485333, 186},        {0.0007, 405201, 50},       {0.0007, 790672, 114},
    {0.0008, 1403732, 98},        {0.0009, 858602, 129},      {0.0011, 1920802, 186},
    {0.0012, 1267871, 249},       {0.0016, 1856938, 152},     {0.0018, 401329, 274},
    {0.0021, 341337, 16},         {0.0021, 71998, 85},        {0.0021, 990397, 357},
    {0.0022, 818536, 151},        {0.0023, 922466, 163},      {0.0024, 99863, 122},
    {0.0026, 1379739, 17},        {0.0027, 918399, 182},      {0.0028, 1934, 145},
    {0.0037, 541062, 259},        {0.0038, 1781068, 21},      {0.0040, 133, 29},
    {0.0040, 1844932, 56},        {0.0040, 1331734, 283},     {0.0050, 481266, 205},
    {0.0052, 31932, 107},         {0.0068, 926533, 323},      {0.0079, 449334, 188},
    {0.0085, 826671, 111},        {0.0100, 1431597, 315},     {0.0107, 1303870, 246},
    {0.0110, 489205, 142},        {0.0125, 1443603, 52},      {0.0154, 75870, 41},
    {0.0304, 513197.9, 222.5},    {0.0347, 445267.1, 27.9},   {0.0409, 441199.8, 47.4},
    {0.0458, 854535.2, 148.2},    {0.0533, 1367733.1, 280.7}, {0.0571, 377336.3, 13.2},
    {0.0588, 63863.5, 124.2},     {0.1144, 966404, 276.5},    {0.1851, 35999.05, 87.53},
    {0.2136, 954397.74, 179.93},  {0.6583, 890534.22, 145.7}, {1.2740, 413335.35, 10.74},
    {6.2888, 477198.868, 44.963},
};

// The periodic terms summed in table order.
template <std::size_t N>
double Series_Sum(const Term (&terms)[N], double t)
{
    double s = 0;
    // Both tables run from the smallest amplitude to the largest, so small terms are added before
    // the sum grows and lose less to rounding.
    for (const Term& term : terms)
        s = s + term.a * std::cos(Rad(Angle_Normalize(term.r * t + term.p)));
    return s;
}

}  // namespace

// Rounds down rather than towards zero: -0.5 gives -1. Angle_Normalize needs this for negative
// angles, turning -30 into 330.
double Whole_Part(double x)
{
    return std::floor(x);
}

double Julian_Day_Get(int year, int month, int day, int hour, int minute, int second)
{
    double y = year;
    double m = month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the year's end. For 2000-01-01 0:00, y = 1999 and m = 13 give 730134 + 4 - 19 + 336 +
    // 1721088 + 1 = 2451544.
    if (m < 3) {
        y = y - 1;
        m = m + 12;
    }
    return Whole_Part(365.25 * y) + Whole_Part(y / 400) - Whole_Part(y / 100) + Whole_Part(30.59 * (m - 2)) +
           1721088 + day + (hour + minute / 60.0 + second / 3600.0) / 24;
}

double Angle_Normalize(double angle)
{
    return angle - Whole_Part(angle / 360) * 360;
}

double Rad(double degrees)
{
    return (degrees * 3.14159265358979) / 180;
}

double Time_Argument(double whole, double frac)
{
    // Adding 0.5 restores the Julian date: whole 2451544 with fraction 0.5 gives exactly 0.
    return (frac + 0.5 + whole - 2451545.0) / 36525;
}

double Sun_Longitude(double t)
{
    double s = Series_Sum(kSunTerms, t);
    const double l1 = Angle_Normalize(35999.05 * t + 267.52);
    // This term stays outside the table because its amplitude, 1.9147 - 0.0048 * t, changes with
    // time, and a Term holds only a constant one.
    s = s - 0.0048 * t * std::cos(Rad(l1));
    s = s + 1.9147 * std::cos(Rad(l1));
    const double l0 = Angle_Normalize(Angle_Normalize(36000.7695 * t) + 280.4659);
    return Angle_Normalize(s + l0);
}

double Moon_Longitude(double t)
{
    const double s = Series_Sum(kMoonTerms, t);
    const double l0 = Angle_Normalize(Angle_Normalize(481267.8809 * t) + 218.3162);
    return Angle_Normalize(s + l0);
}
