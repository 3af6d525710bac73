#include "phenomena/Nutation.h"

#include "numeric/Arithmetic.h"

#include <cmath>

namespace phenomena {

namespace {

constexpr double ArcSecond = 1.0 / 3600;

double centuries(double jde) { return (jde - 2451545.0) / 36525; }

}  // namespace

Nutation NutationAt(double jde)
{
    const double t = centuries(jde);
    // The mean longitudes of the Sun and the Moon and that of the Moon's ascending node.
    const double sun = (280.4665 + 36000.7698 * t) * numeric::Degree;
    const double moon = (218.3165 + 481267.8813 * t) * numeric::Degree;
    const double node =
        (125.04452 - 1934.136261 * t + 0.0020708 * t * t + t * t * t / 450000) * numeric::Degree;
    const double psi = -17.20 * std::sin(node) - 1.32 * std::sin(2 * sun) -
                       0.23 * std::sin(2 * moon) + 0.21 * std::sin(2 * node);
    const double epsilon = 9.20 * std::cos(node) + 0.57 * std::cos(2 * sun) +
                           0.10 * std::cos(2 * moon) - 0.09 * std::cos(2 * node);
    return {psi * ArcSecond, epsilon * ArcSecond};
}

double MeanObliquity(double jde)
{
    const double t = centuries(jde);
    const double seconds = 21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t;
    return 23 + 26.0 / 60 + seconds * ArcSecond;
}

}  // namespace phenomena
