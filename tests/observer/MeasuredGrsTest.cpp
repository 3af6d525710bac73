// The measured GRS longitude as text: the one reading that --grs, `grs set`, the stored
// setting and the window's dialog share, and the text it is stored as, read back unchanged.

#include "observer/MeasuredGrs.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Fault = observer::MeasuredGrsReading::Fault;

struct FaultCase {
    const char* name;
    const char* text;
    Fault fault;
};

TEST(MeasuredGrsTest, ReadsOrNamesTheFault)
{
    const FaultCase cases[] = {
        {"with drift", "45.5@2026-12-01T21:00,1.5", Fault::None},
        {"a bare date, no drift", "45.5@2026-12-01", Fault::None},
        {"both ends of the turn", "0@2026-12-01,-360", Fault::None},
        {"360 itself", "360@2026-12-01,360", Fault::None},
        {"past 360", "360.01@2026-12-01", Fault::Longitude},
        {"negative", "-0.5@2026-12-01", Fault::Longitude},
        {"no @", "45.5", Fault::Unreadable},
        {"letters for a number", "abc@2026-12-01", Fault::Unreadable},
        {"exponent", "4e1@2026-12-01", Fault::Unreadable},
        {"no time", "45@", Fault::Time},
        {"day 31 of November", "45@2026-11-31", Fault::Time},
        {"year 0", "45@0000-12-31T12:00", Fault::Time},
        {"drift past 360", "45@2026-12-01,360.5", Fault::Drift},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const observer::MeasuredGrsReading r = observer::ReadMeasuredGrs(c.text);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.value.has_value(), c.fault == Fault::None);
        EXPECT_EQ(r.error.empty(), c.fault == Fault::None);
    }
}

struct StoredCase {
    const char* name;
    const char* text;
    const char* stored;
};

TEST(MeasuredGrsTest, TextReadsBackTheSameValue)
{
    const StoredCase cases[] = {
        {"JST", "45.5@2026-12-01 21:00,1.5", "45.5@2026-12-01T21:00:00+09:00,1.5"},
        {"UT, negative drift", "300.25@2026-12-01T12:30Z,-0.75",
         "300.25@2026-12-01T21:30:00+09:00,-0.75"},
        {"a fraction of a second", "1.125@2026-12-01T21:00:05.25",
         "1.125@2026-12-01T21:00:05.25+09:00,0"},
        {"the first year", "10@0001-01-01T00:00", "10@0001-01-01T00:00:00+09:00,0"},
        {"the last year", "10@8500-12-31T23:59:59", "10@8500-12-31T23:59:59+09:00,0"},
        {"full-width digits", "４５．５@2026-12-01", "45.5@2026-12-01T00:00:00+09:00,0"},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = observer::ReadMeasuredGrs(c.text).value;
        ASSERT_TRUE(first);
        const std::string written = observer::MeasuredGrsText(*first);
        EXPECT_EQ(written, c.stored);
        const auto again = observer::ReadMeasuredGrs(written).value;
        ASSERT_TRUE(again);
        EXPECT_EQ(again->longitude, first->longitude);
        EXPECT_EQ(again->at.seconds, first->at.seconds);
        EXPECT_EQ(again->at.fraction, first->at.fraction);
        EXPECT_EQ(again->driftPerMonth, first->driftPerMonth);
    }
}

// A month of 30.436875 days carries the longitude by the drift, and it stays in one turn.
TEST(MeasuredGrsTest, DriftCarriesTheLongitude)
{
    const auto grs = observer::ReadMeasuredGrs("359.5@2026-12-01,1.5").value;
    ASSERT_TRUE(grs);
    const observer::Instant monthLater{grs->at.seconds + 2629746, 0};
    EXPECT_NEAR(observer::GrsAt(*grs, monthLater), 1.0, 1e-9);
    const observer::Instant monthBefore{grs->at.seconds - 2629746, 0};
    EXPECT_NEAR(observer::GrsAt(*grs, monthBefore), 358.0, 1e-9);
}

// A carry a hair below 0 is a hair below 360, which rounds to the full turn: it is 0 then,
// never 360 (found by the measured-GRS fuzzer).
TEST(MeasuredGrsTest, ACarryAHairBelowZeroIsZero)
{
    const struct {
        const char* text;
        int64_t seconds;
    } cases[] = {{"0@2026-12-01,-0.0000000001", 1},
                 {"0.0000000000000000092@2026-12-01,-0.0000000000000000093", 86400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto grs = observer::ReadMeasuredGrs(c.text).value;
        ASSERT_TRUE(grs);
        const double carried = observer::GrsAt(*grs, {grs->at.seconds + c.seconds, 0});
        EXPECT_GE(carried, 0.0);
        EXPECT_LT(carried, 360.0);
    }
}

}  // namespace
