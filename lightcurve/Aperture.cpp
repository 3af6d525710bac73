#include "lightcurve/Aperture.h"

#include "lightcurve/RowRun.h"

#include <algorithm>
#include <cmath>

namespace lightcurve {

namespace {

// The sky's cells its median and spread are taken from, at most.
constexpr std::size_t SpreadSamples = 127;
constexpr double Clip = 3;

}  // namespace

Sky AnnulusSky(const Image& image, Point at, const Aperture& aperture,
               const std::vector<Point>& others, double clear)
{
    const Box& b = image.box;
    std::vector<float> cells;
    const int x0 = std::max(int(std::floor(at.x - aperture.skyOuter)), b.x0);
    const int x1 = std::min(int(std::ceil(at.x + aperture.skyOuter)), b.x0 + b.width - 1);
    const int y0 = std::max(int(std::floor(at.y - aperture.skyOuter)), b.y0);
    const int y1 = std::min(int(std::ceil(at.y + aperture.skyOuter)), b.y0 + b.height - 1);
    const double inner = aperture.skyInner * aperture.skyInner;
    const double outer = aperture.skyOuter * aperture.skyOuter;
    if (x1 >= x0 && y1 >= y0)
        cells.reserve(std::size_t(x1 - x0 + 1) * std::size_t(y1 - y0 + 1));
    std::vector<Point> nearRow;
    const auto keep = [&](const float* row, int y, int from, int to) {
        for (int x = from; x <= to; ++x) {
            const bool near = std::any_of(nearRow.begin(), nearRow.end(), [&](const Point& o) {
                return (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y) < clear * clear;
            });
            if (!near)
                cells.push_back(row[x - b.x0]);
        }
    };
    for (int y = y0; y <= y1; ++y) {
        const double dy = (y - at.y) * (y - at.y);
        // A moon farther from the row than `clear` is farther from each of its cells.
        nearRow.clear();
        for (const Point& o : others)
            if ((y - o.y) * (y - o.y) < clear * clear)
                nearRow.push_back(o);
        const float* row = image.values.data() + std::size_t(y - b.y0) * std::size_t(b.width);
        // The annulus's cells of the row: within the outer circle, not inside the inner one.
        const Run within = RunWithin(at.x, dy, outer, false, x0, x1);
        const Run hole = RunWithin(at.x, dy, inner, true, x0, x1);
        if (hole.first > hole.last) {
            keep(row, y, within.first, within.last);
        } else {
            keep(row, y, within.first, std::min(within.last, hole.first - 1));
            keep(row, y, std::max(within.first, hole.last + 1), within.last);
        }
    }
    const std::size_t step = std::max<std::size_t>(cells.size() / SpreadSamples, 1);
    std::vector<float> sample;
    for (std::size_t i = 0; i < cells.size(); i += step)
        sample.push_back(cells[i]);
    const Sky spread = SkyOfCells(std::move(sample));
    double sum = 0;
    int kept = 0;
    for (const float v : cells) {
        if (std::fabs(v - spread.level) <= Clip * spread.noise) {
            sum += v;
            ++kept;
        }
    }
    return {kept > 0 ? sum / kept : spread.level, spread.noise};
}

Measure MeasureAt(const Image& image, Point at, const Aperture& aperture, const Sky& sky)
{
    const Box& b = image.box;
    const double reach = aperture.radius + 0.5;
    Measure m;
    m.sky = sky.level;
    m.noise = sky.noise;
    m.inside = at.x - reach >= b.x0 && at.y - reach >= b.y0 && at.x + reach <= b.x0 + b.width - 1 &&
               at.y + reach <= b.y0 + b.height - 1;
    const int x0 = std::max(int(std::floor(at.x - reach)), b.x0);
    const int x1 = std::min(int(std::ceil(at.x + reach)), b.x0 + b.width - 1);
    const int y0 = std::max(int(std::floor(at.y - reach)), b.y0);
    const int y1 = std::min(int(std::ceil(at.y + reach)), b.y0 + b.height - 1);
    const double edge = std::max(aperture.radius - 0.5, 0.0);
    for (int y = y0; y <= y1; ++y) {
        const double dy = (y - at.y) * (y - at.y);
        const Run run = RunWithin(at.x, dy, reach * reach, true, x0, x1);
        for (int x = run.first; x <= run.last; ++x) {
            const double squared = (x - at.x) * (x - at.x) + dy;
            const double share =
                squared <= edge * edge ? 1.0 : std::min(reach - std::sqrt(squared), 1.0);
            const std::size_t i =
                std::size_t(y - b.y0) * std::size_t(b.width) + std::size_t(x - b.x0);
            m.flux += share * (image.values[i] - sky.level);
            m.saturated = m.saturated || image.saturated[i] != 0;
        }
    }
    return m;
}

}  // namespace lightcurve
