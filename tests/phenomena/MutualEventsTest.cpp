// The mutual events against published lists of an earlier season, the shape of the seasons
// over twenty years, and ranges split anywhere.
#include "phenomena/Mutual.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using phenomena::MutualEvent;
using phenomena::MutualKind;

constexpr double Second = 1.0 / 86400;
constexpr double Sep0of2014 = 2456900.5;  // 2014 August 31, 0h UT
constexpr double Oct0of2014 = 2456930.5;
constexpr double Nov0of2014 = 2456961.5;
constexpr double Dec0of2014 = 2456991.5;

struct PublishedRow {
    double month0;  // the month's day 0, 0h UT
    int day;
    int beginH, beginM, beginS, endH, endM, endS;  // UT; hours past 23 into the next day
    const char* code;
    char type;      // P, A or T
    int magnitude;  // per cent
    int drop;       // per cent; eclipses only
};

double beginOf(const PublishedRow& r)
{
    return r.month0 + r.day + (r.beginH + (r.beginM + r.beginS / 60.0) / 60) / 24;
}
double endOf(const PublishedRow& r)
{
    return r.month0 + r.day + (r.endH + (r.endM + r.endS / 60.0) / 60) / 24;
}

std::vector<MutualEvent> eventsOf(double from, double to, MutualKind kind)
{
    std::vector<MutualEvent> events = phenomena::FindMutualEvents(from, to);
    std::erase_if(events, [&](const MutualEvent& e) { return e.kind != kind; });
    return events;
}

// The event of the row's pair whose maximum lies nearest the row's middle, or none.
const MutualEvent* matchOf(const std::vector<MutualEvent>& events, const PublishedRow& row)
{
    const MutualEvent* best = nullptr;
    const double middle = 0.5 * (beginOf(row) + endOf(row));
    for (const MutualEvent& e : events) {
        if (phenomena::CodeOf(e) != row.code || std::fabs(e.maxJdUt - middle) > 0.1)
            continue;
        if (!best || std::fabs(e.maxJdUt - middle) < std::fabs(best->maxJdUt - middle))
            best = &e;
    }
    return best;
}

// British Astronomical Association, Computing Section, "Mutual occultations of the
// satellites of Jupiter in 2014" (britastro.org/computing/handbooks_jocc2014.html), every row
// of October and November: first and last exterior contact to the second, and the magnitude
// in whole per cent. The list leaves out the events behind Jupiter's disk.
constexpr PublishedRow Occultations2014[] = {
    {Oct0of2014, 6, 20, 36, 28, 20, 43, 36, "2o4", 'P', 29, 0},
    {Oct0of2014, 15, 7, 4, 58, 7, 8, 57, "4o3", 'P', 8, 0},
    {Oct0of2014, 15, 13, 21, 22, 13, 26, 15, "4o2", 'P', 33, 0},
    {Oct0of2014, 21, 2, 1, 0, 2, 4, 24, "2o3", 'P', 6, 0},
    {Oct0of2014, 24, 5, 8, 22, 5, 11, 54, "2o4", 'P', 14, 0},
    {Oct0of2014, 24, 8, 24, 31, 8, 30, 13, "1o4", 'A', 75, 0},
    {Oct0of2014, 28, 5, 31, 42, 5, 39, 56, "2o3", 'P', 38, 0},
    {Oct0of2014, 29, 7, 22, 29, 7, 26, 14, "1o3", 'P', 12, 0},
    {Nov0of2014, 1, 8, 11, 41, 8, 15, 9, "3o1", 'P', 27, 0},
    {Nov0of2014, 1, 11, 49, 7, 11, 54, 22, "4o1", 'P', 31, 0},
    {Nov0of2014, 2, 5, 53, 12, 6, 11, 54, "4o1", 'P', 83, 0},
    {Nov0of2014, 2, 13, 36, 6, 13, 51, 45, "4o1", 'T', 100, 0},
    {Nov0of2014, 3, 12, 51, 43, 13, 6, 17, "4o3", 'P', 36, 0},
    {Nov0of2014, 4, 9, 4, 19, 9, 14, 31, "2o3", 'A', 59, 0},
    {Nov0of2014, 5, 10, 19, 4, 10, 24, 21, "1o3", 'P', 34, 0},
    {Nov0of2014, 8, 10, 57, 45, 11, 2, 48, "3o1", 'P', 62, 0},
    {Nov0of2014, 9, 2, 57, 2, 2, 58, 47, "1o2", 'P', 13, 0},
    {Nov0of2014, 9, 9, 27, 44, 9, 33, 40, "3o4", 'P', 19, 0},
    {Nov0of2014, 10, 14, 40, 26, 14, 46, 1, "2o4", 'P', 44, 0},
    {Nov0of2014, 10, 17, 43, 54, 17, 49, 11, "1o4", 'P', 30, 0},
    {Nov0of2014, 11, 12, 37, 13, 12, 48, 11, "2o3", 'A', 59, 0},
    {Nov0of2014, 12, 13, 9, 2, 13, 14, 48, "1o3", 'P', 56, 0},
    {Nov0of2014, 12, 16, 2, 24, 16, 4, 49, "1o2", 'P', 27, 0},
    {Nov0of2014, 15, 13, 44, 18, 13, 50, 16, "3o1", 'P', 94, 0},
    {Nov0of2014, 16, 5, 7, 29, 5, 10, 19, "1o2", 'P', 40, 0},
    {Nov0of2014, 18, 16, 11, 16, 16, 22, 3, "2o3", 'P', 43, 0},
    {Nov0of2014, 19, 3, 2, 8, 3, 9, 12, "4o3", 'P', 36, 0},
    {Nov0of2014, 19, 7, 34, 28, 7, 41, 14, "4o2", 'P', 95, 0},
    {Nov0of2014, 19, 15, 53, 54, 15, 59, 41, "1o3", 'A', 69, 0},
    {Nov0of2014, 19, 18, 12, 17, 18, 15, 24, "1o2", 'P', 52, 0},
    {Nov0of2014, 22, 16, 31, 23, 16, 37, 58, "3o1", 'T', 100, 0},
    {Nov0of2014, 23, 3, 25, 32, 3, 27, 12, "3o2", 'P', 6, 0},
    {Nov0of2014, 25, 19, 46, 47, 19, 56, 25, "2o3", 'P', 24, 0},
    {Nov0of2014, 26, 18, 34, 27, 18, 39, 57, "1o3", 'A', 69, 0},
    {Nov0of2014, 27, 22, 3, 57, 22, 13, 45, "2o4", 'A', 65, 0},
    {Nov0of2014, 28, 14, 50, 59, 15, 8, 50, "3o4", 'P', 74, 0},
    {Nov0of2014, 29, 19, 20, 4, 19, 27, 12, "3o1", 'T', 100, 0},
    {Nov0of2014, 30, 6, 29, 6, 6, 33, 28, "3o2", 'P', 48, 0},
};

