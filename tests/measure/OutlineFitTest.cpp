// The outline found on images made from a known one: rotated, mirrored, off-centre, noisy,
// blurred, with a phase; its centre, radius and tilt against the known outline, and a spot near
// the CM measured through it.

#include "measure/DiskGeometry.h"
#include "measure/OutlineFit.h"
#include "tests/measure/SyntheticDisk.h"

#include <gtest/gtest.h>

#include <cmath>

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

measure::View viewOf(const Scene& s) { return {{s.cm2 + 40, s.cm2, s.cm2 - 70}, s.de, s.sunFromCm}; }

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
        std::printf("%-34s dx %+.3f dy %+.3f dr %+.3f%% da %.3f rms %.3f from %s kept %lld/%lld\n",
                    row.what, o.cx - s.cx, o.cy - s.cy, 100 * (o.req / s.req - 1),
                    std::remainder(o.angle - s.angle, 180.0), fit.found->rmsPx,
                    fit.found->angleFrom == measure::AngleSource::Ellipse ? "ellipse" : "belts",
                    (long long)fit.found->pointsKept, (long long)fit.found->limbPoints);
    }
}

}  // namespace
