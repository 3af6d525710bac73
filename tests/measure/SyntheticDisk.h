#pragma once
// Images of Jupiter made from a known outline, for the measuring tests and the bench: the oblate
// spheroid seen from latitude de and lit from sunFromCm, its brightness
// I = albedo (1 - u (1 - mu)) 2 mu0 / (mu0 + mu), the linear limb-darkening law times the
// Lommel-Seeliger law's phase term (the linear law alone when the Sun is behind the Earth), the
// four main belts and an oval spot at a known System II longitude
// and planetographic latitude, a Gaussian blur (the seeing) and Gaussian noise. The line of sight
// is cut with the sphere the spheroid becomes when its polar axis is stretched to the equator's.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace syntheticdisk {

struct Scene {
    int width = 400;
    int height = 400;
    double cx = 200;
    double cy = 200;
    double req = 120;
    double angle = 0;  // the north pole's position angle, degrees counter-clockwise from up
    bool mirror = false;
    double de = 0;         // the Earth's planetocentric latitude, degrees
    double sunFromCm = 0;  // the Sun's longitude less the CM, degrees, positive east
    double cm2 = 0;        // the System II CM
    double spotLon2 = 0;   // the spot's centre, System II and planetographic
    double spotLat = -22;
    double spotLonRadius = 7;  // its half-size in degrees of longitude and latitude
    double spotLatRadius = 4;
    double sky = 0.04;
    double bright = 0.8;         // the disk's centre
    double limbDarkening = 0.6;  // u: the limb's brightness is 1 - u of the centre's
    double blurPx = 1.2;         // the seeing's standard deviation
    double noise = 0.01;         // standard deviation, in the same units as bright
    unsigned seed = 1;
    int subsamples = 4;  // per pixel and axis
};

constexpr double PolarToEquatorial = 66854.0 / 71492.0;
constexpr double Deg = std::numbers::pi / 180;

// The belts' darkening at planetographic latitude lat: NEB, SEB, NTB, STB, each with soft edges.
inline double beltFactor(double lat)
{
    struct Belt {
        double from, to, depth;
    };
    constexpr Belt belts[] = {{7, 18, 0.3}, {-20, -7, 0.3}, {24, 30, 0.2}, {-31, -26, 0.2}};
    double factor = 1;
    for (const Belt& b : belts) {
        const double inside = std::min(lat - b.from, b.to - lat);
        const double w = std::clamp(0.5 + inside / 2.0, 0.0, 1.0);  // 2-degree ramps
        factor -= b.depth * w * w * (3 - 2 * w);
    }
    return factor;
}

// Brightness 0..1 of every pixel, row 0 at the top, before blur and noise.
inline std::vector<double> sharpRender(const Scene& s)
{
    const double b = PolarToEquatorial;
    const double sd = std::sin(s.de * Deg);
    const double cd = std::cos(s.de * Deg);
    // The sky's axes in the body frame (x to the CM's equator, y west, z north), and the Sun.
    const double east[3] = {0, -1, 0};
    const double north[3] = {-sd, 0, cd};
    const double earth[3] = {cd, 0, sd};
    const double sun[3] = {cd * std::cos(s.sunFromCm * Deg), -cd * std::sin(s.sunFromCm * Deg), sd};
    const double pa = s.angle * Deg;
    std::vector<double> out(size_t(s.width) * size_t(s.height), s.sky);
    const int n = s.subsamples;
    for (int py = 0; py < s.height; ++py)
        for (int px = 0; px < s.width; ++px) {
            double sum = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const double x = px - 0.5 + (i + 0.5) / n - s.cx;
                    const double y = py - 0.5 + (j + 0.5) / n - s.cy;
                    // Turned back by the position angle: north up; the left is east unless
                    // mirrored.
                    const double up = (-x * std::sin(pa) - y * std::cos(pa)) / s.req;
                    double left = (-x * std::cos(pa) + y * std::sin(pa)) / s.req;
                    if (s.mirror)
                        left = -left;
                    double p[3];
                    for (int k = 0; k < 3; ++k)
                        p[k] = left * east[k] + up * north[k];
                    // Stretched along z by 1/b, the spheroid is the unit sphere.
                    const double q[3] = {p[0], p[1], p[2] / b};
                    const double d[3] = {earth[0], earth[1], earth[2] / b};
                    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                    const double qd = q[0] * d[0] + q[1] * d[1] + q[2] * d[2];
                    const double qq = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
                    const double disc = qd * qd - dd * (qq - 1);
                    if (disc < 0) {
                        sum += s.sky;
                        continue;
                    }
                    const double t = (-qd + std::sqrt(disc)) / dd;
                    const double surface[3] = {p[0] + t * earth[0], p[1] + t * earth[1],
                                               p[2] + t * earth[2]};
                    double normal[3] = {surface[0], surface[1], surface[2] / (b * b)};
                    const double len = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] +
                                                 normal[2] * normal[2]);
                    for (double& c : normal)
                        c /= len;
                    const double mu = std::max(1e-9, normal[0] * earth[0] + normal[2] * earth[2]);
                    const double mu0 = normal[0] * sun[0] + normal[1] * sun[1] + normal[2] * sun[2];
                    if (mu0 <= 0) {
                        sum += s.sky;
                        continue;
                    }
                    const double lat = std::asin(std::clamp(normal[2], -1.0, 1.0)) / Deg;
                    const double lon = s.cm2 + std::atan2(-surface[1], surface[0]) / Deg;
                    double dLon = std::remainder(lon - s.spotLon2, 360.0) *
                                  std::cos(s.spotLat * Deg) / s.spotLonRadius;
                    const double dLat = (lat - s.spotLat) / s.spotLatRadius;
                    const double r = std::sqrt(dLon * dLon + dLat * dLat);
                    const double spot = 1 - 0.35 * std::clamp(1.5 - r, 0.0, 1.0);
                    const double albedo = beltFactor(lat) * spot;
                    sum += s.sky + s.bright * albedo * (1 - s.limbDarkening * (1 - mu)) * 2 * mu0 /
                                       (mu0 + mu);
                }
            out[size_t(py) * size_t(s.width) + size_t(px)] = sum / (n * n);
        }
    return out;
}

