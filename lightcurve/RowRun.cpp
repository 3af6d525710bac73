#include "lightcurve/RowRun.h"

#include <cmath>

namespace lightcurve {

namespace {

// A cell of [from, to] nearest v (from for a NaN).
int cellNear(double v, int from, int to) { return !(v >= from) ? from : !(v <= to) ? to : int(v); }

}  // namespace

Run RunWithin(double cx, double dy, double limit, bool strict, int from, int to)
{
    if (from > to)
        return {};
    const auto passes = [&](int x) {
        const double r = (x - cx) * (x - cx) + dy;
        return strict ? r < limit : r <= limit;
    };
    const double half = std::sqrt(limit - dy > 0 ? limit - dy : 0.0);
    Run run{cellNear(std::ceil(cx - half), from, to), cellNear(std::floor(cx + half), from, to)};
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
