#pragma once
// Whether something at Jupiter can be seen from a site at an instant: Jupiter high enough
// above the horizon and the Sun far enough below it.

#include "phenomena/Horizon.h"
#include "phenomena/Mutual.h"
#include "phenomena/SampledTrack.h"

#include <vector>

namespace observing {

struct SeeingLimits {
    double minJupiterAltitude = 10;  // apparent, degrees
    double maxSunAltitude = -6;      // geometric, degrees: the end of civil twilight
};

struct SkyAltitudes {
    double jupiter;  // Jupiter's centre, apparent (refracted), degrees
    double sun;      // the Sun's centre, geometric, as the twilights are defined, degrees
};

// The Sun's and Jupiter's places for the altitudes of a listing: sampled every few days and
// read between (phenomena/SampledTrack, within 0.0001 deg of an altitude), so that the
// altitudes of a century's rows cost little beside finding them. One for all the instants.
struct SkyTracks {
    phenomena::SampledTrack sun{phenomena::Body::Sun};
    phenomena::SampledTrack jupiter{phenomena::Body::Jupiter};
};

SkyAltitudes AltitudesAt(const SkyTracks& sky, const phenomena::Site& site, double jdUt);

bool CanBeSeen(const SkyAltitudes& altitudes, const SeeingLimits& limits);

// The spans from jdUtFrom to jdUtTo within the limits, in time order, as UT Julian Days:
// each from where one limit is crossed to where one is crossed again, spans that touch
// joined.
struct Span {
    double from, to;
};
std::vector<Span> SeeingSpans(const SkyTracks& sky, const phenomena::Site& site,
                              const SeeingLimits& limits, double jdUtFrom, double jdUtTo);

// Whether a mutual event can be seen from the site: nothing of Jupiter hides it and, at
// maximum, Jupiter and the Sun stand within the limits.
bool CanBeSeen(const phenomena::MutualEvent& event, const SkyAltitudes& atMaximum,
               const SeeingLimits& limits);

// The geometric altitude at which Jupiter is seen at the apparent one.
double GeometricAltitudeSeenAt(double apparentAltitude);

}  // namespace observing
