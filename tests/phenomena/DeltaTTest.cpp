// Delta T against the published figures it is built from, and without jumps where its
// pieces meet.
#include "phenomena/DeltaT.h"

#include <cmath>
#include <gtest/gtest.h>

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

// Mid-interval years of the polynomials, where a wrong coefficient shows most, against the
// observed values of Meeus, Astronomical Algorithms (2nd ed.), table 10.A (the beginning of each
// even year). The polynomials smooth the nineteenth century's values by up to 0.6 s; from 1900
// on they stay within 0.15 s of it.
TEST(DeltaT, FollowsMeeusTable10AAtMidIntervals)
{
    const DeltaTRow rows[] = {
        {1820.0, 11.6, 0.7},  {1830.0, 7.1, 0.7},    {1840.0, 5.4, 0.7},   {1870.0, 1.4, 0.7},
        {1880.0, -5.5, 0.7},  {1890.0, -6.0, 0.7},   {1910.0, 10.4, 0.15}, {1930.0, 24.0, 0.15},
        {1950.0, 29.1, 0.15}, {1970.0, 40.18, 0.15}, {1990.0, 56.9, 0.15},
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
