#include "cli/Night.h"

#include "cli/EventRows.h"
#include "cli/Words.h"
#include "numeric/Arithmetic.h"
#include "phenomena/Planets.h"
#include "phenomena/RiseSet.h"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

constexpr int64_t SecondsPerDay = 86400;
constexpr int64_t NoonSeconds = 12 * 3600;
constexpr int EventWidth = 17;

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

// "7 h 25 min", to the nearest minute.
std::string lengthText(double days)
{
    const int64_t minutes = std::llround(days * 1440);
    return Words::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60).toStdString();
}

}  // namespace

observer::Instant NightStartOf(observer::Instant instant)
{
    const int64_t days = numeric::floorDiv(instant.seconds - NoonSeconds, SecondsPerDay);
    return {days * SecondsPerDay + NoonSeconds, 0};
}

observer::Instant NightStartOn(int32_t year, int32_t month, int32_t day)
{
    return observer::InstantOf({year, month, day, 12, 0, 0, 0});
}

bool IsListedNight(observer::Instant start)
{
    const int32_t year = observer::JstOf(start).year;
    return year >= phenomena::FirstYear && year <= phenomena::LastYear;
}

ListedSpan ListedEventSpan()
{
    return {observer::InstantOf({phenomena::FirstYear, 1, 1, 0, 0, 0, 0}),
            NightStartOn(phenomena::LastYear + 1, 1, 1)};
}

Night NightFrom(const phenomena::Site& site, observer::Instant start, const SeeingLimits& limits)
{
    const double from = JdUtOf(start);
    const double to = JdUtOf({start.seconds + SecondsPerDay, 0});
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
    const auto note = [&](const QString& text) { night.notes.push_back(text.toStdString()); };
    if (!sunCrosses)
        note(atStart.sun > phenomena::SunriseAltitude ? Words::tr("the Sun stays up all night")
                                                      : Words::tr("the Sun stays down all night"));
    if (!jupiterCrosses)
        note(atStart.jupiter > 0 ? Words::tr("Jupiter stays up all night")
                                 : Words::tr("Jupiter stays below the horizon all night"));
    const QString limitsText =
        Words::tr("Jupiter %1 deg up or higher, the Sun %2 deg down or lower")
            .arg(QString::fromStdString(DegreesText(limits.minJupiterAltitude)),
                 QString::fromStdString(DegreesText(-limits.maxSunAltitude)));
    if (windows.empty())
        note(Words::tr("observing window: none (%1)").arg(limitsText));
    for (const auto& [open, close] : windows)
        note(Words::tr("observing window: %1 to %2, %3 (%4)")
                 .arg(QString::fromStdString(JstStampOf(open)),
                      QString::fromStdString(JstStampOf(close)),
                      QString::fromStdString(lengthText(close - open)), limitsText));
    return night;
}

void WriteNight(std::FILE* out, Format format, bool utFirst, const Night& night)
{
    std::string text;
    if (format == Format::Table)
        text += StampsHeader(format, utFirst) + "  " + LeftAligned("event", EventWidth) +
                "  altitude\n";
    else if (format == Format::Csv)
        text += StampsHeader(format, utFirst) + ",event,altitude\n";
    for (const NightRow& row : night.rows) {
        const std::string stamps = StampsOf(row.jdUt, format, utFirst);
        const std::string altitude = DegreesText(row.jupiterAltitude);
        switch (format) {
        case Format::Table:
            text += stamps + "  " + LeftAligned(row.event, EventWidth) + "  " +
                    RightAligned(altitude, 8) + '\n';
            break;
        case Format::Csv: text += stamps + ',' + row.event + ',' + altitude + '\n'; break;
        case Format::Json:
            text +=
                '{' + stamps + ",\"event\":\"" + row.event + "\",\"altitude\":" + altitude + "}\n";
            break;
        }
    }
    if (format == Format::Table)
        for (const std::string& note : night.notes)
            text += note + '\n';
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace cli
