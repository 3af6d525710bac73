// A month's chart of the moons sampled (the curves of February 2027 with Tokyo's nights, at
// the default width and the widest) beside its floor, measured in the same run: the
// library's state at each instant of the month's grid alone. The ratio counter is the
// month's time over the floor's.
#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"
#include "observer/Site.h"
#include "phenomena/Phenomena.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_MonthSamples(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0));
    const int32_t step = chart::StepMinutesFor(width);
    const chart::Month month{2027, 2};
    const chart::Span span = chart::SpanOf(month);
    const auto site = observer::DefaultSite().place;
    double monthSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(chart::SampleMonth(month, step, site));
        monthSeconds += secondsSince(start);
        start = Clock::now();
        double sum = 0;
        for (int32_t k = 0; k <= span.days * 1440 / step; ++k)
            sum += phenomena::StateAt(span.jdUtFrom + double(k) * step / 1440)[0].x;
        benchmark::DoNotOptimize(sum);
        floorSeconds += secondsSince(start);
    }
    state.counters["step_min"] = step;
    state.counters["ratio"] = monthSeconds / floorSeconds;
}
BENCHMARK(BM_MonthSamples)
    ->Arg(chart::DefaultWidth)
    ->Arg(chart::MaxWidth)
    ->Unit(benchmark::kMillisecond);

}  // namespace
