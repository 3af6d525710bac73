// The instants the three searches find (the moons' events, the mutual events, rise and set)
// pinned to 0.01 s, so that a change of their root finder or minimiser cannot move a printed
// second unnoticed. The values are the searches' own, taken to the last digit.
#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"
#include "phenomena/RiseSet.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using phenomena::EventKind;
using phenomena::SkyEventKind;

constexpr double Pin = 0.01 / 86400;  // days
constexpr double Jan10of2027 = 2461415.5;
constexpr double Dec5of2026 = 2461379.5;

// The first event of each kind from 2027 January 10, 0h UT.
struct EventPin {
    EventKind kind;
    int moon;
    double jdUt;
};
constexpr EventPin EventPins[] = {
    {EventKind::EclipseDisappearance, 1, 2461415.591975139},
    {EventKind::OccultationDisappearance, 1, 2461415.6226719311},
    {EventKind::EclipseReappearance, 1, 2461415.6877716342},
    {EventKind::OccultationReappearance, 1, 2461415.7187605654},
    {EventKind::ShadowIngress, 1, 2461416.4760782053},
    {EventKind::TransitIngress, 1, 2461416.5057965801},
    {EventKind::ShadowEgress, 1, 2461416.5715280129},
    {EventKind::TransitEgress, 1, 2461416.6010008594},
};

TEST(FoundInstants, EachKindOfTheMoonsEventsStaysWithinAHundredthOfASecond)
{
    const std::vector<phenomena::Event> events =
        phenomena::FindEvents(Jan10of2027, Jan10of2027 + 2, {true, true, true, true});
    for (const EventPin& pin : EventPins) {
        SCOPED_TRACE(phenomena::CodeOf(pin.kind));
        const auto found = std::find_if(events.begin(), events.end(), [&](const auto& e) {
            return e.kind == pin.kind && e.moon == pin.moon && std::fabs(e.jdUt - pin.jdUt) < 0.01;
        });
        ASSERT_NE(found, events.end());
        EXPECT_NEAR(found->jdUt, pin.jdUt, Pin);
    }
}

// An eclipse and an occultation of 2026 December 5 and an annular eclipse of 2027 January 11.
struct MutualPin {
    const char* code;
    double begin, max, end;
};
constexpr MutualPin MutualPins[] = {
    {"2e3", 2461380.0965261515, 2461380.1011687363, 2461380.1058438243},
    {"2o3", 2461380.2977420678, 2461380.3038292243, 2461380.3100086465},
    {"1e3", 2461416.5897291126, 2461416.5920962864, 2461416.5944657596},
};

TEST(FoundInstants, AMutualEventsContactsAndMaximumStayWithinAHundredthOfASecond)
{
    const std::vector<phenomena::MutualEvent> events =
        phenomena::FindMutualEvents(Dec5of2026, Jan10of2027 + 2);
    for (const MutualPin& pin : MutualPins) {
        SCOPED_TRACE(pin.code);
        const auto found = std::find_if(events.begin(), events.end(), [&](const auto& e) {
            return phenomena::CodeOf(e) == pin.code && std::fabs(e.maxJdUt - pin.max) < 0.01;
        });
        ASSERT_NE(found, events.end());
        EXPECT_NEAR(found->beginJdUt, pin.begin, Pin);
        EXPECT_NEAR(found->maxJdUt, pin.max, Pin);
        EXPECT_NEAR(found->endJdUt, pin.end, Pin);
    }
}

// Tokyo's night of 2027 January 15 to 16, noon to noon JST.
struct SkyPin {
    SkyEventKind kind;
    double jdUt;
};
constexpr SkyPin SkyPins[] = {
    {SkyEventKind::Sunset, 2461420.8265619678},
    {SkyEventKind::AstronomicalDusk, 2461420.8889961736},
    {SkyEventKind::JupiterRise, 2461420.9233687883},
    {SkyEventKind::JupiterTransit, 2461421.2032604157},
    {SkyEventKind::Sunrise, 2461421.4097085763},
    {SkyEventKind::JupiterSet, 2461421.4831964658},
};

TEST(FoundInstants, TheSunsAndJupitersCrossingsStayWithinAHundredthOfASecond)
{
    const phenomena::Site tokyo{35.6833, 139.7667};
    const std::vector<phenomena::SkyEvent> events =
        phenomena::SkyEvents(tokyo, Jan10of2027 + 5.125, Jan10of2027 + 6.125);
    for (const SkyPin& pin : SkyPins) {
        SCOPED_TRACE(int(pin.kind));
        const auto found = std::find_if(events.begin(), events.end(),
                                        [&](const auto& e) { return e.kind == pin.kind; });
        ASSERT_NE(found, events.end());
        EXPECT_NEAR(found->jdUt, pin.jdUt, Pin);
    }
}

}  // namespace
