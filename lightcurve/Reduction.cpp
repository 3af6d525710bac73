#include "lightcurve/Reduction.h"

#include "lightcurve/Identify.h"
#include "lightcurve/ReadAhead.h"
#include "numeric/Calendar.h"
#include "phenomena/Phenomena.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lightcurve {

namespace {

constexpr double SecondsPerDay = numeric::SecondsPerDay;
// The predicted places are sampled this often through the video, linear between: the
// moons' paths bend little in it.
constexpr double TrackStepSeconds = 10;
// The frames the seeing is measured on.
constexpr int64_t SeeingFrames = 5;
constexpr double Sigmas = 5;
// Spots closer than this many cells are one.
constexpr double SpotsApart = 3;
// Where the prediction leaves the target below this share of its light it is no longer
// looked for, but carried.
constexpr double Visible = 0.5;
// Cells the target's box read ahead reaches beyond its predicted place, for the reference's
// drift from one frame to the next.
constexpr double DriftAhead = 2;
// The shift tried either side of the predicted event, at least.
constexpr double LeastReachSeconds = 300;

// The moons' predicted apparent places through the video, Jupiter radii west and north.
class SkyTrack {
public:
    SkyTrack(double fromJd, double toJd) : fromJd_(fromJd)
    {
        const auto count =
            std::size_t(std::ceil((toJd - fromJd) * SecondsPerDay / TrackStepSeconds)) + 2;
        places_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto state =
                phenomena::StateAt(fromJd + double(i) * TrackStepSeconds / SecondsPerDay);
            std::array<Point, 4> at;
            for (std::size_t m = 0; m < 4; ++m)
                at[m] = {state[m].x, state[m].y};
            places_.push_back(at);
        }
        const auto first = phenomena::StateAt(fromJd);
        for (std::size_t m = 0; m < 4; ++m)
            seen_[m] = !first[m].occulted && !first[m].eclipsed && !first[m].inTransit;
    }

    Point at(int moon, double jd) const
    {
        const double position = std::clamp((jd - fromJd_) * SecondsPerDay / TrackStepSeconds, 0.0,
                                           double(places_.size() - 1));
        const auto i = std::min(std::size_t(position), places_.size() - 2);
        const double f = position - double(i);
        const Point a = places_[i][std::size_t(moon - 1)],
                    b = places_[i + 1][std::size_t(moon - 1)];
        return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
    }
    bool seen(int moon) const { return seen_[std::size_t(moon - 1)]; }

private:
    double fromJd_;
    std::vector<std::array<Point, 4>> places_;
    std::array<bool, 4> seen_{};
};

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point times(double k, Point a) { return {k * a.x, k * a.y}; }
double length(Point a) { return std::hypot(a.x, a.y); }

// Where the target's light is centred on the sky: the pair's, weighted by brightness.
Point targetSky(const SkyTrack& sky, const Plan& plan, double share, double jd)
{
    const Point b = sky.at(plan.target, jd);
    if (!plan.pair)
        return b;
    return plus(times(share, b), times(1 - share, sky.at(plan.active, jd)));
}

Point cellOf(Point pixel, int cell)
{
    const double half = (cell - 1) / 2.0;
    return {(pixel.x - half) / cell, (pixel.y - half) / cell};
}

Box boxAbout(Point p, double reach)
{
    const int x0 = int(std::floor(p.x - reach)), y0 = int(std::floor(p.y - reach));
    const int side = int(std::ceil(2 * reach)) + 2;
    return {x0, y0, side, side};
}

bool within(Point p, const SerFrames& video)
{
    return p.x >= 0 && p.y >= 0 && p.x <= video.width() - 1 && p.y <= video.height() - 1;
}

Aperture apertureOf(double radius, double fwhm)
{
    const double inner = radius + std::max(fwhm, 2.0);
    return {radius, inner, inner + std::max(radius / 2, 4.0)};
}

}  // namespace

