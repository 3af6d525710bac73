#include "phenomena/RiseSet.h"

#include "phenomena/SampledTrack.h"
#include "phenomena/Search.h"
#include "phenomena/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace phenomena {

namespace {

// The Earth turns once in a sidereal day; the Sun and Jupiter move against the stars by
// at most 1.1 deg a day, so their hour angles grow by 359 to 361 deg a day.
constexpr double HourAngleRate = 360.9856;  // degrees a day

double hourAngleAt(const SkyTrack& track, const Site& site, double jdUt)
{
    return TopocentricPlace(track.placeAt(jdUt), site, jdUt).hourAngle;
}

double altitudeAt(const SkyTrack& track, const Site& site, double jdUt)
{
    return TopocentricPlace(track.placeAt(jdUt), site, jdUt).altitude;
}

// The first instant from jdUt on at which the hour angle is `target` (0 upper, 180 lower).
double nextCulmination(const SkyTrack& track, const Site& site, double target, double jdUt)
{
    double ahead = std::fmod(target - hourAngleAt(track, site, jdUt), 360.0);
    if (ahead < 0)
        ahead += 360;
    double t = jdUt + ahead / HourAngleRate;
    // Newton's steps on the rate: each leaves a hundredth of the error before it.
    for (int step = 0; step < 4; ++step) {
        const double miss = std::remainder(hourAngleAt(track, site, t) - target, 360.0);
        t -= miss / HourAngleRate;
        if (std::fabs(miss) < TimeTolerance * HourAngleRate)
            break;
    }
    return t;
}

// Upper and lower culminations alternating, the first before jdUtFrom and the last after
// jdUtTo, so that every instant between lies between two of them.
struct Culmination {
    double jdUt;
    bool upper;
};

std::vector<Culmination> culminations(const SkyTrack& track, const Site& site, double jdUtFrom,
                                      double jdUtTo)
{
    std::vector<Culmination> all;
    const double start = jdUtFrom - 0.55;
    double upper = nextCulmination(track, site, 0, start);
    double lower = nextCulmination(track, site, 180, start);
    while (true) {
        const bool isUpper = upper < lower;
        const double t = isUpper ? upper : lower;
        all.push_back({t, isUpper});
        if (t > jdUtTo)
            break;
        // The next one of the same kind, nearly a day on.
        (isUpper ? upper : lower) = nextCulmination(track, site, isUpper ? 0 : 180, t + 0.5);
    }
    // Keep the last one at or before jdUtFrom as the first.
    const auto first = std::find_if(all.begin(), all.end(),
                                    [&](const Culmination& c) { return c.jdUt > jdUtFrom; });
    all.erase(all.begin(), first == all.begin() ? first : first - 1);
    return all;
}

}  // namespace

Equatorial BodyTrack::placeAt(double jdUt) const
{
    return ApparentPlace(planets_, body_, TtOfUt(jdUt));
}

Horizontal HorizontalOf(Body body, const Site& site, double jdUt)
{
    const Vsop87Positions planets;
    return TopocentricPlace(BodyTrack(planets, body).placeAt(jdUt), site, jdUt);
}

std::vector<Crossing> AltitudeCrossings(const SkyTrack& track, const Site& site, double altitude,
                                        double jdUtFrom, double jdUtTo)
{
    std::vector<Crossing> found;
    const auto f = [&](double t) { return altitudeAt(track, site, t) - altitude; };
    const std::vector<Culmination> c = culminations(track, site, jdUtFrom, jdUtTo);
    double fa = f(c.front().jdUt);
    for (std::size_t i = 1; i < c.size(); ++i) {
        const double a = c[i - 1].jdUt, b = c[i].jdUt;
        const double fb = f(b);
        if ((fa < 0) != (fb < 0)) {
            const double t = RootBetween(f, a, fa, b, fb);
            if (t >= jdUtFrom && t < jdUtTo)
                found.push_back({t, fb >= 0});
        }
        fa = fb;
    }
    return found;
}

std::vector<double> UpperTransits(const SkyTrack& track, const Site& site, double jdUtFrom,
                                  double jdUtTo)
{
    std::vector<double> found;
    for (const Culmination& c : culminations(track, site, jdUtFrom, jdUtTo)) {
        if (c.upper && c.jdUt >= jdUtFrom && c.jdUt < jdUtTo)
            found.push_back(c.jdUt);
    }
    return found;
}

std::vector<SkyEvent> SkyEvents(const Site& site, double jdUtFrom, double jdUtTo)
{
    // The searches read the places at hundreds of instants a few days apart at most.
    const SampledTrack sun(Body::Sun);
    const SampledTrack jupiter(Body::Jupiter);

    std::vector<SkyEvent> events;
    const auto add = [&](const SkyTrack& track, double altitude, SkyEventKind down,
                         SkyEventKind up) {
        for (const Crossing& c : AltitudeCrossings(track, site, altitude, jdUtFrom, jdUtTo))
            events.push_back({c.jdUt, c.rising ? up : down});
    };
    add(sun, SunriseAltitude, SkyEventKind::Sunset, SkyEventKind::Sunrise);
    add(sun, CivilTwilightAltitude, SkyEventKind::CivilDusk, SkyEventKind::CivilDawn);
    add(sun, NauticalTwilightAltitude, SkyEventKind::NauticalDusk, SkyEventKind::NauticalDawn);
    add(sun, AstronomicalTwilightAltitude, SkyEventKind::AstronomicalDusk,
        SkyEventKind::AstronomicalDawn);
    add(jupiter, PlanetRiseAltitude, SkyEventKind::JupiterSet, SkyEventKind::JupiterRise);
    for (double t : UpperTransits(jupiter, site, jdUtFrom, jdUtTo))
        events.push_back({t, SkyEventKind::JupiterTransit});
    std::sort(events.begin(), events.end(),
              [](const SkyEvent& a, const SkyEvent& b) { return a.jdUt < b.jdUt; });
    return events;
}

}  // namespace phenomena
