#include "ephemeris/ephemeris.h"
#include "numeric/Arithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace ephemeris {

int64_t RoundHalfEven(double x)
{
    // Casting a double outside the int64 range is undefined, so clamp first.
    // 2^63 is exact in double; every double below it converts safely.
    constexpr double TwoTo63 = 9223372036854775808.0;
    if (std::isnan(x))
        return 0;
    if (x >= TwoTo63)
        return std::numeric_limits<int64_t>::max();
    if (x < -TwoTo63)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(numeric::roundHalfEven(x));
}

// Meeus, Astronomical Algorithms (2nd ed.), ch. 7 "Julian Day": the calendar-date formula
// with the Gregorian term B = 2 - A + INT(A / 4), A = INT(y / 100). Written in the older form
// of his Astronomical Formulae for Calculators, JD = INT(365.25 y) + INT(30.6001 (m + 1)) +
// D + 1720994.5 + B, with no year offset, Gregorian once year + month / 100 + day / 10000
// reaches 1582.1015. The dynamical-time allowance at the end is the program's own, not
// Meeus's Delta T.
double CalendarJulianDay(int32_t year, int32_t month, double day)
{
    // Years and months in 64 bits: year - 1 and m + 1 must not overflow for any int32.
    int64_t y = year;
    int64_t m = month;
    if (month <= 2) {  // January and February count as months 13 and 14 of the year before
        y = y - 1;
        m = m + 12;
    }

    double jd = std::floor(365.25 * static_cast<double>(y)) +
                std::floor(30.6001 * static_cast<double>(m + 1));
    jd = jd + day;
    jd = jd + 1720994.5;

    // Tested on the caller's values in double: an integer month / 100 would leave
    // 15 October to 31 December 1582 in the Julian calendar.
    if (static_cast<double>(year) + static_cast<double>(month) / 100.0 + day / 10000.0 >=
        1582.1015) {
        const int64_t a = y / 100;  // truncates toward zero
        const int64_t b = 2 - a + a / 4;
        jd = jd + static_cast<double>(b);
    }

    return jd;
}

double DynamicalJulianDay(double jdUt)
{
    // Linear allowance for dynamical time minus UT: zero at JD 2415020.0.
    const double t = (jdUt - 2451545.0) / 36525.0;
    return jdUt + (t + 1.0) * 0.0007316;
}

double JulianDay(int32_t year, int32_t month, double day)
{
    return DynamicalJulianDay(CalendarJulianDay(year, month, day));
}

double Norm360(double x)
{
    const double a = x / 360.0;
    return (a - std::floor(a)) * 360.0;
}

// The arcsine through the arctangent, as languages with only ATN write it; its last bits
// differ from std::asin, and the ephemeris's figures follow these.
double ArcSin(double x)
{
    // Outside the open domain the quotient breaks down; give the end value of the range.
    if (!(std::fabs(x) < 1.0)) {
        return std::isnan(x) ? x : std::copysign(std::numbers::pi / 2.0, x);
    }
    return std::atan(x / std::sqrt(-x * x + 1.0));
}

double Square(double x) { return x * x; }

}  // namespace ephemeris
