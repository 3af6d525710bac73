#include "phenomena/Vsop87.h"

#include <cmath>

namespace phenomena {

namespace {

double sumOf(const std::array<std::span<const VsopTerm>, 6>& series, double tau)
{
    double total = 0;
    double power = 1;
    for (const std::span<const VsopTerm>& terms : series) {
        double sum = 0;
        for (const VsopTerm& t : terms)
            sum += t.a * std::cos(t.b + t.c * tau);
        total += sum * power;
        power *= tau;
    }
    return total * 1e-8;
}

}  // namespace

Vec3 HeliocentricPosition(const VsopPlanet& planet, double jde)
{
    const double tau = (jde - 2451545.0) / 365250;
    return fromSpherical(sumOf(planet.longitude, tau), sumOf(planet.latitude, tau),
                         sumOf(planet.radius, tau));
}

}  // namespace phenomena
