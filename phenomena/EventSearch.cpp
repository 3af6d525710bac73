// The event search. A moon's events lie around its conjunctions with the directions of the
// Earth and of the Sun: in front (a transit, or a shadow transit) and behind (an
// occultation, or an eclipse). The search steps from conjunction to conjunction with the
// moon's mean motion, finds each to a fraction of a second with a few Newton steps on the
// moon's angle, and when the moon's centre passes within the disk (or the umbra) there,
// finds the limb crossings on either side with the root finder.
#include "numeric/Arithmetic.h"
#include "phenomena/GalileanMoons.h"
#include "phenomena/Geometry.h"
#include "phenomena/Phenomena.h"
#include "phenomena/Search.h"
#include "phenomena/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace phenomena {

namespace {

// Conjunctions are found to a fraction of a second.
constexpr double AngleTolerance = 1e-4;

double wrapped(double degrees)
{
    degrees = std::remainder(degrees, 360.0);
    return degrees <= -180 ? degrees + 360 : degrees;
}

// One moon and one of the two directions, the Earth's or the Sun's.
class ConjunctionSearch {
public:
    ConjunctionSearch(const PlanetPositions& planets, int moon, bool fromEarth)
        : planets_(planets)
        , moon_(moon)
        , fromEarth_(fromEarth)
        , motion_(MoonMeanMotion[std::size_t(moon)])
        // Beyond this many days from a conjunction the moon is clear of the disk and of the
        // umbra, which is narrower: at the mean rate it has turned far enough to stand 1.2
        // radii off the line, and its true rate about the moving direction and its distance
        // differ from the mean ones by a few per cent, leaving it over 1.1 radii off. Over
        // 1800-2200 every event lies within 0.86 of this from its conjunction.
        , reach_(std::asin(1.2 / MoonMeanDistance[std::size_t(moon)]) / numeric::Degree / motion_)
    {}

    // The conjunctions whose events can fall within [from, to]: every event lies within
    // reach_ of its conjunction, so those from from - reach_ to to + reach_. The first is
    // taken from the moon's angle at from - reach_, which has passed the one before; the
    // last is judged by the conjunction found, not by the mean-motion estimate of it: the
    // moons' periodic terms (Europa's 1.07° in 2(l2 - l3) changes sign over half an orbit,
    // Callisto's equation of the centre) and the turning directions of the Earth and the
    // Sun put the estimate off by up to 40 minutes for Europa and Ganymede and four hours
    // for Callisto, more than reach_ leaves beyond the limb.
    void run(double from, double to, std::vector<Event>& events)
    {
        double t = from - reach_;
        const double angle = angleOf(view(t));
        double target = std::ceil(angle / 180) * 180;
        t += (target - angle) / motion_;
        for (;; target += 180, t += 180 / motion_) {
            const MoonView v = conjunction(t, target);
            if (t - reach_ > to)
                return;
            const bool front = std::fmod(std::fabs(target), 360.0) == 0;
            if (margin(v, front) < 0)
                crossings(v, t, front, events);
        }
    }

private:
    MoonView view(double jde) const { return ViewOf(FrameAt(planets_, jde), moon_); }
    double angleOf(const MoonView& v) const { return fromEarth_ ? v.earthAngle : v.sunAngle; }

    // How far outside the disk (or the umbra) the moon's centre is, negative inside.
    double margin(const MoonView& v, bool front) const
    {
        if (fromEarth_)
            return v.earthMiss - 1;
        return front ? v.sunMiss - 1 : v.umbraMiss;
    }

    // The conjunction nearest t, with the moon's view there; t is moved to it.
    MoonView conjunction(double& t, double target) const
    {
        for (int step = 0;; ++step) {
            const MoonView v = view(t);
            const double off = wrapped(angleOf(v) - target);
            if (std::fabs(off) < AngleTolerance || step == 8)
                return v;
            t -= off / motion_;
        }
    }

    void crossings(const MoonView& at, double t, bool front, std::vector<Event>& events) const
    {
        const EventKind kinds[2][2][2] = {
            {{EventKind::EclipseDisappearance, EventKind::EclipseReappearance},
             {EventKind::ShadowIngress, EventKind::ShadowEgress}},
            {{EventKind::OccultationDisappearance, EventKind::OccultationReappearance},
             {EventKind::TransitIngress, EventKind::TransitEgress}}};
        for (int side = 0; side < 2; ++side) {
            const double direction = side == 0 ? -1 : 1;
            const double root = crossing(t, margin(at, front), direction, front);
            events.push_back({UtOfTt(root), moon_ + 1, kinds[fromEarth_][front][side]});
        }
    }

    // The crossing of the margin through zero between t (inside, by `inside`) and the side
    // `direction`.
    double crossing(double t, double inside, double direction, bool front) const
    {
        double out = t + direction * reach_;
        double outMargin = margin(view(out), front);
        for (int widen = 0; outMargin < 0 && widen < 4; ++widen) {
            out += direction * reach_;
            outMargin = margin(view(out), front);
        }
        return RootBetween([&](double jde) { return margin(view(jde), front); }, t, inside, out,
                           outMargin);
    }

    const PlanetPositions& planets_;
    int moon_;
    bool fromEarth_;
    double motion_;
    double reach_;
};

}  // namespace

std::vector<Event> FindEvents(double jdUtFrom, double jdUtTo, std::array<bool, 4> moons)
{
    const PlanetTable planets;
    std::vector<Event> events;
    const double from = TtOfUt(jdUtFrom), to = TtOfUt(jdUtTo);
    for (int moon = 0; moon < 4; ++moon) {
        if (!moons[std::size_t(moon)])
            continue;
        for (const bool fromEarth : {true, false})
            ConjunctionSearch(planets, moon, fromEarth).run(from, to, events);
    }
    // The search ran in dynamical time; the range is kept in UT.
    std::erase_if(events, [&](const Event& e) { return e.jdUt < jdUtFrom || e.jdUt > jdUtTo; });
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.jdUt < b.jdUt; });
    return events;
}

}  // namespace phenomena
