// The shared rules where the ephemeris's int64 wrapper cannot show them: the double result
// beyond the int64 range, and division rounded towards minus infinity.

#include "numeric/Arithmetic.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct RoundCase {
    double x, want;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, KeepsTheWholeDoubleRange)
{
    EXPECT_EQ(numeric::roundHalfEven(GetParam().x), GetParam().want) << "x = " << GetParam().x;
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEvenTest,
                         testing::Values(RoundCase{-0.5, 0.0}, RoundCase{6.5, 6.0},
                                         RoundCase{7.5, 8.0}, RoundCase{-7.5, -8.0},
                                         // Past 2^53 every double is whole and comes back as it is.
                                         RoundCase{1e300, 1e300}, RoundCase{-1e300, -1e300},
                                         RoundCase{Infinity, Infinity},
                                         RoundCase{-Infinity, -Infinity}));

TEST(RoundHalfEven, NanStaysNan)
{
    EXPECT_TRUE(std::isnan(numeric::roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

struct DivCase {
    int64_t a, b, want;
};

class FloorDivTest : public testing::TestWithParam<DivCase> {};

TEST_P(FloorDivTest, RoundsTowardsMinusInfinity)
{
    const DivCase c = GetParam();
    EXPECT_EQ(numeric::floorDiv(c.a, c.b), c.want) << c.a << " / " << c.b;
}

constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(Cases, FloorDivTest,
                         testing::Values(DivCase{7, 2, 3}, DivCase{-7, 2, -4}, DivCase{7, -2, -4},
                                         DivCase{-7, -2, 3}, DivCase{-8, 2, -4}, DivCase{0, -5, 0},
                                         // One second before the epoch is the day before it.
                                         DivCase{-1, 86400, -1}, DivCase{-86400, 86400, -1},
                                         DivCase{-86401, 86400, -2},
                                         DivCase{Int64Min, 86400, -106751991167301}));

}  // namespace
