// The outline found on images made from a known one: rotated, mirrored, off-centre, noisy,
// blurred, with a phase; its centre, radius and tilt against the known outline, and a spot near
// the CM measured through it.

#include "measure/DiskGeometry.h"
#include "measure/OutlineFit.h"
#include "tests/measure/SyntheticDisk.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using syntheticdisk::Scene;

measure::GreyImage greyOf(const Scene& s)
{
    const std::vector<double> v = syntheticdisk::render(s);
    measure::GreyImage image;
    image.width = s.width;
    image.height = s.height;
    image.pixels.assign(v.begin(), v.end());
    return image;
}

measure::View viewOf(const Scene& s)
{
    return {{s.cm2 + 40, s.cm2, s.cm2 - 70}, s.de, s.sunFromCm};
}

double tiltGap(double a, double b) { return std::abs(std::remainder(a - b, 180.0)); }

Scene scene(double cx, double cy, double req, double angle, bool mirror)
{
    Scene s;
    s.width = int(std::ceil(std::max(cx, 0.0) + req * 1.35));
    s.height = int(std::ceil(std::max(cy, 0.0) + req * 1.35));
    s.cx = cx;
    s.cy = cy;
    s.req = req;
    s.angle = angle;
    s.mirror = mirror;
    return s;
}

struct Row {
    const char* what;
    Scene scene;
};

std::vector<Row> rows()
{
    std::vector<Row> r;
    r.push_back({"centred, north up", scene(180, 180, 120, 0, false)});
    r.push_back({"off-centre, rotated", scene(171.3, 205.8, 110, 37, false)});
    r.push_back({"mirrored, south up and more", scene(190, 170, 130, 200, true)});
    r.push_back({"radius 100, tilted the other way", scene(150.5, 140.25, 100, 312, false)});
    Scene noisy = scene(200, 200, 140, 104, true);
    noisy.noise = 0.04;
    noisy.blurPx = 2.2;
    noisy.seed = 5;
    r.push_back({"noisy and blurred", noisy});
    Scene phase = scene(190, 190, 130, 163, false);
    phase.sunFromCm = 11.5;
    phase.de = -3.4;
    r.push_back({"phase, Sun east", phase});
    Scene phaseWest = scene(210, 185, 150, 8, true);
    phaseWest.sunFromCm = -10.8;
    phaseWest.de = 3.9;
    r.push_back({"phase, Sun west, mirrored", phaseWest});
    Scene dark = scene(180, 180, 120, 71, false);
    dark.limbDarkening = 0.8;
    dark.bright = 0.5;
    r.push_back({"strong limb darkening", dark});
    return r;
}

TEST(OutlineFitTest, FoundOutlineMatchesTheKnownOne)
{
    for (const Row& row : rows()) {
        const Scene& s = row.scene;
        const measure::OutlineFitting fit = measure::FitOutline(greyOf(s), viewOf(s));
        ASSERT_TRUE(fit.found) << row.what;
        const measure::Outline& o = fit.found->outline;
        EXPECT_NEAR(o.cx, s.cx, 0.5) << row.what;
        EXPECT_NEAR(o.cy, s.cy, 0.5) << row.what;
        EXPECT_NEAR(o.req / s.req, 1, 0.005) << row.what;
        EXPECT_LT(tiltGap(o.angle, s.angle), 1) << row.what << ": " << o.angle;
        EXPECT_FALSE(o.mirror);
        EXPECT_EQ(fit.found->terminatorLeftOut, s.sunFromCm != 0) << row.what;
    }
}

// The rendered spot is where the geometry puts it: the darkness the spot adds, weighed, is
// centred on the pixel of its longitude and latitude (a small spot near the CM, no blur).
TEST(OutlineFitTest, SpotIsRenderedWhereTheGeometryPutsIt)
{
    Scene s = scene(200, 200, 150, 25, false);
    s.blurPx = 0;
    s.noise = 0;
    s.spotLonRadius = 2;
    s.spotLatRadius = 1.5;
    s.spotLon2 = 3;
    const std::vector<double> with = syntheticdisk::render(s);
    s.spotLon2 = 183;  // the far side
    const std::vector<double> without = syntheticdisk::render(s);
    double w = 0;
    double x = 0;
    double y = 0;
    for (int py = 0; py < s.height; ++py)
        for (int px = 0; px < s.width; ++px) {
            const double d = without[size_t(py * s.width + px)] - with[size_t(py * s.width + px)];
            w += d;
            x += d * px;
            y += d * py;
        }
    const measure::ImagePoint p =
        measure::PixelOf({s.cx, s.cy, s.req, s.angle, s.mirror}, viewOf(s), 1, 3, s.spotLat);
    EXPECT_NEAR(x / w, p.x, 0.1);
    EXPECT_NEAR(y / w, p.y, 0.1);
}

