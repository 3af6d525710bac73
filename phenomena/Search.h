#pragma once
// The one root finder and the one minimiser of the searches in time (the moons' events, the
// mutual events, rise and set), both Brent's (Algorithms for Minimization without
// Derivatives, 1973, ch. 4 and 5), and the one tolerance they find instants to.

#include <algorithm>
#include <cmath>
#include <limits>

namespace phenomena {

// Instants are found to 1e-7 d, about 0.01 s, well inside the printed second.
constexpr double TimeTolerance = 1e-7;

// The instant between a and b at which f changes sign, f(a) = fa and f(b) = fb of opposite
// signs (or one of them 0), to TimeTolerance: inverse quadratic interpolation and the secant
// while they keep within the bracket and shrink it fast enough, bisection otherwise.
template <typename F>
double RootBetween(F f, double a, double fa, double b, double fb)
{
    double c = b, fc = fb;
    double d = b - a, e = d;
    for (int iteration = 0; iteration < 100; ++iteration) {
        if ((fb > 0) == (fc > 0)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        // b is the best guess so far, the root between b and c.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, fa = fb;
            b = c, fb = fc;
            c = a, fc = fa;
        }
        const double tolerance =
            2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 0.5 * TimeTolerance;
        const double middle = 0.5 * (c - b);
        // Within the tolerance the function is a straight line: the secant of the last
        // bracket costs nothing more and puts the root far closer than the tolerance.
        if (fb == 0)
            return b;
        if (std::fabs(middle) <= tolerance)
            return b - fb * (c - b) / (fc - fb);
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * middle * s;
                q = 1 - s;
            } else {
                const double r = fb / fc;
                q = fa / fc;
                p = s * (2 * middle * q * (q - r) - (b - a) * (r - 1));
                q = (q - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * middle * q - std::fabs(tolerance * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = middle;
            }
        } else {
            d = e = middle;
        }
        a = b, fa = fb;
        b += std::fabs(d) > tolerance ? d : std::copysign(tolerance, middle);
        fb = f(b);
    }
    return b;
}

// The instant of f's least value over [a, b], to TimeTolerance: parabolic interpolation while
// it keeps within the bracket and converges, golden sections otherwise (in Numerical
// Recipes' form).
template <typename F>
double LeastBetween(F f, double a, double b)
{
    constexpr double Golden = 0.3819660112501051;
    constexpr double tolerance = TimeTolerance;
    double x = a + Golden * (b - a), w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    double d = 0, e = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double middle = 0.5 * (a + b);
        if (std::fabs(x - middle) <= 2 * tolerance - 0.5 * (b - a))
            break;
        bool golden = true;
        if (std::fabs(e) > tolerance) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            if (std::fabs(p) < std::fabs(0.5 * q * e) && p > q * (a - x) && p < q * (b - x)) {
                e = d;
                d = p / q;
                const double u = x + d;
                if (u - a < 2 * tolerance || b - u < 2 * tolerance)
                    d = x < middle ? tolerance : -tolerance;
                golden = false;
            }
        }
        if (golden) {
            e = (x >= middle ? a : b) - x;
            d = Golden * e;
        }
        const double u = std::fabs(d) >= tolerance ? x + d : x + (d > 0 ? tolerance : -tolerance);
        const double fu = f(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return x;
}

}  // namespace phenomena
