#pragma once
// Videos of a mutual event as a camera would record it, for the tests and the bench: the
// moons blurred spots at their predicted places (scaled, turned and drifting across the
// frame), the target dimmed along the predicted curve shifted by a known time and deepened
// by a known factor, the seeing wobbling from frame to frame, and the sky's and the light's
// noise. Written through the tests' SER writer, the frames then filled in.

#include "lightcurve/PredictedCurve.h"
#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"
#include "tests/support/CaptureFiles.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace synthetic {

struct Video {
    phenomena::MutualEvent event;
    int colour = 0;  // 0 mono, 8 the Bayer RGGB
    int width = 96, height = 64;
    int frames = 300;
    double fromJd = 0, toJd = 0;  // the first frame's and the last's, UT
    bool stamps = true;           // else the header's start and no trailer
    double shiftSeconds = 20;     // observed minus computed
    double deepen = 1;            // the light lost is this many times the predicted
    double lightScale = 40000;    // the light of Io, the image's units, in one frame
    double sky = 300;
    double readNoise = 8;         // a pixel's, the image's units
    double photonGain = 1;        // units a photon: the light's noise is its root
    double scintillation = 0.02;  // each moon's light from frame to frame, a share
    double sigma = 1.4;           // the seeing's Gaussian, pixels
    double wobble = 0.12;         // its spread from frame to frame, a share
    double jitter = 0.3;          // pixels of image motion from frame to frame
    double driftPixels = 6;       // the field's drift across the video
    double pixelsPerRadius = 4;
    double angle = 0.3;             // radians from the frame's x axis to the sky's west
    bool flip = false;              // north toward +y
    std::set<int> lostFrames;       // frames in which the reference is gone (a cloud, a bird)
    std::set<int> saturatedFrames;  // frames in which the target fills its pixels
    unsigned seed = 7;
    // Frames of noise drawn and then taken in turn (0: each frame its own), for videos of
    // gigabytes made in seconds.
    int noisePatterns = 0;
};

// The mutual event of that code whose maximum falls within the ten days from fromJd.
inline phenomena::MutualEvent EventNamed(const std::string& code, double fromJd)
{
    for (const phenomena::MutualEvent& e : phenomena::FindMutualEvents(fromJd, fromJd + 10))
        if (phenomena::CodeOf(e) == code)
            return e;
    return {};
}

// A video of Europa's shadow on Ganymede, 2027-01-05 04:24 JST (32 %), from five minutes
// before its first contact to five after its last: Ganymede at the left, Callisto 139 pixels
// to its right for the reference, the frame tilted a little from the moons' line.
inline Video EuropaShadowOnGanymede(int frames, int width = 176, int height = 48,
                                    double pixelsPerRadius = 8)
{
    Video v;
    v.event = EventNamed("2e3", 2461410);
    v.fromJd = v.event.beginJdUt - 300 / 86400.0;
    v.toJd = v.event.endJdUt + 300 / 86400.0;
    v.width = width;
    v.height = height;
    v.frames = frames;
    v.pixelsPerRadius = pixelsPerRadius;
    v.angle = 0.05;
    return v;
}

// The frame's time, UT Julian Day.
inline double FrameJd(const Video& v, int frame)
{
    return v.fromJd + (v.toJd - v.fromJd) * frame / std::max(v.frames - 1, 1);
}

inline int64_t TicksOfJd(double jd)
{
    // 0001-01-01 00:00 UT is JD 1721425.5.
    return int64_t(std::llround((jd - 1721425.5) * 864e9));
}

inline std::array<double, 2> PixelOf(const Video& v, const phenomena::MoonState& m, double cx,
                                     double cy)
{
    const double c = std::cos(v.angle), s = std::sin(v.angle);
    const double north = v.flip ? m.y : -m.y;
    return {cx + v.pixelsPerRadius * (c * m.x - s * north),
            cy + v.pixelsPerRadius * (s * m.x + c * north)};
}

// The moon's pixel in the frame, the target's and the reference's midpoint in the first
// frame at its centre.
inline std::array<double, 2> PlaceIn(const Video& v, int moon, int reference, int frame)
{
    const auto first = phenomena::StateAt(v.fromJd);
    const auto now = phenomena::StateAt(FrameJd(v, frame));
    const int target = v.event.passive;
    const auto sky = PixelOf(v, now[std::size_t(moon - 1)], 0, 0);
    const auto t0 = PixelOf(v, first[std::size_t(target - 1)], 0, 0);
    const auto r0 = PixelOf(v, first[std::size_t(reference - 1)], 0, 0);
    const double drift = v.driftPixels * frame / std::max(v.frames - 1, 1);
    return {sky[0] - (t0[0] + r0[0]) / 2 + (v.width - 1) / 2.0 + drift,
            sky[1] - (t0[1] + r0[1]) / 2 + (v.height - 1) / 2.0 + drift / 2};
}

