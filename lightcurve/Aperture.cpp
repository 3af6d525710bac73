#include "lightcurve/Aperture.h"

#include <algorithm>
#include <cmath>

namespace lightcurve {


Sky AnnulusSky(const Image& image, Point at, const Aperture& aperture,
               const std::vector<Point>& others, double clear)
{
    const Box& b = image.box;
    std::vector<float> cells;
    const int x0 = std::max(int(std::floor(at.x - aperture.skyOuter)), b.x0);
    const int x1 = std::min(int(std::ceil(at.x + aperture.skyOuter)), b.x0 + b.width - 1);
    const int y0 = std::max(int(std::floor(at.y - aperture.skyOuter)), b.y0);
    const int y1 = std::min(int(std::ceil(at.y + aperture.skyOuter)), b.y0 + b.height - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double r = std::hypot(x - at.x, y - at.y);
            if (r < aperture.skyInner || r > aperture.skyOuter)
                continue;
            const bool near = std::any_of(others.begin(), others.end(), [&](const Point& o) {
                return std::hypot(x - o.x, y - o.y) < clear;
            });
            if (!near)
                cells.push_back(image.at(x - b.x0, y - b.y0));
        }
    }
    return SkyOfCells(std::move(cells));
}

Measure MeasureAt(const Image& image, Point at, const Aperture& aperture,
                  const std::vector<Point>& others, double clear)
{
    const Sky sky = AnnulusSky(image, at, aperture, others, clear);
    const Box& b = image.box;
    const double reach = aperture.radius + 0.5;
    Measure m;
    m.sky = sky.level;
    m.noise = sky.noise;
    m.inside = at.x - reach >= b.x0 && at.y - reach >= b.y0 &&
               at.x + reach <= b.x0 + b.width - 1 && at.y + reach <= b.y0 + b.height - 1;
    const int x0 = std::max(int(std::floor(at.x - reach)), b.x0);
    const int x1 = std::min(int(std::ceil(at.x + reach)), b.x0 + b.width - 1);
    const int y0 = std::max(int(std::floor(at.y - reach)), b.y0);
    const int y1 = std::min(int(std::ceil(at.y + reach)), b.y0 + b.height - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double share = std::clamp(reach - std::hypot(x - at.x, y - at.y), 0.0, 1.0);
            if (share <= 0)
                continue;
            const std::size_t i = std::size_t(y - b.y0) * std::size_t(b.width) + std::size_t(x - b.x0);
            m.flux += share * (image.values[i] - sky.level);
            m.saturated = m.saturated || image.saturated[i] != 0;
        }
    }
    return m;
}

}  // namespace lightcurve
