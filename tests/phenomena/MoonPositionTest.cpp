// The moons' apparent places against Meeus's worked example 44.b (Astronomical Algorithms,
// 2nd ed., p. 313): 1992 December 16 at 0h UT, JDE 2448972.50068, by the E5 method.
#include "phenomena/Geometry.h"

#include <gtest/gtest.h>

namespace {

struct PlaceRow {
    const char* name;
    int moon;
    double x, y;  // printed to four decimals
};

std::ostream& operator<<(std::ostream& os, const PlaceRow& row) { return os << row.name; }

class MoonPlaceTest : public testing::TestWithParam<PlaceRow> {};

// The book leaves Jupiter's own motion out of each moon's light time; counting it moves a
// moon by up to 0.0011 radii (80 km, for Callisto far from Jupiter along the line of sight).
constexpr double Tolerance = 0.0015;

TEST_P(MoonPlaceTest, MatchesTheWorkedExample)
{
    const PlaceRow& row = GetParam();
    const phenomena::Vsop87Positions planets;
    const phenomena::MoonView v =
        phenomena::ViewOf(phenomena::FrameAt(planets, 2448972.50068), row.moon);
    EXPECT_NEAR(v.x, row.x, Tolerance);
    EXPECT_NEAR(v.y, row.y, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Example44b, MoonPlaceTest,
                         testing::Values(PlaceRow{"Io", 0, -3.4502, 0.2137},
                                         PlaceRow{"Europa", 1, 7.4418, 0.2753},
                                         PlaceRow{"Ganymede", 2, 1.2010, 0.5900},
                                         PlaceRow{"Callisto", 3, 7.0720, 1.0291}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
