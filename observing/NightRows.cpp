#include "observing/NightRows.h"

#include "numeric/Calendar.h"
#include "observing/Instants.h"
#include "observing/Night.h"
#include "observing/Transits.h"
#include "observing/Visibility.h"

#include <algorithm>

namespace observing {

namespace {

observer::Instant instantOf(NightDate date)
{
    return observing::NightStartOn(date.year, date.month, date.day);
}

}  // namespace

NightSpan SpanOf(NightDate date)
{
    const double from = observing::JdUtOf(instantOf(date));
    return {from, from + 1};
}

NightDate NightHolding(double jdUt)
{
    // The whole second the instant lies in: an instant just before noon is still the night
    // before, even where the nearest second is noon.
    observer::Instant second = observing::NearestSecondOf(jdUt);
    if (observing::JdUtOf(second) > jdUt)
        --second.seconds;
    const observer::CivilTime start = observer::JstOf(observing::NightStartOf(second));
    return {start.year, start.month, start.day};
}

NightDate Shifted(NightDate date, int days)
{
    observer::Instant at = instantOf(date);
    at.seconds += int64_t(days) * numeric::SecondsPerDay;
    const observer::CivilTime jst = observer::JstOf(at);
    return {jst.year, jst.month, jst.day};
}

bool IsListed(NightDate date) { return phenomena::CoversYear(date.year); }

std::vector<Row> RowsOf(NightDate date, const phenomena::Site& site,
                        const std::optional<ListedGrs>& grs)
{
    std::vector<Row> rows;
    if (!IsListed(date))
        return rows;
    const NightSpan span = SpanOf(date);
    const observing::SkyTracks tracks;
    for (const phenomena::Event& e :
         phenomena::FindEvents(span.fromJdUt, span.toJdUt, {true, true, true, true})) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.jdUt);
        rows.push_back({e.jdUt, observer::JstOf(observing::NearestSecondOf(e.jdUt)), e.moon, e.kind,
                        sky, observing::CanBeSeen(sky, observing::SeeingLimits{}), std::nullopt,
                        std::nullopt});
    }
    const auto phenomenaEnd = rows.size();
    for (const phenomena::MutualEvent& e :
         phenomena::FindMutualEvents(span.fromJdUt, span.toJdUt)) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.maxJdUt);
        rows.push_back({e.maxJdUt, observer::JstOf(observing::NearestSecondOf(e.maxJdUt)),
                        e.passive, phenomena::EventKind{}, sky,
                        observing::CanBeSeen(e, sky, observing::SeeingLimits{}), e, std::nullopt});
    }
    const auto mutualEnd = rows.size();
    if (grs) {
        const observer::Instant start = instantOf(date);
        for (const Transit& t : Transits(start, {start.seconds + numeric::SecondsPerDay - 1, 0},
                                         grs->measured, *grs->table)) {
            const double jdUt = JdUtOf(observer::InstantOf(t.figures.jst));
            const SkyAltitudes sky = AltitudesAt(tracks, site, jdUt);
            rows.push_back({jdUt, t.figures.jst, 0, phenomena::EventKind{}, sky,
                            CanBeSeen(sky, SeeingLimits{}), std::nullopt, t.grs});
        }
    }
    // Each list is in time order; at one instant a phenomenon comes first, then a mutual
    // event, then the GRS.
    const auto earlier = [](const Row& a, const Row& b) { return a.jdUt < b.jdUt; };
    std::inplace_merge(rows.begin(), rows.begin() + std::ptrdiff_t(phenomenaEnd),
                       rows.begin() + std::ptrdiff_t(mutualEnd), earlier);
    std::inplace_merge(rows.begin(), rows.begin() + std::ptrdiff_t(mutualEnd), rows.end(), earlier);
    return rows;
}

}  // namespace observing
