// Event times against published tables, and the state at an instant against the events.
#include "phenomena/Phenomena.h"

#include <cmath>
#include <gtest/gtest.h>
#include <span>
#include <string>

namespace {

using phenomena::Event;
using phenomena::EventKind;

constexpr double Jan0of2016 = 2457387.5;  // 2015 December 31, 0h UT
constexpr double Mar0of2014 = 2456716.5;  // 2014 February 28, 0h UT

struct PublishedRow {
    int day, hour, minute;  // UT
    int moon;
    const char* code;
};

// Sky & Telescope, "Phenomena of Jupiter's Moons" (predictions of the IMCCE, Paris
// Observatory), to the minute, every row of the first ten days of a month. The table lists
// what an observer can see: before opposition Io goes into eclipse and comes out from behind
// the limb, so its Oc.D and Ec.R are not there. The copy at hand of January 2016 breaks off
// after the second row of the 10th ("15:24 I.Oc"), Io's reappearance.
constexpr PublishedRow January2016[] = {
    {1, 14, 12, 3, "Ec.D"}, {1, 15, 39, 1, "Ec.D"},  {1, 17, 39, 3, "Ec.R"}, {1, 19, 6, 3, "Oc.D"},
    {1, 19, 6, 1, "Oc.R"},  {1, 22, 19, 3, "Oc.R"},  {2, 5, 35, 2, "Ec.D"},  {2, 10, 41, 2, "Oc.R"},
    {2, 11, 32, 4, "Ec.D"}, {2, 13, 1, 1, "Sh.I"},   {2, 14, 10, 1, "Tr.I"}, {2, 15, 10, 4, "Ec.R"},
    {2, 15, 16, 1, "Sh.E"}, {2, 16, 24, 1, "Tr.E"},  {2, 23, 24, 4, "Oc.D"}, {3, 1, 42, 4, "Oc.R"},
    {3, 10, 7, 1, "Ec.D"},  {3, 13, 34, 1, "Oc.R"},  {3, 23, 48, 2, "Sh.I"}, {4, 2, 10, 2, "Tr.I"},
    {4, 2, 37, 2, "Sh.E"},  {4, 4, 54, 2, "Tr.E"},   {4, 7, 29, 1, "Sh.I"},  {4, 8, 37, 1, "Tr.I"},
    {4, 9, 44, 1, "Sh.E"},  {4, 10, 51, 1, "Tr.E"},  {5, 4, 13, 3, "Sh.I"},  {5, 4, 36, 1, "Ec.D"},
    {5, 7, 36, 3, "Sh.E"},  {5, 8, 1, 1, "Oc.R"},    {5, 8, 56, 3, "Tr.I"},  {5, 12, 6, 3, "Tr.E"},
    {5, 18, 52, 2, "Ec.D"}, {5, 23, 54, 2, "Oc.R"},  {6, 1, 57, 1, "Sh.I"},  {6, 3, 5, 1, "Tr.I"},
    {6, 4, 12, 1, "Sh.E"},  {6, 5, 19, 1, "Tr.E"},   {6, 23, 4, 1, "Ec.D"},  {7, 2, 29, 1, "Oc.R"},
    {7, 13, 5, 2, "Sh.I"},  {7, 15, 23, 2, "Tr.I"},  {7, 15, 54, 2, "Sh.E"}, {7, 18, 7, 2, "Tr.E"},
    {7, 20, 25, 1, "Sh.I"}, {7, 21, 32, 1, "Tr.I"},  {7, 22, 40, 1, "Sh.E"}, {7, 23, 46, 1, "Tr.E"},
    {8, 17, 32, 1, "Ec.D"}, {8, 18, 10, 3, "Ec.D"},  {8, 20, 56, 1, "Oc.R"}, {8, 21, 36, 3, "Ec.R"},
    {8, 22, 50, 3, "Oc.D"}, {9, 2, 1, 3, "Oc.R"},    {9, 8, 8, 2, "Ec.D"},   {9, 13, 7, 2, "Oc.R"},
    {9, 14, 54, 1, "Sh.I"}, {9, 16, 0, 1, "Tr.I"},   {9, 17, 9, 1, "Sh.E"},  {9, 18, 13, 1, "Tr.E"},
    {10, 12, 1, 1, "Ec.D"}, {10, 15, 24, 1, "Oc.R"},
};
// Two months after the opposition of 5 January 2014: the reappearances from eclipse show,
// and the disappearances behind the limb.
constexpr PublishedRow March2014[] = {
    {1, 0, 2, 1, "Sh.I"},    {1, 1, 11, 1, "Tr.E"},   {1, 2, 17, 1, "Sh.E"},
    {1, 10, 6, 2, "Oc.D"},   {1, 15, 4, 2, "Ec.R"},   {1, 20, 15, 1, "Oc.D"},
    {1, 23, 39, 1, "Ec.R"},  {2, 9, 38, 3, "Tr.I"},   {2, 12, 47, 3, "Tr.E"},
    {2, 14, 8, 3, "Sh.I"},   {2, 17, 23, 3, "Sh.E"},  {2, 17, 23, 1, "Tr.I"},
    {2, 18, 31, 1, "Sh.I"},  {2, 19, 38, 1, "Tr.E"},  {2, 20, 46, 1, "Sh.E"},
    {2, 23, 45, 4, "Oc.D"},  {3, 3, 14, 4, "Oc.R"},   {3, 5, 14, 2, "Tr.I"},
    {3, 7, 29, 2, "Sh.I"},   {3, 7, 54, 2, "Tr.E"},   {3, 10, 11, 2, "Sh.E"},
    {3, 10, 23, 4, "Ec.D"},  {3, 14, 15, 4, "Ec.R"},  {3, 14, 43, 1, "Oc.D"},
    {3, 18, 7, 1, "Ec.R"},   {4, 11, 51, 1, "Tr.I"},  {4, 12, 59, 1, "Sh.I"},
    {4, 14, 6, 1, "Tr.E"},   {4, 15, 15, 1, "Sh.E"},  {4, 23, 19, 2, "Oc.D"},
    {5, 4, 23, 2, "Ec.R"},   {5, 9, 11, 1, "Oc.D"},   {5, 12, 36, 1, "Ec.R"},
    {5, 23, 25, 3, "Oc.D"},  {6, 2, 37, 3, "Oc.R"},   {6, 4, 7, 3, "Ec.D"},
    {6, 6, 19, 1, "Tr.I"},   {6, 7, 25, 3, "Ec.R"},   {6, 7, 28, 1, "Sh.I"},
    {6, 8, 34, 1, "Tr.E"},   {6, 9, 44, 1, "Sh.E"},   {6, 18, 28, 2, "Tr.I"},
    {6, 20, 47, 2, "Sh.I"},  {6, 21, 8, 2, "Tr.E"},   {6, 23, 29, 2, "Sh.E"},
    {7, 3, 38, 1, "Oc.D"},   {7, 7, 5, 1, "Ec.R"},    {8, 0, 47, 1, "Tr.I"},
    {8, 1, 57, 1, "Sh.I"},   {8, 3, 1, 1, "Tr.E"},    {8, 4, 12, 1, "Sh.E"},
    {8, 12, 33, 2, "Oc.D"},  {8, 17, 41, 2, "Ec.R"},  {8, 22, 6, 1, "Oc.D"},
    {9, 1, 34, 1, "Ec.R"},   {9, 13, 21, 3, "Tr.I"},  {9, 16, 30, 3, "Tr.E"},
    {9, 18, 8, 3, "Sh.I"},   {9, 19, 15, 1, "Tr.I"},  {9, 20, 26, 1, "Sh.I"},
    {9, 21, 24, 3, "Sh.E"},  {9, 21, 29, 1, "Tr.E"},  {9, 22, 41, 1, "Sh.E"},
    {10, 7, 43, 2, "Tr.I"},  {10, 10, 5, 2, "Sh.I"},  {10, 10, 22, 2, "Tr.E"},
    {10, 12, 47, 2, "Sh.E"}, {10, 16, 34, 1, "Oc.D"}, {10, 20, 2, 1, "Ec.R"},
};

// How far the search may be from a row, seconds. Every row carries the minute's rounding
// (30 s) and the difference of the theories; beyond that the table's conventions differ
// from the search's centre-on-geometric-limb and centre-in-umbra moments, as measured on
// these rows:
double toleranceOf(const PublishedRow& row, bool beforeOpposition)
{
    const std::string code = row.code;
    // An eclipse at half light, in the penumbra outside the umbra: up to 77 s for Io and
    // Europa, 122 s for Ganymede and 322 s for Callisto, whose penumbra is widest.
    if (code == "Ec.D" || code == "Ec.R")
        return row.moon >= 3 ? 360 : 90;
    // Where the phase shows, the table's contacts and the geometric ones part (before
    // opposition at the end of a transit and the start of a shadow's, after it at the start
    // of a transit and the end of a shadow's): up to 108 s, and 150 s for the slower Ganymede.
    const bool phaseSide =
        beforeOpposition ? code == "Tr.E" || code == "Sh.I" : code == "Tr.I" || code == "Sh.E";
    if (phaseSide)
        return 180;
    // Callisto crossed the limb obliquely in January 2016 (its occultation half as long as
    // a central one), which doubles a small difference of latitude in time: up to 68 s.
    if (row.moon == 4)
        return 90;
    return 60;  // up to 57 s
}

std::vector<Event> tenDays(double day0)
{
    return phenomena::FindEvents(day0 + 1, day0 + 11, {true, true, true, true});
}

const std::vector<Event>& january2016()
{
    static const std::vector<Event> events = tenDays(Jan0of2016);
    return events;
}

void expectTheTable(const std::vector<Event>& events, double day0, const PublishedRow* rows,
                    std::size_t count, bool beforeOpposition)
{
    for (const PublishedRow& row : std::span(rows, count)) {
        const double published = day0 + row.day + (row.hour + row.minute / 60.0) / 24;
        double nearest = 1e9;
        for (const Event& e : events) {
            if (e.moon == row.moon && phenomena::CodeOf(e.kind) == std::string(row.code) &&
                std::fabs(e.jdUt - published) < std::fabs(nearest))
                nearest = e.jdUt - published;
        }
        EXPECT_LE(std::fabs(nearest) * 86400, toleranceOf(row, beforeOpposition))
            << "day " << row.day << " " << row.hour << ":" << row.minute << " moon " << row.moon
            << " " << row.code;
    }
}

TEST(EventTimes, MatchThePublishedTableBeforeOpposition)
{
    expectTheTable(january2016(), Jan0of2016, January2016, std::size(January2016), true);
}

TEST(EventTimes, MatchThePublishedTableAfterOpposition)
{
    expectTheTable(tenDays(Mar0of2014), Mar0of2014, March2014, std::size(March2014), false);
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

TEST(StateAt, MovesAShadowOnAcrossTheLimb)
{
    // Io's shadow enters the disk at 12:59 UT on 2016 January 2 and leaves it at 15:16. A
    // second either side of each limb the shadow's centre, sunward both times, has moved by
    // less than a hundredth of a radius (under a pixel at any magnification the window draws):
    // on the clouds it streaks along the sunlight there, off them it goes on from the limb.
    // Seen from the Earth the limb the Sun sees stands inside the disk by up to the phase.
    const double second = 1.0 / 86400;
    int ends = 0;
    for (const phenomena::Event& e :
         phenomena::FindEvents(Jan0of2016 + 2.5, Jan0of2016 + 2.7, {true, false, false, false})) {
        if (e.kind != phenomena::EventKind::ShadowIngress &&
            e.kind != phenomena::EventKind::ShadowEgress)
            continue;
        ++ends;
        const phenomena::MoonState before = phenomena::StateAt(e.jdUt - second)[0];
        const phenomena::MoonState after = phenomena::StateAt(e.jdUt + second)[0];
        EXPECT_NE(before.shadowInTransit, after.shadowInTransit) << phenomena::CodeOf(e.kind);
        EXPECT_TRUE(before.sunward && after.sunward);
        const double step =
            std::hypot(after.shadowX - before.shadowX, after.shadowY - before.shadowY);
        EXPECT_GT(step, 0.0);
        EXPECT_LT(step, 0.01) << phenomena::CodeOf(e.kind);
        EXPECT_NEAR(std::hypot(before.shadowX, before.shadowY / 0.935), 1.0, 0.03);
    }
    EXPECT_EQ(ends, 2);
}

TEST(Span, AcceptsTheYearsInEveryZone)
{
    EXPECT_TRUE(phenomena::IsAccepted(2378496.5));   // 1800 January 1, 0h UT
    EXPECT_TRUE(phenomena::IsAccepted(2524958.5));   // 2201 January 1, 0h UT (2200 in the west)
    EXPECT_FALSE(phenomena::IsAccepted(2378494.5));  // 1799 December 30
    EXPECT_FALSE(phenomena::IsAccepted(2524960.5));  // 2201 January 3
}

}  // namespace
