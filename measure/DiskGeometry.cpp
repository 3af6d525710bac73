#include "measure/DiskGeometry.h"

#include "numeric/Arithmetic.h"

#include <cmath>

namespace measure {

namespace {

using numeric::Degree;

struct Vec {
    double x, y, z;
};

double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The body frame used here: x towards the equator under the CM, y towards the west
// (longitude CM - 90), z towards the north pole; lengths in equatorial radii.
Vec towardsEarth(const View& view)
{
    return {std::cos(view.de * Degree), 0, std::sin(view.de * Degree)};
}

Vec towardsSun(const View& view)
{
    const double c = std::cos(view.de * Degree);
    return {c * std::cos(view.sunFromCm * Degree), -c * std::sin(view.sunFromCm * Degree),
            std::sin(view.de * Degree)};
}

// The outward normal at surface point p, of unit length: the gradient of x^2 + y^2 + z^2/b^2.
Vec normalAt(const Vec& p)
{
    const double b2 = PolarToEquatorial * PolarToEquatorial;
    const Vec g{p.x, p.y, p.z / b2};
    const double n = std::sqrt(dot(g, g));
    return {g.x / n, g.y / n, g.z / n};
}

// The image axes of the disk: west (u) and north (v) as pixel steps of one equatorial radius.
struct Axes {
    double ux, uy, vx, vy;
};

Axes axesOf(const Outline& o)
{
    const double s = std::sin(o.angle * Degree);
    const double c = std::cos(o.angle * Degree);
    const double side = o.mirror ? -1 : 1;
    return {side * c * o.req, -side * s * o.req, -s * o.req, -c * o.req};
}

double reduced360(double deg)
{
    const double r = std::fmod(deg, 360.0);
    return r < 0 ? r + 360.0 : r;
}

}  // namespace

double ApparentAxisRatio(double de)
{
    const double s = std::sin(de * Degree);
    const double c = std::cos(de * Degree);
    return std::sqrt(PolarToEquatorial * PolarToEquatorial * c * c + s * s);
}

std::optional<SurfacePoint> PointAt(const Outline& outline, const View& view, double x, double y)
{
    // Pixel to disk coordinates: invert the 2x2 map of axesOf.
    const Axes a = axesOf(outline);
    const double dx = x - outline.cx;
    const double dy = y - outline.cy;
    const double det = a.ux * a.vy - a.vx * a.uy;
    const double u = (dx * a.vy - dy * a.vx) / det;
    const double v = (dy * a.ux - dx * a.uy) / det;

    // The ray p0 + t w, with p0 in the sky plane through the centre and w towards the Earth.
    const Vec w = towardsEarth(view);
    const Vec north{-w.z, 0, w.x};
    const Vec p0{v * north.x, u, v * north.z};
    const double ib2 = 1 / (PolarToEquatorial * PolarToEquatorial);
    const double qa = w.x * w.x + w.z * w.z * ib2;
    const double qb = 2 * (p0.x * w.x + p0.z * w.z * ib2);
    const double qc = p0.x * p0.x + p0.y * p0.y + p0.z * p0.z * ib2 - 1;
    const double disc = qb * qb - 4 * qa * qc;
    if (!(disc >= 0))
        return std::nullopt;
    const double t = (-qb + std::sqrt(disc)) / (2 * qa);  // the near side
    const Vec p{p0.x + t * w.x, p0.y + t * w.y, p0.z + t * w.z};

    SurfacePoint s;
    const double fromCm = std::atan2(-p.y, p.x) / Degree;
    for (int k = 0; k < 3; ++k)
        s.lon[k] = reduced360(view.cm[k] + fromCm);
    const double equatorial = std::hypot(p.x, p.y);
    s.latPc = std::atan2(p.z, equatorial) / Degree;
    s.latPg = std::atan2(p.z * ib2, equatorial) / Degree;
    const Vec n = normalAt(p);
    s.mu = std::max(0.0, dot(n, w));  // the limb itself may come out a rounding below 0
    s.mu0 = dot(n, towardsSun(view));
    return s;
}

ImagePoint PixelOf(const Outline& outline, const View& view, int system, double lon, double latPg)
{
    // The meridian's point (cos beta, b sin beta) has its normal (cos beta, sin beta / b) at
    // planetographic latitude pg when tan(beta) = b tan(pg).
    const double b = PolarToEquatorial;
    const double pg = latPg * Degree;
    const double beta = std::atan2(b * std::sin(pg), std::cos(pg));
    const double fromCm = (lon - view.cm[system]) * Degree;
    const Vec p{std::cos(beta) * std::cos(fromCm), -std::cos(beta) * std::sin(fromCm),
                b * std::sin(beta)};

    const Vec w = towardsEarth(view);
    const double u = p.y;
    const double v = -w.z * p.x + w.x * p.z;
    const Axes a = axesOf(outline);
    const Vec n = normalAt(p);
    return {outline.cx + u * a.ux + v * a.vx, outline.cy + u * a.uy + v * a.vy, dot(n, w),
            dot(n, towardsSun(view))};
}

}  // namespace measure
