#include "ephemeris/ephemeris.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Every year a user can type (nine characters) and every int32, computed without
// overflow or out-of-range conversion; the sanitizer build checks the arithmetic, this
// test checks that every result is a finite number.
class ExtremeYearTest : public testing::TestWithParam<int32_t> {};

TEST_P(ExtremeYearTest, EveryResultIsFinite)
{
    const int32_t year = GetParam();
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);

    for (int32_t month : {1, 2, 3, 12}) {
        for (double day : {1.0, 28.999988}) {
            SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day);
            const double jd = ephemeris::JulianDay(year, month, day);
            ASSERT_TRUE(std::isfinite(jd));

            const double grs = ephemeris::GrsLongitude(year, jd, table);
            EXPECT_TRUE(std::isfinite(grs));
            EXPECT_GE(grs, 0.0);
            EXPECT_LE(grs, 360.0);

            double cmI, cmII, cmIII, jupiterJ, phaseCorr;
            ephemeris::CentralMeridian(jd, cmI, cmII, cmIII, jupiterJ, phaseCorr);
            for (double v : {cmI, cmII, cmIII, jupiterJ, phaseCorr})
                EXPECT_TRUE(std::isfinite(v));

            const double d = jd - 2415020.0;
            const ephemeris::JupiterGeom geom = ephemeris::JupiterGeometry(d);
            for (double v : {geom.B, geom.R, geom.r, geom.Delta, geom.Psi, geom.DE})
                EXPECT_TRUE(std::isfinite(v));

            const ephemeris::MoonSet moons = ephemeris::MoonPositions(d, geom);
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_TRUE(std::isfinite(moons.X[k]));
                EXPECT_TRUE(std::isfinite(moons.Y[k]));
                EXPECT_TRUE(std::isfinite(moons.U[k]));
            }
        }
    }
}

// 1 January's day number is kept in 64 bits: it follows the mean calendar year (Julian
// before the reform, Gregorian after) plus the dynamical-time allowance, with no wrap.
TEST_P(ExtremeYearTest, FirstOfJanuaryDayNumberDoesNotWrap)
{
    const int32_t year = GetParam();
    const double meanUT = year < 1582 ? 1721057.5 + 365.25 * year : 1721059.5 + 365.2425 * year;
    const double mean = meanUT + ((meanUT - 2451545.0) / 36525.0 + 1.0) * 0.0007316;
    const int64_t jan1 = ephemeris::RoundHalfEven(ephemeris::JulianDay(year, 1, 1));
    EXPECT_NEAR(static_cast<double>(jan1), mean, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Years, ExtremeYearTest,
                         testing::Values(std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::min() + 1, -99999999,
                                         -5900000, 5900000, 99999999, 999999999,
                                         std::numeric_limits<int32_t>::max()));

}  // namespace
