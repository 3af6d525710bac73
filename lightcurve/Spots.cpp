#include "lightcurve/Spots.h"

#include "lightcurve/RowRun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lightcurve {

namespace {

// Cells the sky is estimated from, evenly spread.
constexpr std::size_t SkySamples = 4096;
// The median absolute deviation of a normal distribution is 0.6745 of its sigma.
constexpr double MadToSigma = 1.4826;
constexpr int CentroidPasses = 3;

double medianOf(std::vector<float>& values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Cells of the image within reach of a frame point, as the image's own indices.
struct Span {
    int x0, x1, y0, y1;
};
Span spanAbout(const Image& image, Point p, double reach)
{
    const double x = p.x - image.box.x0, y = p.y - image.box.y0;
    return {std::max(int(std::floor(x - reach)), 0),
            std::min(int(std::ceil(x + reach)), image.box.width - 1),
            std::max(int(std::floor(y - reach)), 0),
            std::min(int(std::ceil(y + reach)), image.box.height - 1)};
}

// The 3x3 sums about the span's cells, row by row, the cells beyond the edge left out: each
// the sum of three sums of three along a row. The cells hold whole numbers, so this order of
// adding gives what adding the nine one by one would.
std::vector<double> sumsAbout(const Image& image, const Span& span)
{
    const int w = image.box.width, h = image.box.height;
    const std::size_t across = std::size_t(span.x1 - span.x0 + 1);
    const int r0 = std::max(span.y0 - 1, 0), r1 = std::min(span.y1 + 1, h - 1);
    std::vector<double> rows(std::size_t(r1 - r0 + 1) * across);
    for (int v = r0; v <= r1; ++v) {
        const float* row = image.values.data() + std::size_t(v) * std::size_t(w);
        for (int x = span.x0; x <= span.x1; ++x) {
            double sum = 0;
            for (int u = std::max(x - 1, 0); u <= std::min(x + 1, w - 1); ++u)
                sum += row[u];
            rows[std::size_t(v - r0) * across + std::size_t(x - span.x0)] = sum;
        }
    }
    std::vector<double> sums(std::size_t(span.y1 - span.y0 + 1) * across);
    for (int y = span.y0; y <= span.y1; ++y)
        for (std::size_t x = 0; x < across; ++x) {
            double sum = 0;
            for (int v = std::max(y - 1, r0); v <= std::min(y + 1, r1); ++v)
                sum += rows[std::size_t(v - r0) * across + x];
            sums[std::size_t(y - span.y0) * across + x] = sum;
        }
    return sums;
}

}  // namespace

Sky SkyOfCells(std::vector<float> cells)
{
    const double level = medianOf(cells);
    for (float& v : cells)
        v = float(std::fabs(v - level));
    return {level, MadToSigma * medianOf(cells)};
}

Sky SkyOf(const Image& image)
{
    const std::size_t cells = image.values.size();
    const std::size_t step = std::max<std::size_t>(cells / SkySamples, 1);
    std::vector<float> sample;
    sample.reserve(cells / step + 1);
    for (std::size_t i = 0; i < cells; i += step)
        sample.push_back(image.values[i]);
    return SkyOfCells(std::move(sample));
}

std::vector<Spot> FindSpots(const Image& image, const Sky& sky, double sigmas, double apart)
{
    const int w = image.box.width, h = image.box.height;
    // A 3x3 sum's noise is three times a cell's.
    const double floor = 9 * sky.level + sigmas * 3 * std::max(sky.noise, 1.0);
    if (w <= 0 || h <= 0)
        return {};
    const std::vector<double> sums = sumsAbout(image, {0, w - 1, 0, h - 1});
    std::vector<Spot> found;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double s = sums[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (s <= floor)
                continue;
            bool highest = true;
            for (int v = std::max(y - 2, 0); highest && v <= std::min(y + 2, h - 1); ++v)
                for (int u = std::max(x - 2, 0); highest && u <= std::min(x + 2, w - 1); ++u)
                    highest = sums[std::size_t(v) * std::size_t(w) + std::size_t(u)] < s ||
                              (u == x && v == y) ||
                              (sums[std::size_t(v) * std::size_t(w) + std::size_t(u)] == s &&
                               (v > y || (v == y && u > x)));
            if (highest)
                found.push_back({{double(x + image.box.x0), double(y + image.box.y0)},
                                 image.at(x, y) - sky.level});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Spot& a, const Spot& b) { return a.peak > b.peak; });
    std::vector<Spot> kept;
    for (const Spot& s : found) {
        const bool alone = std::none_of(kept.begin(), kept.end(), [&](const Spot& k) {
            return std::hypot(k.at.x - s.at.x, k.at.y - s.at.y) < apart;
        });
        if (alone)
            kept.push_back(s);
    }
    for (Spot& s : kept)
        s.at = CentroidOf(image, sky.level, s.at, std::max(apart / 2, 2.0));
    return kept;
}

std::optional<Spot> SpotNear(const Image& image, const Sky& sky, Point near, double reach,
                             double radius, double sigmas)
{
    const Span span = spanAbout(image, near, reach);
    if (span.x0 > span.x1 || span.y0 > span.y1)
        return std::nullopt;
    const std::vector<double> sums = sumsAbout(image, span);
    const std::size_t across = std::size_t(span.x1 - span.x0 + 1);
    double best = -1;
    int bx = 0, by = 0;
    for (int y = span.y0; y <= span.y1; ++y) {
        const double dy = y + image.box.y0 - near.y;
        const Run run = RunWithin(near.x, dy * dy, reach * reach, false, span.x0 + image.box.x0,
                                  span.x1 + image.box.x0);
        for (int x = run.first - image.box.x0; x <= run.last - image.box.x0; ++x) {
            const double s = sums[std::size_t(y - span.y0) * across + std::size_t(x - span.x0)];
            if (s > best)
                best = s, bx = x, by = y;
        }
    }
    if (best <= 9 * sky.level + sigmas * 3 * std::max(sky.noise, 1.0))
        return std::nullopt;
    const Point at{double(bx + image.box.x0), double(by + image.box.y0)};
    return Spot{CentroidOf(image, sky.level, at, radius), image.at(bx, by) - sky.level};
}

Point CentroidOf(const Image& image, double skyLevel, Point start, double radius)
{
    Point c = start;
    for (int pass = 0; pass < CentroidPasses; ++pass) {
        const Span span = spanAbout(image, c, radius);
        double sum = 0, sx = 0, sy = 0;
        for (int y = span.y0; y <= span.y1; ++y) {
            const double fy = y + image.box.y0, dy = (fy - c.y) * (fy - c.y);
            const float* row = image.values.data() + std::size_t(y) * std::size_t(image.box.width);
            const Run run = RunWithin(c.x, dy, radius * radius, false, span.x0 + image.box.x0,
                                      span.x1 + image.box.x0);
            for (int x = run.first; x <= run.last; ++x) {
                const double v = std::max(row[x - image.box.x0] - skyLevel, 0.0);
                sum += v, sx += v * x, sy += v * fy;
            }
        }
        if (sum <= 0)
            return c;
        c = {sx / sum, sy / sum};
    }
    return c;
}

double FwhmOf(const Image& image, const Sky& sky, const Spot& spot, double reach)
{
    const Span span = spanAbout(image, spot.at, reach);
    double peak = 0;
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x)
            peak = std::max(peak, image.at(x, y) - sky.level);
    int above = 0;
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x)
            above += image.at(x, y) - sky.level > peak / 2;
    return 2 * std::sqrt(double(above) / std::numbers::pi);
}

}  // namespace lightcurve
