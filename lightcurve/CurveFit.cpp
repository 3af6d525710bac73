#include "lightcurve/CurveFit.h"

#include "numeric/Calendar.h"
#include "phenomena/Search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>

namespace lightcurve {

namespace {

constexpr double SecondsPerDay = numeric::SecondsPerDay;
constexpr int LeastInside = 8;
// The step of the derivative of the curve by its shift, seconds.
constexpr double Slope = 0.5;
// The scan's shifts are shared among at most this many threads, this many at a time.
constexpr std::size_t ScanThreads = 4;
constexpr std::size_t ScanChunk = 16;

struct Linear {
    double level = 1, loss = 0;  // ratio = level - loss (1 - p)
    double squares = 0;
};

double dimmed(const PredictedCurve& curve, double jdUt, double shiftSeconds)
{
    return 1 - curve.at(jdUt - shiftSeconds / SecondsPerDay);
}

Linear linearAt(const std::vector<CurvePoint>& points, const PredictedCurve& curve, double shift,
                std::vector<double>& dims)
{
    // Normal equations of ratio = level - loss * d.
    dims.resize(points.size());
    double n = 0, sd = 0, sdd = 0, sr = 0, srd = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
        const double d = dims[i] = dimmed(curve, p.jdUt, shift);
        n += 1, sd += d, sdd += d * d, sr += p.ratio, srd += p.ratio * d;
    }
    const double det = n * sdd - sd * sd;
    Linear fit;
    if (det <= 0) {
        fit.level = n > 0 ? sr / n : 1;
    } else {
        fit.level = (sr * sdd - sd * srd) / det;
        fit.loss = (sr * sd - n * srd) / det;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double r = points[i].ratio - (fit.level - fit.loss * dims[i]);
        fit.squares += r * r;
    }
    return fit;
}

// The residuals' squares at each of the shifts, the shifts shared among a few threads: each
// shift's sum is its own, so the threads change nothing but the time.
std::vector<double> squaresAt(const std::vector<double>& shifts,
                              const std::vector<CurvePoint>& points, const PredictedCurve& curve)
{
    std::vector<double> squares(shifts.size());
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, ScanThreads);
    // Each thread's dimmings made here, so that no thread but this one can run out of memory.
    std::vector<std::vector<double>> dims(threads, std::vector<double>(points.size()));
    std::atomic<std::size_t> next{0};
    const auto scan = [&](std::vector<double>& own) {
        for (std::size_t from; (from = next.fetch_add(ScanChunk)) < shifts.size();)
            for (std::size_t i = from; i < std::min(from + ScanChunk, shifts.size()); ++i)
                squares[i] = linearAt(points, curve, shifts[i], own).squares;
    };
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(scan, std::ref(dims[t]));
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those started, and this one, take every shift.
    }
    scan(dims[0]);
    for (std::thread& helper : helpers)
        helper.join();
    return squares;
}

// The inverse of a symmetric 3x3 matrix's last diagonal element, through its cofactors.
double lastOfInverse(const std::array<std::array<double, 3>, 3>& m)
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][0] * m[2][2] - m[1][2] * m[2][0];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 - m[0][1] * c01 + m[0][2] * c02;
    const double minor = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return det != 0 ? minor / det : INFINITY;
}

}  // namespace

std::optional<CurveFit> FitCurve(const std::vector<CurvePoint>& points, const PredictedCurve& curve,
                                 double reachSeconds)
{
    const phenomena::MutualEvent& e = curve.event();
    const double from = e.beginJdUt - reachSeconds / SecondsPerDay;
    const double to = e.endJdUt + reachSeconds / SecondsPerDay;
    const auto inside = std::count_if(points.begin(), points.end(), [&](const CurvePoint& p) {
        return p.jdUt >= from && p.jdUt <= to;
    });
    if (inside < LeastInside || curve.depth() <= 0 || points.size() < 4)
        return std::nullopt;

    // The scan finds the valley; the minimiser its bottom within a second either side.
    std::vector<double> shifts;
    for (double shift = -reachSeconds; shift <= reachSeconds; shift += 1)
        shifts.push_back(shift);
    const std::vector<double> squares = squaresAt(shifts, points, curve);
    double best = 0, bestSquares = INFINITY;
    for (std::size_t i = 0; i < shifts.size(); ++i)
        if (squares[i] < bestSquares)
            best = shifts[i], bestSquares = squares[i];
    std::vector<double> dims(points.size());  // the dimming at each point, for a shift tried
    const double shift = phenomena::LeastBetween(
        [&](double s) { return linearAt(points, curve, s, dims).squares; }, best - 1, best + 1);
    const Linear fit = linearAt(points, curve, shift, dims);

    // The Jacobian of level - loss d(t - shift) by level, loss and shift.
    std::array<std::array<double, 3>, 3> normal{};
    double outside = 0, outsideSquares = 0;
    for (const CurvePoint& p : points) {
        const double d = dimmed(curve, p.jdUt, shift);
        const double slope =
            -fit.loss *
            (dimmed(curve, p.jdUt, shift + Slope) - dimmed(curve, p.jdUt, shift - Slope)) /
            (2 * Slope);
        const std::array<double, 3> j = {1, -d, slope};
        for (std::size_t a = 0; a < 3; ++a)
            for (std::size_t b = 0; b < 3; ++b)
                normal[a][b] += j[a] * j[b];
        if (d == 0) {
            const double r = p.ratio - fit.level;
            outside += 1, outsideSquares += r * r;
        }
    }
    const double freedom = double(points.size()) - 3;
    const double variance = fit.squares / freedom;
    CurveFit result;
    result.ocSeconds = shift;
    result.ocSigmaSeconds = std::sqrt(variance * lastOfInverse(normal));
    result.level = fit.level;
    result.depthPredicted = curve.depth();
    result.depthObserved = fit.level != 0 ? fit.loss / fit.level * curve.depth() : 0;
    result.chi2 =
        outside > 1 && outsideSquares > 0 ? variance / (outsideSquares / (outside - 1)) : 1;
    result.points = int(points.size());
    return result;
}

}  // namespace lightcurve
