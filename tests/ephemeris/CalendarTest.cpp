#include "PrintedValue.h"
#include "ephemeris/ephemeris.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <numbers>

namespace {

using ephemeris::JulianDay;
using ephemeris_test::Printed;

// ---- RoundHalfEven ---------------------------------------------------------------

struct RoundCase {
    double x;
    int64_t want;
};

std::ostream& operator<<(std::ostream& os, const RoundCase& c)
{
    return os << std::setprecision(17) << c.x << " -> " << c.want;
}

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestWithHalvesToEven)
{
    EXPECT_EQ(ephemeris::RoundHalfEven(GetParam().x), GetParam().want) << "x = " << GetParam().x;
}

constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();
constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEvenTest,
    testing::Values(
        RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2}, RoundCase{-3.5, -4},
        RoundCase{0.5, 0}, RoundCase{-0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.4, 2},
        RoundCase{2.6, 3}, RoundCase{-2.6, -3},
        // floor(x + 0.5) gets these wrong: the sum itself rounds up.
        RoundCase{0.49999999999999994, 0}, RoundCase{4503599627370497.0, 4503599627370497},
        // Julian Day numbers of distant years leave the int32 range.
        RoundCase{-784352296147.5, -784352296148}, RoundCase{365242199999.5, 365242200000},
        // Beyond the int64 range the result is clamped; NaN gives 0.
        RoundCase{9223372036854774784.0, 9223372036854774784},
        RoundCase{9223372036854775808.0, Int64Max}, RoundCase{-9223372036854775808.0, Int64Min},
        RoundCase{1e300, Int64Max}, RoundCase{-1e300, Int64Min}, RoundCase{Infinity, Int64Max},
        RoundCase{-Infinity, Int64Min}, RoundCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// ---- JulianDay -------------------------------------------------------------------

struct DateCase {
    int32_t year, month;
    double day;
    Printed want;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c)
{
    return os << c.year << "-" << c.month << "-" << c.day << " -> " << c.want;
}

// Julian Days with the dynamical-time allowance, the program's reference values to the
// decimals given. The calendar part is Meeus's (1957 October 4.81 is his Example 7.a,
// JD 2436116.31); the allowance is the program's own.
class JulianDayTest : public testing::TestWithParam<DateCase> {};

TEST_P(JulianDayTest, MatchesReferenceValue)
{
    const DateCase& c = GetParam();
    EXPECT_PRINTED(JulianDay(c.year, c.month, c.day), c.want);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, JulianDayTest,
                         testing::Values(DateCase{2000, 1, 1.5, {2451545.0007316, 7}},
                                         DateCase{2017, 1, 1, {2457754.500855977, 9}},
                                         DateCase{1582, 10, 15, {2299160.4976793, 7}},
                                         DateCase{1582, 10, 4, {2299159.4976793, 7}},
                                         DateCase{1957, 10, 4.81, {2436116.3104226, 7}},
                                         DateCase{0, 1, 1, {1721057.4860999, 7}},
                                         DateCase{-1000, 7, 12.5, {1356000.9787877, 7}},
                                         DateCase{-4712, 1, 1.5, {-0.0483731, 7}},
                                         DateCase{2000, 2, 29, {2451603.5007328, 7}},
                                         DateCase{2000, 3, 1, {2451604.5007328, 7}}));

// Calendar dates with their Julian Days: the table of test dates in Meeus, Astronomical
// Algorithms (2nd ed.), ch. 7, with his Example 7.b (333 January 27.5), and the days of
// the Gregorian reform. These Julian Days are before the dynamical-time allowance; the
// result must add exactly (t + 1) x 0.0007316 with t the Julian centuries from JD 2451545.0.
struct CalendarCase {
    int32_t year, month;
    double day;
    double jdUT;
};

std::ostream& operator<<(std::ostream& os, const CalendarCase& c)
{
    return os << c.year << "-" << c.month << "-" << c.day << " -> JD " << c.jdUT;
}

class JulianDayCalendarTest : public testing::TestWithParam<CalendarCase> {};

