#pragma once
// The direction of Jupiter's north pole of rotation in the mean ecliptic and equinox of the
// date: the IAU's pole (Archinal et al., Celestial Mechanics 109, 2011) carried from the
// ICRF into the ecliptic of J2000 and precessed to the date (Meeus, ch. 21, eq. 21.5-21.7).

#include "phenomena/Vector.h"

namespace phenomena {

// A unit vector, for the dynamical-time Julian Day jde.
Vec3 JupiterPole(double jde);

}  // namespace phenomena
