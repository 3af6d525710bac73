#pragma once
// The spans of time in which every chosen condition holds at once, to plan the observing:
// the GRS near the central meridian, a moon's shadow or a moon on the disk, a mutual event in
// progress, and always Jupiter high enough with the Sun far enough down. Each condition is
// read from the search its own command uses (Transits, FindEvents, FindMutualEvents,
// SeeingSpans); instants are UT Julian Days.

#include "ephemeris/ephemeris.h"
#include "observer/Instant.h"
#include "observer/MeasuredGrs.h"
#include "observing/Visibility.h"
#include "phenomena/Mutual.h"

#include <array>
#include <optional>
#include <vector>

namespace observing {

// A mutual event counts when it takes this share of the dimmed moon's light at maximum and
// nothing of Jupiter hides it: a smaller drop is lost in the seeing.
constexpr double PlannedMutualDrop = 0.05;

struct PlanRules {
    bool grs = false;              // the GRS within grsWindowMinutes of a transit minute
    double grsWindowMinutes = 50;  // either side
    bool shadow = false;           // some moon's shadow on the disk, Sh.I to Sh.E
    bool transit = false;          // some moon on the disk, Tr.I to Tr.E
    bool mutual = false;           // a mutual event between its contacts
    SeeingLimits limits;           // always
};

struct PlanSpan {
    double fromJdUt, toJdUt;
    // What holds in the span, of the conditions chosen: the GRS's transit minutes whose
    // window meets it, the moons whose shadow and which are on the disk in it, the mutual
    // events in progress in it; each in time order.
    std::vector<double> grsTransits;
    std::array<bool, 4> shadows{};  // Io first
    std::array<bool, 4> transits{};
    std::vector<phenomena::MutualEvent> mutual;
};

// The spans from `from` to `to`, each the whole time the conditions hold, cut at the two
// ends; in time order. Both ends among the instants `events` accepts.
std::vector<PlanSpan> PlanSpans(observer::Instant from, observer::Instant to,
                                const PlanRules& rules, const phenomena::Site& site,
                                const std::optional<observer::MeasuredGrs>& measured,
                                const ephemeris::GrsTable& grsTable);

}  // namespace observing
