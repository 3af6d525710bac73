#pragma once
// The moons of a frame told apart by the predicted configuration: at a mutual event's season
// the moons stand nearly on a line, so the spots' order and spacing along their line match
// the predicted apparent X (west) of the moons there, up to a scale and a flip (a telescope
// inverts, a diagonal mirrors). Every pairing of two spots with two moons gives a map; the
// one that puts the most moons on spots, then nearest, wins.

#include "lightcurve/Spots.h"

#include <array>
#include <optional>
#include <vector>

namespace lightcurve {

struct Sighting {
    std::array<std::optional<Point>, 4> moons;  // index 0 is Io
    double cellsPerRadius = 0;                  // the scale along the line
};

// predictedX: each moon's apparent X, Jupiter radii, or none where it cannot be seen
// (behind Jupiter, eclipsed, on its disk); width and height: the frame's, in cells;
// tolerance: how far from a spot, in cells, a moon still stands on it, beside what the
// scale adds.
std::optional<Sighting> Identify(const std::vector<Spot>& spots,
                                 const std::array<std::optional<double>, 4>& predictedX, int width,
                                 int height, double tolerance);

}  // namespace lightcurve
