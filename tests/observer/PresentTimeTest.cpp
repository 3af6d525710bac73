// `now` and `today` as every TIME reads them, against a clock the test sets: the present to
// the second, and midnight JST of the present's JST date, on both sides of JST's midnight
// and before 1970; and the messages' English wording.

#include "observer/MeasuredGrs.h"

#include <gtest/gtest.h>

namespace {

// The instants the clock stands at, as UT seconds since 1970.
int64_t presentUt = 0;
int64_t fixedClock() { return presentUt; }

// Puts the test's clock in place for one test and the previous one back after it.
class PresentTimeTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = observer::SetClock(fixedClock); }
    void TearDown() override { observer::SetClock(previous_); }

private:
    observer::Clock previous_ = nullptr;
};

std::string jstOf(std::string_view text)
{
    return observer::JstText(observer::ReadTime(text).instant);
}

struct PresentCase {
    const char* name;
    const char* ut;     // the clock, as ReadTime reads it
    const char* now;    // JST
    const char* today;  // JST
};

TEST_F(PresentTimeTest, NowIsThePresentAndTodayItsJstMidnight)
{
    const PresentCase cases[] = {
        {"an evening", "2026-12-22T12:30:15Z", "2026-12-22T21:30:15", "2026-12-22T00:00:00"},
        {"a second before JST's midnight", "2026-12-22T14:59:59Z", "2026-12-22T23:59:59",
         "2026-12-22T00:00:00"},
        {"JST's midnight, still the day before in UT", "2026-12-22T15:00:00Z",
         "2026-12-23T00:00:00", "2026-12-23T00:00:00"},
        {"before 1970", "1969-12-31T14:59:59Z", "1969-12-31T23:59:59", "1969-12-31T00:00:00"},
    };
    for (const PresentCase& c : cases) {
        SCOPED_TRACE(c.name);
        presentUt = 0;
        const observer::Instant ut = observer::ReadTime(c.ut).instant;
        presentUt = ut.seconds - 9 * 3600;
        for (const char* word : {"now", "NOW", " Now\t"})
            EXPECT_EQ(jstOf(word), c.now) << word;
        for (const char* word : {"today", "Today"})
            EXPECT_EQ(jstOf(word), c.today) << word;
        // A measurement given at the present reads it too.
        const observer::MeasuredGrsReading grs = observer::ReadMeasuredGrs("45@now,1");
        ASSERT_TRUE(grs.value);
        EXPECT_EQ(observer::JstText(grs.value->at), c.now);
    }
}

TEST_F(PresentTimeTest, OnlyTheWholeWordsAreThePresent)
{
    for (const char* text : {"nowx", "no w", "tomorrow", "today+09:00", "now Z", "todays"}) {
        const observer::TimeReading r = observer::ReadTime(text);
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_EQ(observer::English(r.error).rfind("unreadable time '", 0), 0u) << text;
    }
}

TEST(MessageTest, EnglishPutsEachArgumentInItsPlaceOnce)
{
    // An argument that holds a placeholder stays as it was given.
    EXPECT_EQ(observer::English({"%2 before %1, 100%", {"a%2", "b"}}), "b before a%2, 100%");
    EXPECT_EQ(observer::English({}), "");
    // A reason with its own reason: the inner message stands for the %N after the arguments.
    EXPECT_EQ(observer::English({"%1 is ignored: %2", {"x"}, {{"%1 is out of %2", {"7", "0..5"}}}}),
              "x is ignored: 7 is out of 0..5");
}

}  // namespace
