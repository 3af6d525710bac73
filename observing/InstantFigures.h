#pragma once
// The figures of one instant for the observers' commands, computed as the window
// computes them from its JST fields.

#include "figures/Figures.h"
#include "observer/Instant.h"
#include "observer/MeasuredGrs.h"

#include <optional>

namespace observing {

struct InstantFigures {
    observer::CivilTime jst;
    figures::ClockDate ut;  // the second is the JST one: the zones differ by whole hours
    figures::Figures figures;
};

// The window's recalculation for the instant: its JST date-time rolled back to UT with the
// month lengths of the JST year, then the figures of that UT date-time.
InstantFigures FiguresOf(observer::Instant instant, const ephemeris::GrsTable& grsTable);

// FiguresOf for instants taken one after another, as the observers' tables take them: the
// JST and UT dates are worked out once a JST day instead of once an instant, with the same
// figures for any instants in any order.
class SuccessiveFigures {
public:
    explicit SuccessiveFigures(const ephemeris::GrsTable& grsTable) : grsTable_(grsTable) {}
    InstantFigures at(observer::Instant instant);

private:
    const ephemeris::GrsTable& grsTable_;
    int64_t day_ = INT64_MIN;          // days since 1970-01-01 JST of the two dates below
    observer::CivilTime today_{};      // that day at 00:00 JST
    observer::CivilTime yesterday_{};  // the day before: the UT date until 09:00 JST
};

// The GRS longitude the window shows: the measured one carried to the instant when there
// is one, its prediction otherwise; in [0, 360] (the prediction as the window gives it).
double GrsFor(const InstantFigures& f, const std::optional<observer::MeasuredGrs>& measured);

}  // namespace observing
