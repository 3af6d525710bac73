#pragma once
// The observers' words for the moons, their phenomena and the mutual events, and the figures
// as the night's list and the commands show them.

#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"

#include <string>

namespace observing {

// "Ⅰ イオ" .. "Ⅳ カリスト" for moons 1..4; "影の経過 始" and the others for the events.
const char* MoonNameOf(int moon);
const char* EventTermOf(phenomena::EventKind kind);

// "Ⅱ→Ⅰ": the moon in front or casting the shadow, then the one it dims.
std::string MutualPairOf(const phenomena::MutualEvent& event);
// "掩蔽" for an occultation, "食" for an eclipse.
const char* MutualKindTermOf(phenomena::MutualKind kind);
// "Ⅱ→Ⅰ 掩蔽", "Ⅲ→Ⅱ 食".
std::string MutualTermOf(const phenomena::MutualEvent& event);

// Degrees to one decimal: "23.4", "-0.1".
std::string DegreesText(double degrees);
// The magnitude to two decimals, "0.45"; the drop in whole percent, "37".
std::string MagnitudeText(double magnitude);
std::string DropPercentText(double drop);

}  // namespace observing
