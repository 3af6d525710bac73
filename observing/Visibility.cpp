#include "observing/Visibility.h"

#include "phenomena/RiseSet.h"

#include <algorithm>

namespace observing {

SkyAltitudes AltitudesAt(const SkyTracks& sky, const phenomena::Site& site, double jdUt)
{
    using phenomena::TopocentricPlace;
    return {phenomena::ApparentAltitude(
                TopocentricPlace(sky.jupiter.placeAt(jdUt), site, jdUt).altitude),
            TopocentricPlace(sky.sun.placeAt(jdUt), site, jdUt).altitude};
}

bool CanBeSeen(const SkyAltitudes& altitudes, const SeeingLimits& limits)
{
    return altitudes.jupiter >= limits.minJupiterAltitude && altitudes.sun <= limits.maxSunAltitude;
}

std::vector<Span> SeeingSpans(const SkyTracks& sky, const phenomena::Site& site,
                              const SeeingLimits& limits, double jdUtFrom, double jdUtTo)
{
    // The spans open and close only where one of the two limits is crossed; between those
    // instants whether Jupiter can be seen is the same throughout, read at the middle.
    std::vector<double> edges{jdUtFrom, jdUtTo};
    for (const auto& c : phenomena::AltitudeCrossings(
             sky.jupiter, site, GeometricAltitudeSeenAt(limits.minJupiterAltitude), jdUtFrom,
             jdUtTo))
        edges.push_back(c.jdUt);
    for (const auto& c :
         phenomena::AltitudeCrossings(sky.sun, site, limits.maxSunAltitude, jdUtFrom, jdUtTo))
        edges.push_back(c.jdUt);
    std::sort(edges.begin(), edges.end());
    std::vector<Span> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i + 1] <= edges[i] ||
            !CanBeSeen(AltitudesAt(sky, site, (edges[i] + edges[i + 1]) / 2), limits))
            continue;
        if (!spans.empty() && spans.back().to == edges[i])
            spans.back().to = edges[i + 1];
        else
            spans.push_back({edges[i], edges[i + 1]});
    }
    return spans;
}

double GeometricAltitudeSeenAt(double apparentAltitude)
{
    // Above -1 degree the refraction changes by at most a tenth of the altitude's change,
    // so each step of h = a - R(h) brings h ten times nearer; eight leave nothing to see.
    double geometric = apparentAltitude;
    for (int step = 0; step < 8; ++step)
        geometric = apparentAltitude - phenomena::Refraction(geometric);
    return geometric;
}

bool CanBeSeen(const phenomena::MutualEvent& event, const SkyAltitudes& atMaximum,
               const SeeingLimits& limits)
{
    return event.hidden == phenomena::MutualHidden::None && CanBeSeen(atMaximum, limits);
}

}  // namespace observing
