#include "skyview/SceneMath.h"

#include <algorithm>
#include <cmath>

namespace skyview {

int32_t roundLong(double x)
{
    const int64_t wide = ephemeris::RoundHalfEven(x);
    return int32_t(std::clamp<int64_t>(wide, INT32_MIN, INT32_MAX));
}

Point place(double X, double Y, bool telescope, float viewScale, double twipsPerRadius)
{
    const double s = viewScale;
    if (telescope)
        return {(-X * twipsPerRadius) * s, (Y * twipsPerRadius) * s};
    return {(X * twipsPerRadius) * s, (-Y * twipsPerRadius) * s};
}

namespace {

Offset rounded(Point p) { return {roundLong(p.x), roundLong(p.y)}; }

}  // namespace

Offset project(double X, double Y, bool telescope, float viewScale)
{
    return rounded(place(X, Y, telescope, viewScale, TwipsPerRadius));
}

Offset projectOnDisk(double X, double Y, bool telescope, float viewScale)
{
    return rounded(place(X, Y, telescope, viewScale, DiskTwipsPerRadius));
}

Offsets projectMoons(const ephemeris::MoonSet& moons, bool telescope, float viewScale)
{
    Offsets o;
    for (int i = 1; i <= 4; ++i) {
        const Offset p = project(moons.X[i - 1], moons.Y[i - 1], telescope, viewScale);
        o.x[i] = p.x;
        o.y[i] = p.y;
    }
    return o;
}

double depthKey(double u)
{
    if (u >= 180)
        return std::fabs(360 - u);
    if (u < 0)
        return std::fabs(u);
    return u;
}

std::array<double, 5> depthKeys(const ephemeris::MoonSet& moons)
{
    std::array<double, 5> keys{90};
    for (int i = 1; i <= 4; ++i)
        keys[i] = depthKey(moons.U[i - 1]);
    return keys;
}

std::array<int32_t, 5> drawingOrder(const std::array<double, 5>& keys)
{
    std::array<int32_t, 5> order{};
    std::array<bool, 5> taken{};
    for (int pass = 0; pass < 5; ++pass) {
        int best = -1;
        for (int k = 0; k < 5; ++k) {
            // Strictly larger: the lowest index keeps a tie. NaN never wins but is still taken.
            if (!taken[k] && (best < 0 || keys[k] > keys[best]))
                best = k;
        }
        taken[best] = true;
        order[pass] = best;
    }
    return order;
}

namespace {

// x, y in units of the disk's semi-axes: 1 on the limb. A circle of radius r changes it by at
// most r over the smaller semi-axis, so the tests below never err but toward "near the limb".
double diskUnits(double x, double y, double a, double aspect)
{
    return std::hypot(x / a, y / (a * aspect));
}

}  // namespace

bool onDisk(double x, double y, double r, double a, double aspect)
{
    return diskUnits(x, y, a, aspect) + r / (a * aspect) <= 1;
}

bool offDisk(double x, double y, double r, double a, double aspect)
{
    return diskUnits(x, y, a, aspect) > 1 + r / (a * aspect);
}

bool spotFacesEarth(double delta)
{
    // remainder() is exact and lands in -180..180.
    return std::fabs(std::remainder(delta, 360.0)) < 90;
}

Step spotOffset(double delta, int32_t r0, float viewScale, int32_t zoomFactor, bool telescope)
{
    // 3.14 and the unreduced angle place the spot as the program always has.
    const double a = std::sin((delta * 3.14) / 180);
    const double r = r0;
    const double s = viewScale;
    const double z = zoomFactor;
    if (telescope)
        return {(-r / 1.4) - r * a * 0.9, -s * (z * 30)};
    return {(-r / 1.4) + r * a * 0.9, s * (z * 110)};
}

float viewScaleFor(double windowWidth)
{
    const float scale = float(windowWidth) / float(DesignWidth);
    return scale == 0 ? 1.0f : scale;
}

int32_t halfOf(double size) { return roundLong(size) / 2; }

float windowHeightFor(float baseHeight, float viewScale, int32_t zoomFactor)
{
    const double f = zoomFactor > 1 ? 1.4 : 1.0;
    return float(((double(baseHeight) * double(viewScale)) * 0.4 + 2960) * f);
}

std::array<int32_t, 5> bodyRadii(const std::array<double, 5>& moonRadiusRatio, float viewScale,
                                 int32_t zoomFactor)
{
    const double s = viewScale;
    const double z = zoomFactor;
    std::array<int32_t, 5> r{};
    for (int i = 1; i <= 4; ++i)
        r[i] = roundLong((((moonRadiusRatio[i] * DiskTwipsPerRadius) * s) * z) * 4);
    r[0] = roundLong((s * DiskTwipsPerRadius) * z);
    for (int i = 1; i <= 4; ++i) {
        // Small moons would vanish in a small window.
        if (r[i] < BaseRadius[i])
            r[i] = BaseRadius[i];
    }
    return r;
}

}  // namespace skyview