// The scene blurred and with noise.
inline std::vector<double> render(const Scene& s)
{
    std::vector<double> image = sharpRender(s);
    if (s.blurPx > 0) {
        const int reach = int(std::ceil(3 * s.blurPx));
        std::vector<double> kernel(size_t(2 * reach + 1));
        double total = 0;
        for (int k = -reach; k <= reach; ++k)
            total += kernel[size_t(k + reach)] = std::exp(-0.5 * k * k / (s.blurPx * s.blurPx));
        for (double& k : kernel)
            k /= total;
        std::vector<double> pass(image.size());
        const auto blur = [&](const std::vector<double>& from, std::vector<double>& to, int step,
                              int along, int count, int lineStep) {
            for (int line = 0; line < count; ++line)
                for (int i = 0; i < along; ++i) {
                    double v = 0;
                    for (int k = -reach; k <= reach; ++k) {
                        const int at = std::clamp(i + k, 0, along - 1);
                        v += kernel[size_t(k + reach)] *
                             from[size_t(line) * size_t(lineStep) + size_t(at) * size_t(step)];
                    }
                    to[size_t(line) * size_t(lineStep) + size_t(i) * size_t(step)] = v;
                }
        };
        blur(image, pass, 1, s.width, s.height, s.width);
        blur(pass, image, s.width, s.height, s.width, 1);
    }
    std::mt19937 random(s.seed);
    std::normal_distribution<double> gauss(0, s.noise);
    for (double& v : image)
        v = std::clamp(v + gauss(random), 0.0, 1.0);
    return image;
}

// The brightness as an image of format Grayscale8, Grayscale16, RGB32 or RGBX64; the colour ones
// tinted as Jupiter is, their channels' mean the brightness.
inline QImage toImage(const std::vector<double>& v, int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    constexpr double tint[3] = {1.15, 1.0, 0.85};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double b = v[size_t(y) * size_t(width) + size_t(x)];
            const auto level = [&](int c, double full) {
                return std::clamp(std::lround(b * tint[c] * full), 0L, long(full));
            };
            switch (format) {
            case QImage::Format_Grayscale8:
                image.scanLine(y)[x] = uchar(std::lround(b * 255));
                break;
            case QImage::Format_Grayscale16:
                reinterpret_cast<quint16*>(image.scanLine(y))[x] = quint16(std::lround(b * 65535));
                break;
            case QImage::Format_RGBX64:
                reinterpret_cast<QRgba64*>(image.scanLine(y))[x] =
                    QRgba64::fromRgba64(quint16(level(0, 65535)), quint16(level(1, 65535)),
                                        quint16(level(2, 65535)), 65535);
                break;
            default:
                image.setPixel(x, y,
                               qRgb(int(level(0, 255)), int(level(1, 255)), int(level(2, 255))));
            }
        }
    return image;
}

}  // namespace syntheticdisk