// The same, "Mutual eclipses of the satellites of Jupiter in 2014"
// (britastro.org/computing/handbooks_jecl2014.html), every row of September and October.
// Its contacts are the umbra's, not the penumbra's; the flux drop counts the penumbra. It
// leaves out the eclipses in which only the penumbra reaches the moon.
constexpr PublishedRow Eclipses2014[] = {
    {Sep0of2014, 11, 20, 28, 54, 21, 27, 4, "4e3", 'A', 64, 69},
    {Sep0of2014, 29, 2, 56, 38, 3, 2, 41, "4e2", 'P', 5, 30},
    {Oct0of2014, 5, 17, 56, 56, 18, 4, 40, "3e4", 'P', 2, 16},
    {Oct0of2014, 6, 23, 37, 22, 24, 33, 38, "3e4", 'A', 79, 92},
    {Oct0of2014, 31, 2, 49, 1, 4, 18, 51, "4e3", 'A', 55, 74},
    {Oct0of2014, 31, 14, 53, 23, 16, 30, 9, "4e3", 'P', 44, 47},
};

// A difference in the moons' relative places of some 100 km (the published list rests on a
// later theory than E5) shifts a contact by that distance over the speed at which the disks
// close: seconds for a fast pair crossing squarely, minutes for a slow or grazing one.
double contactTolerance(const MutualEvent& e)
{
    const double duration = (e.endJdUt - e.beginJdUt) / Second;
    return std::max(30.0, duration * (0.04 + 0.1 * (1 - e.magnitude))) * Second;
}

TEST(MutualEvents, OccultationsOf2014AsPublished)
{
    const std::vector<MutualEvent> events =
        eventsOf(Oct0of2014 + 1, Dec0of2014 + 1, MutualKind::Occultation);
    for (const PublishedRow& row : Occultations2014) {
        const MutualEvent* e = matchOf(events, row);
        ASSERT_NE(e, nullptr) << row.code << " on day " << row.day;
        const std::string what = std::string(row.code) + " " + std::to_string(row.day);
        EXPECT_NEAR(e->beginJdUt, beginOf(row), contactTolerance(*e)) << what;
        EXPECT_NEAR(e->endJdUt, endOf(row), contactTolerance(*e)) << what;
        EXPECT_EQ(*phenomena::CodeOf(e->type), row.type) << what;
        EXPECT_NEAR(e->magnitude * 100, row.magnitude, 1.5) << what;
    }
    // Every other occultation of the two months is one the list leaves out: behind Jupiter.
    for (const MutualEvent& e : events) {
        const bool listed =
            std::any_of(std::begin(Occultations2014), std::end(Occultations2014),
                        [&](const PublishedRow& row) { return matchOf(events, row) == &e; });
        if (!listed) {
            EXPECT_EQ(e.hidden, phenomena::MutualHidden::Behind)
                << phenomena::CodeOf(e) << " " << e.maxJdUt;
        }
    }
}

