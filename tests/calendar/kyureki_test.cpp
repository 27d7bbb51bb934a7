/*
 * Checks the astronomical series and the lunisolar calendar computed from them. The lower tests
 * fix the day count, the angle helpers and the longitudes of sun and moon; the upper ones check
 * the lunar date, rokuyo, moon age and the searches for solar terms and new moons. Kyureki_Calc
 * returns a reference to the global lunar_info, so a result holds only until the next call.
 */
#include "calendar/kyureki.h"
#include "calendar/astro_series.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// One solar date and the lunar date expected for it; the lunar year can differ from the solar one
// in the weeks before lunar new year.
struct LunarCase {
    int year, month, day;
    int lunar_year;
    bool leap;
    int lunar_month, lunar_day;
    const char* rokuyo;
    const char* day_name;  // "" when not checked
};

}  // namespace

TEST(AstroSeries, DayValues)
{
    // The count is whole at midnight: 2000-01-01 gives 2451544 at 0h and 2451544.5 at 12h, half a
    // day below the astronomical Julian day.
    const struct {
        int y, m, d, h;
        double expected;
    } cases[] = {
        {2000, 1, 1, 0, 2451544},  {2000, 1, 1, 12, 2451544.5}, {1582, 10, 15, 0, 2299160},
        {2024, 2, 29, 0, 2460369}, {0, 0, 0, 0, 1721027},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Julian_Day_Get(c.y, c.m, c.d, c.h, 0, 0), c.expected) << c.y << "-" << c.m << "-" << c.d;
    // 6:30:36 is 6 + 0.5 + 0.01 = 6.51 hours.
    EXPECT_DOUBLE_EQ(Julian_Day_Get(2000, 1, 1, 6, 30, 36), 2451544 + 6.51 / 24);
}

TEST(AstroSeries, AngleNormalizeUsesTheFloor)
{
    EXPECT_DOUBLE_EQ(Angle_Normalize(-30), 330);
    EXPECT_DOUBLE_EQ(Angle_Normalize(720), 0);
    EXPECT_DOUBLE_EQ(Angle_Normalize(-720.5), 359.5);
    // Rounds down, not towards zero, which is what brings negative angles into range: -720.5 plus
    // three turns of 360 is 359.5.
    EXPECT_DOUBLE_EQ(Whole_Part(-0.3), -1);
    EXPECT_DOUBLE_EQ(Whole_Part(2.7), 2);
}

TEST(AstroSeries, LongitudesToFiveDecimals)
{
    // The tolerance is half a unit of the fifth decimal.
    EXPECT_NEAR(Sun_Longitude(0), 280.37736, 0.000005);
    EXPECT_NEAR(Moon_Longitude(0), 223.31393, 0.000005);
    // 2000-01-06 18:14 UT, a new moon.
    const double t = (2451550.26 - 2451545) / 36525;
    // At a new moon both bodies have nearly the same longitude; here they are about 0.01 degrees
    // apart.
    EXPECT_NEAR(Sun_Longitude(t), 285.74034, 0.000005);
    EXPECT_NEAR(Moon_Longitude(t), 285.72978, 0.000005);
}

