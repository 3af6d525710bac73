#include "ephemeris/Internal.h"
#include "ephemeris/ephemeris.h"
#include "numeric/Arithmetic.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace ephemeris {

using numeric::cosDeg;
using numeric::sinDeg;

namespace {

// GRS System II longitude on 1 January of 1977 + index.
constexpr double GrsYearly[41] = {
    50.0,  52.0,  59.0,  57.0,  55.0,  52.0,  50.0,  34.0,  24.0,  20.0,  19.0,  18.0,  21.0,  30.0,
    32.0,  32.0,  38.0,  43.0,  43.0,  49.0,  56.0,  60.0,  61.0,  71.0,  73.0,  80.0,  84.0,  93.0,
    102.0, 113.0, 119.0, 125.0, 138.0, 148.0, 166.0, 173.0, 190.0, 206.5, 222.0, 240.0, 261.2,
};

}  // namespace

namespace detail {

// Meeus, Astronomical Algorithms (2nd ed.), ch. 42 "Ephemeris for Physical Observations of
// Jupiter", its lower-accuracy method: days from J2000.0, the long-period term V, the mean
// anomalies M of the Earth and N of Jupiter, J, the equations of centre A (Earth) and B
// (Jupiter), K, the distances R (Sun-Earth), r (Sun-Jupiter) and Delta (Earth-Jupiter), the
// phase angle psi, and the longitudes at the instant less the light time, Delta / 173 day per
// AU. System III is not part of that method; it is built in the same way with its own epoch
// and rate.
MeridianTrace TraceCentralMeridian(double jd)
{
    MeridianTrace t{};
    t.d = jd - 2451545.0;
    t.V = Norm360(t.d * 0.00111588 + 172.74);
    t.M = Norm360(t.d * 0.9856003 + 357.529);
    const double s = sinDeg(t.V);
    t.N = Norm360((t.d * 0.0830853 + 20.02) + 0.329 * s);
    t.J = Norm360((t.d * 0.9025179 + 66.115) - 0.329 * s);
    t.A = 1.915 * sinDeg(t.M) + 0.02 * sinDeg(2.0 * t.M);
    t.B = 5.555 * sinDeg(t.N) + 0.168 * sinDeg(2.0 * t.N);
    t.K = Norm360(t.A + t.J - t.B);
    t.R = 1.00014 - 0.01671 * cosDeg(t.M) - 0.00014 * cosDeg(2.0 * t.M);
    t.r = 5.20872 - 0.25208 * cosDeg(t.N) - 0.00611 * cosDeg(2.0 * t.N);
    t.Delta = std::sqrt(t.r * t.r + t.R * t.R - 2.0 * t.R * t.r * cosDeg(t.K));
    t.psi = ArcSin(t.R * sinDeg(t.K) / t.Delta);
    t.d1 = t.d - t.Delta / 173.0;  // light time
    t.p = t.psi / DegToRad - t.B;
    t.cmI = Norm360(t.d1 * 877.8169088 + 210.98 + t.p);
    t.cmII = Norm360(t.d1 * 870.1869088 + 187.23 + t.p);
    t.cmIII = Norm360(t.d1 * 870.4529088 + 69.77 + t.p);
    // The correction for the phase, 57.2958 sin^2(psi/2) degrees, with sin^2(psi/2) taken from
    // the three distances by the law of cosines, in this order of operations.
    t.phaseCorr = (2.0 * t.r * t.Delta + t.R * t.R - t.r * t.r - t.Delta * t.Delta) * 57.2958 /
                  4.0 / t.r / t.Delta;
    return t;
}

}  // namespace detail

void CentralMeridian(double jd, double& cmI, double& cmII, double& cmIII, double& jupiterJ,
                     double& phaseCorr)
{
    const detail::MeridianTrace t = detail::TraceCentralMeridian(jd);
    cmI = t.cmI;
    cmII = t.cmII;
    cmIII = t.cmIII;
    jupiterJ = t.J;
    phaseCorr = t.phaseCorr;
}

void FillGrsTable(GrsTable& table)
{
    table.fill(0.0);
    for (std::size_t i = 0; i < std::size(GrsYearly); ++i)
        table[i] = GrsYearly[i];
}

// No formula of the literature: a linear interpolation in the program's own table of
// yearly longitudes; 2013 drifts 18 degrees in the year, and from 2014 on one line
// continues the last interval.
double GrsLongitude(int32_t year, double jd, const GrsTable& table)
{
    // Each entry holds at the Julian Day number (noon) of 1 January of its year.
    // Kept in 64 bits: for distant years the day number leaves the int32 range.
    const double jan1 = static_cast<double>(RoundHalfEven(JulianDay(year, 1, 1)));

    double g;
    if (year == 2013) {
        g = (jd - jan1) * (18.0 / 365.24) + table[36];
    } else if (year < 1977) {
        g = table[0];
    } else if (year <= 2012) {
        const auto i = static_cast<std::size_t>(year - 1977);
        g = (table[i + 1] - table[i]) / 365.24 * (jd - jan1) + table[i];
    } else {
        // From 2014 on, one line through the 2017 entry with the slope of the last interval.
        const double j2017 = static_cast<double>(RoundHalfEven(JulianDay(2017, 1, 1)));
        g = (table[40] - table[39]) / 365.24 * (jd - j2017) + table[40];
    }

    // Past one turn the longitude is rounded to whole degrees before the reduction.
    if (g > 360.0)
        g = static_cast<double>(RoundHalfEven(g) % 360);
    return g;
}

}  // namespace ephemeris
