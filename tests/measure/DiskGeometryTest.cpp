// The pixel <-> surface geometry: worked cases of the orthographic spheroid, the conventions of
// east, mirror and position angle, and the round trip over the visible hemisphere.

#include "measure/DiskGeometry.h"
#include "measure/InstantView.h"
#include "observer/Instant.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

using measure::Outline;
using measure::View;

constexpr double Deg = std::numbers::pi / 180;
// a / b of the spheroid, 71492 / 66854.
constexpr double AOverB = 71492.0 / 66854.0;

double planetographic(double planetocentric)
{
    return std::atan(AOverB * AOverB * std::tan(planetocentric * Deg)) / Deg;
}

double angleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

struct Case {
    Outline outline;
    View view;
};

const Case Cases[] = {
    {{200, 150, 100, 0, false}, {{10, 20, 30}, 0, 0}},
    {{200.5, 149.25, 123.4, 37, false}, {{350, 5, 180}, 3.4, 0}},
    {{64, 300, 80, 180, true}, {{0.5, 359.5, 90}, -3.9, 11}},
    {{1000, 1000, 900, 271.5, true}, {{123, 234, 345}, 2.2, -9}},
};

// The disk's centre is the sub-Earth point: the CMs, planetocentric latitude DE.
TEST(DiskGeometryTest, CentreGivesTheCmAndDe)
{
    for (const Case& c : Cases) {
        const auto p = measure::PointAt(c.outline, c.view, c.outline.cx, c.outline.cy);
        ASSERT_TRUE(p);
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(angleGap(p->lon[k], c.view.cm[k]), 1e-9) << k;
        EXPECT_NEAR(p->latPc, c.view.de, 1e-9);
        EXPECT_NEAR(p->latPg, planetographic(c.view.de), 1e-9);
        // The normal at the sub-Earth point leans from the line of sight by pg - pc.
        EXPECT_NEAR(p->mu, std::cos((p->latPg - p->latPc) * Deg), 1e-12);
    }
}

// A point of the equator 90 degrees east of the CM is on the limb, REQ from the centre: to the
// left with north up, to the right when mirrored or south up, above at position angle 270.
TEST(DiskGeometryTest, EquatorNinetyDegreesFromTheCmIsOnTheLimb)
{
    struct Row {
        double angle;
        bool mirror;
        double dx, dy;  // the east limb's direction on the image
    };
    const Row rows[] = {{0, false, -1, 0}, {0, true, 1, 0},     {180, false, 1, 0},
                        {90, false, 0, 1}, {270, false, 0, -1}, {90, true, 0, -1}};
    for (const Row& r : rows)
        for (const double de : {0.0, 3.7, -2.5}) {
            const Outline o{300, 200, 150, r.angle, r.mirror};
            const View v{{40, 50, 60}, de, 0};
            for (const double side : {1.0, -1.0}) {
                const measure::ImagePoint p = measure::PixelOf(o, v, 1, 50 + side * 90, 0);
                // The program's degree factor is not quite pi/180: 90 degrees' cosine is 1e-10.
                EXPECT_NEAR(p.mu, 0, 1e-9);
                EXPECT_NEAR(p.x, o.cx + side * r.dx * o.req, 1e-6) << r.angle << r.mirror;
                EXPECT_NEAR(p.y, o.cy + side * r.dy * o.req, 1e-6) << r.angle << r.mirror;
            }
            // Just inside the east limb the longitude is nearly CM + 90.
            const auto inside =
                measure::PointAt(o, v, o.cx + 0.999 * r.dx * o.req, o.cy + 0.999 * r.dy * o.req);
            ASSERT_TRUE(inside);
            EXPECT_GT(inside->lon[1], 50 + 85);
            EXPECT_LT(inside->lon[1], 50 + 90);
        }
}

// Off the disk is off the disk: past the equatorial limb, and past the polar one at the
// spheroid's apparent polar radius b' = sqrt(b^2 cos^2 DE + a^2 sin^2 DE).
TEST(DiskGeometryTest, LimbAtTheApparentRadii)
{
    for (const double de : {0.0, 4.0, -3.0}) {
        const Outline o{250, 250, 200, 0, false};
        const View v{{0, 0, 0}, de, 0};
        const double b = 1 / AOverB;
        const double polar = o.req * std::sqrt(b * b * std::cos(de * Deg) * std::cos(de * Deg) +
                                               std::sin(de * Deg) * std::sin(de * Deg));
        EXPECT_NEAR(measure::ApparentAxisRatio(de), polar / o.req, 1e-12);
        for (const double sign : {1.0, -1.0}) {
            EXPECT_TRUE(measure::PointAt(o, v, o.cx + sign * (o.req - 0.01), o.cy));
            EXPECT_FALSE(measure::PointAt(o, v, o.cx + sign * (o.req + 0.01), o.cy));
            EXPECT_TRUE(measure::PointAt(o, v, o.cx, o.cy + sign * (polar - 0.01)));
            EXPECT_FALSE(measure::PointAt(o, v, o.cx, o.cy + sign * (polar + 0.01)));
        }
    }
}

