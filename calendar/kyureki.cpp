#include "calendar/kyureki.h"

#include "calendar/astro_series.h"

#include <array>
#include <cmath>

LunarInfoRec lunar_info;
double solar_term_target = 0;

namespace {

constexpr double kJapanOffset = 9.0 / 24;
constexpr double kOneSecond = 1.0 / 86400;
constexpr double kTropicalYear = 365.24219878;
constexpr double kSynodicMonth = 29.530589;
// The solar-term search converges in a few passes; the cap keeps a bad input
// from hanging the caller.
constexpr int kSolarTermMaxPasses = 100;

const std::array<QString, 6> kRokuyo = {
    QStringLiteral("大安"), QStringLiteral("赤口"), QStringLiteral("先勝"),
    QStringLiteral("友引"), QStringLiteral("先負"), QStringLiteral("仏滅"),
};
const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

// A correction in days moved off the time held as whole and fraction.
// Returns the size of the correction.
double Step_Back(double delta, double& whole, double& frac)
{
    const double dw = Whole_Part(delta);
    const double df = delta - dw;
    whole = whole - dw;
    frac = frac - df;
    if (frac < 0) {
        frac = frac + 1;
        whole = whole - 1;
    }
    return std::fabs(dw + df);
}

// Remainder that is never negative.
long long Modulo(long long value, long long divisor)
{
    const long long r = value % divisor;
    return r < 0 ? r + divisor : r;
}

struct MonthRow {
    int month = 0;
    bool leap = false;
    double start = 0;  // whole day value of its new moon
};

}  // namespace

double Solar_Term_Before(double time, int step)
{
    double whole = Whole_Part(time);
    double frac = time - whole - kJapanOffset;

    const double longitude = Sun_Longitude(Time_Argument(whole, frac));
    const double target = Whole_Part(longitude / step) * step;
    solar_term_target = target;

    for (int pass = 0; pass < kSolarTermMaxPasses; ++pass) {
        double delta = Sun_Longitude(Time_Argument(whole, frac)) - target;
        if (delta > 180)
            delta = delta - 360;
        else if (delta < -180)
            delta = delta + 360;
        if (Step_Back(delta * kTropicalYear / 360, whole, frac) < kOneSecond)
            break;
    }
    return frac + whole + kJapanOffset;
}

double New_Moon_Calc(double time)
{
    double whole = Whole_Part(time);
    double frac = time - whole - kJapanOffset;

    for (int pass = 1;; ++pass) {
        const double t = Time_Argument(whole, frac);
        const double sun = Sun_Longitude(t);
        const double moon = Moon_Longitude(t);
        double delta = moon - sun;
        if (pass == 1 && delta < 0)
            delta = Angle_Normalize(delta);
        else if (sun >= 0 && sun <= 20 && moon >= 300)
            delta = 360 - Angle_Normalize(delta);
        else if (std::fabs(delta) > 40)
            delta = Angle_Normalize(delta);

        const double correction = Step_Back(delta * kSynodicMonth / 360, whole, frac);
        const bool converged = correction < kOneSecond;  // false for a time that is no number
        if (correction > kOneSecond && pass == 15) {
            whole = Whole_Part(time - 26);
            frac = 0;
        } else if (!converged && pass > 30) {
            whole = time;
            frac = 0;
            break;
        }
        if (converged)
            break;
    }
    return frac + whole + kJapanOffset;
}

QString Eto_Day_Get(double day_value)
{
    const auto v = static_cast<long long>(Whole_Part(day_value));
    return QString(kStems.at(Modulo(v, 10))) + kBranches.at(Modulo(v - 10, 12));
}

const LunarInfoRec& Kyureki_Calc(int year, int month, int day)
{
    const double v = Julian_Day_Get(year, month, day, 0, 0, 0);

    // Principal terms: the last equinox or solstice, then every 30 degrees.
    std::array<double, 5> terms{};
    terms[0] = Solar_Term_Before(v, 90);
    const int first_month = static_cast<int>(Whole_Part(solar_term_target / 30)) + 2;
    for (int k = 1; k <= 4; ++k)
        terms[k] = Solar_Term_Before(terms[k - 1] + 32, 30);

    std::array<double, 6> moons{};
    moons[0] = New_Moon_Calc(terms[0]);
    for (int k = 1; k <= 5; ++k) {
        moons[k] = New_Moon_Calc(moons[k - 1] + 30);
        if (std::fabs(Whole_Part(moons[k - 1]) - Whole_Part(moons[k])) <= 26)
            moons[k] = New_Moon_Calc(moons[k - 1] + 35);
    }

    // The first new moon must be the one on or before the first term.
    if (Whole_Part(moons[1]) <= Whole_Part(terms[0])) {
        for (int k = 0; k <= 4; ++k)
            moons[k] = moons[k + 1];
        moons[4] = New_Moon_Calc(moons[3] + 35);
    } else if (Whole_Part(moons[0]) > Whole_Part(terms[0])) {
        for (int k = 4; k >= 1; --k)
            moons[k] = moons[k - 1];
        moons[0] = New_Moon_Calc(moons[0] - 27);
    }

    // Five months for four terms: the first month without a term is a leap month.
    bool leap_pending = Whole_Part(moons[4]) <= Whole_Part(terms[3]);
    std::array<MonthRow, 6> rows{};
    rows[0] = {first_month, false, Whole_Part(moons[0])};
    for (int k = 1; k <= 5; ++k) {
        if (leap_pending && k >= 2 &&
            (terms[k - 1] <= Whole_Part(moons[k - 1]) || terms[k - 1] >= Whole_Part(moons[k]))) {
            rows[k - 1] = {rows[k - 2].month, true, Whole_Part(moons[k - 1])};
            leap_pending = false;
        }
        int next = rows[k - 1].month + 1;
        if (next == 13)
            next = 1;
        rows[k] = {next, false, Whole_Part(moons[k])};
    }

    const double date = Whole_Part(v);
    int r = 5;
    for (int k = 0; k <= 5; ++k) {
        if (rows[k].start > date) {
            r = k > 0 ? k - 1 : 0;
            break;
        }
        if (rows[k].start == date) {
            r = k;
            break;
        }
    }

    LunarInfoRec& info = lunar_info;
    info.lunar_month = rows[r].month;
    info.leap = rows[r].leap;
    info.lunar_day = static_cast<int>(date - rows[r].start) + 1;
    info.lunar_year = year;
    if (info.lunar_month > month && info.lunar_month > 9)
        info.lunar_year = year - 1;
    info.rokuyo = kRokuyo[Modulo(info.lunar_month + info.lunar_day, 6)];
    info.day_name = Eto_Day_Get(v);

    // A negative age means the new moon of the row comes later that day: count
    // from the one before it (before the first row, search for it).
    const auto previous_moon = [&] { return r > 0 ? moons[r - 1] : New_Moon_Calc(moons[0] - 27); };
    info.moon_age = v - moons[r];
    if (info.moon_age < 0)
        info.moon_age = v - previous_moon();
    info.moon_age_noon = date + 0.5 - moons[r];
    if (info.moon_age_noon < 0)
        info.moon_age_noon = date + 0.5 - previous_moon();

    const double frac = v - date - kJapanOffset;
    const double t = (frac + 0.5) / 36525 + (date - 2451545.0) / 36525;
    const double elongation = Angle_Normalize(Moon_Longitude(t) - Sun_Longitude(t));
    info.illumination = (1 - std::cos(Rad(elongation))) * 50;
    info.phase =
        static_cast<int>(Modulo(static_cast<long long>(Whole_Part(elongation / 360 * 28 + 0.5)), 28));
    return info;
}
