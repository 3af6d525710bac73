#include "chart/ChartLayout.h"

#include <cmath>
#include <numbers>

namespace chart {

namespace {

// Io's path bends the most: a chord of x = A sin(wt) over h days strays at most
// A w^2 h^2 / 8 from it. Io's orbit, 5.905 radii, period 1.769138 days (Lieske's E5, as
// the Explanatory Supplement to the Astronomical Almanac gives them).
constexpr double IoRadius = 5.905;
constexpr double IoPeriodDays = 1.769138;
constexpr double WorstStrayPixels = 0.25;

}  // namespace

double Layout::yOf(double jdUt) const
{
    return top + (jdUt - span.jdUtFrom) / (span.jdUtTo - span.jdUtFrom) * (bottom - top);
}

double Layout::jdUtAt(double y) const
{
    return span.jdUtFrom + (y - top) / (bottom - top) * (span.jdUtTo - span.jdUtFrom);
}

Layout LayoutOf(int32_t width, const Span& span, bool telescope)
{
    const double unit = double(width) / DefaultWidth;
    Layout l{};
    l.width = width;
    l.unit = unit;
    l.left = 48 * unit;
    l.right = width - 48 * unit;
    l.top = 96 * unit;
    l.bottom = l.top + span.days * 36 * unit;
    l.height = int32_t(std::ceil(l.bottom + 24 * unit));
    l.telescope = telescope;
    l.span = span;
    return l;
}

int32_t StepMinutesFor(int32_t width)
{
    const Span anyMonth{0, 31, 31};
    const double pixelsPerRadius = LayoutOf(width, anyMonth, false).pixelsPerRadius();
    const double w = 2 * std::numbers::pi / IoPeriodDays;
    const double bend = pixelsPerRadius * IoRadius * w * w;  // pixels a day squared
    const double longestDays = std::sqrt(8 * WorstStrayPixels / bend);
    constexpr int32_t DivisorsOfADay[] = {60, 48, 45, 40, 36, 32, 30, 24, 20, 18, 16,
                                          15, 12, 10, 9,  8,  6,  5,  4,  3,  2,  1};
    for (const int32_t minutes : DivisorsOfADay) {
        if (minutes <= longestDays * 1440)
            return minutes;
    }
    return 1;
}

}  // namespace chart
