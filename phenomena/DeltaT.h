#pragma once
// Delta T = TT - UT in seconds, for turning the dynamical time of the theories into the
// Universal Time the observer's clock keeps.

namespace phenomena {

// Delta T in seconds at a decimal year (2026.5 is the middle of 2026). From 1800 to 2005 and
// after 2050 the polynomials of Espenak and Meeus (NASA's Five Millennium Canon of Solar
// Eclipses, 2006); from 2005 to 2025 the values observed on 1 January of each year (IERS),
// linear between them; from 2025 to 2050 a parabola from the last observed value, flat there,
// to the polynomial's value of 2050, since the 2005-2050 polynomial runs 6 s above what was
// observed.
double DeltaTSeconds(double year);

// The decimal year of a Julian Day (either time scale: the difference is below a second).
double DecimalYear(double jd);

}  // namespace phenomena
