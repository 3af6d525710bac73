#pragma once
// The light the event leaves its target through time, from the mutual-event geometry of
// phenomena/ (uniform disks): for an eclipse the dimmed moon's own light; for an
// occultation, where the two moons share one aperture, the pair's, each moon weighted by
// its brightness. Normalised to 1 outside the event; instants are UT Julian Days.

#include "phenomena/Mutual.h"

#include <vector>

namespace lightcurve {

class PredictedCurve {
public:
    explicit PredictedCurve(const phenomena::MutualEvent& event);

    // The normalised light at an instant: sampled each second through the event, linear
    // between.
    double at(double jdUt) const;
    // The share lost at maximum.
    double depth() const { return depth_; }
    const phenomena::MutualEvent& event() const { return event_; }
    // The share of the pair's light that is the dimmed moon's (1 for an eclipse).
    double share() const { return share_; }

private:
    phenomena::MutualEvent event_;
    double share_;
    double firstJd_;
    std::vector<double> light_;
    double depth_ = 0;
};

// The moons' brightness at opposition, the light of moon (1 Io .. 4 Callisto) against Io's.
double RelativeBrightness(int moon);

}  // namespace lightcurve
