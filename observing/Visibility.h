#pragma once
// Whether something at Jupiter can be seen from a site at an instant: Jupiter high enough
// above the horizon and the Sun far enough below it.

#include "phenomena/Horizon.h"
#include "phenomena/Mutual.h"

namespace observing {

struct SeeingLimits {
    double minJupiterAltitude = 10;  // apparent, degrees
    double maxSunAltitude = -6;      // geometric, degrees: the end of civil twilight
};

struct SkyAltitudes {
    double jupiter;  // Jupiter's centre, apparent (refracted), degrees
    double sun;      // the Sun's centre, geometric, as the twilights are defined, degrees
};

SkyAltitudes AltitudesAt(const phenomena::Site& site, double jdUt);

bool CanBeSeen(const SkyAltitudes& altitudes, const SeeingLimits& limits);

// Whether a mutual event can be seen from the site: nothing of Jupiter hides it and, at
// maximum, Jupiter and the Sun stand within the limits.
bool CanBeSeen(const phenomena::MutualEvent& event, const SkyAltitudes& atMaximum,
               const SeeingLimits& limits);

// The geometric altitude at which Jupiter is seen at the apparent one.
double GeometricAltitudeSeenAt(double apparentAltitude);

}  // namespace observing
