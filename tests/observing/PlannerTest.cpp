// The planner's spans against the searches of the separate commands: a winter evening worked
// by hand from `events` and `night`, and, over random ranges of the 2026-27 season and random
// choices of conditions, every span holding each condition at its start, middle and end and
// one failing just outside, with a range split anywhere giving the same spans.
#include "observing/Instants.h"
#include "observing/Night.h"
#include "observing/Planner.h"
#include "observing/Transits.h"
#include "phenomena/Phenomena.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr double Second = 1.0 / 86400;
const phenomena::Site Tokyo{35.6895, 139.6917};

ephemeris::GrsTable grsTable()
{
    ephemeris::GrsTable table{};
    ephemeris::FillGrsTable(table);
    return table;
}

observer::Instant jst(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute = 0)
{
    return observer::InstantOf({year, month, day, hour, minute, 0, 0});
}

// Whether the rules hold at the instant, each read as its own command reads it.
bool holdsAt(double jdUt, const observing::PlanRules& rules,
             const std::optional<observer::MeasuredGrs>& measured, const ephemeris::GrsTable& table)
{
    const observing::SkyTracks tracks;
    if (!observing::CanBeSeen(observing::AltitudesAt(tracks, Tokyo, jdUt), rules.limits))
        return false;
    if (rules.grs) {
        const observer::Instant at = observing::NearestSecondOf(jdUt);
        bool near = false;
        for (const observing::Transit& t : observing::Transits(
                 {at.seconds - 86400, 0}, {at.seconds + 86400, 0}, measured, table)) {
            const double minute = observing::JdUtOf(observer::InstantOf(t.figures.jst));
            near = near || std::fabs(jdUt - minute) <= rules.grsWindowMinutes / 1440;
        }
        if (!near)
            return false;
    }
    const auto state = phenomena::StateAt(jdUt);
    const auto any = [&](bool phenomena::MoonState::*what) {
        return std::any_of(state.begin(), state.end(),
                           [&](const phenomena::MoonState& m) { return m.*what; });
    };
    if (rules.shadow && !any(&phenomena::MoonState::shadowInTransit))
        return false;
    if (rules.transit && !any(&phenomena::MoonState::inTransit))
        return false;
    if (rules.mutual) {
        bool inProgress = false;
        for (const phenomena::MutualEvent& e : phenomena::FindMutualEvents(jdUt - 1, jdUt + 1))
            inProgress = inProgress || (e.drop >= observing::PlannedMutualDrop &&
                                        e.hidden == phenomena::MutualHidden::None &&
                                        e.beginJdUt <= jdUt && jdUt <= e.endJdUt);
        if (!inProgress)
            return false;
    }
    return true;
}

TEST(PlanSpans, IosAndEuropasShadowsOnTheEveningOf22December2026)
{
    // events: Europa's shadow 20:26:09 to 23:20:44, Io's 21:14:16 to 23:31:43; night: Jupiter
    // 10 deg up from its observing window's start. So one span from there to Io's Sh.E.
    const ephemeris::GrsTable table = grsTable();
    observing::PlanRules rules;
    rules.shadow = true;
    const auto spans = observing::PlanSpans(jst(2026, 12, 22, 12), jst(2026, 12, 23, 12), rules,
                                            Tokyo, std::nullopt, table);
    ASSERT_EQ(spans.size(), 1u);
    const observing::Night night =
        observing::NightFrom(Tokyo, jst(2026, 12, 22, 12), observing::SeeingLimits{});
    ASSERT_FALSE(night.windows.empty());
    EXPECT_NEAR(spans[0].fromJdUt, night.windows.front().from, 1e-6);
    EXPECT_EQ(observing::JstStampOf(spans[0].toJdUt), "2026-12-22T23:31:43+09:00");
    EXPECT_TRUE(spans[0].shadows[0] && spans[0].shadows[1]);
    EXPECT_FALSE(spans[0].shadows[2] || spans[0].shadows[3]);
    EXPECT_TRUE(spans[0].grsTransits.empty() && spans[0].mutual.empty());
}

