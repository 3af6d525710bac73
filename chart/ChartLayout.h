#pragma once
// Where the chart puts things, for a width in pixels: the title above, the days down the
// page, and the moons' X across it, upright (binoculars: west to the right) or inverted
// (telescope: west to the left), as the window's sky.

#include "chart/MonthSamples.h"

#include <cstdint>

namespace chart {

// The widths the chart is drawn at, in pixels, and the one the window and the command take.
constexpr int32_t MinWidth = 400;
constexpr int32_t MaxWidth = 4000;
constexpr int32_t DefaultWidth = 900;

// Half the plot's width in Jupiter's equatorial radii: Callisto's greatest elongation,
// 26.4 radii, with room for its numeral.
constexpr double HalfWidthInRadii = 28;

struct Layout {
    int32_t width, height;
    double unit;         // the size everything is drawn at: a pixel at the default width
    double left, right;  // the plot's sides
    double top, bottom;  // 00:00 JST of the first day and of the next month
    bool telescope;
    Span span;

    double centre() const { return (left + right) / 2; }
    double pixelsPerRadius() const { return (right - left) / (2 * HalfWidthInRadii); }
    // Across: a moon's X (radii, west positive) as seen in the orientation.
    double xOf(double x) const { return centre() + (telescope ? -x : x) * pixelsPerRadius(); }
    // Down: a UT instant, and back.
    double yOf(double jdUt) const;
    double jdUtAt(double y) const;
};

// The width must lie within MinWidth..MaxWidth.
Layout LayoutOf(int32_t width, const Span& span, bool telescope);

// The longest step, a divisor of a day in minutes, on which a curve drawn straight between
// the samples strays less than a quarter of a pixel from the moon's path at the width.
int32_t StepMinutesFor(int32_t width);

}  // namespace chart
