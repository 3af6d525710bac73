#include "measure/DiskEdges.h"

#include "numeric/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace measure::detail {

namespace {

constexpr double TwoPi = 6.283185307179586;

// Otsu's threshold over this many levels between the image's lowest and highest value.
constexpr int Levels = 1024;
// Steps along a ray, and the span over which the descent is measured (either side).
constexpr double RayStep = 0.25;
constexpr int DescentSpanSteps = 4;
// The first guess reads about this many rows of a disk's radius.
constexpr double GuessSamplesAcross = 100;
// The belts are read inside this part of the radius, clear of the limb.
constexpr double BeltReach = 0.7;
// About this many rows and columns of the disk are read for the belts, whatever its size.
constexpr double BeltSamplesAcross = 300;

// Bilinear brightness at (x, y); nothing outside the pixels' centres.
std::optional<float> sample(const GreyImage& image, double x, double y)
{
    if (!(x >= 0 && y >= 0 && x <= double(image.width - 1) && y <= double(image.height - 1)))
        return std::nullopt;
    // The last row and column interpolate towards the one before (images are 3 pixels or more).
    const int64_t x0 = std::min(int64_t(x), image.width - 2);
    const int64_t y0 = std::min(int64_t(y), image.height - 2);
    const int64_t x1 = x0 + 1;
    const int64_t y1 = y0 + 1;
    const double fx = x - double(x0);
    const double fy = y - double(y0);
    const double top = image.at(x0, y0) * (1 - fx) + image.at(x1, y0) * fx;
    const double bottom = image.at(x0, y1) * (1 - fx) + image.at(x1, y1) * fx;
    return float(top * (1 - fy) + bottom * fy);
}

}  // namespace

std::optional<DiskGuess> GuessDisk(const GreyImage& image, double axisRatio)
{
    if (image.width < 3 || image.height < 3)
        return std::nullopt;
    // Every stride-th row and column of a large image is enough for the levels and a first
    // centroid.
    const int64_t wholeStride = std::max<int64_t>(1, std::min(image.width, image.height) / 500);
    const auto eachSampled = [&](auto&& use) {
        for (int64_t y = 0; y < image.height; y += wholeStride) {
            const float* row = image.pixels.data() + y * image.width;
            for (int64_t x = 0; x < image.width; x += wholeStride)
                use(row[x]);
        }
    };
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    eachSampled([&](float p) {
        lowest = std::min(lowest, p);
        highest = std::max(highest, p);
    });
    const float span = highest - lowest;
    if (!(span > 0))
        return std::nullopt;

    // The histogram, with each level's sum for the two classes' means.
    std::array<int64_t, Levels> histogram{};
    std::array<double, Levels> levelSums{};
    const float toLevel = float(Levels) / span;
    eachSampled([&](float p) {
        const size_t k = size_t(std::clamp<float>((p - lowest) * toLevel, 0, Levels - 1));
        ++histogram[k];
        levelSums[k] += p;
    });
    // Otsu: the level that maximises the variance between the two classes.
    double total = 0;
    for (int k = 0; k < Levels; ++k)
        total += double(k) * double(histogram[size_t(k)]);
    double count = 0;
    for (const int64_t n : histogram)
        count += double(n);
    double below = 0;
    double belowSum = 0;
    double best = -1;
    int cut = 0;
    for (int k = 0; k < Levels - 1; ++k) {
        below += double(histogram[size_t(k)]);
        belowSum += double(k) * double(histogram[size_t(k)]);
        const double above = count - below;
        if (below == 0 || above == 0)
            continue;
        const double meanDiff = belowSum / below - (total - belowSum) / above;
        const double between = below * above * meanDiff * meanDiff;
        if (between > best) {
            best = between;
            cut = k;
        }
    }
    DiskGuess guess;
    guess.threshold = lowest + span * float(cut + 1) / Levels;
    double dark = 0;
    double darkSum = 0;
    double sum = 0;
    for (int k = 0; k < Levels; ++k) {
        sum += levelSums[size_t(k)];
        if (k <= cut) {
            dark += double(histogram[size_t(k)]);
            darkSum += levelSums[size_t(k)];
        }
    }
    guess.sky = dark > 0 ? darkSum / dark : lowest;
    guess.disk = count > dark ? (sum - darkSum) / (count - dark) : highest;

    // The centroid of the bright pixels over the whole image, then again within reach of the
    // first, so that a moon far from the disk does not move it.
    const auto centroid = [&](int64_t x0, int64_t x1, int64_t y0, int64_t y1, int64_t stride) {
        double n = 0;
        double sx = 0;
        double sy = 0;
        for (int64_t y = y0; y < y1; y += stride) {
            const float* row = image.pixels.data() + y * image.width;
            for (int64_t x = x0; x < x1; x += stride)
                if (row[x] > guess.threshold) {
                    n += 1;
                    sx += double(x);
                    sy += double(y);
                }
        }
        if (n == 0)
            return false;
        guess.cx = sx / n;
        guess.cy = sy / n;
        guess.radius = std::sqrt(n * double(stride * stride) / (TwoPi / 2 * axisRatio));
        return true;
    };
    if (!centroid(0, image.width, 0, image.height, wholeStride))
        return std::nullopt;
    const double reach = 1.5 * guess.radius;
    const int64_t diskStride = std::max<int64_t>(1, int64_t(guess.radius / GuessSamplesAcross));
    if (!centroid(std::max<int64_t>(0, int64_t(guess.cx - reach)),
                  std::min(image.width, int64_t(guess.cx + reach) + 1),
                  std::max<int64_t>(0, int64_t(guess.cy - reach)),
                  std::min(image.height, int64_t(guess.cy + reach) + 1), diskStride))
        return std::nullopt;
    return guess;
}

