#include "ephemeris/Internal.h"
#include "ephemeris/ephemeris.h"
#include "numeric/Arithmetic.h"

#include <cmath>

namespace ephemeris {

using numeric::cosDeg;
using numeric::sinDeg;

double TermV(double d) { return Norm360(d * 0.00111587 + 134.63); }

double TermB(double N) { return 5.552 * sinDeg(N) + 0.167 * sinDeg(2.0 * N); }

namespace detail {

// The first part of Meeus's lower-accuracy method for the Galilean satellites (Astronomical
// Algorithms, 2nd ed., ch. 43 "Positions of the Satellites of Jupiter"; its steps V to psi
// are those of the ch. 42 method), in its older form with days from JD 2415020.0 and the constants of that
// epoch, as in his Astronomical Formulae for Calculators. Then Jupiter's heliocentric
// longitude lambda, and the planetocentric declinations of the Sun (DS) and of the Earth (DE).
GeometryTrace TraceJupiterGeometry(double d)
{
    GeometryTrace t{};
    JupiterGeom& g = t.geom;
    t.V = TermV(d);
    t.M = Norm360(d * 0.9856003 + 358.476);                       // Earth's mean anomaly
    t.N = Norm360(d * 0.0830853 + 225.328 + 0.33 * sinDeg(t.V));  // Jupiter's mean anomaly
    t.J = Norm360(d * 0.9025179 + 221.647 - 0.33 * sinDeg(t.V));
    t.A = 1.916 * sinDeg(t.M) + 0.02 * sinDeg(2.0 * t.M);  // Earth's equation of centre
    g.B = TermB(t.N);
    t.K = t.A + t.J - g.B;  // left unreduced: only its sine and cosine are used
    g.R = 1.00014 - 0.01672 * cosDeg(t.M) - 0.00014 * cosDeg(2.0 * t.M);
    g.r = 5.20867 - 0.25192 * cosDeg(t.N) - 0.0061 * cosDeg(2.0 * t.N);
    g.Delta = std::sqrt(Square(g.r) + Square(g.R) - 2.0 * g.R * g.r * cosDeg(t.K));
    g.Psi = ArcSin(g.R / g.Delta * sinDeg(t.K)) / DegToRad;
    t.lambda = Norm360(d * 0.083091 + 238.05 + 0.33 * sinDeg(t.V) + g.B);  // heliocentric
    t.DS = 3.07 * sinDeg(t.lambda + 44.5);  // planetocentric declination of the Sun
    g.DE = t.DS - 2.15 * sinDeg(g.Psi) * cosDeg(t.lambda + 24.0) -
           1.31 * ((g.r - g.Delta) / g.Delta) * sinDeg(t.lambda - 99.4);
    return t;
}

}  // namespace detail

JupiterGeom JupiterGeometry(double d) { return detail::TraceJupiterGeometry(d).geom; }

}  // namespace ephemeris
