#include "lightcurve/Identify.h"

#include <cmath>

namespace lightcurve {

namespace {

// Scales below this many cells a radius would crowd the moons into a few cells.
constexpr double LeastScale = 1.5;
// How far, in Jupiter radii, a moon may stand from its spot along the line: what the line's
// tilt and the moons' offsets north and south of it leave.
constexpr double RadiiMissed = 0.1;

struct Line {
    Point origin, along;  // a unit direction
};

// The spots' principal line: through their mean, along the largest spread.
Line lineOf(const std::vector<Spot>& spots)
{
    Point mean;
    for (const Spot& s : spots)
        mean.x += s.at.x, mean.y += s.at.y;
    mean.x /= double(spots.size()), mean.y /= double(spots.size());
    double xx = 0, xy = 0, yy = 0;
    for (const Spot& s : spots) {
        const double dx = s.at.x - mean.x, dy = s.at.y - mean.y;
        xx += dx * dx, xy += dx * dy, yy += dy * dy;
    }
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    return {mean, {std::cos(angle), std::sin(angle)}};
}

}  // namespace

std::optional<Sighting> Identify(const std::vector<Spot>& spots,
                                 const std::array<std::optional<double>, 4>& predictedX, int width,
                                 int height, double tolerance)
{
    if (spots.size() < 2)
        return std::nullopt;
    const Line line = lineOf(spots);
    std::vector<double> along;
    for (const Spot& s : spots)
        along.push_back((s.at.x - line.origin.x) * line.along.x +
                        (s.at.y - line.origin.y) * line.along.y);

    std::optional<Sighting> best;
    int bestMatched = 0;
    double bestMiss = INFINITY;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        for (std::size_t j = 0; j < spots.size(); ++j) {
            for (std::size_t m = 0; m < 4; ++m) {
                for (std::size_t n = 0; n < 4; ++n) {
                    if (i == j || m == n || !predictedX[m] || !predictedX[n] ||
                        *predictedX[m] == *predictedX[n])
                        continue;
                    const double scale = (along[i] - along[j]) / (*predictedX[m] - *predictedX[n]);
                    if (std::fabs(scale) < LeastScale)
                        continue;
                    const double offset = along[i] - scale * *predictedX[m];
                    Sighting sighting;
                    sighting.cellsPerRadius = std::fabs(scale);
                    int matched = 0, unmatched = 0;
                    double miss = 0;
                    for (std::size_t k = 0; k < 4; ++k) {
                        if (!predictedX[k])
                            continue;
                        const double a = offset + scale * *predictedX[k];
                        const Point p{line.origin.x + a * line.along.x,
                                      line.origin.y + a * line.along.y};
                        if (p.x < 0 || p.y < 0 || p.x > width - 1 || p.y > height - 1)
                            continue;
                        std::size_t nearest = 0;
                        for (std::size_t s = 1; s < spots.size(); ++s)
                            if (std::fabs(along[s] - a) < std::fabs(along[nearest] - a))
                                nearest = s;
                        const double d = std::fabs(along[nearest] - a);
                        if (d > tolerance + RadiiMissed * std::fabs(scale)) {
                            ++unmatched;
                            continue;
                        }
                        ++matched;
                        miss += d * d;
                        sighting.moons[k] = spots[nearest].at;
                    }
                    const int score = matched - unmatched;
                    if (score > bestMatched || (score == bestMatched && miss < bestMiss)) {
                        bestMatched = score;
                        bestMiss = miss;
                        best = sighting;
                    }
                }
            }
        }
    }
    return best;
}

}  // namespace lightcurve
