#include "phenomena/Horizon.h"

#include "numeric/Arithmetic.h"
#include "phenomena/Nutation.h"
#include "phenomena/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace phenomena {

namespace {

// The Earth's polar radius over its equatorial one (IAU 1976, as Meeus ch. 11 takes it).
constexpr double PolarAxisRatio = 0.99664719;
// The equatorial horizontal parallax at 1 AU, 8.794".
constexpr double SolarParallax = 8.794 / 3600 * numeric::Degree;

double degrees360(double d)
{
    d = std::fmod(d, 360);
    return d < 0 ? d + 360 : d;
}

double degrees180(double d)
{
    d = degrees360(d);
    return d > 180 ? d - 360 : d;
}

}  // namespace

double MeanSiderealTime(double jdUt)
{
    const double days = jdUt - 2451545.0;
    const double t = days / 36525;
    return degrees360(280.46061837 + 360.98564736629 * days + 0.000387933 * t * t -
                      t * t * t / 38710000);
}

double ApparentSiderealTime(double jdUt)
{
    const double jde = TtOfUt(jdUt);
    const Nutation n = NutationAt(jde);
    const double epsilon = (MeanObliquity(jde) + n.obliquity) * numeric::Degree;
    return degrees360(MeanSiderealTime(jdUt) + n.longitude * std::cos(epsilon));
}

Horizontal TopocentricPlace(const Equatorial& geocentric, const Site& site, double jdUt)
{
    const double phi = site.latitude * numeric::Degree;
    // The site's distance from the Earth's axis and from its equator, equatorial radii.
    const double u = std::atan(PolarAxisRatio * std::tan(phi));
    const double rhoCos = std::cos(u);
    const double rhoSin = PolarAxisRatio * std::sin(u);

    const double hourAngle =
        degrees180(ApparentSiderealTime(jdUt) + site.longitude - geocentric.rightAscension) *
        numeric::Degree;
    const double delta = geocentric.declination * numeric::Degree;
    const double sinParallax = std::sin(SolarParallax) / geocentric.distanceAu;

    // Meeus 40.2 and 40.3, rigorous.
    const double a = std::cos(delta) - rhoCos * sinParallax * std::cos(hourAngle);
    const double shift = std::atan2(-rhoCos * sinParallax * std::sin(hourAngle), a);
    const double h = hourAngle - shift;
    const double d = std::atan2((std::sin(delta) - rhoSin * sinParallax) * std::cos(shift), a);

    // Meeus 13.5 and 13.6, his azimuth from the south turned to one from the north.
    const double sinAltitude =
        std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h);
    const double fromSouth =
        std::atan2(std::cos(d) * std::sin(h),
                   std::cos(d) * std::cos(h) * std::sin(phi) - std::sin(d) * std::cos(phi));
    return {std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / numeric::Degree,
            degrees360(fromSouth / numeric::Degree + 180), degrees180(h / numeric::Degree)};
}

double Refraction(double geometricAltitude)
{
    const double h = std::max(geometricAltitude, -1.0);
    // Arcminutes; the constant makes the zenith unrefracted.
    const double minutes = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * numeric::Degree) + 0.0019279;
    return minutes / 60;
}

}  // namespace phenomena
