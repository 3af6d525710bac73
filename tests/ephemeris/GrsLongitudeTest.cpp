#include "PrintedValue.h"
#include "ephemeris/ephemeris.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using ephemeris::GrsLongitude;
using ephemeris::GrsTable;
using ephemeris_test::Printed;

GrsTable FilledTable()
{
    GrsTable t;
    ephemeris::FillGrsTable(t);
    return t;
}

// An instant in UT, turned into a Julian Day the way the recalculation does it.
struct Instant {
    int32_t year, month, day, hour, minute;
};

double Jd(const Instant& i)
{
    return ephemeris::JulianDay(i.year, i.month,
                                (i.hour * 3600.0 + i.minute * 60.0) / 86400.0 + i.day);
}

double Grs(const Instant& i) { return GrsLongitude(i.year, Jd(i), FilledTable()); }

struct GrsCase {
    Instant at;
    Printed want;
};

std::ostream& operator<<(std::ostream& os, const GrsCase& c)
{
    return os << c.at.year << "-" << c.at.month << "-" << c.at.day << " " << c.at.hour << ":"
              << c.at.minute << " -> " << c.want;
}

// The program's reference values of its table and interpolation (no outside source: the
// table is the program's own), to the decimals given.
class GrsLongitudeTest : public testing::TestWithParam<GrsCase> {};

TEST_P(GrsLongitudeTest, MatchesReferenceValue)
{
    EXPECT_PRINTED(Grs(GetParam().at), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Reference, GrsLongitudeTest,
    testing::Values(
        GrsCase{{2000, 1, 1, 12, 0}, {71.000004, 6}}, GrsCase{{2012, 7, 1, 0, 0}, {181.4479, 4}},
        GrsCase{{2013, 1, 1, 0, 0}, {189.9754, 4}}, GrsCase{{2013, 12, 31, 21, 36}, {207.9586, 4}},
        GrsCase{{2014, 1, 1, 0, 0}, {197.5548, 4}}, GrsCase{{2016, 1, 1, 12, 0}, {239.9559, 4}},
        GrsCase{{2017, 1, 1, 12, 0}, {261.2000, 4}},
        // The line gives 2020.8, rounded to 2021 before the reduction.
        GrsCase{{2100, 1, 1, 12, 0}, {221.0, 15}}));

class GrsBefore1977Test : public testing::TestWithParam<Instant> {};

TEST_P(GrsBefore1977Test, IsTheFirstEntry) { EXPECT_EQ(Grs(GetParam()), 50.0); }

INSTANTIATE_TEST_SUITE_P(Instants, GrsBefore1977Test,
                         testing::Values(Instant{1976, 12, 31, 23, 59}, Instant{1976, 1, 1, 0, 0},
                                         Instant{1900, 6, 15, 12, 0}, Instant{1582, 10, 10, 0, 0},
                                         Instant{0, 1, 1, 0, 0}, Instant{-4712, 1, 1, 12, 0}));

// Each entry holds at noon, 1 January of its year, for every year that the yearly
// interpolation or the 2013 drift reads.
constexpr double Yearly[] = {50.0,  52.0,  59.0,  57.0,  55.0,  52.0,  50.0, 34.0, 24.0,  20.0,
                             19.0,  18.0,  21.0,  30.0,  32.0,  32.0,  38.0, 43.0, 43.0,  49.0,
                             56.0,  60.0,  61.0,  71.0,  73.0,  80.0,  84.0, 93.0, 102.0, 113.0,
                             119.0, 125.0, 138.0, 148.0, 166.0, 173.0, 190.0};

TEST(GrsLongitude, EachYearStartsAtItsTableEntry)
{
    for (std::size_t i = 0; i < std::size(Yearly); ++i) {
        const auto year = static_cast<int32_t>(1977 + i);
        SCOPED_TRACE(testing::Message() << "year " << year);
        EXPECT_NEAR(Grs({year, 1, 1, 12, 0}), Yearly[i], 1e-4);
    }
}

TEST(GrsLongitude, FillSetsFortyOneEntriesAndClearsTheRest)
{
    GrsTable t;
    t.fill(7.0);
    ephemeris::FillGrsTable(t);
    EXPECT_EQ(t[37], 206.5);
    EXPECT_EQ(t[38], 222.0);
    EXPECT_EQ(t[39], 240.0);
    EXPECT_EQ(t[40], 261.2);
    for (std::size_t i = 41; i < t.size(); ++i)
        EXPECT_EQ(t[i], 0.0) << "entry " << i;
}

// From 2014 on only the last interval is read; up to 2012 never beyond the next year.
TEST(GrsLongitude, ReadsOnlyTheEntriesOfItsBranch)
{
    const GrsTable base = FilledTable();
    GrsTable altered = base;
    altered[37] = altered[38] = 999.0;  // 2014 and 2015
    for (int32_t year : {2014, 2015, 2016, 2030}) {
        const double jd = ephemeris::JulianDay(year, 5, 1);
        EXPECT_EQ(GrsLongitude(year, jd, altered), GrsLongitude(year, jd, base)) << year;
    }
    altered = base;
    altered[37] = altered[39] = altered[40] = 999.0;
    for (int32_t year : {1977, 1999, 2012}) {
        const double jd = ephemeris::JulianDay(year, 9, 1);
        EXPECT_EQ(GrsLongitude(year, jd, altered), GrsLongitude(year, jd, base)) << year;
    }
}

// A longitude past one turn is rounded half to even, then reduced modulo 360.
struct TurnCase {
    double entry;
    double want;
};

std::ostream& operator<<(std::ostream& os, const TurnCase& c)
{
    return os << c.entry << " -> " << c.want;
}

class GrsPastOneTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(GrsPastOneTurnTest, RoundsHalfToEvenThenReduces)
{
    GrsTable t = FilledTable();
    t[13] = t[14] = GetParam().entry;  // a flat year 1990
    EXPECT_EQ(GrsLongitude(1990, ephemeris::JulianDay(1990, 8, 1), t), GetParam().want)
        << "entry " << GetParam().entry;
}

INSTANTIATE_TEST_SUITE_P(Cases, GrsPastOneTurnTest,
                         testing::Values(TurnCase{360.0, 360.0}, TurnCase{359.75, 359.75},
                                         TurnCase{360.25, 0.0}, TurnCase{360.5, 0.0},
                                         TurnCase{361.5, 2.0}, TurnCase{360.75, 1.0},
                                         TurnCase{719.5, 0.0}, TurnCase{1000.5, 280.0}));

// Far from the table the line leaves the 32-bit range long before the year does; the
// result must still be a whole degree in one turn.
class GrsFarFutureTest : public testing::TestWithParam<int32_t> {};

TEST_P(GrsFarFutureTest, IsAWholeDegreeInOneTurn)
{
    const int32_t year = GetParam();
    const double g = GrsLongitude(year, ephemeris::JulianDay(year, 7, 1.5), FilledTable());
    EXPECT_GE(g, 0.0);
    EXPECT_LT(g, 360.0);
    EXPECT_EQ(g, std::floor(g));
}

INSTANTIATE_TEST_SUITE_P(Years, GrsFarFutureTest,
                         testing::Values(2100, 10000, 1000000, 99999999, 200000000, 999999999,
                                         std::numeric_limits<int32_t>::max()));

}  // namespace
