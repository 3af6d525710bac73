#pragma once
// The Galilean moons after the theory E5 (Lieske 1998) in the form Meeus gives it in
// Astronomical Algorithms, 2nd ed., ch. 44 ("higher accuracy"): jovicentric positions good
// to about 100 km over the centuries around the present.

#include "phenomena/Vector.h"

#include <array>

namespace phenomena {

// The moons' constants; index 0 is Io. Mean motions of the longitudes, degrees a day (E5's
// l1..l4).
constexpr std::array<double, 4> MoonMeanMotion = {203.488955790, 101.374724735, 50.317609207,
                                                  21.571071177};
// Mean distances from Jupiter's centre, its equatorial radii (E5).
constexpr std::array<double, 4> MoonMeanDistance = {5.90569, 9.39657, 14.98832, 26.36273};
// Mean radii, km (JPL's physical parameters of the planetary satellites).
constexpr std::array<double, 4> MoonRadiusKm = {1821.6, 1560.8, 2631.2, 2410.3};

// The jovicentric position of moon (0 Io .. 3 Callisto) at the dynamical-time Julian Day jde
// at Jupiter (the light time to the observer already taken off), in Jupiter's equatorial
// radii, in the mean ecliptic and equinox of the date.
Vec3 MoonPosition(int moon, double jde);

}  // namespace phenomena
