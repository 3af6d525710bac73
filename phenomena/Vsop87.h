#pragma once
// Heliocentric positions of the Earth and Jupiter from the planetary theory VSOP87
// (Bretagnon and Francou 1988) in the abridged form of Meeus, Astronomical Algorithms,
// 2nd ed., ch. 32 and appendix III: mean ecliptic and equinox of the date, good to about
// one arcsecond over the centuries the phenomena accept.

#include "phenomena/Vector.h"

#include <array>
#include <span>

namespace phenomena {

// One periodic term A cos(B + C tau): A in units of 1e-8 (radians or AU), B in radians,
// C in radians per Julian millennium.
struct VsopTerm {
    double a, b, c;
};

// The series of a planet's longitude L, latitude B and radius R, each the sum of
// X0 + X1 tau + X2 tau^2 + ... for tau in Julian millennia from J2000.
struct VsopPlanet {
    std::array<std::span<const VsopTerm>, 6> longitude, latitude, radius;
};

extern const VsopPlanet Vsop87Earth;
extern const VsopPlanet Vsop87Jupiter;

// The planet's heliocentric position in AU at the dynamical-time Julian Day jde.
Vec3 HeliocentricPosition(const VsopPlanet& planet, double jde);

}  // namespace phenomena
