// The view interaction's arithmetic, figures worked by hand from the rules in ViewMath.h.

#include "interaction/ViewMath.h"

#include <gtest/gtest.h>

namespace {

struct OriginCase {
    const char* name;
    int32_t zoomFactor, sliderZoom, centreX, centreY;
    double pictureHeight;
    float viewScale;
    float left, top;
};

class ZoomOriginTest : public testing::TestWithParam<OriginCase> {};

TEST_P(ZoomOriginTest, PlacesTheMagnifiedSky)
{
    const OriginCase c = GetParam();
    const interaction::Origin o = interaction::zoomOrigin(c.zoomFactor, c.sliderZoom, c.centreX,
                                                          c.centreY, c.pictureHeight, c.viewScale);
    EXPECT_FLOAT_EQ(o.left, c.left);
    EXPECT_FLOAT_EQ(o.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomOriginTest,
    testing::Values(
        // 1.17 x (5000 / 5 + 680) = 1965.6
        OriginCase{"unmagnified", 1, 0, 6550, 3000, 5000, 1.0f, 0, 1965.6f},
        // 1000 x 2 - 1000; 2 x 1965.6 + (1000 - 500)
        OriginCase{"twice", 2, 0, 1000, 500, 5000, 1.0f, 1000, 4431.2f},
        // 5002.5 rounds to the even 5002, and 5002 / 5 drops the remainder: 1000 again.
        OriginCase{"height rounded then divided", 1, 0, 0, 0, 5002.5, 1.0f, 0, 1965.6f},
        // 5004.9 rounds to 5005: 1.17 x 1681
        OriginCase{"height rounded up", 1, 0, 0, 0, 5004.9, 1.0f, 0, 1966.77f},
        // (0.5 - 1) x 10 x 80; 1.17 x 680 + (0.5 - 1) x 10 x 20
        OriginCase{"smaller window", 1, 10, 0, 0, 0, 0.5f, -400, 695.6f},
        // 100 + 0.5 x 3 x 80; 2 x 1.17 x 680 + 50 + 0.5 x 3 x 20
        OriginCase{"larger window, twice", 2, 3, 100, 50, 0, 1.5f, 220, 1671.2f}),
    [](const testing::TestParamInfo<OriginCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

struct CentreCase {
    float origin;
    double pictureSize;
    float viewScale;
    int32_t want;
};

class ViewCentreTest : public testing::TestWithParam<CentreCase> {};

TEST_P(ViewCentreTest, HalvesThenScales)
{
    const CentreCase c = GetParam();
    EXPECT_EQ(interaction::viewCentre(c.origin, c.pictureSize, c.viewScale), c.want)
        << c.origin << " + half of " << c.pictureSize << " over " << c.viewScale;
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewCentreTest,
                         testing::Values(CentreCase{0, 1000, 1, 500},
                                         // The half drops the remainder: 1001 / 2 = 500.
                                         CentreCase{100, 1001, 1, 600}, CentreCase{0, 5, 1, 2},
                                         // (-300 + 500) / 0.5
                                         CentreCase{-300, 1000, 0.5f, 400},
                                         // 2.5 and 3.5 go to the even neighbour.
                                         CentreCase{0.5f, 4, 1, 2}, CentreCase{1.5f, 4, 1, 4}));

struct ShownCase {
    const char* name;
    double x, y, radius;
    bool shown;
};

class DiskShownTest : public testing::TestWithParam<ShownCase> {};

// In a sky 1000 x 400.
TEST_P(DiskShownTest, WhollyInsideOrCentredWhereTooLarge)
{
    const ShownCase c = GetParam();
    EXPECT_EQ(interaction::diskShown(c.x, c.y, c.radius, 1000, 400), c.shown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DiskShownTest,
                         testing::Values(ShownCase{"inside", 500, 200, 100, true},
                                         ShownCase{"touching the corner", 100, 100, 100, true},
                                         ShownCase{"over the top edge", 500, 99, 100, false},
                                         ShownCase{"over the right edge", 901, 200, 100, false},
                                         ShownCase{"far off", -5000, 200, 100, false},
                                         // Taller than the sky: its centre in the middle.
                                         ShownCase{"taller, centred", 500, 200, 300, true},
                                         ShownCase{"taller, off the middle", 500, 201, 300,
                                                   false}));

struct PanCase {
    float origin, pointer;
    int32_t lastPointer;
    float want;
};

class PannedTest : public testing::TestWithParam<PanCase> {};

TEST_P(PannedTest, MovesAgainstThePointerAtFiveSixths)
{
    const PanCase c = GetParam();
    EXPECT_FLOAT_EQ(interaction::panned(c.origin, c.pointer, c.lastPointer), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, PannedTest,
                         testing::Values(PanCase{100, 112, 100, 90}, PanCase{100, 88, 100, 110},
                                         PanCase{0, 6, 0, -5}, PanCase{-40, 250, 250, -40}));

}  // namespace
