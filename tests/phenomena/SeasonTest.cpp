// The structure of the moons' seasons over years: every opening event has its closing one,
// Io is eclipsed once each synodic period, and Callisto's eclipses stop for years.
#include "phenomena/Phenomena.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using phenomena::Event;

constexpr double Jan1of2015 = 2457023.5;
constexpr double Jan1of2021 = 2459215.5;

const std::vector<Event>& sixYears()
{
    static const std::vector<Event> events =
        phenomena::FindEvents(Jan1of2015, Jan1of2021, {true, true, true, true});
    return events;
}

TEST(Seasons, EveryOpeningIsClosedBeforeItOpensAgain)
{
    // Per moon and kind of phenomenon: opened, closed, opened, ... with the first closing
    // allowed to belong to a phenomenon under way when the range began.
    std::map<std::pair<int, int>, int> last;  // (moon, phenomenon) -> the kind seen last
    for (const Event& e : sixYears()) {
        const int kind = int(e.kind);
        const auto key = std::make_pair(e.moon, kind / 2);
        const auto seen = last.find(key);
        if (seen != last.end()) {
            EXPECT_NE(seen->second % 2, kind % 2)
                << e.moon << phenomena::CodeOf(e.kind) << " at " << e.jdUt;
        }
        last[key] = kind;
    }
}

TEST(Seasons, IoIsEclipsedEverySynodicPeriod)
{
    double previous = 0;
    int eclipses = 0;
    for (const Event& e : sixYears()) {
        if (e.moon != 1 || e.kind != phenomena::EventKind::EclipseDisappearance)
            continue;
        if (previous != 0) {
            const double hours = (e.jdUt - previous) * 24;
            EXPECT_NEAR(hours, 42.47, 0.05) << e.jdUt;
        }
        previous = e.jdUt;
        ++eclipses;
    }
    EXPECT_NEAR(eclipses, (Jan1of2021 - Jan1of2015) / 1.769861, 1);
}

TEST(Seasons, CallistosEclipsesStopForYears)
{
    std::map<int, int> eclipsesByYear;
    for (const Event& e : sixYears()) {
        if (e.moon == 4 && e.kind == phenomena::EventKind::EclipseDisappearance)
            ++eclipsesByYear[int(2015 + (e.jdUt - Jan1of2015) / 365.25)];
    }
    // Jupiter's equator turned its edge to the Sun around 2015 and again in 2021.
    EXPECT_GT(eclipsesByYear[2015], 10);
    EXPECT_EQ(eclipsesByYear[2017], 0);
    EXPECT_EQ(eclipsesByYear[2018], 0);
    EXPECT_GT(eclipsesByYear[2020], 10);
}

}  // namespace
