// Event times against a published table, and the state at an instant against the events.
#include <gtest/gtest.h>

#include "phenomena/Phenomena.h"

#include <cmath>
#include <string>

namespace {

using phenomena::Event;
using phenomena::EventKind;

constexpr double Jan0of2016 = 2457387.5;  // 2015 December 31, 0h UT

struct PublishedRow {
    int day, hour, minute;  // January 2016, UT
    int moon;
    const char* code;
};

// Sky & Telescope, "Phenomena of Jupiter's Moons, January 2016" (predictions of the IMCCE,
// Paris Observatory), to the minute. The rows are those where the table's conventions and
// ours agree: the table times a transit against the lit disk and a shadow's ingress from the
// moment it comes round the limb into the Earth's view, and an eclipse at half light; two
// months before opposition these differ from the geometric moments by up to two minutes on
// the side where the phase shows, and for Ganymede's and Callisto's eclipses always.
constexpr PublishedRow January2016[] = {
    {1, 15, 39, 1, "Ec.D"}, {1, 19, 6, 3, "Oc.D"},  {1, 19, 6, 1, "Oc.R"},  {2, 5, 35, 2, "Ec.D"},
    {2, 10, 41, 2, "Oc.R"}, {2, 14, 10, 1, "Tr.I"}, {2, 15, 16, 1, "Sh.E"}, {3, 10, 7, 1, "Ec.D"},
    {3, 13, 34, 1, "Oc.R"}, {4, 2, 10, 2, "Tr.I"},  {4, 2, 37, 2, "Sh.E"},  {5, 7, 36, 3, "Sh.E"},
    {5, 8, 56, 3, "Tr.I"},  {5, 12, 6, 3, "Tr.E"},  {5, 23, 54, 2, "Oc.R"}, {9, 2, 1, 3, "Oc.R"},
    {9, 13, 7, 2, "Oc.R"},
};

const std::vector<Event>& january2016()
{
    static const std::vector<Event> events =
        phenomena::FindEvents(Jan0of2016 + 1, Jan0of2016 + 11, {true, true, true, true});
    return events;
}

TEST(EventTimes, MatchThePublishedTableWithinAMinute)
{
    for (const PublishedRow& row : January2016) {
        const double published = Jan0of2016 + row.day + (row.hour + row.minute / 60.0) / 24;
        double nearest = 1e9;
        for (const Event& e : january2016()) {
            if (e.moon == row.moon && phenomena::CodeOf(e.kind) == std::string(row.code) &&
                std::fabs(e.jdUt - published) < std::fabs(nearest))
                nearest = e.jdUt - published;
        }
        EXPECT_LE(std::fabs(nearest) * 86400, 60)
            << "January " << row.day << " " << row.hour << ":" << row.minute << " moon " << row.moon
            << " " << row.code;
    }
}

TEST(EventTimes, ComeInTimeOrderWithinTheRange)
{
    const std::vector<Event>& events = january2016();
    ASSERT_FALSE(events.empty());
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(events[i - 1].jdUt, events[i].jdUt);
    EXPECT_GE(events.front().jdUt, Jan0of2016 + 1);
    EXPECT_LE(events.back().jdUt, Jan0of2016 + 11);
}

TEST(EventTimes, KeepOnlyTheMoonsAskedFor)
{
    const std::vector<Event> europa =
        phenomena::FindEvents(Jan0of2016 + 1, Jan0of2016 + 11, {false, true, false, false});
    std::size_t expected = 0;
    for (const Event& e : january2016())
        expected += e.moon == 2;
    EXPECT_EQ(europa.size(), expected);
    for (const Event& e : europa)
        EXPECT_EQ(e.moon, 2);
}

// What the state says in progress, a second inside each event's span and a second outside.
bool inProgress(const phenomena::MoonState& s, EventKind opening)
{
    switch (opening) {
    case EventKind::TransitIngress: return s.inTransit;
    case EventKind::OccultationDisappearance: return s.occulted;
    case EventKind::ShadowIngress: return s.shadowInTransit;
    default: return s.eclipsed;
    }
}

TEST(StateAt, AgreesWithTheEvents)
{
    const double second = 1.0 / 86400;
    const std::vector<Event>& events = january2016();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& open = events[i];
        const int kind = int(open.kind);
        if (kind % 2 != 0)
            continue;
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            const Event& close = events[j];
            if (close.moon != open.moon || int(close.kind) != kind + 1)
                continue;
            const std::size_t moon = std::size_t(open.moon - 1);
            const std::string what = std::to_string(open.moon) + phenomena::CodeOf(open.kind);
            EXPECT_FALSE(inProgress(phenomena::StateAt(open.jdUt - second)[moon], open.kind))
                << what;
            EXPECT_TRUE(inProgress(phenomena::StateAt(open.jdUt + second)[moon], open.kind))
                << what;
            EXPECT_TRUE(inProgress(phenomena::StateAt(close.jdUt - second)[moon], open.kind))
                << what;
            EXPECT_FALSE(inProgress(phenomena::StateAt(close.jdUt + second)[moon], open.kind))
                << what;
            break;
        }
    }
}

TEST(StateAt, PutsATransitingShadowOnTheDisk)
{
    // Io's shadow, midway through its transit of 2016 January 2 (12:59 to 15:16 UT).
    const phenomena::MoonState io = phenomena::StateAt(Jan0of2016 + 2 + 14.1 / 24)[0];
    ASSERT_TRUE(io.shadowInTransit);
    EXPECT_LT(std::hypot(io.shadowX, io.shadowY / 0.935), 1.0);
    // The shadow falls on the side away from the Sun's direction of the moon, near it.
    EXPECT_LT(std::fabs(io.shadowX - io.x), 1.0);
}

TEST(Span, AcceptsTheYearsInEveryZone)
{
    EXPECT_TRUE(phenomena::IsAccepted(2378496.5));   // 1800 January 1, 0h UT
    EXPECT_TRUE(phenomena::IsAccepted(2524958.5));   // 2201 January 1, 0h UT (2200 in the west)
    EXPECT_FALSE(phenomena::IsAccepted(2378494.5));  // 1799 December 30
    EXPECT_FALSE(phenomena::IsAccepted(2524960.5));  // 2201 January 3
}

}  // namespace