double BeltAngle(const GreyImage& image, double cx, double cy, double radius)
{
    const double reach = BeltReach * radius;
    const int64_t stride = std::max<int64_t>(1, int64_t(2 * reach / BeltSamplesAcross));
    const int64_t x0 = std::max<int64_t>(1, int64_t(cx - reach));
    const int64_t x1 = std::min(image.width - 2, int64_t(cx + reach));
    const int64_t y0 = std::max<int64_t>(1, int64_t(cy - reach));
    const int64_t y1 = std::min(image.height - 2, int64_t(cy + reach));
    double jxx = 0;
    double jxy = 0;
    double jyy = 0;
    for (int64_t y = y0; y <= y1; y += stride) {
        const float* up = image.pixels.data() + (y - 1) * image.width;
        const float* row = up + image.width;
        const float* down = row + image.width;
        for (int64_t x = x0; x <= x1; x += stride) {
            const double ddx = double(x) - cx;
            const double ddy = double(y) - cy;
            if (ddx * ddx + ddy * ddy > reach * reach)
                continue;
            // Sobel's gradient.
            const double gx = (up[x + 1] + 2 * row[x + 1] + down[x + 1]) -
                              (up[x - 1] + 2 * row[x - 1] + down[x - 1]);
            const double gy =
                (down[x - 1] + 2 * down[x] + down[x + 1]) - (up[x - 1] + 2 * up[x] + up[x + 1]);
            jxx += gx * gx;
            jxy += gx * gy;
            jyy += gy * gy;
        }
    }
    // The gradient's dominant direction (cos phi, sin phi) runs along the pole, whose position
    // angle t points (-sin t, -cos t) on the image.
    const double phi = 0.5 * std::atan2(2 * jxy, jxx - jyy);
    const double angle = std::atan2(-std::cos(phi), -std::sin(phi)) / numeric::Degree;
    const double reduced = std::fmod(angle, 180.0);
    return reduced < 0 ? reduced + 180.0 : reduced;
}

double MeanBrightness(const GreyImage& image, const std::vector<Point>& points)
{
    double sum = 0;
    int n = 0;
    for (const Point& p : points)
        if (const std::optional<float> v = sample(image, p.x, p.y)) {
            sum += *v;
            ++n;
        }
    return n ? sum / n : 0;
}

double ThresholdCrossing(const GreyImage& image, double cx, double cy, double dx, double dy,
                         double radius, float threshold)
{
    // Steps of a 400th of the radius: the crossing only centres the search for the descent.
    const double step = std::max(0.5, radius / 400);
    for (double r = 1.3 * radius; r > 0.3 * radius; r -= step) {
        const std::optional<float> v = sample(image, cx + r * dx, cy + r * dy);
        if (!v)
            return 0;  // the ray's outer part leaves the image
        if (*v > threshold)
            return r;
    }
    return 0;
}

std::vector<Point> LimbPoints(const GreyImage& image, double cx, double cy, int rays,
                              double halfWidth, const ExpectedRadius& expected)
{
    std::vector<Point> points;
    points.reserve(size_t(rays));
    std::vector<float> profile;
    std::vector<double> falls;
    for (int k = 0; k < rays; ++k) {
        const double alpha = TwoPi * k / rays;
        const double dx = std::cos(alpha);
        const double dy = std::sin(alpha);
        const double centre = expected(dx, dy);
        if (!(centre > 0))
            continue;
        // The profile from the window's inner end outward, with the descent's span either side.
        const double from = std::max(0.0, centre - halfWidth) - DescentSpanSteps * RayStep;
        const int steps = int(2 * halfWidth / RayStep) + 2 * DescentSpanSteps + 1;
        profile.clear();
        for (int j = 0; j < steps; ++j) {
            const double r = from + j * RayStep;
            const std::optional<float> v = sample(image, cx + r * dx, cy + r * dy);
            if (!v)
                break;
            profile.push_back(*v);
        }
        if (int(profile.size()) < steps)
            continue;
        // The steepest fall, then the vertex of the parabola through it and its neighbours.
        int best = -1;
        double fall = 0;
        falls.assign(size_t(steps), 0.0);
        for (int j = DescentSpanSteps; j < steps - DescentSpanSteps; ++j) {
            falls[size_t(j)] = double(profile[size_t(j - DescentSpanSteps)]) -
                               double(profile[size_t(j + DescentSpanSteps)]);
            if (falls[size_t(j)] > fall) {
                fall = falls[size_t(j)];
                best = j;
            }
        }
        if (best <= DescentSpanSteps || best >= steps - DescentSpanSteps - 1)
            continue;  // no fall, or at the window's end: not the limb
        const double left = falls[size_t(best - 1)];
        const double right = falls[size_t(best + 1)];
        const double curvature = left - 2 * fall + right;
        const double shift = curvature < 0 ? 0.5 * (left - right) / curvature : 0;
        const double r = from + (best + shift) * RayStep;
        points.push_back({cx + r * dx, cy + r * dy});
    }
    return points;
}

}  // namespace measure::detail
