#include "eventlist/NightRows.h"

#include "cli/EventRows.h"
#include "cli/MutualRows.h"
#include "cli/Night.h"

#include <algorithm>

namespace eventlist {

namespace {

constexpr int64_t SecondsPerDay = 86400;

observer::Instant instantOf(NightDate date)
{
    return cli::NightStartOn(date.year, date.month, date.day);
}

}  // namespace

NightSpan SpanOf(NightDate date)
{
    const double from = cli::JdUtOf(instantOf(date));
    return {from, from + 1};
}

NightDate NightHolding(double jdUt)
{
    // The whole second the instant lies in: an instant just before noon is still the night
    // before, even where the nearest second is noon.
    observer::Instant second = cli::NearestSecondOf(jdUt);
    if (cli::JdUtOf(second) > jdUt)
        --second.seconds;
    const observer::CivilTime start = observer::JstOf(cli::NightStartOf(second));
    return {start.year, start.month, start.day};
}

NightDate Shifted(NightDate date, int days)
{
    observer::Instant at = instantOf(date);
    at.seconds += int64_t(days) * SecondsPerDay;
    const observer::CivilTime jst = observer::JstOf(at);
    return {jst.year, jst.month, jst.day};
}

bool IsListed(NightDate date)
{
    return date.year >= phenomena::FirstYear && date.year <= phenomena::LastYear;
}

std::vector<Row> RowsOf(NightDate date, const phenomena::Site& site)
{
    std::vector<Row> rows;
    if (!IsListed(date))
        return rows;
    const NightSpan span = SpanOf(date);
    for (const phenomena::Event& e :
         phenomena::FindEvents(span.fromJdUt, span.toJdUt, {true, true, true, true})) {
        const cli::SkyAltitudes sky = cli::AltitudesAt(site, e.jdUt);
        rows.push_back({e.jdUt, observer::JstOf(cli::NearestSecondOf(e.jdUt)), e.moon, e.kind, sky,
                        cli::CanBeSeen(sky, cli::SeeingLimits{}), std::nullopt});
    }
    const auto phenomenaEnd = rows.size();
    for (const phenomena::MutualEvent& e :
         phenomena::FindMutualEvents(span.fromJdUt, span.toJdUt)) {
        const cli::SkyAltitudes sky = cli::AltitudesAt(site, e.maxJdUt);
        rows.push_back({e.maxJdUt, observer::JstOf(cli::NearestSecondOf(e.maxJdUt)), e.passive,
                        phenomena::EventKind{}, sky, cli::CanBeSeen(e, sky, cli::SeeingLimits{}),
                        e});
    }
    // Both lists are in time order; a mutual event at the instant of a phenomenon follows it.
    std::inplace_merge(rows.begin(), rows.begin() + std::ptrdiff_t(phenomenaEnd), rows.end(),
                       [](const Row& a, const Row& b) { return a.jdUt < b.jdUt; });
    return rows;
}

}  // namespace eventlist
