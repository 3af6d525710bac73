#pragma once
// The rounding, division and degree rules that the libraries, the toolkit and the sky view
// share, so that each is written once. Header only, standard library only.

#include <cmath>
#include <cstdint>
#include <numbers>

namespace numeric {

// Not pi/180 on purpose: the original ephemeris multiplies by it, so the figures match exactly.
constexpr double DegToRad = 0.017453292518843;
// One degree in radians, exactly pi/180: the phenomena's theories (E5, VSOP87, the horizon).
constexpr double Degree = std::numbers::pi / 180;

inline double sinDeg(double deg) { return std::sin(deg * DegToRad); }
inline double cosDeg(double deg) { return std::cos(deg * DegToRad); }

// Nearest whole number, a value exactly halfway going to the even neighbour, in double so
// that no range is lost. Independent of the floating-point rounding mode; NaN stays NaN.
inline double roundHalfEven(double x)
{
    const double down = std::floor(x);
    const double rest = x - down;  // exact: x and its floor share the binary exponent range
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// a / b rounded towards minus infinity (the built-in division truncates towards zero).
inline int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace numeric
