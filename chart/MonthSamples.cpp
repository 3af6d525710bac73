#include "chart/MonthSamples.h"

#include "numeric/Arithmetic.h"
#include "numeric/Calendar.h"
#include "observer/Instant.h"
#include "observing/Instants.h"
#include "phenomena/Phenomena.h"
#include "phenomena/Planets.h"
#include "phenomena/RiseSet.h"

#include <algorithm>
#include <iterator>

namespace chart {

namespace {

constexpr int32_t MinutesPerDay = 1440;

Sample sampleOf(double jdUt, const phenomena::MoonState& s)
{
    return {jdUt, s.x, s.y, s.occulted, s.eclipsed};
}

Stroke strokeOf(const Sample& s)
{
    return s.occulted ? Stroke::Hidden : s.eclipsed ? Stroke::Eclipsed : Stroke::Seen;
}

bool changesStroke(phenomena::EventKind kind)
{
    using K = phenomena::EventKind;
    return kind == K::OccultationDisappearance || kind == K::OccultationReappearance ||
           kind == K::EclipseDisappearance || kind == K::EclipseReappearance;
}

}  // namespace

Month MonthHolding(double jdUt)
{
    const observer::CivilTime jst = observer::JstOf(observing::NearestSecondOf(jdUt));
    return {jst.year, jst.month};
}

Month Shifted(Month month, int32_t months)
{
    const int32_t index = month.year * 12 + (month.month - 1) + months;
    return {int32_t(numeric::floorDiv(index, 12)),
            int32_t(index - numeric::floorDiv(index, 12) * 12 + 1)};
}

bool IsCharted(Month month)
{
    return phenomena::CoversYear(month.year) && month.month >= 1 && month.month <= 12;
}

Span SpanOf(Month month)
{
    const Month next = Shifted(month, 1);
    const observer::Instant from = observer::InstantOf({month.year, month.month, 1, 0, 0, 0, 0});
    const observer::Instant to = observer::InstantOf({next.year, next.month, 1, 0, 0, 0, 0});
    return {observing::JdUtOf(from), observing::JdUtOf(to),
            int32_t((to.seconds - from.seconds) / numeric::SecondsPerDay)};
}

std::vector<Interval> NightsAt(const phenomena::Site& site, double jdUtFrom, double jdUtTo)
{
    using phenomena::Body;
    const phenomena::PlanetTable planets;
    const phenomena::BodyTrack sun(planets, Body::Sun);
    std::vector<Interval> nights;
    std::optional<double> start;
    if (phenomena::HorizontalOf(Body::Sun, site, jdUtFrom).altitude <
        phenomena::CivilTwilightAltitude)
        start = jdUtFrom;
    for (const phenomena::Crossing& c : phenomena::AltitudeCrossings(
             sun, site, phenomena::CivilTwilightAltitude, jdUtFrom, jdUtTo)) {
        if (!c.rising) {
            start = c.jdUt;
        } else if (start) {
            nights.push_back({*start, c.jdUt});
            start.reset();
        }
    }
    if (start)
        nights.push_back({*start, jdUtTo});
    return nights;
}

MonthSamples SampleMonth(Month month, int32_t stepMinutes,
                         const std::optional<phenomena::Site>& site)
{
    MonthSamples m{month, SpanOf(month), stepMinutes, {}, {}};
    const int32_t steps = m.span.days * MinutesPerDay / stepMinutes;
    // The regular instants' states, all four moons at once.
    std::vector<Sample> grid;
    std::array<std::vector<Sample>, 4> onGrid;
    for (int32_t k = 0; k <= steps; ++k) {
        const double jdUt =
            k == steps ? m.span.jdUtTo : m.span.jdUtFrom + double(k) * stepMinutes / MinutesPerDay;
        const std::array<phenomena::MoonState, 4> states = phenomena::StateAt(jdUt);
        for (size_t i = 0; i < 4; ++i)
            onGrid[i].push_back(sampleOf(jdUt, states[i]));
    }
    // Each moon's own instants: those its stroke changes at.
    std::array<std::vector<Sample>, 4> changes;
    for (const phenomena::Event& e :
         phenomena::FindEvents(m.span.jdUtFrom, m.span.jdUtTo, {true, true, true, true})) {
        const size_t i = size_t(e.moon - 1);
        if (changesStroke(e.kind))
            changes[i].push_back(sampleOf(e.jdUt, phenomena::StateAt(e.jdUt)[i]));
    }
    for (size_t i = 0; i < 4; ++i) {
        Curve& curve = m.moons[i];
        std::merge(onGrid[i].begin(), onGrid[i].end(), changes[i].begin(), changes[i].end(),
                   std::back_inserter(curve.samples),
                   [](const Sample& a, const Sample& b) { return a.jdUt < b.jdUt; });
        // Between two instants nothing changes; where the ends disagree one of them is a
        // change itself, and the state halfway says which stroke lies between.
        for (size_t k = 0; k + 1 < curve.samples.size(); ++k) {
            const Sample& a = curve.samples[k];
            const Sample& b = curve.samples[k + 1];
            curve.strokes.push_back(
                strokeOf(a) == strokeOf(b)
                    ? strokeOf(a)
                    : strokeOf(sampleOf(0, phenomena::StateAt((a.jdUt + b.jdUt) / 2)[i])));
        }
    }
    if (site)
        m.nights = NightsAt(*site, m.span.jdUtFrom, m.span.jdUtTo);
    return m;
}

}  // namespace chart
