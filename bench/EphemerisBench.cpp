// Cost of the ephemeris for one instant: what every recalculation and redraw pays.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ephemeris/ephemeris.h"

namespace {

void BM_EphemerisOneInstant(benchmark::State& state) {
  ephemeris::GrsTable table;
  ephemeris::FillGrsTable(table);
  int32_t year = 2024;
  double jd = ephemeris::JulianDay(year, 3, 15.5);

  for (auto _ : state) {
    benchmark::DoNotOptimize(jd);  // keep the instant opaque to the optimiser
    double cmI, cmII, cmIII, jupiterJ, phaseCorr;
    ephemeris::CentralMeridian(jd, cmI, cmII, cmIII, jupiterJ, phaseCorr);
    const double grs = ephemeris::GrsLongitude(year, jd, table);
    const double d = jd - 2415020.0;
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
