// The imagers' naming of a capture: read from a base name and written for a mid-time.

#include "capture/CaptureName.h"
#include "capture/CaptureTimes.h"

#include <gtest/gtest.h>
#include <random>

namespace {

std::string utText(const std::optional<observer::Instant>& instant)
{
    if (!instant)
        return "none";
    // JST text of the UT count, nine hours back.
    return observer::JstText({instant->seconds - 9 * 3600, instant->fraction});
}

TEST(CaptureNameTest, NamesAreReadAsUt)
{
    struct Case {
        const char* name;
        const char* ut;
    };
    const Case cases[] = {
        {"2026-12-25-1620_5-Jupiter.ser", "2026-12-25T16:20:30"},
        {"2026-12-25-1620_0", "2026-12-25T16:20:00"},
        {"2026-12-25-1620_9_RGB.png", "2026-12-25T16:20:54"},
        {"2026-12-25-1620.fits", "2026-12-25T16:20:00"},
        {"2026-12-25-1620-L.fits", "2026-12-25T16:20:00"},
        {"2024-02-29-0000_1", "2024-02-29T00:00:06"},
        {"2025-02-29-0000_1", "none"},
        {"2026-12-25-2460_1", "none"},
        {"2026-12-25-2400_1", "none"},
        {"2026-13-25-1620_1", "none"},
        {"2026-12-25-162_1", "none"},
        {"2026-12-25T1620_1", "none"},
        {"jupiter-2026-12-25-1620_1", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utText(capture::NameTime(c.name).instant), c.ut) << c.name;
}

TEST(CaptureNameTest, NamesRoundToTheNearestTenthWithTheCarry)
{
    struct Case {
        const char* ut;
        const char* name;
    };
    const Case cases[] = {
        {"2026-12-25T16:20:29.375Z", "2026-12-25-1620_5"},
        {"2026-12-25T16:20:32.999Z", "2026-12-25-1620_5"},
        {"2026-12-25T16:20:33Z", "2026-12-25-1620_6"},
        {"2026-12-25T16:20:57.5Z", "2026-12-25-1621_0"},
        {"2026-12-25T16:59:57Z", "2026-12-25-1700_0"},
        {"2026-12-25T23:59:58Z", "2026-12-26-0000_0"},
        {"2026-12-31T23:59:57Z", "2027-01-01-0000_0"},
        {"2028-02-28T23:59:59Z", "2028-02-29-0000_0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capture::NameOf(observer::ReadTime(c.ut).instant), c.name) << c.ut;
}

// Any instant's name reads back within three seconds of it: the rounding and the carry
// agree with the reading at every second of any day.
TEST(CaptureNameTest, ANameReadsBackWithinThreeSecondsOfItsInstant)
{
    std::mt19937_64 random(2026);
    const observer::Instant from = observer::ReadTime("1900-01-01T00:00Z").instant;
    std::uniform_int_distribution<int64_t> seconds(0, int64_t(200) * 365 * 86400);
    std::uniform_real_distribution<double> fraction(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const observer::Instant instant{from.seconds + seconds(random), fraction(random)};
        const std::optional<observer::Instant> back =
            capture::NameTime(capture::NameOf(instant)).instant;
        ASSERT_TRUE(back) << capture::NameOf(instant);
        EXPECT_LE(std::abs(capture::SecondsBetween(instant, *back)), 3.0)
            << observer::JstText(instant) << " " << capture::NameOf(instant);
    }
}

}  // namespace
