#include "PrintedValue.h"
#include "ephemeris/Internal.h"
#include "ephemeris/ephemeris.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>

namespace {

using ephemeris::JupiterGeom;
using ephemeris::MoonSet;
using ephemeris::detail::MoonTrace;
using ephemeris_test::Printed;

// The reference instant, 1 January 2000, 12h UT. Its figures are the reference values of
// the program's ephemeris, worked with the same method and constants to the decimals given;
// they are not printed in Meeus's book, whose worked examples use other instants.
// Days from JD 2415020.0 to it.
double D2000() { return ephemeris::JulianDay(2000, 1, 1.5) - 2415020.0; }

MoonTrace Trace2000()
{
    const double d = D2000();
    return ephemeris::detail::TraceMoonPositions(d, ephemeris::JupiterGeometry(d));
}

// ---- the reference moon table -------------------------------------------------------

struct MoonRow {
    const char* name;
    std::size_t moon;  // 0 is Io
    double u, U, r, X, Y;
};

std::ostream& operator<<(std::ostream& os, const MoonRow& row) { return os << row.name; }

std::string MoonName(const testing::TestParamInfo<MoonRow>& info) { return info.param.name; }

class MoonPositionsTest : public testing::TestWithParam<MoonRow> {};

TEST_P(MoonPositionsTest, PlaceMatchReferenceValues)
{
    const MoonRow& row = GetParam();
    const double d = D2000();
    const MoonSet moons = ephemeris::MoonPositions(d, ephemeris::JupiterGeometry(d));
    EXPECT_PRINTED(moons.U[row.moon], (Printed{row.U, 4}));
    EXPECT_PRINTED(moons.X[row.moon], (Printed{row.X, 4}));
    EXPECT_PRINTED(moons.Y[row.moon], (Printed{row.Y, 4}));
}

TEST_P(MoonPositionsTest, ArgumentAndDistanceMatchPublishedValues)
{
    const MoonRow& row = GetParam();
    const MoonTrace t = Trace2000();
    EXPECT_PRINTED(t.u[row.moon], (Printed{row.u, 4}));
    EXPECT_PRINTED(t.r[row.moon], (Printed{row.r, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    D2000, MoonPositionsTest,
    testing::Values(MoonRow{"Io", 0, 167.4294, 167.1610, 5.8860, 1.3079, 0.2899},
                    MoonRow{"Europa", 1, 4.7551, 4.4356, 9.3123, 0.7202, -0.4689},
                    MoonRow{"Ganymede", 2, 13.4161, 13.3663, 14.9677, 3.4602, -0.7355},
                    MoonRow{"Callisto", 3, 233.2911, 234.1346, 26.3535, -21.3567, 0.7798}),
    MoonName);

TEST(MoonPositions, SharedArgumentsMatchPublishedValues)
{
    const MoonTrace t = Trace2000();
    EXPECT_PRINTED(t.d1, (Printed{36524.974038, 6}));
    EXPECT_PRINTED(t.p, (Printed{9.013542, 6}));
    EXPECT_PRINTED(t.G, (Printed{343.36169, 5}));
    EXPECT_PRINTED(t.H, (Printed{86.62925, 5}));
}

// ---- behaviour over many instants ---------------------------------------------------

template <typename Check>
void ForEachInstant(Check check)
{
    for (int step = 0; step < 4000; ++step) {  // every 0.1 day for 400 days
        const double d = D2000() + 0.1 * step;
        SCOPED_TRACE(testing::Message() << "d " << d);
        check(d, ephemeris::JupiterGeometry(d));
    }
}

// With the Earth in Jupiter's equatorial plane every moon appears on the equator.
TEST(MoonPositions, NoDeclinationPutsEveryMoonOnTheEquator)
{
    ForEachInstant([](double d, JupiterGeom geom) {
        geom.DE = 0.0;
        const MoonSet m = ephemeris::MoonPositions(d, geom);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(m.Y[k], 0.0);
    });
}

// Near U = 0 a moon stands in front of Jupiter: X near 0 and, with the Earth north of
// the equator, Y negative; near U = 180 it stands behind with Y positive.
TEST(MoonPositions, ConjunctionsFollowU)
{
    int front = 0;
    int behind = 0;
    ForEachInstant([&](double d, const JupiterGeom& geom) {
        ASSERT_GT(geom.DE, 0.0);  // the Earth stays north of Jupiter's equator over this year
        const MoonSet m = ephemeris::MoonPositions(d, geom);
        for (std::size_t k = 0; k < 4; ++k) {
            const double fromFront = std::remainder(m.U[k], 360.0);
            const double fromBehind = std::remainder(m.U[k] - 180.0, 360.0);
            if (std::fabs(fromFront) < 1.0) {
                ++front;
                EXPECT_LT(std::fabs(m.X[k]), 0.5);
                EXPECT_LT(m.Y[k], 0.0);
            } else if (std::fabs(fromBehind) < 1.0) {
                ++behind;
                EXPECT_LT(std::fabs(m.X[k]), 0.5);
                EXPECT_GT(m.Y[k], 0.0);
            }
        }
    });
    EXPECT_GT(front, 10);
    EXPECT_GT(behind, 10);
}

// The corrected arguments are not reduced again: near 0 a correction can take U below 0,
// and near 360 past it.
TEST(MoonPositions, UIsNotReducedAfterCorrection)
{
    bool below = false;
    bool above = false;
    ForEachInstant([&](double d, const JupiterGeom& geom) {
        const MoonSet m = ephemeris::MoonPositions(d, geom);
        for (double u : m.U) {
            below = below || u < 0.0;
            above = above || u >= 360.0;
        }
    });
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
}

}  // namespace
