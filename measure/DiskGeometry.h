#pragma once
// A pixel of the outline as a point of Jupiter's surface and back: the orthographic projection
// of the oblate spheroid (a = 1, b = 66854/71492) seen from planetocentric latitude DE, the
// line of sight through the pixel cut with the spheroid (the ray-ellipsoid intersection, a
// quadratic in the distance along the ray), longitudes System I, II, III (west longitudes,
// increasing towards the east limb), planetographic latitude tan(pg) = (a/b)^2 tan(pc).
//
// The phase decides only what is lit, never where a point is drawn: both directions give mu0,
// the cosine of the Sun's incidence, positive on the lit face. The Sun's sub-point is taken at
// longitude CM + sunFromCm and at the Earth's latitude DE (the two latitudes differ by half a
// degree at most), so the terminator is the spheroid's line where the normal is square to it.

#include "measure/Outline.h"

#include <array>
#include <optional>

namespace measure {

struct SurfacePoint {
    std::array<double, 3> lon{};  // Systems I, II, III, degrees in [0, 360)
    double latPg = 0;             // planetographic latitude, degrees
    double latPc = 0;             // planetocentric latitude, degrees
    double mu = 0;                // cosine of the emission angle: normal to the Earth
    double mu0 = 0;               // cosine of the incidence: normal to the Sun; > 0 lit
};

// The surface under pixel (x, y); nothing when the pixel lies off the disk.
std::optional<SurfacePoint> PointAt(const Outline& outline, const View& view, double x, double y);

struct ImagePoint {
    double x = 0;
    double y = 0;
    double mu = 0;   // > 0 on the hemisphere facing the Earth; elsewhere (x, y) is hidden
    double mu0 = 0;  // > 0 lit
};

// The pixel of longitude lon of System system (0 for I, 1 for II, 2 for III) at planetographic
// latitude latPg (degrees, within +-90), seen or hidden as mu says.
ImagePoint PixelOf(const Outline& outline, const View& view, int system, double lon, double latPg);

}  // namespace measure
