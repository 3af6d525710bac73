#pragma once
// The geometry of a mutual event at one instant, in the plane through the passive moon B
// across the line from which it loses its light: the observer's eye for an occultation, the
// axis of the active moon A's shadow for an eclipse. Any unit of length, the same throughout.
//
// A point of that plane at distance r from the axis sees A's disk and the light's source as
// two disks of radii `cover` and `source` whose centres stand r apart (all scaled alike):
// the Sun for an eclipse, a point (radius 0) for an occultation, where the eye is the source.
// The point is in the umbra while r < cover - source, in the penumbra while r < cover +
// source; beyond the umbra's end (source > cover) the middle is the antumbra, where A's disk
// lies inside the Sun's.

#include "phenomena/Mutual.h"
#include "phenomena/Vector.h"

#include <vector>

namespace phenomena {

struct Approach {
    double distance;  // B's centre from the axis; infinite when B is not behind A
    double passive;   // B's radius
    double cover;     // A's disk
    double source;    // the Sun's disk; 0 for an occultation
    // The distance of exterior contact of the penumbra (or of A's disk) with B.
    double contact() const { return cover + source + passive; }
};

// A in front of B as seen from the observer; positions in one frame.
Approach OccultationApproach(Vec3 observer, Vec3 active, double activeRadius, Vec3 passive,
                             double passiveRadius);

// A's shadow on B, the Sun's centre at `sun`, B where the sunlight passing A at `active`
// arrives.
Approach EclipseApproach(Vec3 sun, double sunRadius, Vec3 active, double activeRadius, Vec3 passive,
                         double passiveRadius);

// The event's pair and kind at each UT instant, as the search sees them: for a predicted
// light curve through the event.
std::vector<Approach> ApproachesOf(const MutualEvent& event, const std::vector<double>& jdUts);

// The type of the event at this approach, which must be within contact.
MutualType TypeOf(const Approach& at);

// The share of B's diameter, along the line of centres, that A's disk (or its umbra, or its
// antumbra) covers; 0 when only the penumbra reaches B.
double MagnitudeOf(const Approach& at);

// The share of B's light lost, B a uniform disk: for an eclipse the mean over B's disk of the
// share of the Sun's disk that A hides, the Sun a uniform disk.
double DropOf(const Approach& at);

}  // namespace phenomena
