// The search for mutual events. The four moons are sampled on a grid of fixed instants (the
// same whatever range is asked, so that a range split anywhere finds the same events), each
// pair's separation projected across the line of sight and across the sunlight; where the
// straight path between two samples comes near enough that the true, curved one could reach
// contact, the least distance is found with the minimiser and the contacts on either side
// with the root finder.
#include "phenomena/Mutual.h"

#include "numeric/Arithmetic.h"
#include "phenomena/GalileanMoons.h"
#include "phenomena/Geometry.h"
#include "phenomena/MutualGeometry.h"
#include "phenomena/Search.h"
#include "phenomena/TimeScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace phenomena {

namespace {

// The grid's step, days of dynamical time.
constexpr double Step = 0.05;
// How far beyond the range the grid reaches, so that every approach whose least distance
// falls within the range is seen whole.
constexpr double Reach = 1.0;
constexpr double LeastDrop = 0.01;
// Jupiter's least distance from the Sun, AU, rounded down: the widest the Sun appears.
constexpr double ClosestSunAu = 4.9;

double radiusOf(int moon) { return MoonRadiusKm[std::size_t(moon)] / JupiterEquatorialRadiusKm; }

// The largest acceleration of a moon's projected place: a n^2 on its orbit, with a few per
// cent for the eccentric and perturbed orbits.
double accelerationOf(int moon)
{
    const double n = MoonMeanMotion[std::size_t(moon)] * numeric::Degree;
    return 1.05 * MoonMeanDistance[std::size_t(moon)] * n * n;
}

// How far the straight path between two samples may stray from the true one: the
// interpolation's error, a h^2 / 8; and what the samples leave out: the moons' differing
// light times (each moves some 0.003 radii in the 13 s the system's depth takes light),
// perspective, and the sunlight's lean across the system.
double strayOf(int a, int b)
{
    return (accelerationOf(a) + accelerationOf(b)) * Step * Step / 8 + 0.01;
}

struct Pair {
    int first, second;  // 0-based, first < second
};
constexpr std::array<Pair, 6> Pairs = {{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// The four moons at one grid instant, projected across the line of sight (east-west, north)
// and across the sunlight, with how far each stands toward the Earth and toward the Sun.
struct Sample {
    std::array<double, 4> earthX, earthY, toEarth;
    std::array<double, 4> sunX, sunY, toSun;
};

Sample sampleAt(const PlanetPositions& planets, double jde)
{
    const Frame f = FrameAt(planets, jde);
    const Vec3 across = unit(cross(f.pole, f.sunlight));
    const Vec3 up = cross(f.sunlight, across);
    Sample s;
    for (std::size_t m = 0; m < 4; ++m) {
        const MoonPlace p = PlaceOf(f, int(m));
        s.earthX[m] = dot(p.seen, f.west);
        s.earthY[m] = dot(p.seen, f.north);
        s.toEarth[m] = dot(p.seen, f.toEarth);
        s.sunX[m] = dot(p.lit, across);
        s.sunY[m] = dot(p.lit, up);
        s.toSun[m] = -dot(p.lit, f.sunlight);
    }
    return s;
}

// The least distance of the straight path from (x0, y0) to (x1, y1) from the origin, and
// where along it (0 to 1) it comes.
struct Closest {
    double distance, at;
};
Closest closestOf(double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double squared = dx * dx + dy * dy;
    const double at = squared > 0 ? std::clamp(-(x0 * dx + y0 * dy) / squared, 0.0, 1.0) : 0.0;
    return {std::hypot(x0 + at * dx, y0 + at * dy), at};
}

// One ordered pair and kind: the approach at any instant of observation.
class MutualGeometryAt {
public:
    MutualGeometryAt(const PlanetPositions& planets, int active, int passive, MutualKind kind)
        : planets_(planets)
        , active_(active)
        , passive_(passive)
        , kind_(kind)
    {}

    Approach at(double jde) const
    {
        const Frame f = FrameAt(planets_, jde);
        const MoonPlace a = PlaceOf(f, active_), b = PlaceOf(f, passive_);
        if (kind_ == MutualKind::Occultation) {
            return OccultationApproach(f.earthDistance * f.toEarth, a.seen, radiusOf(active_),
                                       b.seen, radiusOf(passive_));
        }
        // A where the sunlight that lit B, as the Earth now sees it, passed it.
        const Vec3 atLit = a.orbit - b.extra * a.velocity;
        const double passage = dot(b.lit - atLit, f.sunlight) * LightDaysPerRadius;
        const Vec3 sun = (-f.sunDistance) * f.sunlight;
        return EclipseApproach(sun, SunRadiusKm / JupiterEquatorialRadiusKm,
                               atLit - passage * a.velocity, radiusOf(active_), b.lit,
                               radiusOf(passive_));
    }

    double distance(double jde) const { return at(jde).distance; }
    double outside(double jde) const
    {
        const Approach a = at(jde);
        return a.distance - a.contact();
    }

private:
    const PlanetPositions& planets_;
    int active_, passive_;
    MutualKind kind_;
};

// The contact on the side `direction` of the maximum at tMax, inside contact there by
// `inside` (negative).
double contactOf(const MutualGeometryAt& geometry, double tMax, double inside, double direction,
                 double guess)
{
    const auto f = [&](double t) { return geometry.outside(t); };
    double in = tMax, fIn = inside;
    double out = tMax + direction * guess, fOut = f(out);
    for (int widen = 0; fOut < 0 && widen < 20; ++widen) {
        in = out, fIn = fOut;
        out += direction * guess;
        fOut = f(out);
    }
    return RootBetween(f, in, fIn, out, fOut);
}

std::optional<MutualEvent> eventNear(const PlanetPositions& planets, int active, int passive,
                                     MutualKind kind, double from, double to)
{
    const MutualGeometryAt geometry(planets, active, passive, kind);
    const double tMax = LeastBetween([&](double t) { return geometry.distance(t); }, from, to);
    const Approach at = geometry.at(tMax);
    if (!(at.distance < at.contact()))
        return std::nullopt;
    const double drop = DropOf(at);
    if (drop < LeastDrop)
        return std::nullopt;
    // A first guess of the half duration: the chord at the least distance crossed at the
    // speed the distance grows a minute away.
    const double minute = 1.0 / 1440;
    const double speed =
        std::max(std::fabs(geometry.distance(tMax + minute) - at.distance) / minute, 1e-3);
    const double half = std::max(
        std::sqrt(std::max(at.contact() * at.contact() - at.distance * at.distance, 0.0)) / speed,
        minute);
    MutualEvent e;
    e.active = active + 1;
    e.passive = passive + 1;
    e.kind = kind;
    e.maxJdUt = UtOfTt(tMax);
    const double inside = at.distance - at.contact();
    e.beginJdUt = UtOfTt(contactOf(geometry, tMax, inside, -1, half));
    e.endJdUt = UtOfTt(contactOf(geometry, tMax, inside, 1, half));
    e.type = TypeOf(at);
    e.magnitude = MagnitudeOf(at);
    e.drop = drop;
    const MoonView v = ViewOf(FrameAt(planets, tMax), passive);
    e.hidden = v.occulted()    ? MutualHidden::Behind
               : v.eclipsed()  ? MutualHidden::Shadow
               : v.inTransit() ? MutualHidden::Transit
                               : MutualHidden::None;
    return e;
}

}  // namespace

std::string CodeOf(const MutualEvent& event)
{
    return std::to_string(event.active) + (event.kind == MutualKind::Occultation ? "o" : "e") +
           std::to_string(event.passive);
}

const char* CodeOf(MutualType type)
{
    switch (type) {
    case MutualType::Partial: return "P";
    case MutualType::Annular: return "A";
    case MutualType::Total: return "T";
    case MutualType::Penumbral: return "Q";
    }
    return "";
}

const char* CodeOf(MutualHidden hidden)
{
    switch (hidden) {
    case MutualHidden::None: return "";
    case MutualHidden::Behind: return "behind";
    case MutualHidden::Shadow: return "shadow";
    case MutualHidden::Transit: return "transit";
    }
    return "";
}

std::vector<Approach> ApproachesOf(const MutualEvent& event, const std::vector<double>& jdUts)
{
    const PlanetTable planets;
    const MutualGeometryAt geometry(planets, event.active - 1, event.passive - 1, event.kind);
    std::vector<Approach> approaches;
    approaches.reserve(jdUts.size());
    for (const double jdUt : jdUts)
        approaches.push_back(geometry.at(TtOfUt(jdUt)));
    return approaches;
}

std::vector<MutualEvent> FindMutualEvents(double jdUtFrom, double jdUtTo)
{
    const PlanetTable planets;
    const auto first = long(std::floor((TtOfUt(jdUtFrom) - Reach) / Step));
    const auto last = long(std::ceil((TtOfUt(jdUtTo) + Reach) / Step));
    std::vector<MutualEvent> events;

    // For each pair and kind, the run of grid steps in which it may be in contact.
    struct Run {
        long begin = -1, end = -1;
    };
    std::array<std::array<Run, 2>, Pairs.size()> runs{};
    const auto close = [&](std::size_t pair, int kind, const Sample& s) {
        Run& run = runs[pair][std::size_t(kind)];
        if (run.begin < 0)
            return;
        const Pair p = Pairs[pair];
        const MutualKind k = kind == 0 ? MutualKind::Occultation : MutualKind::Eclipse;
        const auto& toward = kind == 0 ? s.toEarth : s.toSun;
        const std::size_t a = std::size_t(p.first), b = std::size_t(p.second);
        // The one nearer the Earth, or the Sun, is in front.
        const bool firstInFront = toward[a] > toward[b];
        const int active = firstInFront ? p.first : p.second;
        const int passive = firstInFront ? p.second : p.first;
        if (auto e = eventNear(planets, active, passive, k, double(run.begin) * Step,
                               double(run.end) * Step))
            events.push_back(*e);
        run = Run{};
    };

    Sample previous = sampleAt(planets, double(first) * Step);
    for (long k = first; k < last; ++k) {
        const Sample next = sampleAt(planets, double(k + 1) * Step);
        for (std::size_t pair = 0; pair < Pairs.size(); ++pair) {
            const std::size_t a = std::size_t(Pairs[pair].first);
            const std::size_t b = std::size_t(Pairs[pair].second);
            const double reach = radiusOf(int(a)) + radiusOf(int(b)) + strayOf(int(a), int(b));
            // The penumbra widens by the Sun's apparent radius over the distance behind.
            const double depth = std::max(std::fabs(previous.toSun[a] - previous.toSun[b]),
                                          std::fabs(next.toSun[a] - next.toSun[b]));
            const double penumbra = depth * SunRadiusKm / (ClosestSunAu * AstronomicalUnitKm);
            const Closest earth = closestOf(
                previous.earthX[a] - previous.earthX[b], previous.earthY[a] - previous.earthY[b],
                next.earthX[a] - next.earthX[b], next.earthY[a] - next.earthY[b]);
            const Closest sun =
                closestOf(previous.sunX[a] - previous.sunX[b], previous.sunY[a] - previous.sunY[b],
                          next.sunX[a] - next.sunX[b], next.sunY[a] - next.sunY[b]);
            const std::array<bool, 2> near = {earth.distance < reach,
                                              sun.distance < reach + penumbra};
            for (int kind = 0; kind < 2; ++kind) {
                Run& run = runs[pair][std::size_t(kind)];
                if (near[std::size_t(kind)]) {
                    if (run.begin < 0)
                        run.begin = k;
                    run.end = k + 1;
                } else {
                    close(pair, kind, previous);
                }
            }
        }
        previous = next;
    }
    for (std::size_t pair = 0; pair < Pairs.size(); ++pair)
        for (int kind = 0; kind < 2; ++kind)
            close(pair, kind, previous);

    std::erase_if(events,
                  [&](const MutualEvent& e) { return e.maxJdUt < jdUtFrom || e.maxJdUt > jdUtTo; });
    std::sort(events.begin(), events.end(),
              [](const MutualEvent& a, const MutualEvent& b) { return a.maxJdUt < b.maxJdUt; });
    return events;
}

}  // namespace phenomena
