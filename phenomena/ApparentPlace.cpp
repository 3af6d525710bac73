#include "phenomena/ApparentPlace.h"

#include "numeric/Arithmetic.h"
#include "phenomena/Geometry.h"
#include "phenomena/Nutation.h"

#include <cmath>

namespace phenomena {

namespace {

// Where the body is relative to the Sun when its light reaching the Earth at jde left it,
// and the light time in days.
struct Emission {
    Vec3 heliocentric;
    double lightTime;
};

Emission emissionOf(const PlanetPositions& planets, Body body, double jde)
{
    const Vec3 earth = planets.earth(jde);
    if (body == Body::Sun)
        return {Vec3{}, norm(earth) / LightSpeedAuPerDay};
    // From the distance now, three passes leave the light time good to a millisecond.
    Vec3 jupiter = planets.jupiter(jde);
    double tau = 0;
    for (int pass = 0; pass < 3; ++pass) {
        tau = norm(jupiter - earth) / LightSpeedAuPerDay;
        jupiter = planets.jupiter(jde - tau);
    }
    return {jupiter, tau};
}

}  // namespace

Equatorial ApparentPlace(const PlanetPositions& planets, Body body, double jde)
{
    const Emission e = emissionOf(planets, body, jde);
    // Seen from the Earth of the emission: its motion over the light time is the aberration.
    const Vec3 v = e.heliocentric - planets.earth(jde - e.lightTime);
    const Nutation nutation = NutationAt(jde);
    const double lambda = std::atan2(v.y, v.x) + nutation.longitude * numeric::Degree;
    const double beta = std::atan2(v.z, std::hypot(v.x, v.y));
    const double epsilon = (MeanObliquity(jde) + nutation.obliquity) * numeric::Degree;

    const double se = std::sin(epsilon), ce = std::cos(epsilon);
    const double sl = std::sin(lambda), cl = std::cos(lambda);
    const double sb = std::sin(beta), cb = std::cos(beta);
    double alpha = std::atan2(sl * ce * cb - sb * se, cl * cb) / numeric::Degree;
    if (alpha < 0)
        alpha += 360;
    const double delta = std::asin(sb * ce + cb * se * sl) / numeric::Degree;
    return {alpha, delta, norm(v)};
}

}  // namespace phenomena
