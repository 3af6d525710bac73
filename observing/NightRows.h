#pragma once
// The moons' phenomena of one observing night as the events window lists them: from
// 12:00 JST of a date to 12:00 JST of the next day, each event at its JST to the whole
// second, with Jupiter's and the Sun's altitude for the site, as `tavorin events` gives it
// (the names and terms are cli/EventRows's, the altitudes and the limits cli/Visibility's),
// the mutual events at their maximum as `tavorin mutual` gives them, and the GRS's transits
// at the minutes `tavorin transits` gives.

#include "ephemeris/ephemeris.h"
#include "observer/Instant.h"
#include "observer/MeasuredGrs.h"
#include "observing/Visibility.h"
#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace observing {

// The JST date a night begins on.
struct NightDate {
    int32_t year, month, day;
    bool operator==(const NightDate&) const = default;
};

// The night's ends as UT Julian Days.
struct NightSpan {
    double fromJdUt, toJdUt;
};
NightSpan SpanOf(NightDate date);

// The night holding the UT instant: 12:00 JST begins the night of its date.
NightDate NightHolding(double jdUt);

// The date days later (earlier when negative), in the Gregorian calendar.
NightDate Shifted(NightDate date, int days);

// Whether the night is listed: those of the years `tavorin events` accepts, 1 January of
// the first to 31 December of the last (whose morning, in the next year, the library still
// answers for).
bool IsListed(NightDate date);

struct Row {
    double jdUt;  // the instant of the event; of its maximum for a mutual event
    observer::CivilTime jst;
    int moon;  // 1 Io .. 4 Callisto; the moon dimmed, for a mutual event; 0 for the GRS
    phenomena::EventKind kind;    // of a phenomenon that is not a mutual event
    observing::SkyAltitudes sky;  // at the event, for the site
    // Within the limits of `tavorin events --visible` and, for a mutual event, kept by
    // `tavorin mutual --visible`: nothing of Jupiter hides it.
    bool visible;
    std::optional<phenomena::MutualEvent> mutual;  // a mutual event, listed at its maximum
    std::optional<double> grs;  // a GRS transit: the spot's longitude, System II, degrees
};

// The GRS whose transits a night lists: the measured longitude carried to each instant, else
// the table's prediction.
struct ListedGrs {
    const ephemeris::GrsTable* table;
    std::optional<observer::MeasuredGrs> measured;
};

// Every event of the four moons in the night, every mutual event whose maximum falls in it
// and, given a GRS, its transits (the minutes from 12:00 to 11:59), in time order; none when
// it is not listed.
std::vector<Row> RowsOf(NightDate date, const phenomena::Site& site,
                        const std::optional<ListedGrs>& grs = std::nullopt);

}  // namespace observing
