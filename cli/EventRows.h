#pragma once
// The rows of `tavorin events`: one moon's phenomenon a line, in JST and UT to the second,
// with Jupiter's and the Sun's altitude for the site, as an aligned table with the observers'
// Japanese terms beside the code, CSV or JSON.

#include "observer/Instant.h"
#include "cli/RowWriter.h"
#include "observing/Visibility.h"
#include "phenomena/Phenomena.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The two stamps that begin each row of `events` and `night`, JST first unless utFirst, as the
// format lays them out: two aligned columns, two CSV fields or two JSON members. The header
// names them (JSON has no header).
std::string StampsHeader(Format format, bool utFirst);
std::string StampsOf(double jdUt, Format format, bool utFirst);

// The text with spaces after it, or before it, to fill `columns` terminal columns; a longer
// text comes back whole.
std::string LeftAligned(const std::string& text, int columns);
std::string RightAligned(const std::string& text, int columns);

// Why something at Jupiter cannot be seen within the limits: "Jupiter low", "sky too light"
// or both; empty when it can.
std::string WhyNotSeen(const observing::SkyAltitudes& sky, const observing::SeeingLimits& limits);

// Each event with Jupiter's and the Sun's altitude for the site; the table marks those that
// cannot be seen within the limits, and visibleOnly leaves them out.
void WriteEvents(std::FILE* out, Format format, bool utFirst,
                 const std::vector<phenomena::Event>& events, const phenomena::Site& site,
                 const observing::SeeingLimits& limits, bool visibleOnly);

}  // namespace cli