TEST(PlanSpans, HoldEveryConditionWithinAndFailJustOutside)
{
    const ephemeris::GrsTable table = grsTable();
    const std::optional<observer::MeasuredGrs> measured =
        observer::ReadMeasuredGrs("45.5@2026-12-01T21:00,1.5").value;
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int64_t> day(0, 150);  // from 1 December 2026
    std::uniform_int_distribution<int> choice(0, 15);
    std::uniform_real_distribution<double> window(20, 120);
    int spansSeen = 0;
    for (int trial = 0; trial < 24; ++trial) {
        observing::PlanRules rules;
        const int c = choice(random);
        rules.grs = c & 1, rules.shadow = c & 2, rules.transit = c & 4, rules.mutual = c & 8;
        rules.grsWindowMinutes = window(random);
        const observer::Instant from{jst(2026, 12, 1, 12).seconds + day(random) * 86400, 0};
        const observer::Instant to{from.seconds + 6 * 86400, 0};
        const auto spans = observing::PlanSpans(from, to, rules, Tokyo, measured, table);
        const double jdFrom = observing::JdUtOf(from), jdTo = observing::JdUtOf(to);
        double previous = jdFrom;
        for (const observing::PlanSpan& s : spans) {
            ASSERT_LT(s.fromJdUt, s.toJdUt);
            ASSERT_GE(s.fromJdUt, previous);
            previous = s.toJdUt;
            const auto at = [&](double jdUt) { return holdsAt(jdUt, rules, measured, table); };
            EXPECT_TRUE(at(s.fromJdUt + Second)) << "rules " << c << " from " << s.fromJdUt;
            EXPECT_TRUE(at((s.fromJdUt + s.toJdUt) / 2)) << "rules " << c;
            EXPECT_TRUE(at(s.toJdUt - Second)) << "rules " << c << " to " << s.toJdUt;
            if (s.fromJdUt - Second > jdFrom) {
                EXPECT_FALSE(at(s.fromJdUt - Second)) << "rules " << c << " " << s.fromJdUt;
            }
            if (s.toJdUt + Second < jdTo) {
                EXPECT_FALSE(at(s.toJdUt + Second)) << "rules " << c << " " << s.toJdUt;
            }
        }
        spansSeen += int(spans.size());
    }
    EXPECT_GT(spansSeen, 20);
}

TEST(PlanSpans, ARangeSplitAnywhereGivesTheSameSpans)
{
    const ephemeris::GrsTable table = grsTable();
    observing::PlanRules rules;
    rules.grs = true;
    rules.transit = true;
    const observer::Instant from = jst(2027, 1, 3, 12), to = jst(2027, 1, 13, 12);
    const auto whole = observing::PlanSpans(from, to, rules, Tokyo, std::nullopt, table);
    ASSERT_GE(whole.size(), 3u);
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int64_t> second(1, to.seconds - from.seconds - 1);
    for (int trial = 0; trial < 6; ++trial) {
        const observer::Instant split{from.seconds + second(random), 0};
        auto joined = observing::PlanSpans(from, split, rules, Tokyo, std::nullopt, table);
        const auto rest = observing::PlanSpans(split, to, rules, Tokyo, std::nullopt, table);
        // A span across the split comes back in two, the second beginning where the first ends.
        for (const observing::PlanSpan& s : rest) {
            if (!joined.empty() && std::fabs(joined.back().toJdUt - s.fromJdUt) < 1e-9)
                joined.back().toJdUt = s.toJdUt;
            else
                joined.push_back(s);
        }
        ASSERT_EQ(joined.size(), whole.size()) << "split at " << split.seconds;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_NEAR(joined[i].fromJdUt, whole[i].fromJdUt, 1e-6);
            EXPECT_NEAR(joined[i].toJdUt, whole[i].toJdUt, 1e-6);
        }
    }
}

}  // namespace
