// The search over ranges: every event of a year is listed by ranges of any length that end
// a minute after it or begin a minute before it, wherever the range begins; and a range split
// at any second lists in its two parts together what it lists whole.
#include "phenomena/Phenomena.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

using phenomena::Event;

constexpr double Second = 1.0 / 86400;
constexpr double Jan1of2026 = 2461041.5;  // UT
constexpr double Jan1of2027 = 2461406.5;

// From an hour to a few days: shorter than a conjunction's span, about one, several.
constexpr double RangeDays[] = {1.0 / 24, 5.0 / 24, 17.0 / 24, 1.75, 4.0};

const std::vector<Event>& yearOfEvents()
{
    static const std::vector<Event> events =
        phenomena::FindEvents(Jan1of2026, Jan1of2027, {true, true, true, true});
    return events;
}

std::array<bool, 4> onlyMoon(int moon)
{
    std::array<bool, 4> moons{};
    moons[std::size_t(moon - 1)] = true;
    return moons;
}

// The same event found by another search: the roots agree to a small fraction of a second.
bool same(const Event& a, const Event& b)
{
    return a.moon == b.moon && a.kind == b.kind && std::fabs(a.jdUt - b.jdUt) < 0.1 * Second;
}

bool lists(const std::vector<Event>& found, const Event& e)
{
    return std::any_of(found.begin(), found.end(), [&](const Event& f) { return same(f, e); });
}

// Every event of the year in a range reaching a minute past it on one side, the lengths
// taken in turn (each length meets some six hundred events, at every phase of the moons).
void expectEveryEventListed(double before, double after)
{
    std::map<std::string, int> lost;  // "moon code" -> events lost
    int lostTotal = 0;
    const std::vector<Event>& year = yearOfEvents();
    for (std::size_t i = 0; i < year.size(); ++i) {
        const Event& e = year[i];
        const double days = RangeDays[i % std::size(RangeDays)];
        const double from = e.jdUt - before * days - 60 * Second;
        const double to = e.jdUt + after * days + 60 * Second;
        if (!lists(phenomena::FindEvents(from, to, onlyMoon(e.moon)), e)) {
            ++lost[std::to_string(e.moon) + " " + phenomena::CodeOf(e.kind)];
            ++lostTotal;
        }
    }
    std::ostringstream summary;
    for (const auto& [what, count] : lost)
        summary << " " << what << ": " << count << ";";
    EXPECT_EQ(lostTotal, 0) << "of " << year.size() << " events, lost:" << summary.str();
}

TEST(EventRanges, ARangeEndingAMinuteAfterAnEventListsIt) { expectEveryEventListed(1, 0); }

TEST(EventRanges, ARangeBeginningAMinuteBeforeAnEventListsIt) { expectEveryEventListed(0, 1); }

TEST(EventRanges, TheTwoPartsOfASplitRangeListWhatTheWholeLists)
{
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 120; ++trial) {
        const double days = RangeDays[std::size_t(trial) % std::size(RangeDays)];
        const double from = Jan1of2026 + unit(random) * (Jan1of2027 - days - Jan1of2026);
        const double to = from + days;
        const std::vector<Event> whole = phenomena::FindEvents(from, to, {true, true, true, true});
        // At a whole second of the range, kept a second clear of the events listed.
        double split = from + std::floor(unit(random) * days / Second) * Second;
        while (std::any_of(whole.begin(), whole.end(),
                           [&](const Event& e) { return std::fabs(e.jdUt - split) < Second; }))
            split += Second;
        std::vector<Event> parts = phenomena::FindEvents(from, split, {true, true, true, true});
        const std::vector<Event> later = phenomena::FindEvents(split, to, {true, true, true, true});
        parts.insert(parts.end(), later.begin(), later.end());
        ASSERT_EQ(parts.size(), whole.size()) << "from " << from << " to " << to << " at " << split;
        for (std::size_t i = 0; i < whole.size(); ++i)
            EXPECT_TRUE(same(parts[i], whole[i]))
                << "from " << from << " at " << split << ": " << phenomena::CodeOf(whole[i].kind);
    }
}

}  // namespace