// A spot near the CM measured through the found outline: within 0.3 degrees of its known
// longitude and latitude, whichever way the image is turned.
TEST(OutlineFitTest, SpotNearTheCmThroughTheFoundOutline)
{
    for (Row row : rows()) {
        Scene& s = row.scene;
        s.cm2 = 250;
        s.spotLon2 = 254;
        s.spotLat = -22;
        const measure::View view = viewOf(s);
        const measure::OutlineFitting fit = measure::FitOutline(greyOf(s), view);
        ASSERT_TRUE(fit.found) << row.what;
        // The found angle is known modulo 180 and the mirror not at all: the user settles them.
        measure::Outline o = fit.found->outline;
        o.mirror = s.mirror;
        if (std::abs(std::remainder(o.angle - s.angle, 360.0)) > 90)
            o.angle += 180;
        const measure::ImagePoint spot = measure::PixelOf({s.cx, s.cy, s.req, s.angle, s.mirror},
                                                          view, 1, s.spotLon2, s.spotLat);
        const auto measured = measure::PointAt(o, view, spot.x, spot.y);
        ASSERT_TRUE(measured) << row.what;
        EXPECT_NEAR(measured->lon[1], s.spotLon2, 0.3) << row.what;
        EXPECT_NEAR(measured->latPg, s.spotLat, 0.3) << row.what;
    }
}

// The RMS says how good the outline is: it grows with the noise.
TEST(OutlineFitTest, RmsGrowsWithTheNoise)
{
    double last = 0;
    for (const double noise : {0.0, 0.01, 0.03, 0.08}) {
        Scene s = scene(180, 180, 120, 10, false);
        s.noise = noise;
        const measure::OutlineFitting fit = measure::FitOutline(greyOf(s), viewOf(s));
        ASSERT_TRUE(fit.found) << noise;
        EXPECT_GT(fit.found->rmsPx, last) << noise;
        last = fit.found->rmsPx;
    }
    EXPECT_LT(last, 5);
}

// A small disk's flattening cannot fix its tilt: the belts give it.
TEST(OutlineFitTest, SmallDiskTakesItsTiltFromTheBelts)
{
    Scene s = scene(60, 60, 40, 128, false);
    s.noise = 0.02;
    const measure::OutlineFitting fit = measure::FitOutline(greyOf(s), viewOf(s));
    ASSERT_TRUE(fit.found);
    EXPECT_EQ(fit.found->angleFrom, measure::AngleSource::Belts);
    EXPECT_LT(tiltGap(fit.found->outline.angle, s.angle), 1);
    EXPECT_NEAR(fit.found->outline.cx, s.cx, 0.5);
    EXPECT_NEAR(fit.found->outline.req, s.req, 0.01 * s.req);
}

TEST(OutlineFitTest, WhatGivesNoOutline)
{
    measure::GreyImage flat;
    flat.width = 50;
    flat.height = 40;
    flat.pixels.assign(2000, 0.25f);
    EXPECT_EQ(measure::FitOutline(flat, {}).fault, measure::FitFault::NoDisk);
    EXPECT_EQ(measure::FitOutline(measure::GreyImage{}, {}).fault, measure::FitFault::NoDisk);

    const Scene tiny = scene(20, 20, 6, 0, false);
    EXPECT_EQ(measure::FitOutline(greyOf(tiny), viewOf(tiny)).fault, measure::FitFault::TooSmall);

    // A crop inside the disk: no limb at all.
    Scene inside = scene(100, 100, 300, 0, false);
    inside.width = 200;
    inside.height = 200;
    const measure::OutlineFitting fit = measure::FitOutline(greyOf(inside), viewOf(inside));
    EXPECT_FALSE(fit.found);
    EXPECT_EQ(fit.fault, measure::FitFault::Cut);
}

// A disk the frame cuts through is still found from the limb it shows: here a third of it.
TEST(OutlineFitTest, DiskCutByTheFrame)
{
    Scene cut = scene(180, 180, 120, 0, false);
    cut.cx = 20;
    cut.width = 200;
    const measure::OutlineFitting fit = measure::FitOutline(greyOf(cut), viewOf(cut));
    ASSERT_TRUE(fit.found);
    EXPECT_NEAR(fit.found->outline.cx, cut.cx, 0.5);
    EXPECT_NEAR(fit.found->outline.cy, cut.cy, 0.5);
    EXPECT_NEAR(fit.found->outline.req, cut.req, 0.005 * cut.req);
}

}  // namespace
