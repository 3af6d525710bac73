#pragma once
// The rows of `tavorin events`: one moon's phenomenon a line, in JST and UT to the second,
// with Jupiter's and the Sun's altitude for the site, as an aligned table with the observers'
// Japanese terms beside the code, CSV or JSON.

#include "cli/RowWriter.h"
#include "cli/SmallTable.h"
#include "observer/Instant.h"
#include "observing/Visibility.h"
#include "phenomena/Phenomena.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The two stamps that begin each row of `events` and `night`, JST first unless utFirst: their
// columns, and their texts at an instant.
std::vector<Column> StampColumns(bool utFirst);
std::vector<std::string> StampTexts(double jdUt, bool utFirst);

// Why something at Jupiter cannot be seen within the limits: "Jupiter low", "sky too light"
// or both; empty when it can.
std::string WhyNotSeen(const observing::SkyAltitudes& sky, const observing::SeeingLimits& limits);

// Each event with Jupiter's and the Sun's altitude for the site; the table marks those that
// cannot be seen within the limits, and visibleOnly leaves them out.
void WriteEvents(std::FILE* out, Format format, bool utFirst,
                 const std::vector<phenomena::Event>& events, const phenomena::Site& site,
                 const observing::SeeingLimits& limits, bool visibleOnly);

}  // namespace cli
