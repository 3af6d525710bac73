#include "observing/Planner.h"

#include "observing/Instants.h"
#include "observing/Night.h"
#include "observing/Transits.h"
#include "phenomena/Phenomena.h"

#include <algorithm>
#include <cmath>

namespace observing {

namespace {

// Longer than any transit, shadow transit or mutual event: one that meets the range is found
// whole by a search this much wider.
constexpr double SearchMargin = 1;  // days
constexpr double MinutesPerDay = 1440;

struct Interval {
    double from, to;
};

// The intervals merged where they overlap or touch, in time order.
std::vector<Interval> unionOf(std::vector<Interval> intervals)
{
    std::sort(intervals.begin(), intervals.end(),
              [](const Interval& a, const Interval& b) { return a.from < b.from; });
    std::vector<Interval> merged;
    for (const Interval& i : intervals) {
        if (!merged.empty() && i.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, i.to);
        else
            merged.push_back(i);
    }
    return merged;
}

// Where both sets of intervals, each in time order and apart, hold at once.
std::vector<Interval> intersectionOf(const std::vector<Interval>& a, const std::vector<Interval>& b)
{
    std::vector<Interval> both;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const double from = std::max(a[i].from, b[j].from);
        const double to = std::min(a[i].to, b[j].to);
        if (from < to)
            both.push_back({from, to});
        (a[i].to < b[j].to ? i : j) += 1;
    }
    return both;
}

// Each moon's spans from an ingress to its egress; one begun or ended beyond the search
// runs from or to its end.
std::array<std::vector<Interval>, 4> pairedSpans(const std::vector<phenomena::Event>& events,
                                                 phenomena::EventKind ingress,
                                                 phenomena::EventKind egress, double from,
                                                 double to)
{
    std::array<std::vector<Interval>, 4> spans;
    std::array<std::optional<double>, 4> open;
    for (const phenomena::Event& e : events) {
        const auto moon = std::size_t(e.moon - 1);
        if (e.kind == ingress) {
            open[moon] = e.jdUt;
        } else if (e.kind == egress) {
            spans[moon].push_back({open[moon].value_or(from), e.jdUt});
            open[moon].reset();
        }
    }
    for (std::size_t moon = 0; moon < 4; ++moon) {
        if (open[moon])
            spans[moon].push_back({*open[moon], to});
    }
    return spans;
}

bool meets(const Interval& i, const PlanSpan& span)
{
    return i.from <= span.toJdUt && i.to >= span.fromJdUt;
}

}  // namespace

std::vector<PlanSpan> PlanSpans(observer::Instant from, observer::Instant to,
                                const PlanRules& rules, const phenomena::Site& site,
                                const std::optional<observer::MeasuredGrs>& measured,
                                const ephemeris::GrsTable& grsTable)
{
    const double jdFrom = JdUtOf(from), jdTo = JdUtOf(to);
    const ListedSpan listed = ListedEventSpan();
    const double searchFrom = std::max(jdFrom - SearchMargin, JdUtOf(listed.first));
    const double searchTo = std::min(jdTo + SearchMargin, JdUtOf(listed.last));

    const SkyTracks tracks;
    std::vector<Interval> holding;
    for (const Span& s : SeeingSpans(tracks, site, rules.limits, jdFrom, jdTo))
        holding.push_back({s.from, s.to});

    std::vector<Interval> grsWindows;
    std::vector<double> grsMinutes;  // the transit minute of each window
    if (rules.grs) {
        const auto reach = int64_t(std::ceil(rules.grsWindowMinutes * 60));
        const double window = rules.grsWindowMinutes / MinutesPerDay;
        for (const Transit& t :
             Transits({from.seconds - reach, 0}, {to.seconds + reach, 0}, measured, grsTable)) {
            const double at = JdUtOf(observer::InstantOf(t.figures.jst));
            grsWindows.push_back({at - window, at + window});
            grsMinutes.push_back(at);
        }
        holding = intersectionOf(holding, unionOf(grsWindows));
    }
    using K = phenomena::EventKind;
    std::array<std::vector<Interval>, 4> shadows, transits;
    if (rules.shadow || rules.transit) {
        const std::vector<phenomena::Event> events =
            phenomena::FindEvents(searchFrom, searchTo, {true, true, true, true});
        shadows = pairedSpans(events, K::ShadowIngress, K::ShadowEgress, searchFrom, searchTo);
        transits = pairedSpans(events, K::TransitIngress, K::TransitEgress, searchFrom, searchTo);
    }
    const auto anyMoon = [](const std::array<std::vector<Interval>, 4>& spans) {
        std::vector<Interval> all;
        for (const auto& moon : spans)
            all.insert(all.end(), moon.begin(), moon.end());
        return unionOf(all);
    };
    if (rules.shadow)
        holding = intersectionOf(holding, anyMoon(shadows));
    if (rules.transit)
        holding = intersectionOf(holding, anyMoon(transits));
    std::vector<phenomena::MutualEvent> mutual;
    if (rules.mutual) {
        std::vector<Interval> inProgress;
        for (const phenomena::MutualEvent& e : phenomena::FindMutualEvents(searchFrom, searchTo)) {
            if (e.drop >= PlannedMutualDrop && e.hidden == phenomena::MutualHidden::None) {
                mutual.push_back(e);
                inProgress.push_back({e.beginJdUt, e.endJdUt});
            }
        }
        holding = intersectionOf(holding, unionOf(inProgress));
    }

    std::vector<PlanSpan> spans;
    for (const Interval& h : holding) {
        PlanSpan span{h.from, h.to, {}, {}, {}, {}};
        for (std::size_t i = 0; i < grsWindows.size(); ++i) {
            if (meets(grsWindows[i], span))
                span.grsTransits.push_back(grsMinutes[i]);
        }
        for (std::size_t moon = 0; moon < 4; ++moon) {
            const auto any = [&](const std::vector<Interval>& of) {
                return std::any_of(of.begin(), of.end(),
                                   [&](const Interval& i) { return meets(i, span); });
            };
            span.shadows[moon] = rules.shadow && any(shadows[moon]);
            span.transits[moon] = rules.transit && any(transits[moon]);
        }
        for (const phenomena::MutualEvent& e : mutual) {
            if (meets({e.beginJdUt, e.endJdUt}, span))
                span.mutual.push_back(e);
        }
        spans.push_back(span);
    }
    return spans;
}

}  // namespace observing
