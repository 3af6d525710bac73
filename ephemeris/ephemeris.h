// Tavorin ephemeris: Jupiter's central meridians, the Great Red Spot and the
// Galilean moons, after Meeus's lower-accuracy methods. Pure functions on doubles,
// angles in degrees; nothing here knows about the window.
#pragma once

#include "numeric/Arithmetic.h"

#include <array>
#include <cstdint>

namespace ephemeris {

// The program's degree factor, close to but deliberately not pi/180 (see numeric/).
using numeric::DegToRad;

// Nearest integer, a value exactly halfway going to the even neighbour. Independent
// of the floating-point rounding mode. NaN gives 0; values beyond the int64 range
// (including the infinities) give INT64_MIN or INT64_MAX.
int64_t RoundHalfEven(double x);

// Julian Day in dynamical time of a calendar date; day carries the fraction of the
// day elapsed in UT. Julian calendar up to 4 October 1582, Gregorian from 15 October
// 1582; astronomical year numbering. Defined for every int32 year.
double JulianDay(int32_t year, int32_t month, double day);
// The same calendar formula without the allowance: the Julian Day in UT.
double CalendarJulianDay(int32_t year, int32_t month, double day);
// The program's dynamical-time Julian Day of a UT one: JulianDay is
// DynamicalJulianDay(CalendarJulianDay(...)).
double DynamicalJulianDay(double jdUt);

// x reduced to one turn, [0, 360), by division and floor (not by a remainder, so the
// last digits follow the division; a tiny negative x can give exactly 360).
double Norm360(double x);

// Arcsine in radians as atan(x / sqrt(1 - x^2)), for -1 < x < 1.
double ArcSin(double x);

double Square(double x);

// Geometric central-meridian longitudes of Systems I, II and III for the dynamical-time
// Julian Day jd, each in [0, 360); jupiterJ decides the sign of phaseCorr (subtract it
// while 0 <= jupiterJ < 180, add it while 180 <= jupiterJ < 360). Epoch JD 2451545.0.
void CentralMeridian(double jd, double& cmI, double& cmII, double& cmIII, double& jupiterJ,
                     double& phaseCorr);

// System II longitude of the Great Red Spot on 1 January of 1977 + index (indices 0..40).
using GrsTable = std::array<double, 1024>;

// Sets entries 0..40 to the yearly GRS longitudes and every other entry to 0.
void FillGrsTable(GrsTable& table);

// Predicted GRS System II longitude, in degrees, for the instant jd whose UT year is year.
double GrsLongitude(int32_t year, double jd, const GrsTable& table);

// Sun-Earth-Jupiter geometry that the moons need (epoch JD 2415020.0).
struct JupiterGeom {
    double B;      // Jupiter's equation of centre, degrees
    double R;      // Sun-Earth distance, AU
    double r;      // Sun-Jupiter distance, AU
    double Delta;  // Earth-Jupiter distance, AU
    double Psi;    // phase angle, degrees
    double DE;     // planetocentric declination of the Earth, degrees
};

// Apparent places of the moons I..IV (index 0 is Io). X towards the west and Y towards
// the north, in Jupiter equatorial radii; U in degrees, 0 in front of Jupiter's centre,
// 180 behind it, not reduced after its periodic corrections.
struct MoonSet {
    std::array<double, 4> X, Y, U;
};

// The long-period term V for d days from JD 2415020.0, in [0, 360).
double TermV(double d);

// Jupiter's equation of centre for its mean anomaly N (degrees).
double TermB(double N);

// Geometry for d days from JD 2415020.0.
JupiterGeom JupiterGeometry(double d);

// Moon places for d days from JD 2415020.0; geom must be JupiterGeometry(d).
MoonSet MoonPositions(double d, const JupiterGeom& geom);

}  // namespace ephemeris
