#pragma once
// The steps of the outline's search that read pixels: the disk's first guess, the belts'
// direction and the limb's points.

#include "measure/GreyImage.h"

#include <functional>
#include <optional>
#include <vector>

namespace measure::detail {

struct DiskGuess {
    double cx = 0;  // the centroid of the pixels above the threshold
    double cy = 0;
    double radius = 0;    // the equatorial radius of an ellipse of their area
    float threshold = 0;  // Otsu's threshold between the sky and the disk
    double sky = 0;       // the mean brightness below it, and above it
    double disk = 0;
};

// Nothing when the image holds a single value.
std::optional<DiskGuess> GuessDisk(const GreyImage& image, double axisRatio);

// The position angle (degrees, [0, 180)) of the dominant brightness gradient within 0.7 radius
// of (cx, cy): across the belts, along the pole.
double BeltAngle(const GreyImage& image, double cx, double cy, double radius);

struct Point {
    double x, y;
};

// The radius from the centre at which a ray in direction (dx, dy) is searched; not positive to
// skip the ray.
using ExpectedRadius = std::function<double(double dx, double dy)>;

// Where the brightness falls fastest along rays from (cx, cy), about one ray to a pixel of the
// limb (rays is their number), each searched within halfWidth of its expected radius; a ray whose
// window leaves the image gives no point.
std::vector<Point> LimbPoints(const GreyImage& image, double cx, double cy, int rays,
                              double halfWidth, const ExpectedRadius& expected);

// The mean bilinear brightness at the points that lie within the image; 0 when none does.
double MeanBrightness(const GreyImage& image, const std::vector<Point>& points);

// The radius along a ray where the brightness first rises above threshold coming in from
// outside radius * 1.3; not positive when it never does.
double ThresholdCrossing(const GreyImage& image, double cx, double cy, double dx, double dy,
                         double radius, float threshold);

}  // namespace measure::detail