// The light the target keeps at jd: the prediction shifted and deepened; for an
// occultation the passive moon's own, so that the pair's follows the curve.
inline double TargetLight(const Video& v, const lightcurve::PredictedCurve& curve, double jd)
{
    const double lost = 1 - curve.at(jd - v.shiftSeconds / 86400);
    return std::max(1 - v.deepen * lost / curve.share(), 0.0);
}

inline void Write(const std::filesystem::path& path, const Video& v, int reference)
{
    capturefiles::Ser ser;
    ser.colour = v.colour;
    ser.width = v.width;
    ser.height = v.height;
    ser.depth = 16;
    ser.frames = v.frames;
    ser.bytesPerPixel = 2;
    ser.utc = TicksOfJd(v.fromJd);
    ser.local = ser.utc + int64_t(9) * 3600 * capturefiles::TicksASecond;
    if (v.stamps)
        for (int f = 0; f < v.frames; ++f)
            ser.stamps.push_back(TicksOfJd(FrameJd(v, f)));
    capturefiles::Write(path, ser);
    // The byte order flag as the capture programs write it: 0 for little-endian samples.
    capturefiles::Patch(path, 22, 0);

    const lightcurve::PredictedCurve curve(v.event);
    std::mt19937 random(v.seed);
    std::normal_distribution<double> normal;
    std::vector<double> light(std::size_t(v.width) * std::size_t(v.height));
    std::string bytes(light.size() * 2, '\0');
    std::vector<std::vector<float>> patterns(std::size_t(v.noisePatterns));
    for (auto& pattern : patterns) {
        pattern.resize(light.size());
        for (float& n : pattern)
            n = float(normal(random));
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    for (int f = 0; f < v.frames; ++f) {
        const double jd = FrameJd(v, f);
        const auto state = phenomena::StateAt(jd);
        const double sigma = v.sigma * (1 + v.wobble * normal(random));
        const double jx = v.jitter * normal(random), jy = v.jitter * normal(random);
        std::fill(light.begin(), light.end(), v.sky);
        for (int moon = 1; moon <= 4; ++moon) {
            const auto& m = state[std::size_t(moon - 1)];
            if (m.occulted || m.eclipsed || m.inTransit)
                continue;
            if (moon == reference && v.lostFrames.count(f))
                continue;
            double flux = v.lightScale * lightcurve::RelativeBrightness(moon) *
                          (1 + v.scintillation * normal(random));
            if (moon == v.event.passive)
                flux *= v.saturatedFrames.count(f) ? 100 : TargetLight(v, curve, jd);
            const auto p = PlaceIn(v, moon, reference, f);
            const double px = p[0] + jx, py = p[1] + jy;
            const double peak = flux / (2 * std::numbers::pi * sigma * sigma);
            const int reach = int(std::ceil(5 * sigma));
            for (int y = std::max(int(py) - reach, 0); y <= std::min(int(py) + reach, v.height - 1);
                 ++y)
                for (int x = std::max(int(px) - reach, 0);
                     x <= std::min(int(px) + reach, v.width - 1); ++x)
                    light[std::size_t(y) * std::size_t(v.width) + std::size_t(x)] +=
                        peak * std::exp(-((x - px) * (x - px) + (y - py) * (y - py)) /
                                        (2 * sigma * sigma));
        }
        const float* pattern =
            patterns.empty() ? nullptr : patterns[std::size_t(f) % patterns.size()].data();
        for (std::size_t i = 0; i < light.size(); ++i) {
            const double n = pattern ? double(pattern[i]) : normal(random);
            const double noisy =
                light[i] + n * std::sqrt(v.readNoise * v.readNoise + light[i] * v.photonGain);
            const auto value = uint16_t(std::clamp(std::lround(noisy), 0L, 65535L));
            bytes[2 * i] = char(value & 0xff);
            bytes[2 * i + 1] = char(value >> 8);
        }
        out.seekp(std::streamoff(178 + int64_t(f) * int64_t(bytes.size())));
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
}

}  // namespace synthetic
