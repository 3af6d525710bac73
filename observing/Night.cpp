#include "observing/Night.h"

#include "observing/Instants.h"
#include "numeric/Arithmetic.h"
#include "numeric/Calendar.h"
#include "phenomena/Planets.h"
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
    const auto add = [&](double jdUt, const char* event) {
        night.rows.push_back({jdUt, event, AltitudesAt(site, jdUt).jupiter});
    };
    bool sunCrosses = false;
    bool jupiterCrosses = false;
    for (const phenomena::SkyEvent& e : phenomena::SkyEvents(site, from, to)) {
        using K = phenomena::SkyEventKind;
        sunCrosses = sunCrosses || e.kind == K::Sunset || e.kind == K::Sunrise;
        jupiterCrosses = jupiterCrosses || e.kind == K::JupiterRise || e.kind == K::JupiterSet;
        add(e.jdUt, nameOf(e.kind));
    }

    // The window opens and closes only where one of its two limits is crossed; between
    // those instants whether it is open is the same throughout, read at the middle.
    const phenomena::PlanetTable planets;
    const phenomena::BodyTrack sun(planets, phenomena::Body::Sun);
    const phenomena::BodyTrack jupiter(planets, phenomena::Body::Jupiter);
    std::vector<double> edges{from, to};
    for (const auto& c : phenomena::AltitudeCrossings(
             jupiter, site, GeometricAltitudeSeenAt(limits.minJupiterAltitude), from, to))
        edges.push_back(c.jdUt);
    for (const auto& c : phenomena::AltitudeCrossings(sun, site, limits.maxSunAltitude, from, to))
        edges.push_back(c.jdUt);
    std::sort(edges.begin(), edges.end());
    std::vector<std::pair<double, double>> windows;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i + 1] <= edges[i] ||
            !CanBeSeen(AltitudesAt(site, (edges[i] + edges[i + 1]) / 2), limits))
            continue;
        if (!windows.empty() && windows.back().second == edges[i])
            windows.back().second = edges[i + 1];
        else
            windows.push_back({edges[i], edges[i + 1]});
    }
    for (const auto& [open, close] : windows) {
        add(open, "window_start");
        add(close, "window_end");
    }
    std::stable_sort(night.rows.begin(), night.rows.end(),
                     [](const NightRow& a, const NightRow& b) { return a.jdUt < b.jdUt; });

    const SkyAltitudes atStart = AltitudesAt(site, from);
    if (!sunCrosses)
        night.sunStaysUp = atStart.sun > phenomena::SunriseAltitude;
    if (!jupiterCrosses)
        night.jupiterStaysUp = atStart.jupiter > 0;
    night.windows = windows;
    night.limits = limits;
    return night;
}

}  // namespace observing
