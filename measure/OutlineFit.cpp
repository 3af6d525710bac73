#include "measure/OutlineFit.h"

#include "measure/DiskEdges.h"
#include "numeric/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace measure {

namespace {

using detail::Point;
using numeric::Degree;

// The ellipse's own tilt is taken when the fit knows it this well (one standard error).
constexpr double MaxEllipseAngleErrorDeg = 0.25;
// The terminator's side is left out once it lies this far inside the limb.
constexpr double TerminatorShowsPx = 0.25;
// The first search reaches this part of the radius (and 3 px) either side of the threshold's
// edge, the second this part (and 2 px) either side of the first fit.
constexpr double FirstReach = 0.08;
constexpr double SecondReach = 0.02;
constexpr int Iterations = 30;
constexpr int PlainIterations = 3;  // before the biweight sets in
constexpr double Biweight = 4.685;  // Tukey's constant: 95 % efficiency for Gaussian noise
constexpr double MinScalePx = 0.02;

struct Ellipse {
    double cx, cy, a, theta;  // theta: the pole's position angle, radians
};

struct Fit {
    Ellipse e{};
    double rms = 0;
    double angleError = INFINITY;  // radians
    int64_t kept = 0;
    bool solved = false;
};

// Coordinates along the equator and the pole of a point, as the position angle defines them.
struct Frame {
    double e1, e2;
};

Frame frameOf(const Ellipse& e, double x, double y)
{
    const double dx = x - e.cx;
    const double dy = y - e.cy;
    const double s = std::sin(e.theta);
    const double c = std::cos(e.theta);
    return {dx * c - dy * s, -dx * s - dy * c};
}

double median(std::vector<double> values)
{
    const auto mid = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

// Solves the m x m system n x = g by elimination with partial pivoting; false when singular.
template <size_t M>
bool solve(std::array<std::array<double, M>, M> n, std::array<double, M>& x, size_t m)
{
    for (size_t col = 0; col < m; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < m; ++r)
            if (std::abs(n[r][col]) > std::abs(n[pivot][col]))
                pivot = r;
        if (!(std::abs(n[pivot][col]) > 1e-300))
            return false;
        std::swap(n[pivot], n[col]);
        std::swap(x[pivot], x[col]);
        for (size_t r = col + 1; r < m; ++r) {
            const double f = n[r][col] / n[col][col];
            for (size_t k = col; k < m; ++k)
                n[r][k] -= f * n[col][k];
            x[r] -= f * x[col];
        }
    }
    for (size_t col = m; col-- > 0;) {
        for (size_t k = col + 1; k < m; ++k)
            x[col] -= n[col][k] * x[k];
        x[col] /= n[col][col];
    }
    return true;
}

// Gauss-Newton on the points' distances from an ellipse of axis ratio q, a distance being
// (rho - a) / |grad rho| with rho = sqrt(e1^2 + (e2 / q)^2), the first-order distance; the
// tilt is fitted only when freeAngle.
Fit fitEllipse(const std::vector<Point>& points, const Ellipse& start, double q, bool freeAngle)
{
    const size_t m = freeAngle ? 4 : 3;
    const double iq2 = 1 / (q * q);
    Fit fit;
    fit.e = start;
    std::vector<double> residuals(points.size());
    std::vector<double> weights(points.size(), 1.0);
    std::array<std::array<double, 4>, 4> normal{};
    for (int iteration = 0; iteration <= Iterations; ++iteration) {
        normal = {};
        std::array<double, 4> gradient{};
        const double s = std::sin(fit.e.theta);
        const double c = std::cos(fit.e.theta);
        for (size_t i = 0; i < points.size(); ++i) {
            const Frame f = frameOf(fit.e, points[i].x, points[i].y);
            const double rho = std::sqrt(f.e1 * f.e1 + f.e2 * f.e2 * iq2);
            const double slope = std::sqrt(f.e1 * f.e1 + f.e2 * f.e2 * iq2 * iq2) / rho;
            residuals[i] = (rho - fit.e.a) / slope;
            const std::array<double, 4> j{(-f.e1 * c + f.e2 * iq2 * s) / rho / slope,
                                          (f.e1 * s + f.e2 * iq2 * c) / rho / slope, -1 / slope,
                                          f.e1 * f.e2 * (1 - iq2) / rho / slope};
            for (size_t r = 0; r < m; ++r) {
                gradient[r] -= weights[i] * j[r] * residuals[i];
                for (size_t k = 0; k < m; ++k)
                    normal[r][k] += weights[i] * j[r] * j[k];
            }
        }
        if (iteration == Iterations)
            break;  // the last pass only measured the residuals at the solution
        std::array<double, 4> step = gradient;
        if (!solve(normal, step, m))
            return fit;
        fit.e.cx += step[0];
        fit.e.cy += step[1];
        fit.e.a += step[2];
        if (freeAngle)
            fit.e.theta += step[3];
        if (!(fit.e.a > 0))
            return fit;
        if (iteration + 1 >= PlainIterations) {
            std::vector<double> sizes(residuals.size());
            std::transform(residuals.begin(), residuals.end(), sizes.begin(),
                           [](double r) { return std::abs(r); });
            const double scale = std::max(MinScalePx, 1.4826 * median(std::move(sizes)));
            for (size_t i = 0; i < points.size(); ++i) {
                const double u = residuals[i] / (Biweight * scale);
                weights[i] = std::abs(u) < 1 ? (1 - u * u) * (1 - u * u) : 0;
            }
        }
    }

    double squares = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (weights[i] > 0) {
            squares += residuals[i] * residuals[i];
            ++fit.kept;
        }
    if (fit.kept <= int64_t(m))
        return fit;
    fit.rms = std::sqrt(squares / double(fit.kept));
    if (freeAngle) {
        // The tilt's standard error: rms^2 times the tilt's element of the inverse normal matrix.
        std::array<double, 4> unit{0, 0, 0, 1};
        if (!solve(normal, unit, m))
            return fit;
        fit.angleError = fit.rms * std::sqrt(std::max(0.0, unit[3]));
    }
    fit.solved = true;
    return fit;
}

// The half (+1 or -1 along the equator) the terminator cuts: the darker of the two bands
// 0.7 to 0.95 of the way to the limb. The limb points cannot tell it: the fit of all of them
// moves the centre towards the lit limb until both halves lie inside alike.
double terminatorSide(const GreyImage& image, const Ellipse& e, double q)
{
    constexpr int Steps = 24;
    const double s = std::sin(e.theta);
    const double c = std::cos(e.theta);
    std::array<std::vector<Point>, 2> bands;
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j) {
            const double e1 = e.a * (0.7 + 0.25 * i / Steps);
            const double e2 = e.a * q * (j / double(Steps) - 0.5);
            for (int side = 0; side < 2; ++side) {
                const double along = side ? -e1 : e1;
                // Back from the frame: x = e1 cos - e2 sin, y = -e1 sin - e2 cos.
                bands[size_t(side)].push_back(
                    {e.cx + along * c - e2 * s, e.cy - along * s - e2 * c});
            }
        }
    return detail::MeanBrightness(image, bands[0]) < detail::MeanBrightness(image, bands[1]) ? 1
                                                                                             : -1;
}

