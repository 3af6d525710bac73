// Sidereal time, nutation, the apparent places and the horizon against Meeus's worked
// examples (Astronomical Algorithms, 2nd ed.), each with the tolerance its method allows.
#include "phenomena/Horizon.h"
#include "phenomena/Nutation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using phenomena::Equatorial;

double hours(double h, double m, double s) { return (h + m / 60 + s / 3600) * 15; }
double degrees(double d, double m, double s) { return d + m / 60 + s / 3600; }

constexpr double April10of1987 = 2446895.5;   // 0h
constexpr double SecondOfTime = 15.0 / 3600;  // degrees
constexpr double ArcSecond = 1.0 / 3600;

TEST(SiderealTime, MeeusExamples12aAnd12b)
{
    // 12.a at 0h UT, 12.b at 19h21m00s UT; the series is exact, so to the printed digit.
    EXPECT_NEAR(phenomena::MeanSiderealTime(April10of1987), hours(13, 10, 46.3668),
                0.0001 * SecondOfTime);
    EXPECT_NEAR(phenomena::MeanSiderealTime(April10of1987 + (19 + 21.0 / 60) / 24),
                hours(8, 34, 57.0896), 0.0001 * SecondOfTime);
    // 12.a's apparent time takes the full nutation; its four terms leave 0.5" in longitude.
    EXPECT_NEAR(phenomena::ApparentSiderealTime(April10of1987), hours(13, 10, 46.1351),
                0.5 * ArcSecond);
}

TEST(Nutation, MeeusExample22a)
{
    // 1987 April 10, 0h TD, against the full series: the short one holds to 0.5" and 0.1".
    const phenomena::Nutation n = phenomena::NutationAt(April10of1987);
    EXPECT_NEAR(n.longitude, -3.788 * ArcSecond, 0.5 * ArcSecond);
    EXPECT_NEAR(n.obliquity, 9.443 * ArcSecond, 0.1 * ArcSecond);
    EXPECT_NEAR(phenomena::MeanObliquity(April10of1987), degrees(23, 26, 27.407),
                0.001 * ArcSecond);
}

TEST(ApparentPlace, TheSunOfMeeusExample25b)
{
    // 1992 October 13, 0h TD, by the full VSOP87 with the FK5 correction and the full
    // nutation: the abridged theory and the short nutation keep within 1".
    const phenomena::Vsop87Positions planets;
    const Equatorial sun = phenomena::ApparentPlace(planets, phenomena::Body::Sun, 2448908.5);
    EXPECT_NEAR(sun.rightAscension, hours(13, 13, 30.749), 1 * ArcSecond);
    EXPECT_NEAR(sun.declination, -degrees(7, 47, 1.74), 1 * ArcSecond);
    EXPECT_NEAR(sun.distanceAu, 0.99760775, 0.00001);
}

TEST(Horizon, VenusOfMeeusExample13b)
{
    // From the US Naval Observatory, 1987 April 10 at 19h21m00s UT, the apparent place given;
    // Meeus counts the azimuth from the south. The parallax is his to leave out, so the
    // place is put at a distance that has none. Meeus's sidereal time takes the full
    // nutation, ours its four largest terms: 0.7" between them.
    const Equatorial venus{hours(23, 9, 16.641), -degrees(6, 43, 11.61), 1e9};
    const phenomena::Site usno{degrees(38, 55, 17), -degrees(77, 3, 56)};
    const auto h = phenomena::TopocentricPlace(venus, usno, April10of1987 + (19 + 21.0 / 60) / 24);
    EXPECT_NEAR(h.altitude, 15.1249, 0.0001);
    EXPECT_NEAR(h.azimuth, 68.0337 + 180, 0.0002);
    EXPECT_NEAR(h.hourAngle, 64.352133, 0.0002);
}

TEST(Horizon, TheSunsParallaxLowersItByEightArcsecondsTimesTheZenithDistancesSine)
{
    // On the equator, where the site is an equatorial radius from the centre, a Sun on the
    // meridian at 1 AU: 8.794" times the sine of the zenith distance.
    const phenomena::Site equator{0, 0};
    // The instant Greenwich's sidereal time is 0, so that right ascension 0 is on the meridian.
    const double jdUt = 2451545.0 - phenomena::ApparentSiderealTime(2451545.0) / 360.9856;
    for (double declination : {10.0, 30.0, 60.0}) {
        const auto h = phenomena::TopocentricPlace({0, declination, 1.0}, equator, jdUt);
        EXPECT_NEAR(90 - declination - h.altitude,
                    8.794 * ArcSecond * std::sin(declination * std::numbers::pi / 180),
                    0.01 * ArcSecond)
            << declination;
    }
}

TEST(Refraction, HoldsTheConventionsAndNeverJumps)
{
    // A planet's centre at -0.5667 deg geometric is the refracted horizon's 34'.
    EXPECT_NEAR(phenomena::ApparentAltitude(-0.5667), 0, 0.01);
    EXPECT_NEAR(phenomena::Refraction(90), 0, 1e-9);
    // The apparent altitude rises with the geometric one, without a step, down past -1 deg.
    double previous = phenomena::ApparentAltitude(-3);
    for (double h = -3 + 0.001; h <= 90; h += 0.001) {
        const double a = phenomena::ApparentAltitude(h);
        EXPECT_GT(a, previous - 1e-12) << h;
        EXPECT_LT(a - previous, 0.002) << h;
        previous = a;
    }
}

}  // namespace
