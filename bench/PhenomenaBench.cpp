// A year of the moons' phenomena (`tavorin events` for 2027, all four moons), and a year of
// their mutual events, each beside the same floor measured in the same run: 20,000
// evaluations of the four moons' positions by the library's theory, some seven per event,
// where a one-minute scan of the year would take 525,600. The ratio counter is the search's
// time over the floor's. A century of events with their altitudes beside its search alone.
#include "observer/Site.h"
#include "observing/Visibility.h"
#include "phenomena/GalileanMoons.h"
#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double Jan1of2027 = 2461406.5;  // UT
constexpr double Jan1of2028 = 2461771.5;
constexpr int FloorEvaluations = 20000;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double moonPositionsOfTheYear()
{
    double sum = 0;
    const double step = (Jan1of2028 - Jan1of2027) / FloorEvaluations;
    for (int i = 0; i < FloorEvaluations; ++i) {
        for (int moon = 0; moon < 4; ++moon)
            sum += phenomena::MoonPosition(moon, Jan1of2027 + i * step).x;
    }
    return sum;
}

// Times `search` (which returns how many it found) and the floor alternately.
template <typename Search>
void againstTheFloor(benchmark::State& state, Search search)
{
    double searchSeconds = 0, floorSeconds = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        events = search();
        const double t = secondsSince(start);

        start = Clock::now();
        benchmark::DoNotOptimize(moonPositionsOfTheYear());
        floorSeconds += secondsSince(start);

        searchSeconds += t;
        state.SetIterationTime(t);
    }
    const double n = double(state.iterations());
    state.counters["events"] = double(events);
    state.counters["floor_s"] = floorSeconds / n;
    state.counters["ratio"] = searchSeconds / floorSeconds;
}

void BM_YearOfEvents(benchmark::State& state)
{
    againstTheFloor(state, [] {
        return phenomena::FindEvents(Jan1of2027, Jan1of2028, {true, true, true, true}).size();
    });
}
BENCHMARK(BM_YearOfEvents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// `tavorin mutual` for 2027: every pair, occultations and eclipses.
void BM_YearOfMutualEvents(benchmark::State& state)
{
    againstTheFloor(state,
                    [] { return phenomena::FindMutualEvents(Jan1of2027, Jan1of2028).size(); });
}
BENCHMARK(BM_YearOfMutualEvents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A century of events with Jupiter's and the Sun's altitude for Tokyo at each, as `tavorin
// events` gives them, beside the search alone in the same run (search_s): the ratio counter
// is the time with the altitudes over the search's.
void BM_CenturyOfEventsWithAltitudes(benchmark::State& state)
{
    constexpr double Jan1of1900 = 2415020.5;
    constexpr double Jan1of2000 = 2451544.5;
    double withSeconds = 0, searchSeconds = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const auto found = phenomena::FindEvents(Jan1of1900, Jan1of2000, {true, true, true, true});
        const observing::SkyTracks tracks;
        double sum = 0;
        for (const phenomena::Event& e : found) {
            const observing::SkyAltitudes sky =
                observing::AltitudesAt(tracks, observer::Tokyo.place, e.jdUt);
            sum += sky.jupiter + sky.sun;
        }
        benchmark::DoNotOptimize(sum);
        const double t = secondsSince(start);
        events = found.size();

        start = Clock::now();
        benchmark::DoNotOptimize(
            phenomena::FindEvents(Jan1of1900, Jan1of2000, {true, true, true, true}).size());
        searchSeconds += secondsSince(start);

        withSeconds += t;
        state.SetIterationTime(t);
    }
    state.counters["events"] = double(events);
    state.counters["search_s"] = searchSeconds / double(state.iterations());
    state.counters["ratio"] = withSeconds / searchSeconds;
}
BENCHMARK(BM_CenturyOfEventsWithAltitudes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

#include "phenomena/RiseSet.h"

namespace {

// A night's crossings for a site (`tavorin night`): sunset to sunrise with the twilights and
// Jupiter's rise, transit and set, Tokyo, from 12:00 JST on 2026 December 25.
void BM_NightOfCrossings(benchmark::State& state)
{
    constexpr double NoonJst = 2461399.625;
    std::size_t events = 0;
    for (auto _ : state) {
        const auto found = phenomena::SkyEvents(observer::Tokyo.place, NoonJst, NoonJst + 1);
        events = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["events"] = double(events);
}
BENCHMARK(BM_NightOfCrossings)->Unit(benchmark::kMillisecond);

}  // namespace