Reduction Reduce(SerFrames& video, const FrameClock& clock, const PredictedCurve& curve,
                 const Request& request, const std::function<bool(int64_t)>& progress)
{
    Reduction result;
    using Fault = Reduction::Fault;
    const phenomena::MutualEvent& event = curve.event();
    Plan& plan = result.plan;
    plan.target = request.target.value_or(event.passive);
    plan.active = event.active;
    plan.pair = event.kind == phenomena::MutualKind::Occultation;
    if (plan.target != event.passive) {
        result.fault = Fault::NotTheTarget;
        return result;
    }
    if (request.reference &&
        (*request.reference == event.passive || *request.reference == event.active)) {
        plan.reference = *request.reference;
        result.fault = Fault::ReferenceInEvent;
        return result;
    }
    const int cell = video.cellSize();
    const double firstJd = clock.jdUt(0), lastJd = clock.jdUt(video.frames() - 1);
    const SkyTrack sky(std::min(firstJd, lastJd), std::max(firstJd, lastJd));

    Image image;
    if (!video.read(0, {0, 0, video.width(), video.height()}, image)) {
        result.fault = Fault::Unread;
        return result;
    }
    const Sky frameSky = SkyOf(image);
    const std::vector<Spot> spots = FindSpots(image, frameSky, Sigmas, SpotsApart);

    // The moons' places in the first frame: given, or told apart by the configuration.
    std::optional<Sighting> sighting;
    if (!request.targetAt || !request.referenceAt) {
        if (spots.size() < 2) {
            result.fault = Fault::NoSpots;
            return result;
        }
        std::array<std::optional<double>, 4> predictedX;
        for (int m = 1; m <= 4; ++m)
            if (sky.seen(m))
                predictedX[std::size_t(m - 1)] = sky.at(m, firstJd).x;
        sighting = Identify(spots, predictedX, video.width(), video.height(), SpotsApart);
    }
    const auto placed = [&](int moon) -> std::optional<Point> {
        if (!sighting)
            return std::nullopt;
        return sighting->moons[std::size_t(moon - 1)];
    };
    if (request.reference) {
        plan.reference = *request.reference;
    } else {
        // The brightest of the other moons in sight, else any other when placed by hand.
        for (int m = 1; m <= 4; ++m) {
            if (m == event.active || m == event.passive || (!request.referenceAt && !placed(m)))
                continue;
            if (!request.referenceAt || sky.seen(m))
                if (plan.reference == 0 ||
                    RelativeBrightness(m) > RelativeBrightness(plan.reference))
                    plan.reference = m;
        }
    }
    std::optional<Point> targetAt, referenceAt;
    if (request.targetAt) {
        targetAt = cellOf(*request.targetAt, cell);
    } else if (placed(plan.target) || (plan.pair && placed(plan.active))) {
        const std::optional<Point> b = placed(plan.target), a = placed(plan.active);
        targetAt = plan.pair && a && b ? times(0.5, plus(*a, *b)) : b ? *b : *a;
    }
    if (request.referenceAt)
        referenceAt = cellOf(*request.referenceAt, cell);
    else if (plan.reference != 0)
        referenceAt = placed(plan.reference);
    if (!targetAt || !referenceAt || plan.reference == 0) {
        result.fault = Fault::Unidentified;
        return result;
    }
    if (!within(*targetAt, video) || !within(*referenceAt, video)) {
        result.fault = Fault::OutsideFrame;
        return result;
    }

    // The scale from the two places and the predicted configuration.
    const Point skyOffset =
        minus(targetSky(sky, plan, curve.share(), firstJd), sky.at(plan.reference, firstJd));
    const Point cellOffset = minus(*targetAt, *referenceAt);
    plan.cellsPerRadius = length(skyOffset) > 0 ? length(cellOffset) / length(skyOffset) : 0;
    const Point across =
        length(skyOffset) > 0 ? times(1 / length(skyOffset), skyOffset) : Point{1, 0};
    const Point along =
        length(cellOffset) > 0 ? times(1 / length(cellOffset), cellOffset) : Point{1, 0};
    // An offset on the sky as cells along the line from the reference to the target.
    const auto cellsAlong = [&](Point d) {
        return times(plan.cellsPerRadius * (d.x * across.x + d.y * across.y), along);
    };
    const auto offsetAt = [&](double jd) {
        return cellsAlong(
            minus(targetSky(sky, plan, curve.share(), jd), sky.at(plan.reference, jd)));
    };
    const auto pairSeparation = [&](double jd) {
        return plan.pair ? plan.cellsPerRadius *
                               length(minus(sky.at(plan.target, jd), sky.at(plan.active, jd)))
                         : 0.0;
    };

    // The seeing: the median width of the reference (and the target, where it is bright) on
    // the first frames.
    std::vector<double> widths;
    for (int64_t f = 0; f < std::min(SeeingFrames, video.frames()); ++f) {
        if (f > 0 && !video.read(f, {0, 0, video.width(), video.height()}, image))
            break;
        const Sky s = f > 0 ? SkyOf(image) : frameSky;
        for (const Point p : {*referenceAt, *targetAt}) {
            if (const auto spot = SpotNear(image, s, p, SpotsApart, SpotsApart, Sigmas))
                widths.push_back(FwhmOf(image, s, *spot, 4 * SpotsApart));
        }
    }
    std::sort(widths.begin(), widths.end());
    plan.fwhm = widths.empty() ? 2.0 : widths[widths.size() / 2];
    const double radius =
        request.aperture ? *request.aperture / cell : std::max(1.5 * plan.fwhm, 2.0);
    plan.aperture = apertureOf(radius, plan.fwhm);
    plan.targetAt = *targetAt;
    plan.referenceAt = *referenceAt;
    // How far a moon may move from one frame to the next, cells.
    const double reach = std::max(1.5 * plan.fwhm, 4.0);
    const double clear = radius + std::max(plan.fwhm, 2.0);

    Point reference = *referenceAt, target = *targetAt;
    Point lastOffset = offsetAt(firstJd);
    const auto referenceBoxAbout = [&](Point p) {
        return boxAbout(p, reach + plan.aperture.skyOuter + 1);
    };
    const auto targetApertureAt = [&](double jd) {
        return apertureOf(radius + pairSeparation(jd) / 2, plan.fwhm);
    };
    {
        // The frames read on a thread of their own while the one before is measured: the
        // reference's box as soon as its place is known, the target's before the reference's
        // drift that carries it is known, about where the prediction alone takes it, wider by
        // what the drift usually is.
        ReadAhead ahead(video);
        const auto askTarget = [&](int64_t f) {
            const double jd = clock.jdUt(f);
            const Point guess = plus(target, minus(offsetAt(jd), lastOffset));
            return ahead.ask(
                f, boxAbout(guess, reach + targetApertureAt(jd).skyOuter + 1 + DriftAhead));
        };
        ReadAhead::Ticket referenceTicket = ahead.ask(0, referenceBoxAbout(reference));
        ReadAhead::Ticket targetTicket = askTarget(0);
        Image around;
        result.rows.reserve(std::size_t(std::min<int64_t>(video.frames(), int64_t(1) << 20)));
        for (int64_t f = 0; f < video.frames(); ++f) {
            const bool more = f + 1 < video.frames();
            FrameRow row;
            row.frame = f;
            row.jdUt = clock.jdUt(f);
            // The reference first: its drift carries the target.
            Point drift;
            if (ahead.take(referenceTicket, referenceBoxAbout(reference), around) !=
                ReadAhead::Taken::Read) {
                row.flags |= Unread;
                result.rows.push_back(row);
                ahead.drop(targetTicket);
                if (more) {
                    referenceTicket = ahead.ask(f + 1, referenceBoxAbout(reference));
                    targetTicket = askTarget(f + 1);
                }
                continue;
            }
            const Sky referenceSky = AnnulusSky(around, reference, plan.aperture, {target}, clear);
            if (const auto spot =
                    SpotNear(around, referenceSky, reference, reach, radius, Sigmas)) {
                drift = minus(spot->at, reference);
                reference = spot->at;
            } else {
                row.flags |= ReferenceLost;
            }
            const Measure r = MeasureAt(around, reference, plan.aperture, referenceSky);
            if (more)
                referenceTicket = ahead.ask(f + 1, referenceBoxAbout(reference));
            const Point offset = offsetAt(row.jdUt);
            target = plus(plus(target, drift), minus(offset, lastOffset));
            lastOffset = offset;

            // The eclipsing moon, where it is apart, kept out of the target's sky.
            const Point active = plus(target, cellsAlong(minus(sky.at(plan.active, row.jdUt),
                                                               sky.at(plan.target, row.jdUt))));
            const std::vector<Point> aside =
                plan.pair ? std::vector<Point>{reference} : std::vector<Point>{reference, active};
            const Aperture targetAperture = targetApertureAt(row.jdUt);
            const Box targetBox = boxAbout(target, reach + targetAperture.skyOuter + 1);
            // Where the drift went beyond the box read ahead, the box is read again.
            if (ahead.take(targetTicket, targetBox, around) == ReadAhead::Taken::Outside)
                ahead.take(ahead.ask(f, targetBox), targetBox, around);
            const Sky targetSky = AnnulusSky(around, target, targetAperture, aside, clear);
            if (curve.at(row.jdUt) >= Visible) {
                if (const auto spot =
                        SpotNear(around, targetSky, target, reach, targetAperture.radius, Sigmas))
                    target = spot->at;
                else
                    row.flags |= TargetLost;
            }
            if (more)
                targetTicket = askTarget(f + 1);
            const Measure t = MeasureAt(around, target, targetAperture, targetSky);
            row.target = t.flux;
            row.reference = r.flux;
            if (!t.inside)
                row.flags |= TargetLost;
            if (!r.inside)
                row.flags |= ReferenceLost;
            if (t.saturated || r.saturated)
                row.flags |= Saturated;
            result.rows.push_back(row);
            if (progress && !progress(f + 1))
                break;
        }
    }

    std::vector<CurvePoint> points;
    for (const FrameRow& row : result.rows)
        if (row.flags == 0 && row.reference > 0)
            points.push_back({row.jdUt, row.ratio()});
    const double reachSeconds =
        std::max(LeastReachSeconds, (event.endJdUt - event.beginJdUt) * SecondsPerDay / 2);
    result.fit = FitCurve(points, curve, reachSeconds);
    if (!result.fit)
        result.fault = Fault::NoFit;
    return result;
}

}  // namespace lightcurve
