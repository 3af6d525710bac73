// `tavorin table` for a year of minutes beside its floor, measured in the same run: the
// ephemeris alone for the same instants, and writing the same bytes to /dev/null from a
// buffer already filled. The ratio counter is the table's time over the floor's.
#include "cli/Commands.h"
#include "numeric/Calendar.h"
#include "observing/InstantFigures.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const QStringList YearOfMinutes{"tavorin",          "table",  "--from", "2026-01-01T00:00", "--to",
                                "2026-12-31T23:59", "--step", "1m"};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int runTable(std::FILE* out) { return cli::Run(YearOfMinutes, {stdin, out, stderr}); }

// The UT date-time of every minute, as the ephemeris takes it.
struct UtInstant {
    int32_t year;
    int32_t month;
    double dayWithFraction;
};

std::vector<UtInstant> utInstants()
{
    std::vector<UtInstant> list;
    const observer::Instant first = observer::ReadTime("2026-01-01T00:00").instant;
    const observer::Instant last = observer::ReadTime("2026-12-31T23:59").instant;
    for (int64_t s = first.seconds; s <= last.seconds; s += 60) {
        const observer::CivilTime jst = observer::JstOf({s, 0});
        const figures::ClockDate ut = figures::JstToUt(
            {jst.year, jst.month, jst.day, jst.hour, jst.minute}, numeric::MonthDaysOf(jst.year));
        list.push_back(
            {ut.year, ut.month,
             (double(ut.hour) * 3600 + double(ut.minute) * 60) / numeric::SecondsPerDay + ut.day});
    }
    return list;
}

double ephemerisAlone(const std::vector<UtInstant>& instants, const ephemeris::GrsTable& table)
{
    double sum = 0;
    for (const UtInstant& u : instants) {
        const double jd = ephemeris::JulianDay(u.year, u.month, u.dayWithFraction);
        double cmI, cmII, cmIII, jupiterJ, phaseCorr;
        ephemeris::CentralMeridian(jd, cmI, cmII, cmIII, jupiterJ, phaseCorr);
        sum += cmI + cmII + cmIII + phaseCorr + ephemeris::GrsLongitude(u.year, jd, table);
    }
    return sum;
}

std::string tableBytes()
{
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&data, &size);
    runTable(memory);
    std::fclose(memory);
    std::string bytes(data, size);
    std::free(data);
    return bytes;
}

void writeAll(const std::string& bytes, std::FILE* out)
{
    constexpr std::size_t Chunk = 1 << 16;
    for (std::size_t at = 0; at < bytes.size(); at += Chunk)
        std::fwrite(bytes.data() + at, 1, std::min(Chunk, bytes.size() - at), out);
    std::fflush(out);
}

void BM_TableYearOfMinutes(benchmark::State& state)
{
    const std::vector<UtInstant> instants = utInstants();
    const std::string bytes = tableBytes();
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    std::FILE* null = std::fopen("/dev/null", "w");

    double tableSeconds = 0, ephemerisSeconds = 0, writeSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(runTable(null));
        const double t = secondsSince(start);

        start = Clock::now();
        benchmark::DoNotOptimize(ephemerisAlone(instants, table));
        ephemerisSeconds += secondsSince(start);

        start = Clock::now();
        writeAll(bytes, null);
        writeSeconds += secondsSince(start);

        tableSeconds += t;
        state.SetIterationTime(t);
    }
    std::fclose(null);

    const double n = double(state.iterations());
    state.counters["rows"] = double(instants.size());
    state.counters["bytes"] = double(bytes.size());
    state.counters["floor_ephemeris_s"] = ephemerisSeconds / n;
    state.counters["floor_write_s"] = writeSeconds / n;
    state.counters["ratio"] = tableSeconds / (ephemerisSeconds + writeSeconds);
}
BENCHMARK(BM_TableYearOfMinutes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