TEST(MutualEvents, EclipsesOf2014AsPublished)
{
    const std::vector<MutualEvent> all =
        eventsOf(Sep0of2014 + 1, Nov0of2014 + 1, MutualKind::Eclipse);
    std::vector<MutualEvent> umbral;
    std::copy_if(all.begin(), all.end(), std::back_inserter(umbral),
                 [](const MutualEvent& e) { return e.type != phenomena::MutualType::Penumbral; });
    ASSERT_EQ(umbral.size(), std::size(Eclipses2014));
    for (const PublishedRow& row : Eclipses2014) {
        const MutualEvent* e = matchOf(umbral, row);
        ASSERT_NE(e, nullptr) << row.code << " on day " << row.day;
        const std::string what = std::string(row.code) + " " + std::to_string(row.day);
        // The maximum within the umbra's contacts, the penumbra's outside them.
        EXPECT_GT(e->maxJdUt, beginOf(row)) << what;
        EXPECT_LT(e->maxJdUt, endOf(row)) << what;
        EXPECT_LT(e->beginJdUt, beginOf(row)) << what;
        EXPECT_GT(e->endJdUt, endOf(row)) << what;
        EXPECT_EQ(*phenomena::CodeOf(e->type), row.type) << what;
        EXPECT_NEAR(e->magnitude * 100, row.magnitude, 1.5) << what;
        EXPECT_NEAR(e->drop * 100, row.drop, 1.5) << what;
    }
}

// Jupiter's equinoxes, when the Sun crosses its equator, and the season's events about them.
struct Season {
    double from, to;  // two years about the equinox, 0h UT
    double equinox;
};
constexpr Season Seasons[] = {
    {2454466.5, 2455197.5, 2454994.5},  // 2008-2009, the equinox of 2009 June
    {2456658.5, 2457388.5, 2457058.5},  // 2014-2015, of 2015 February
    {2459215.5, 2459945.5, 2459336.5},  // 2021-2022, of 2021 May
};

TEST(MutualEvents, ASeasonLastsAboutAYearAroundJupitersEquinox)
{
    for (const Season& season : Seasons) {
        const std::vector<MutualEvent> events = phenomena::FindMutualEvents(season.from, season.to);
        // Hundreds of events, each pair of inner moons many times over.
        EXPECT_GT(events.size(), 200u) << season.equinox;
        for (const MutualEvent& e : events)
            EXPECT_LT(std::fabs(e.maxJdUt - season.equinox), 400) << phenomena::CodeOf(e);
    }
    // Between the seasons the moons' shadows and disks pass clear of one another.
    EXPECT_TRUE(phenomena::FindMutualEvents(2457388.5, 2459031.5).empty());  // 2016 - 2020 Jun
}

TEST(MutualEvents, SplittingARangeNeitherLosesNorDoublesAnEvent)
{
    // 2027 January to April, split at instants of all kinds, some a second either side
    // of an event's maximum.
    constexpr double From = 2461406.5, To = 2461526.5;
    const std::vector<MutualEvent> whole = phenomena::FindMutualEvents(From, To);
    ASSERT_GT(whole.size(), 20u);
    std::vector<double> cuts = {From + 0.37, From + 11.5, From + 29.999, From + 77.25};
    for (const std::size_t i : {std::size_t(3), whole.size() / 2, whole.size() - 2}) {
        cuts.push_back(whole[i].maxJdUt - Second);
        cuts.push_back(whole[i].maxJdUt + Second);
        cuts.push_back(whole[i].beginJdUt);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<MutualEvent> pieces;
    double start = From;
    for (const double cut : cuts) {
        for (const MutualEvent& e : phenomena::FindMutualEvents(start, cut))
            pieces.push_back(e);
        // The next piece begins just after: a maximum exactly at the cut falls in one.
        start = std::nextafter(cut, To);
    }
    for (const MutualEvent& e : phenomena::FindMutualEvents(start, To))
        pieces.push_back(e);
    ASSERT_EQ(pieces.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(phenomena::CodeOf(pieces[i]), phenomena::CodeOf(whole[i])) << i;
        EXPECT_NEAR(pieces[i].maxJdUt, whole[i].maxJdUt, 0.01 * Second) << i;
        EXPECT_NEAR(pieces[i].beginJdUt, whole[i].beginJdUt, 0.01 * Second) << i;
    }
    // In order of maximum.
    for (std::size_t i = 1; i < whole.size(); ++i)
        EXPECT_LE(whole[i - 1].maxJdUt, whole[i].maxJdUt);
}

}  // namespace
