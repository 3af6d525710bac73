#pragma once
// The rows of a night: from 12:00 JST of a date to 12:00 JST of the next day, the
// Sun's and Jupiter's crossings for the site in time order, then the observing window, when
// Jupiter stands high enough with the Sun far enough down.

#include "observer/Instant.h"
#include "observing/Visibility.h"
#include "phenomena/Phenomena.h"

#include <optional>
#include <vector>

namespace observing {

// 12:00 JST of the date the night holding the instant began on: the same day from noon on,
// the day before until noon.
observer::Instant NightStartOf(observer::Instant instant);

// 12:00 JST of the date.
observer::Instant NightStartOn(int32_t year, int32_t month, int32_t day);

// The nights listed, by the events window and by `night`: those that begin from 1 January
// of the first year the phenomena are computed for to 31 December of the last.
bool IsListedNight(observer::Instant start);

// What `events` accepts, the same nights whole: from 00:00 JST of their first day to the
// end of the last one, 12:00 JST on 1 January after the last year, both included.
struct ListedSpan {
    observer::Instant first;
    observer::Instant last;
};
ListedSpan ListedEventSpan();

struct NightRow {
    double jdUt;
    const char* event;       // sunset .. sunrise, window_start, window_end
    double jupiterAltitude;  // apparent, degrees
};

struct Night {
    std::vector<NightRow> rows;  // in time order
    // Set when the body neither rises nor sets in the night: whether it stays up throughout.
    std::optional<bool> sunStaysUp;
    std::optional<bool> jupiterStaysUp;
    // The spans within the limits, in time order, as UT Julian Days; none when Jupiter
    // cannot be seen within them all night.
    std::vector<Span> windows;
    SeeingLimits limits;
};

Night NightFrom(const phenomena::Site& site, observer::Instant start, const SeeingLimits& limits);

}  // namespace observing