TEST(Kyureki, LunisolarDateAndRokuyo)
{
    // Several rows sit on either side of a month's start, where an error of one day would change
    // the month. The rokuyo follows lunar month plus day modulo 6, and a leap month counts with
    // its own number: 2/1 and leap 2/1 of 2023 are both 友引.
    const LunarCase cases[] = {
        {2023, 1, 22, 2023, false, 1, 1, "先勝", "庚辰"},  {2023, 1, 21, 2022, false, 12, 30, "大安", ""},
        {2023, 2, 20, 2023, false, 2, 1, "友引", "己酉"},  {2023, 3, 21, 2023, false, 2, 30, "先勝", ""},
        {2023, 3, 22, 2023, true, 2, 1, "友引", "己卯"},   {2023, 4, 19, 2023, true, 2, 29, "赤口", ""},
        {2023, 4, 20, 2023, false, 3, 1, "先負", ""},      {2020, 5, 23, 2020, true, 4, 1, "仏滅", "丙寅"},
        {2020, 6, 20, 2020, true, 4, 29, "友引", ""},      {2020, 6, 21, 2020, false, 5, 1, "大安", ""},
        {2023, 12, 13, 2023, false, 11, 1, "大安", ""},    {2024, 1, 1, 2023, false, 11, 20, "赤口", "甲子"},
        {2024, 2, 9, 2023, false, 12, 30, "大安", ""},     {2024, 2, 10, 2024, false, 1, 1, "先勝", ""},
        {2000, 1, 1, 1999, false, 11, 25, "大安", "戊午"}, {1966, 3, 21, 1966, false, 2, 30, "先勝", ""},
        {1966, 3, 22, 1966, false, 3, 1, "先負", "庚辰"},  {1966, 4, 21, 1966, true, 3, 1, "先負", ""},
        {1966, 5, 19, 1966, true, 3, 29, "先勝", ""},      {2033, 8, 25, 2033, true, 7, 1, "先勝", ""},
        {2033, 12, 22, 2033, true, 11, 1, "大安", ""},     {0, 0, 0, -1, false, 11, 6, "仏滅", ""},
    };
    for (const LunarCase& c : cases) {
        const LunarInfoRec& info = Kyureki_Calc(c.year, c.month, c.day);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(info.lunar_year, c.lunar_year);
        EXPECT_EQ(info.leap, c.leap);
        EXPECT_EQ(info.lunar_month, c.lunar_month);
        EXPECT_EQ(info.lunar_day, c.lunar_day);
        EXPECT_EQ(info.rokuyo, QString::fromUtf8(c.rokuyo));
        if (*c.day_name) {
            EXPECT_EQ(info.day_name, QString::fromUtf8(c.day_name));
        }
        // Pins that the result is the shared record and not a copy.
        EXPECT_EQ(&info, &lunar_info);
    }
}

TEST(Kyureki, MoonAgeIlluminationAndPhase)
{
    // The record behind this reference is overwritten by the second Kyureki_Calc below, so its
    // checks have to come first.
    const LunarInfoRec& first = Kyureki_Calc(2024, 1, 1);
    EXPECT_NEAR(first.moon_age, 18.64, 0.005);
    EXPECT_NEAR(first.moon_age_noon, 19.14, 0.005);
    EXPECT_NEAR(first.illumination, 80.9, 0.05);
    EXPECT_EQ(first.phase, 18);

    // The new moon comes at 08:01: midnight counts from the one before.
    const LunarInfoRec& new_moon_day = Kyureki_Calc(2024, 2, 10);
    EXPECT_NEAR(new_moon_day.moon_age, 29.13, 0.005);
    // From 08:01 to noon is almost four hours, or 0.17 days. The phase is 0 although the age at
    // midnight is still 29.
    EXPECT_NEAR(new_moon_day.moon_age_noon, 0.17, 0.005);
    EXPECT_EQ(new_moon_day.phase, 0);
}

TEST(Kyureki, SearchesSetTheirTargetAndTheSexagenaryCycle)
{
    const double v = Julian_Day_Get(2023, 5, 1, 0, 0, 0);
    // Searches back from 1 May for a multiple of 90 degrees and finds the March equinox, longitude
    // 0, which it leaves in solar_term_target.
    const double equinox = Solar_Term_Before(v, 90);
    EXPECT_EQ(solar_term_target, 0);
    EXPECT_LT(equinox, v);
    // The search result is in Japanese time, so nine hours come off the day fraction before the
    // longitude is computed.
    const double t = Time_Argument(Whole_Part(equinox), equinox - Whole_Part(equinox) - 9.0 / 24);
    // The half turn moves the comparison away from 0, where 359.9999 and 0.0001 would look far
    // apart.
    EXPECT_NEAR(Angle_Normalize(Sun_Longitude(t) + 180), 180, 0.0001);
    // 2023-03-21 ~ 06:24 JST.
    EXPECT_EQ(Whole_Part(equinox), Julian_Day_Get(2023, 3, 21, 0, 0, 0));

    EXPECT_EQ(Eto_Day_Get(2451544), QStringLiteral("戊午"));
    // The cycle repeats after 60 days; four days back takes the stem from 戊 to 甲.
    EXPECT_EQ(Eto_Day_Get(2451544 + 60), QStringLiteral("戊午"));
    EXPECT_EQ(Eto_Day_Get(2451544 - 4), QStringLiteral("甲寅"));
}

TEST(Kyureki, BadInputsEndWithoutHanging)
{
    // Such starts, NaN above all, could keep an iterative search from ever converging. The results
    // are ignored: the test passes by returning.
    for (const double start : {-1.0e9, 1.0e9, 0.0, std::nan("")}) {
        Solar_Term_Before(start, 30);
        New_Moon_Calc(start);
    }
    for (const int year : {-32767, -1, 1, 32767})
        Kyureki_Calc(year, 13, 99);
    SUCCEED();
}
