#pragma once
// Transits of the Great Red Spot: the whole minutes at which System II's geometric
// central meridian reaches the spot's longitude.

#include "observer/MeasuredGrs.h"
#include "observing/InstantFigures.h"

#include <optional>
#include <vector>

namespace observing {

// CM II minus the GRS longitude brought into -180..180.
double MeridianOffset(const InstantFigures& f,
                      const std::optional<observer::MeasuredGrs>& measured);

struct Transit {
    InstantFigures figures;
    double grs;
};

// Every whole minute from `from` to `to` at which the offset is no longer negative while
// it was at the minute before: the first minute of each crossing, in order.
std::vector<Transit> Transits(observer::Instant from, observer::Instant to,
                              const std::optional<observer::MeasuredGrs>& measured,
                              const ephemeris::GrsTable& grsTable);

}  // namespace observing
