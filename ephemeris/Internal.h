// Intermediate quantities of the ephemeris, for the tests. Not part of the public
// interface: the public functions are thin wrappers over these traces, so the tests
// look at the very values the results are built from.
#pragma once

#include "ephemeris/ephemeris.h"

#include <array>

namespace ephemeris::detail {

// Central meridians (epoch JD 2451545.0).
struct MeridianTrace {
    double d, V, M, N, J, A, B, K, R, r, Delta;
    double psi;    // phase angle, radians
    double d1, p;  // light-time corrected instant, phase term in degrees
    double cmI, cmII, cmIII, phaseCorr;
};
MeridianTrace TraceCentralMeridian(double jd);

// Jupiter geometry (epoch JD 2415020.0).
struct GeometryTrace {
    double V, M, N, J, A, K, lambda, DS;
    JupiterGeom geom;
};
GeometryTrace TraceJupiterGeometry(double d);

// Galilean moons; index 0 is Io.
struct MoonTrace {
    double d1, p, G, H;
    std::array<double, 4> u;  // uncorrected arguments, reduced
    std::array<double, 4> r;  // distances from Jupiter's centre, equatorial radii
    MoonSet moons;
};
MoonTrace TraceMoonPositions(double d, const JupiterGeom& geom);

}  // namespace ephemeris::detail
