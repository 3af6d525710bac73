#include "ephemeris/Internal.h"
#include "ephemeris/ephemeris.h"
#include "numeric/Arithmetic.h"

#include <cmath>
#include <cstddef>

namespace ephemeris {

using numeric::cosDeg;
using numeric::sinDeg;

namespace detail {

// Meeus's lower-accuracy method for the Galilean satellites (Astronomical Algorithms, 2nd
// ed., ch. 43), with days from JD 2415020.0 and the constants of that epoch: the arguments
// u1..u4 at the instant less the light time, each with psi - B; the perturbation arguments
// G and H; the periodic corrections of u; the distances r; X = r sin u, Y = -r cos u sin DE.
MoonTrace TraceMoonPositions(double d, const JupiterGeom& geom)
{
    MoonTrace t{};
    t.d1 = d - geom.Delta * 0.005776;  // light time: 0.005776 day per AU, 1 / 173.1
    t.p = geom.Psi - geom.B;
    t.G = Norm360(t.d1 * 50.310674 + 187.3);
    t.H = Norm360(t.d1 * 21.569229 + 311.1);

    auto& u = t.u;
    u[0] = Norm360(t.d1 * 203.405863 + 84.5506 + t.p);
    u[1] = Norm360(t.d1 * 101.2916323 + 41.5015 + t.p);
    u[2] = Norm360(t.d1 * 50.2345169 + 109.977 + t.p);
    u[3] = Norm360(t.d1 * 21.4879802 + 176.3586 + t.p);

    // Periodic corrections; the corrected arguments are not reduced again.
    std::array<double, 4> w;
    w[0] = u[0] + 0.472 * sinDeg(2.0 * (u[0] - u[1]));
    w[1] = u[1] + 1.073 * sinDeg(2.0 * (u[1] - u[2]));
    w[2] = u[2] + 0.174 * sinDeg(t.G);
    w[3] = u[3] + 0.845 * sinDeg(t.H);

    // Distances come from the uncorrected arguments.
    auto& r = t.r;
    r[0] = 5.9061 - 0.0244 * cosDeg(2.0 * (u[0] - u[1]));
    r[1] = 9.3972 - 0.0889 * cosDeg(2.0 * (u[1] - u[2]));
    r[2] = 14.9894 - 0.0227 * cosDeg(t.G);
    r[3] = 26.3649 - 0.1944 * cosDeg(t.H);

    const double sinDE = sinDeg(geom.DE);
    for (std::size_t k = 0; k < 4; ++k) {
        t.moons.X[k] = sinDeg(w[k]) * r[k];
        t.moons.Y[k] = -r[k] * cosDeg(w[k]) * sinDE;
        t.moons.U[k] = w[k];
    }
    return t;
}

}  // namespace detail

MoonSet MoonPositions(double d, const JupiterGeom& geom)
{
    return detail::TraceMoonPositions(d, geom).moons;
}

}  // namespace ephemeris
