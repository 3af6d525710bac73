#pragma once
// `tavorin plan`: the spans of a range in which every chosen condition holds at once (the GRS
// near the central meridian, a shadow or a moon on the disk, a mutual event in progress,
// Jupiter up and the Sun down), as observing/Planner finds them: in JST and UT to the second,
// their length in minutes and what holds in them; an aligned table, CSV, JSON, and with --ics
// an iCalendar file besides.

#include "cli/Commands.h"
#include "cli/RowWriter.h"
#include "observing/Planner.h"

#include <QByteArray>

#include <optional>

namespace cli {

struct PlanRequest {
    observer::Instant from, to;  // within the instants `events` accepts, in order
    observing::PlanRules rules;
    phenomena::Site site;
    std::optional<observer::MeasuredGrs> measured;  // else the GRS's prediction
    Format format = Format::Table;
    bool utFirst = false;
    QByteArray icsFile;  // the file's name as given; empty for none
    std::optional<int> alarmMinutes;
};

// The spans on out, in time order, and the calendar file when asked; one line on err when
// the range holds none (the header alone is printed) or the file cannot be written (Failed).
int WritePlan(const PlanRequest& request, const ephemeris::GrsTable& grsTable, const Streams& s);

}  // namespace cli
