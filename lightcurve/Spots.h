#pragma once
// The moons in a frame: the sky's level and noise (the median and the scaled median absolute
// deviation of the cells), spots as local maxima of the 3x3 sums well above the sky, their
// light centroids, and the seeing as the full width at half maximum of a spot (from the
// area its cells above half the peak cover, so that a disk and a blur are measured alike).
// Positions are in a frame's cells, a cell's centre at whole numbers.

#include "lightcurve/Image.h"

#include <optional>
#include <vector>

namespace lightcurve {

struct Point {
    double x = 0, y = 0;
};

struct Sky {
    double level = 0;
    double noise = 0;  // one cell's
};

struct Spot {
    Point at;
    double peak = 0;  // the brightest cell above the sky
};

// The sky of these cells: their median and scaled median absolute deviation.
Sky SkyOfCells(std::vector<float> cells);

// The sky of the image as a whole, from at most a few thousand of its cells.
Sky SkyOf(const Image& image);

// Spots brighter than the sky by `sigmas` times the noise of a 3x3 sum, the brightest first,
// none closer to a brighter one than `apart` cells.
std::vector<Spot> FindSpots(const Image& image, const Sky& sky, double sigmas, double apart);

// The brightest spot within `reach` of near, centred on its light within `radius`; none when
// nothing there stands out of the sky.
std::optional<Spot> SpotNear(const Image& image, const Sky& sky, Point near, double reach,
                             double radius, double sigmas);

// The light centroid within radius of start, refined a few times.
Point CentroidOf(const Image& image, double skyLevel, Point start, double radius);

// The full width at half maximum of the spot, cells.
double FwhmOf(const Image& image, const Sky& sky, const Spot& spot, double reach);

}  // namespace lightcurve
