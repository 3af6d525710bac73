#include "phenomena/SampledTrack.h"

#include "numeric/Arithmetic.h"

#include <cmath>

namespace phenomena {

SampledTrack::SampledTrack(Body body)
    : samples_(StepDays, [body](double jdUt) {
        const Vsop87Positions planets;
        const Equatorial e = BodyTrack(planets, body).placeAt(jdUt);
        return fromSpherical(e.rightAscension * numeric::Degree, e.declination * numeric::Degree,
                             e.distanceAu);
    })
{}

Equatorial SampledTrack::placeAt(double jdUt) const
{
    const Vec3 v = samples_.at(jdUt);
    double alpha = std::atan2(v.y, v.x) / numeric::Degree;
    if (alpha < 0)
        alpha += 360;
    return {alpha, std::atan2(v.z, std::hypot(v.x, v.y)) / numeric::Degree, norm(v)};
}

}  // namespace phenomena
