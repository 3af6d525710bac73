#pragma once
// The rows of `tavorin mutual`: one mutual event of the moons a line, its begin, maximum and
// end in JST and UT to the second, its type, magnitude and drop, what of Jupiter hides it, and
// Jupiter's and the Sun's altitude for the site at maximum; as an aligned table with the
// observers' Japanese terms ("Ⅱ→Ⅰ 掩蔽", "Ⅲ→Ⅱ 食"), CSV or JSON.

#include "cli/RowWriter.h"
#include "cli/Visibility.h"
#include "phenomena/Mutual.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// "Ⅱ→Ⅰ": the moon in front or casting the shadow, then the one it dims.
std::string MutualPairOf(const phenomena::MutualEvent& event);
// "掩蔽" for an occultation, "食" for an eclipse.
const char* MutualKindTermOf(phenomena::MutualKind kind);
// "Ⅱ→Ⅰ 掩蔽", "Ⅲ→Ⅱ 食".
std::string MutualTermOf(const phenomena::MutualEvent& event);

// The magnitude to two decimals, "0.45"; the drop in whole percent, "37".
std::string MagnitudeText(double magnitude);
std::string DropPercentText(double drop);

// Whether the event can be seen from the site: nothing of Jupiter hides it and, at maximum,
// Jupiter and the Sun stand within the limits.
bool CanBeSeen(const phenomena::MutualEvent& event, const SkyAltitudes& atMaximum,
               const SeeingLimits& limits);

// Each event with Jupiter's and the Sun's altitude at its maximum for the site; the table
// marks those that cannot be seen and says why, and visibleOnly leaves them out.
void WriteMutualEvents(std::FILE* out, Format format, bool utFirst,
                       const std::vector<phenomena::MutualEvent>& events,
                       const phenomena::Site& site, const SeeingLimits& limits, bool visibleOnly);

}  // namespace cli
