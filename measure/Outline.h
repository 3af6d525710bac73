#pragma once
// Jupiter's outline on an image and the instant's view of the planet, the two inputs of every
// measurement. Pixels: (0, 0) is the centre of the top-left pixel of the image as shown, x to
// the right, y downward.

#include "phenomena/Geometry.h"

#include <array>
#include <cmath>

namespace measure {

// The spheroid's b/a; the flattening is 1 - b/a = 0.06487.
constexpr double PolarToEquatorial =
    phenomena::JupiterPolarRadiusKm / phenomena::JupiterEquatorialRadiusKm;

struct Outline {
    double cx = 0;  // the disk's centre, pixels
    double cy = 0;
    double req = 0;       // the equatorial radius, pixels
    double angle = 0;     // the position angle of the north pole, degrees counter-clockwise from
                          // the image's up: 0 north up, 180 south up
    bool mirror = false;  // reversed left to right (a star diagonal); angle is measured on the
                          // image as it is
};

// What the instant gives: the central meridians, the Earth's planetocentric latitude and the
// side the Sun lights the disk from.
struct View {
    std::array<double, 3> cm{};  // geometric CM of Systems I, II, III, degrees
    double de = 0;               // the Earth's planetocentric latitude, degrees
    double sunFromCm = 0;        // the Sun's sub-point longitude less the CM, degrees: the
                                 // signed phase angle, positive when the Sun lies east
};

// The limb's apparent polar radius over its equatorial one, seen from latitude de: an
// orthographic spheroid's outline, sqrt((b/a)^2 cos^2 de + sin^2 de).
double ApparentAxisRatio(double de);

}  // namespace measure
