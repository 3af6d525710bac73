#include "observing/Visibility.h"

#include "phenomena/RiseSet.h"

namespace observing {

SkyAltitudes AltitudesAt(const phenomena::Site& site, double jdUt)
{
    using phenomena::Body;
    return {
        phenomena::ApparentAltitude(phenomena::HorizontalOf(Body::Jupiter, site, jdUt).altitude),
        phenomena::HorizontalOf(Body::Sun, site, jdUt).altitude};
}

bool CanBeSeen(const SkyAltitudes& altitudes, const SeeingLimits& limits)
{
    return altitudes.jupiter >= limits.minJupiterAltitude && altitudes.sun <= limits.maxSunAltitude;
}

double GeometricAltitudeSeenAt(double apparentAltitude)
{
    // Above -1 degree the refraction changes by at most a tenth of the altitude's change,
    // so each step of h = a - R(h) brings h ten times nearer; eight leave nothing to see.
    double geometric = apparentAltitude;
    for (int step = 0; step < 8; ++step)
        geometric = apparentAltitude - phenomena::Refraction(geometric);
    return geometric;
}

bool CanBeSeen(const phenomena::MutualEvent& event, const SkyAltitudes& atMaximum,
               const SeeingLimits& limits)
{
    return event.hidden == phenomena::MutualHidden::None && CanBeSeen(atMaximum, limits);
}

}  // namespace observing