TEST_P(JulianDayCalendarTest, AddsTheAllowanceToTheCalendarJulianDay)
{
    const CalendarCase& c = GetParam();
    const double allowance = ((c.jdUT - 2451545.0) / 36525.0 + 1.0) * 0.0007316;
    EXPECT_NEAR(JulianDay(c.year, c.month, c.day), c.jdUT + allowance, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Meeus, JulianDayCalendarTest,
    testing::Values(CalendarCase{1999, 1, 1.0, 2451179.5}, CalendarCase{1987, 1, 27.0, 2446822.5},
                    CalendarCase{1987, 6, 19.5, 2446966.0}, CalendarCase{1988, 1, 27.0, 2447187.5},
                    CalendarCase{1988, 6, 19.5, 2447332.0}, CalendarCase{1900, 1, 1.0, 2415020.5},
                    CalendarCase{1600, 1, 1.0, 2305447.5}, CalendarCase{1600, 12, 31.0, 2305812.5},
                    CalendarCase{837, 4, 10.3, 2026871.8}, CalendarCase{333, 1, 27.5, 1842713.0},
                    CalendarCase{-123, 12, 31.0, 1676496.5}, CalendarCase{-122, 1, 1.0, 1676497.5},
                    CalendarCase{-1000, 2, 29.0, 1355866.5},
                    CalendarCase{-1001, 8, 17.9, 1355671.4}, CalendarCase{-4712, 1, 1.5, 0.0}));

// The last weeks of 1582 are Gregorian although month / 100 + day / 10000 is small.
INSTANTIATE_TEST_SUITE_P(GregorianReform, JulianDayCalendarTest,
                         testing::Values(CalendarCase{1582, 10, 14.99, 2299170.49},
                                         CalendarCase{1582, 10, 16, 2299161.5},
                                         CalendarCase{1582, 11, 1, 2299177.5},
                                         CalendarCase{1582, 12, 31, 2299237.5},
                                         CalendarCase{1583, 1, 1, 2299238.5}));

// Consecutive calendar days lie one day apart (plus the allowance's growth), across
// month and year ends, leap days of both calendars and the reform.
struct NextDayCase {
    int32_t year, month;
    double day;
    int32_t nextYear, nextMonth;
    double nextDay;
};

std::ostream& operator<<(std::ostream& os, const NextDayCase& c)
{
    return os << c.year << "-" << c.month << "-" << c.day << " / " << c.nextYear << "-"
              << c.nextMonth << "-" << c.nextDay;
}

class JulianDayNextDayTest : public testing::TestWithParam<NextDayCase> {};

TEST_P(JulianDayNextDayTest, IsOneDayLater)
{
    const NextDayCase& c = GetParam();
    EXPECT_NEAR(JulianDay(c.nextYear, c.nextMonth, c.nextDay) - JulianDay(c.year, c.month, c.day),
                1.0 + 0.0007316 / 36525.0, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, JulianDayNextDayTest,
    testing::Values(NextDayCase{1582, 10, 4, 1582, 10, 15}, NextDayCase{1582, 10, 31, 1582, 11, 1},
                    NextDayCase{1582, 12, 31, 1583, 1, 1}, NextDayCase{2000, 2, 28, 2000, 2, 29},
                    NextDayCase{2000, 2, 29, 2000, 3, 1}, NextDayCase{1900, 2, 28, 1900, 3, 1},
                    NextDayCase{2100, 2, 28, 2100, 3, 1}, NextDayCase{1500, 2, 29, 1500, 3, 1},
                    NextDayCase{1999, 12, 31, 2000, 1, 1}, NextDayCase{-1, 12, 31, 0, 1, 1},
                    NextDayCase{0, 2, 29, 0, 3, 1}, NextDayCase{-100, 2, 29, -100, 3, 1},
                    NextDayCase{-101, 2, 28, -101, 3, 1}, NextDayCase{-4713, 12, 31, -4712, 1, 1}));

// ---- Norm360 and ArcSin ----------------------------------------------------------

struct AngleCase {
    double x;
    Printed want;
};

std::ostream& operator<<(std::ostream& os, const AngleCase& c)
{
    return os << c.x << " -> " << c.want;
}

class Norm360Test : public testing::TestWithParam<AngleCase> {};

TEST_P(Norm360Test, ReducesByDivisionAndFloor)
{
    EXPECT_PRINTED(ephemeris::Norm360(GetParam().x), GetParam().want);
}

// Fifteen decimals is below half an ulp here: these results are exact to the bit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Norm360Test,
    testing::Values(AngleCase{-30, {330, 15}}, AngleCase{360, {0, 15}}, AngleCase{0, {0, 15}},
                    AngleCase{725, {4.999999999999982, 15}},
                    // A tiny negative angle comes back as a whole turn, unchanged.
                    AngleCase{-1e-20, {360, 15}}, AngleCase{-725, {355.0, 12}},
                    AngleCase{1e7 + 0.25, {280.25, 6}}));

class ArcSinTest : public testing::TestWithParam<double> {};

TEST_P(ArcSinTest, AgreesWithTheArcsine)
{
    EXPECT_NEAR(ephemeris::ArcSin(GetParam()), std::asin(GetParam()), 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcSinTest,
                         testing::Values(0.0, 0.5, -0.5, 0.25, -0.2, 0.1909, 0.9, -0.999));

TEST(ArcSin, HalfGivesPiOverSix)
{
    EXPECT_PRINTED(ephemeris::ArcSin(0.5), (Printed{0.5235987755982989, 16}));
}

TEST(ArcSin, OutsideItsDomainGivesTheEndOfTheRange)
{
    EXPECT_EQ(ephemeris::ArcSin(1.0), std::numbers::pi / 2);
    EXPECT_EQ(ephemeris::ArcSin(-1.0), -std::numbers::pi / 2);
    EXPECT_EQ(ephemeris::ArcSin(3.0), std::numbers::pi / 2);
    EXPECT_EQ(ephemeris::ArcSin(-Infinity), -std::numbers::pi / 2);
    EXPECT_TRUE(std::isnan(ephemeris::ArcSin(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
