// Delta T against the published figures it is built from, and without jumps where its
// pieces meet.
#include <gtest/gtest.h>

#include "phenomena/DeltaT.h"

#include <cmath>

namespace {

using phenomena::DeltaTSeconds;

struct DeltaTRow {
    double year;
    double seconds;
    double tolerance;
};

TEST(DeltaT, MatchesPublishedValues)
{
    const DeltaTRow rows[] = {
        {1900.0, -2.79, 0.01},   // Espenak and Meeus, the 1900-1920 polynomial at its origin
        {1950.0, 29.07, 0.01},   // the 1941-1961 polynomial at its origin
        {1975.0, 45.45, 0.01},   // the 1961-1986 polynomial at its origin
        {2010.0, 66.07, 0.01},   // observed, IERS
        {2020.0, 69.36, 0.01},   // observed, IERS
        {2026.0, 69.2, 0.3},     // about 69 s, as the clocks of 2025 showed
        {2100.0, 202.74, 0.01},  // the 2050-2150 polynomial
    };
    for (const DeltaTRow& r : rows)
        EXPECT_NEAR(DeltaTSeconds(r.year), r.seconds, r.tolerance) << r.year;
}

TEST(DeltaT, PiecesMeetWithoutJumps)
{
    for (const double boundary :
         {1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2025.0, 2050.0, 2150.0}) {
        const double before = DeltaTSeconds(boundary - 1e-9);
        const double after = DeltaTSeconds(boundary);
        EXPECT_LT(std::fabs(after - before), 0.6) << boundary;
    }
}

}  // namespace
