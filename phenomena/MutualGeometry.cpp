#include "phenomena/MutualGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace phenomena {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Nowhere = std::numeric_limits<double>::infinity();
// Midpoints per piece of the eclipse's integral, between the radii where its integrand
// changes form: well under a tenth of a per cent of B's light.
constexpr int PiecePoints = 48;

// The area common to two disks of radii r1 and r2 whose centres are d apart.
double overlapArea(double r1, double r2, double d)
{
    if (d >= r1 + r2)
        return 0;
    const double small = std::min(r1, r2);
    if (d <= std::fabs(r1 - r2))
        return Pi * small * small;
    const double c1 = std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d * r1), -1.0, 1.0);
    const double c2 = std::clamp((d * d + r2 * r2 - r1 * r1) / (2 * d * r2), -1.0, 1.0);
    const double kite =
        0.5 *
        std::sqrt(std::max((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2), 0.0));
    return r1 * r1 * std::acos(c1) + r2 * r2 * std::acos(c2) - kite;
}

// The angle, radians, of the circle of radius r about the axis that lies within B's disk.
double arcWithin(double r, double distance, double radius)
{
    if (r + distance <= radius)
        return 2 * Pi;
    if (r >= distance + radius || r <= distance - radius)
        return 0;
    const double c = (r * r + distance * distance - radius * radius) / (2 * r * distance);
    return 2 * std::acos(std::clamp(c, -1.0, 1.0));
}

// The core's radius: the umbra's, or beyond its end the antumbra's.
double coreOf(const Approach& at) { return std::fabs(at.cover - at.source); }

}  // namespace

Approach OccultationApproach(Vec3 observer, Vec3 active, double activeRadius, Vec3 passive,
                             double passiveRadius)
{
    const Vec3 toA = active - observer, toB = passive - observer;
    const double rangeA = norm(toA), rangeB = norm(toB);
    const double angle = std::atan2(norm(cross(toA, toB)), dot(toA, toB));
    return {rangeA < rangeB ? angle * rangeB : Nowhere, passiveRadius,
            activeRadius * rangeB / rangeA, 0};
}

Approach EclipseApproach(Vec3 sun, double sunRadius, Vec3 active, double activeRadius, Vec3 passive,
                         double passiveRadius)
{
    const Vec3 axis = active - sun;
    const double fromSun = norm(axis);
    const Vec3 along = (1 / fromSun) * axis;
    const Vec3 offset = passive - active;
    const double behind = dot(offset, along);
    // Angles seen from B scaled by behind * (fromSun + behind) / fromSun: the Sun's disk and
    // A's, and the offset from the axis becomes the distance between their centres.
    return {behind > 0 ? norm(offset - behind * along) : Nowhere, passiveRadius,
            activeRadius * (fromSun + behind) / fromSun, sunRadius * behind / fromSun};
}

MutualType TypeOf(const Approach& at)
{
    const double core = coreOf(at);
    if (at.source > 0 && at.distance >= core + at.passive)
        return MutualType::Penumbral;
    if (at.cover > at.source && at.distance + at.passive <= core)
        return MutualType::Total;
    if (at.distance + core <= at.passive)
        return MutualType::Annular;
    return MutualType::Partial;
}

double MagnitudeOf(const Approach& at)
{
    if (TypeOf(at) == MutualType::Penumbral)
        return 0;
    const double core = coreOf(at);
    const double covered =
        std::min(at.distance + core, at.passive) - std::max(at.distance - core, -at.passive);
    return std::clamp(covered / (2 * at.passive), 0.0, 1.0);
}

double DropOf(const Approach& at)
{
    const double area = Pi * at.passive * at.passive;
    if (at.source == 0)
        return overlapArea(at.cover, at.passive, at.distance) / area;
    // Over B's disk by rings about the axis, split where the rings' arc within B or the
    // share of the Sun hidden changes form.
    const double from = std::max(at.distance - at.passive, 0.0);
    const double to = std::min(at.distance + at.passive, at.cover + at.source);
    if (to <= from)
        return 0;
    std::array<double, 5> edges = {from, to, std::fabs(at.passive - at.distance), coreOf(at),
                                   at.cover + at.source};
    std::sort(edges.begin(), edges.end());
    const double sunArea = Pi * at.source * at.source;
    double lost = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double a = std::max(edges[i], from), b = std::min(edges[i + 1], to);
        if (b <= a)
            continue;
        const double step = (b - a) / PiecePoints;
        for (int k = 0; k < PiecePoints; ++k) {
            const double r = a + (k + 0.5) * step;
            lost += overlapArea(at.source, at.cover, r) / sunArea *
                    arcWithin(r, at.distance, at.passive) * r * step;
        }
    }
    return std::clamp(lost / area, 0.0, 1.0);
}

}  // namespace phenomena
