#pragma once
// The figures of one instant for the observers' commands, computed as the window
// computes them from its JST fields.

#include "cli/Instant.h"
#include "figures/Figures.h"

namespace cli {

struct InstantFigures {
    CivilTime jst;
    figures::ClockDate ut;  // the second is the JST one: the zones differ by whole hours
    figures::Figures figures;
};

// The window's recalculation for the instant: its JST date-time rolled back to UT with the
// month lengths of the JST year, then the figures of that UT date-time.
InstantFigures FiguresOf(Instant instant, const ephemeris::GrsTable& grsTable);

}  // namespace cli
