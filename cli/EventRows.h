#pragma once
// The rows of `tavorin events`: one moon's phenomenon a line, in JST and UT to the second,
// with Jupiter's and the Sun's altitude for the site, as an aligned table with the observers'
// Japanese terms beside the code, CSV or JSON.

#include "observer/Instant.h"
#include "cli/RowWriter.h"
#include "cli/Visibility.h"
#include "phenomena/Phenomena.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The UT Julian Day of an instant, and the instant (to the nearest second) of a UT Julian Day.
double JdUtOf(observer::Instant instant);
observer::Instant NearestSecondOf(double jdUt);

// "Ⅰ イオ" .. "Ⅳ カリスト" for moons 1..4; "影の経過 始" and the others for the events.
const char* MoonNameOf(int moon);
const char* EventTermOf(phenomena::EventKind kind);

// The stamps of `events` and `night`, to the whole second: "2026-12-22T21:30:05+09:00" and
// "2026-12-22T12:30:05+00:00".
std::string JstStampOf(double jdUt);
std::string UtStampOf(double jdUt);

// Degrees to one decimal: "23.4", "-0.1".
std::string DegreesText(double degrees);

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
std::string WhyNotSeen(const SkyAltitudes& sky, const SeeingLimits& limits);

// Each event with Jupiter's and the Sun's altitude for the site; the table marks those that
// cannot be seen within the limits, and visibleOnly leaves them out.
void WriteEvents(std::FILE* out, Format format, bool utFirst,
                 const std::vector<phenomena::Event>& events, const phenomena::Site& site,
                 const SeeingLimits& limits, bool visibleOnly);

}  // namespace cli
