#pragma once
// The month the moons' chart covers and the points its curves are drawn through: each moon's
// apparent place from 00:00 JST of the month's first day to 00:00 JST of the next month's,
// on a regular step with the instants of its occultations and eclipses added, so that a
// curve breaks exactly where the moon goes behind the disk or into the shadow; and the
// site's nights, the Sun below -6 deg.

#include "phenomena/Horizon.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace chart {

struct Month {
    int32_t year;
    int32_t month;  // 1..12
    bool operator==(const Month&) const = default;
};

// The month holding the UT instant in JST, and the one `months` after (or before) a month.
Month MonthHolding(double jdUt);
Month Shifted(Month month, int32_t months);

// Whether the phenomena are computed for the whole month.
bool IsCharted(Month month);

// 00:00 JST of the first day and of the next month's first day, as UT Julian Days.
struct Span {
    double jdUtFrom;
    double jdUtTo;
    int32_t days;
};
Span SpanOf(Month month);

// One point of a curve, straight from phenomena::StateAt.
struct Sample {
    double jdUt;
    double x, y;  // Jupiter's equatorial radii, X toward the west, Y toward the north
    bool occulted;
    bool eclipsed;
};

// How the piece of a curve between two successive samples is drawn.
enum class Stroke : uint8_t { Seen, Eclipsed, Hidden };

struct Curve {
    std::vector<Sample> samples;  // in time order
    std::vector<Stroke> strokes;  // strokes[k] joins samples[k] and samples[k + 1]
};

struct Interval {
    double jdUtFrom;
    double jdUtTo;
};

struct MonthSamples {
    Month month;
    Span span;
    int32_t stepMinutes;
    std::array<Curve, 4> moons;    // index 0 is Io
    std::vector<Interval> nights;  // the Sun below -6 deg at the site, clipped to the month
};

// The month's curves on a step of stepMinutes (a divisor of a day), with the nights of the
// site when one is given. The month must be charted.
MonthSamples SampleMonth(Month month, int32_t stepMinutes,
                         const std::optional<phenomena::Site>& site);

// When the Sun stands below -6 deg at the site from jdUtFrom to jdUtTo.
std::vector<Interval> NightsAt(const phenomena::Site& site, double jdUtFrom, double jdUtTo);

}  // namespace chart
