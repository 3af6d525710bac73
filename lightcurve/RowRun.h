#pragma once
// The cells of an image's row within a distance of a centre, as one run. The squared distance
// (x - cx)^2 + dy, computed as written, never shrinks away from the centre, so the cells that
// pass a comparison with it lie together: the run is found from the circle's root and then
// settled cell by cell at each end, so that it holds exactly the cells the comparison passes.
// Apertures, annuli and centroids walk these runs instead of testing every cell of a square;
// it is inline, for they ask for one a row, hundreds of times a frame.

#include <cmath>

namespace lightcurve {

struct Run {
    int first = 0, last = -1;  // empty when first > last
};

namespace rowrun {

// The least whole x >= v, within [from, to] (from for a NaN); the bounds keep int(v) defined.
inline int ceilWithin(double v, int from, int to)
{
    if (!(v > from))
        return from;
    if (!(v <= to))
        return to;
    const int whole = int(v);
    return whole < v ? whole + 1 : whole;
}

// The greatest whole x <= v, within [from, to] (from for a NaN).
inline int floorWithin(double v, int from, int to)
{
    if (!(v >= from))
        return from;
    if (!(v < to))
        return to;
    const int whole = int(v);
    return whole > v ? whole - 1 : whole;
}

}  // namespace rowrun

// The x of [from, to] with (x - cx) * (x - cx) + dy <= limit (< limit when strict).
inline Run RunWithin(double cx, double dy, double limit, bool strict, int from, int to)
{
    if (from > to)
        return {};
    const auto passes = [&](int x) {
        const double r = (x - cx) * (x - cx) + dy;
        return strict ? r < limit : r <= limit;
    };
    const double half = std::sqrt(limit - dy > 0 ? limit - dy : 0.0);
    Run run{rowrun::ceilWithin(cx - half, from, to), rowrun::floorWithin(cx + half, from, to)};
    while (run.first > from && passes(run.first - 1))
        --run.first;
    while (run.first <= run.last && !passes(run.first))
        ++run.first;
    while (run.last < to && passes(run.last + 1))
        ++run.last;
    while (run.last >= run.first && !passes(run.last))
        --run.last;
    return run;
}

}  // namespace lightcurve
