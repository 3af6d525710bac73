// Cost of the ephemeris for one instant: what every recalculation and redraw pays. The
// instants spread over 1900-2100, so no one branch or argument range is favoured.
#include "ephemeris/ephemeris.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

struct Instant {
    int32_t year;
    double jd;
};

// 1,024 instants a little over 71 days apart, from 1900 to 2100.
std::array<Instant, 1024> spreadInstants()
{
    std::array<Instant, 1024> instants{};
    const double first = ephemeris::JulianDay(1900, 1, 1.0);
    const double last = ephemeris::JulianDay(2100, 12, 31.0);
    for (size_t i = 0; i < instants.size(); ++i) {
        const double jd = first + (last - first) * double(i) / double(instants.size() - 1);
        instants[i] = {int32_t(1900 + (jd - first) / 365.2425), jd};
    }
    return instants;
}

void BM_EphemerisOneInstant(benchmark::State& state)
{
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    const std::array<Instant, 1024> instants = spreadInstants();
    size_t i = 0;
    for (auto _ : state) {
        const Instant at = instants[i++ % instants.size()];
        double cmI, cmII, cmIII, jupiterJ, phaseCorr;
        ephemeris::CentralMeridian(at.jd, cmI, cmII, cmIII, jupiterJ, phaseCorr);
        const double grs = ephemeris::GrsLongitude(at.year, at.jd, table);
        const double d = at.jd - 2415020.0;
        const ephemeris::JupiterGeom geom = ephemeris::JupiterGeometry(d);
        const ephemeris::MoonSet moons = ephemeris::MoonPositions(d, geom);
        benchmark::DoNotOptimize(cmI);
        benchmark::DoNotOptimize(cmII);
        benchmark::DoNotOptimize(cmIII);
        benchmark::DoNotOptimize(jupiterJ);
        benchmark::DoNotOptimize(phaseCorr);
        benchmark::DoNotOptimize(grs);
        benchmark::DoNotOptimize(moons);
    }
}
BENCHMARK(BM_EphemerisOneInstant);

}  // namespace
