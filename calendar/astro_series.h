#pragma once

// Astronomical base of the lunisolar calendar.
//
// A day value is the astronomical Julian date minus 0.5, so whole numbers fall
// on midnight; inside the calendar every day value is Japan time (UT + 9 h).
// T is the time in Julian centuries from 2000-01-01 12:00 UT.

// The whole part: the greatest whole number not above x, as a double.
double Whole_Part(double x);

// Day value of a Gregorian date and time (proleptic, no range check).
double Julian_Day_Get(int year, int month, int day, int hour, int minute, int second);

// The angle in degrees reduced to 0 <= result < 360.
double Angle_Normalize(double angle);

// Degrees to radians with the calendar's own value of pi.
double Rad(double degrees);

// The time argument T of a Japan-time day value held as its whole part and
// the fraction after the shift to universal time (whole + frac + 9/24).
double Time_Argument(double whole, double frac);

// Ecliptic longitudes in degrees, 0 to below 360.
double Sun_Longitude(double t);
double Moon_Longitude(double t);
