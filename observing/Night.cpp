#include "observing/Night.h"

#include "numeric/Arithmetic.h"
#include "numeric/Calendar.h"
#include "observing/Instants.h"
#include "phenomena/RiseSet.h"

#include <algorithm>
#include <cmath>

namespace observing {

namespace {

constexpr int64_t NoonSeconds = 12 * 3600;

const char* nameOf(phenomena::SkyEventKind kind)
{
    using K = phenomena::SkyEventKind;
    switch (kind) {
    case K::Sunset: return "sunset";
    case K::CivilDusk: return "civil_dusk";
    case K::NauticalDusk: return "nautical_dusk";
    case K::AstronomicalDusk: return "astronomical_dusk";
    case K::AstronomicalDawn: return "astronomical_dawn";
    case K::NauticalDawn: return "nautical_dawn";
    case K::CivilDawn: return "civil_dawn";
    case K::Sunrise: return "sunrise";
    case K::JupiterRise: return "jupiter_rise";
    case K::JupiterTransit: return "jupiter_transit";
    case K::JupiterSet: return "jupiter_set";
    }
    return "";
}

}  // namespace

observer::Instant NightStartOf(observer::Instant instant)
{
    const int64_t days = numeric::floorDiv(instant.seconds - NoonSeconds, numeric::SecondsPerDay);
    return {days * numeric::SecondsPerDay + NoonSeconds, 0};
}

observer::Instant NightStartOn(int32_t year, int32_t month, int32_t day)
{
    return observer::InstantOf({year, month, day, 12, 0, 0, 0});
}

bool IsListedNight(observer::Instant start)
{
    return phenomena::CoversYear(observer::JstOf(start).year);
}

ListedSpan ListedEventSpan()
{
    return {observer::InstantOf({phenomena::FirstYear, 1, 1, 0, 0, 0, 0}),
            NightStartOn(phenomena::LastYear + 1, 1, 1)};
}

Night NightFrom(const phenomena::Site& site, observer::Instant start, const SeeingLimits& limits)
{
    const double from = JdUtOf(start);
    const double to = JdUtOf({start.seconds + numeric::SecondsPerDay, 0});
    Night night;
    const SkyTracks sky;
    const auto add = [&](double jdUt, const char* event) {
        night.rows.push_back({jdUt, event, AltitudesAt(sky, site, jdUt).jupiter});
    };
    bool sunCrosses = false;
    bool jupiterCrosses = false;
    for (const phenomena::SkyEvent& e : phenomena::SkyEvents(site, from, to)) {
        using K = phenomena::SkyEventKind;
        sunCrosses = sunCrosses || e.kind == K::Sunset || e.kind == K::Sunrise;
        jupiterCrosses = jupiterCrosses || e.kind == K::JupiterRise || e.kind == K::JupiterSet;
        add(e.jdUt, nameOf(e.kind));
    }

    const std::vector<Span> windows = SeeingSpans(sky, site, limits, from, to);
    for (const Span& w : windows) {
        add(w.from, "window_start");
        add(w.to, "window_end");
    }
    std::stable_sort(night.rows.begin(), night.rows.end(),
                     [](const NightRow& a, const NightRow& b) { return a.jdUt < b.jdUt; });

    const SkyAltitudes atStart = AltitudesAt(sky, site, from);
    if (!sunCrosses)
        night.sunStaysUp = atStart.sun > phenomena::SunriseAltitude;
    if (!jupiterCrosses)
        night.jupiterStaysUp = atStart.jupiter > 0;
    night.windows = windows;
    night.limits = limits;
    return night;
}

}  // namespace observing