// Whether the ring just outside the outline (1.05 to 1.2 of its radius) is sky: within a
// quarter of the way from the sky's brightness to the disk's. A crop inside the disk fits an
// ellipse to the belts, with the disk around it.
bool skyBeyond(const GreyImage& image, const Ellipse& e, double q, const detail::DiskGuess& guess)
{
    constexpr int Spokes = 180;
    std::vector<Point> ring;
    for (int k = 0; k < Spokes; ++k) {
        const double t = 2 * std::numbers::pi * k / Spokes;
        const double e1 = std::cos(t) * e.a;
        const double e2 = std::sin(t) * e.a * q;
        for (const double scale : {1.05, 1.1, 1.15, 1.2})
            ring.push_back({e.cx + scale * (e1 * std::cos(e.theta) - e2 * std::sin(e.theta)),
                            e.cy + scale * (-e1 * std::sin(e.theta) - e2 * std::cos(e.theta))});
    }
    return detail::MeanBrightness(image, ring) < guess.sky + 0.25 * (guess.disk - guess.sky);
}

double ellipseRadius(const Ellipse& e, double q, double dx, double dy)
{
    const double s = std::sin(e.theta);
    const double c = std::cos(e.theta);
    const double d1 = dx * c - dy * s;
    const double d2 = (-dx * s - dy * c) / q;
    return e.a / std::sqrt(d1 * d1 + d2 * d2);
}

}  // namespace

