#include "phenomena/JupiterPole.h"

#include "numeric/Arithmetic.h"

#include <cmath>

namespace phenomena {

namespace {

constexpr double ArcSecond = numeric::Degree / 3600;
// The obliquity of the ecliptic at J2000 (IAU 1976), 23 deg 26' 21.448".
constexpr double ObliquityJ2000 = (23 + 26.0 / 60 + 21.448 / 3600) * numeric::Degree;

}  // namespace

Vec3 JupiterPole(double jde)
{
    const double t = (jde - 2451545.0) / 36525;
    const double alpha = (268.056595 - 0.006499 * t) * numeric::Degree;
    const double delta = (64.495303 + 0.002413 * t) * numeric::Degree;
    const Vec3 q = fromSpherical(alpha, delta, 1);
    // Equator of J2000 to the ecliptic of J2000.
    const double ce = std::cos(ObliquityJ2000), se = std::sin(ObliquityJ2000);
    const Vec3 e{q.x, q.y * ce + q.z * se, -q.y * se + q.z * ce};
    const double lambda0 = std::atan2(e.y, e.x);
    const double beta0 = std::asin(e.z);

    // Ecliptic of J2000 to the ecliptic of the date.
    const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * ArcSecond;
    const double Pi = 174.876384 * numeric::Degree + (-869.8089 * t + 0.03536 * t * t) * ArcSecond;
    const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * ArcSecond;
    const double A =
        std::cos(eta) * std::cos(beta0) * std::sin(Pi - lambda0) - std::sin(eta) * std::sin(beta0);
    const double B = std::cos(beta0) * std::cos(Pi - lambda0);
    const double C =
        std::cos(eta) * std::sin(beta0) + std::sin(eta) * std::cos(beta0) * std::sin(Pi - lambda0);
    return fromSpherical(p + Pi - std::atan2(A, B), std::asin(C), 1);
}

}  // namespace phenomena
