#include "phenomena/DeltaT.h"

#include <array>
#include <cmath>

namespace phenomena {

namespace {

// Delta T on 1 January 2005, 2006, ... 2025, seconds (IERS Rapid Service, Bulletin A).
constexpr std::array<double, 21> Observed = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32,
                                             66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97,
                                             69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14};
constexpr double FirstObserved = 2005;

// Espenak and Meeus from 2050 to 2150, and its long-term parabola after that.
double espenakMeeusLate(double y)
{
    const double u = (y - 1820) / 100;
    if (y < 2150)
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

}  // namespace

double DecimalYear(double jd) { return 2000 + (jd - 2451545.0) / 365.25; }

double DeltaTSeconds(double y)
{
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) -
               0.00037436 * std::pow(t, 4) + 0.0000121272 * std::pow(t, 5) -
               0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) -
               0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
    }
    if (y < FirstObserved) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    const double lastObserved = FirstObserved + double(Observed.size() - 1);
    if (y < lastObserved) {
        const double at = y - FirstObserved;
        const auto i = std::size_t(at);
        return Observed[i] + (at - double(i)) * (Observed[i + 1] - Observed[i]);
    }
    if (y < 2050) {
        // Flat where the observations end, meeting the polynomial of 2050 nearly smoothly.
        const double u = (y - lastObserved) / (2050 - lastObserved);
        return Observed.back() + u * u * (espenakMeeusLate(2050) - Observed.back());
    }
    return espenakMeeusLate(y);
}

}  // namespace phenomena
