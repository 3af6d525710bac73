#pragma once
// The rows of `tavorin mutual`: one mutual event of the moons a line, its begin, maximum and
// end in JST and UT to the second, its type, magnitude and drop, what of Jupiter hides it, and
// Jupiter's and the Sun's altitude for the site at maximum; as an aligned table with the
// observers' Japanese terms ("Ⅱ→Ⅰ 掩蔽", "Ⅲ→Ⅱ 食"), CSV or JSON.

#include "cli/RowWriter.h"
#include "observing/Visibility.h"
#include "phenomena/Mutual.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// Why the event cannot be seen: what of Jupiter hides it, then the limits it falls outside;
// empty when it can.
std::string MutualWhyNotSeen(const phenomena::MutualEvent& event,
                             const observing::SkyAltitudes& sky,
                             const observing::SeeingLimits& limits);

// Each event with Jupiter's and the Sun's altitude at its maximum for the site; the table
// marks those that cannot be seen and says why, and visibleOnly leaves them out.
void WriteMutualEvents(std::FILE* out, Format format, bool utFirst,
                       const std::vector<phenomena::MutualEvent>& events,
                       const phenomena::Site& site, const observing::SeeingLimits& limits,
                       bool visibleOnly);

}  // namespace cli