OutlineFitting FitOutline(const GreyImage& image, const View& view)
{
    OutlineFitting result;
    const double q = ApparentAxisRatio(view.de);
    const std::optional<detail::DiskGuess> guess = detail::GuessDisk(image, q);
    if (!guess)
        return result;
    if (guess->radius < MinRadiusPx) {
        result.fault = FitFault::TooSmall;
        return result;
    }
    const double belts = detail::BeltAngle(image, guess->cx, guess->cy, guess->radius);
    const int rays = std::clamp(int(2 * std::numbers::pi * guess->radius), 90, 2048);

    result.fault = FitFault::Cut;
    const std::vector<Point> first =
        detail::LimbPoints(image, guess->cx, guess->cy, rays, FirstReach * guess->radius + 3,
                           [&](double dx, double dy) {
                               return detail::ThresholdCrossing(image, guess->cx, guess->cy, dx, dy,
                                                                guess->radius, guess->threshold);
                           });
    if (int(first.size()) < rays / 2)
        return result;
    const Fit rough =
        fitEllipse(first, {guess->cx, guess->cy, guess->radius, belts * Degree}, q, false);
    if (!rough.solved)
        return result;

    // Again from the fitted centre, searched close to the fitted limb.
    std::vector<Point> points =
        detail::LimbPoints(image, rough.e.cx, rough.e.cy, rays, SecondReach * rough.e.a + 2,
                           [&](double dx, double dy) { return ellipseRadius(rough.e, q, dx, dy); });
    const int64_t found = int64_t(points.size());
    if (int(points.size()) < rays / 2)
        return result;
    Fit fixed = fitEllipse(points, rough.e, q, false);
    if (!fixed.solved)
        return result;

    bool leftOut = false;
    const double inside = fixed.e.a * (1 - std::cos(view.sunFromCm * Degree));
    if (inside > TerminatorShowsPx) {
        const double side = terminatorSide(image, fixed.e, q);
        std::erase_if(points,
                      [&](const Point& p) { return side * frameOf(fixed.e, p.x, p.y).e1 > 0; });
        leftOut = true;
        fixed = fitEllipse(points, fixed.e, q, false);
        if (!fixed.solved)
            return result;
    }
    const Fit free = fitEllipse(points, fixed.e, q, true);
    const bool ellipseTilt = free.solved && free.angleError < MaxEllipseAngleErrorDeg * Degree;
    const Fit& chosen = ellipseTilt ? free : fixed;
    if (!skyBeyond(image, chosen.e, q, *guess))
        return result;

    FoundOutline outline;
    outline.outline.cx = chosen.e.cx;
    outline.outline.cy = chosen.e.cy;
    outline.outline.req = chosen.e.a;
    const double angle = std::fmod(chosen.e.theta / Degree, 180.0);
    outline.outline.angle = angle < 0 ? angle + 180 : angle;
    outline.rmsPx = chosen.rms;
    outline.angleFrom = ellipseTilt ? AngleSource::Ellipse : AngleSource::Belts;
    outline.limbPoints = found;
    outline.pointsKept = chosen.kept;
    outline.terminatorLeftOut = leftOut;
    result.found = outline;
    return result;
}

}  // namespace measure