// Any visible point comes back from its pixel with its longitudes and latitudes, the two
// latitudes related by tan pg = (a/b)^2 tan pc.
TEST(DiskGeometryTest, RoundTripOverTheVisibleHemisphere)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    int checked = 0;
    while (checked < 2000) {
        const Outline o{unit(random) * 2000, unit(random) * 2000, 20 + unit(random) * 1500,
                        unit(random) * 720 - 360, unit(random) < 0.5};
        const View v{{unit(random) * 360, unit(random) * 360, unit(random) * 360},
                     unit(random) * 8 - 4,
                     unit(random) * 24 - 12};
        const int system = int(unit(random) * 3);
        const double lon = unit(random) * 360;
        const double lat = unit(random) * 170 - 85;
        const measure::ImagePoint px = measure::PixelOf(o, v, system, lon, lat);
        if (px.mu < 0.05)
            continue;
        ++checked;
        const auto back = measure::PointAt(o, v, px.x, px.y);
        ASSERT_TRUE(back);
        EXPECT_LT(angleGap(back->lon[system], lon), 1e-7);
        EXPECT_NEAR(back->latPg, lat, 1e-7);
        EXPECT_NEAR(back->latPg, planetographic(back->latPc), 1e-7);
        EXPECT_NEAR(back->mu, px.mu, 1e-9);
        EXPECT_NEAR(back->mu0, px.mu0, 1e-9);
        // The other systems keep their CMs' differences.
        const int other = (system + 1) % 3;
        EXPECT_LT(angleGap(back->lon[other] - back->lon[system], v.cm[other] - v.cm[system]), 1e-7);
    }
}

// The phase: the sub-solar point is fully lit, the limb on the Sun's side lit, the one across
// the terminator dark, and where a point lies does not depend on it.
TEST(DiskGeometryTest, PhaseDecidesWhatIsLit)
{
    const Outline o{300, 300, 200, 15, false};
    for (const double sun : {11.0, -11.0}) {
        const View lit{{100, 200, 300}, 2.5, sun};
        const View full{{100, 200, 300}, 2.5, 0};
        const measure::ImagePoint subSolar = measure::PixelOf(o, lit, 1, 200 + sun, 2.5);
        EXPECT_NEAR(subSolar.mu0, 1, 1e-3);  // its planetographic latitude is near DE's
        const double towards = sun > 0 ? 1 : -1;
        EXPECT_GT(measure::PixelOf(o, lit, 1, 200 + towards * 89, 0).mu0, 0);
        EXPECT_LT(measure::PixelOf(o, lit, 1, 200 - towards * 85, 0).mu0, 0);
        const measure::ImagePoint a = measure::PixelOf(o, lit, 1, 230, -20);
        const measure::ImagePoint b = measure::PixelOf(o, full, 1, 230, -20);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
}

// The instant's view: the figures' geometric CMs, and the Sun on the disk's east side before
// opposition (Jupiter in the morning sky, 11 February 2027), on its west side after.
TEST(DiskGeometryTest, ViewOfAnInstant)
{
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    struct Row {
        const char* jst;
        double sunSign;
    };
    for (const Row& r : {Row{"2026-11-01T04:00", 1}, Row{"2027-05-01T21:00", -1}}) {
        const observer::CivilTime t = observer::JstOf(observer::ReadTime(r.jst).instant);
        const figures::ClockDate ut = figures::JstToUt({t.year, t.month, t.day, t.hour, t.minute},
                                                       numeric::MonthDaysOf(t.year));
        const figures::Figures f = figures::FiguresAt(ut, 0, table);
        const View v = measure::ViewAt(f);
        EXPECT_EQ(v.cm, f.geometric);
        EXPECT_GT(std::abs(v.sunFromCm), 5) << r.jst;
        EXPECT_LT(std::abs(v.sunFromCm), 12) << r.jst;
        EXPECT_EQ(v.sunFromCm > 0 ? 1 : -1, r.sunSign) << r.jst;
        EXPECT_LT(std::abs(v.de), 4) << r.jst;
    }
}

}  // namespace
