#pragma once
// Aperture photometry: the light within a circle, less the sky of an annulus about it (the
// cells near another moon left out): the mean of its cells within three sigma of their
// median, the median and sigma from a hundred or so of them. Cells on the circle's edge count
// by the share of a cell's width inside, so that a spot wandering by a fraction of a cell
// changes its sum smoothly.

#include "lightcurve/Image.h"
#include "lightcurve/Spots.h"

#include <vector>

namespace lightcurve {

struct Aperture {
    double radius = 3;
    double skyInner = 5;
    double skyOuter = 9;
};

struct Measure {
    double flux = 0;   // above the sky, the image's units
    double sky = 0;    // a cell's
    double noise = 0;  // a sky cell's
    bool saturated = false;
    bool inside = true;  // the circle wholly within the image
};

// The sky's cells of the annulus about at, none within `clear` of any of others.
Sky AnnulusSky(const Image& image, Point at, const Aperture& aperture,
               const std::vector<Point>& others, double clear);

// The light within the aperture's circle above that sky.
Measure MeasureAt(const Image& image, Point at, const Aperture& aperture, const Sky& sky);

}  // namespace lightcurve
