// Capture times beside their floors, measured in the same run. A 10,000-frame SER's header
// and trailer read and checked, beside reading its 80 KB of trailer bytes alone; and
// `tavorin capture` of a 4 GB SER (its frames a hole on disk) beside `tavorin cm` of one
// instant; and the peak memory of SERs whose headers claim billions of frames or whose
// trailers hold a million stamps. The files are written under a temporary folder removed at the end.
#include "capture/CaptureTimes.h"
#include "cli/Commands.h"
#include "tests/support/CaptureFiles.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own for the run, removed when the run ends.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("capture-bench-" + std::to_string(getpid()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() { fs::remove_all(path); }
};

const BenchFolder& folder()
{
    static const BenchFolder f;
    return f;
}

// frames stamped 10 ms apart, each width x height of 16-bit mono.
std::string video(const char* name, int frames, int width, int height)
{
    const std::string path = (folder().path / name).string();
    if (!fs::exists(path)) {
        capturefiles::Ser ser;
        ser.frames = frames;
        ser.width = width;
        ser.height = height;
        ser.depth = 16;
        ser.bytesPerPixel = 2;
        ser.utc = capturefiles::Ticks(2026, 12, 25, 16, 20);
        ser.stamps = capturefiles::Stamps(ser.utc, 100'000, frames);
        capturefiles::Write(path, ser);
    }
    return path;
}

void SerHeaderAndTrailer(benchmark::State& state)
{
    const std::string path = video("ten-thousand.ser", 10'000, 64, 64);
    for (auto _ : state) {
        const capture::CaptureReading r = capture::ReadCapture(path);
        benchmark::DoNotOptimize(r.times->mid);
    }
}
BENCHMARK(SerHeaderAndTrailer)->Unit(benchmark::kMicrosecond);

// The floor: the trailer's bytes read at their place, nothing checked.
void TrailerBytesFloor(benchmark::State& state)
{
    const std::string path = video("ten-thousand.ser", 10'000, 64, 64);
    const auto size = int64_t(fs::file_size(path));
    std::vector<char> bytes(80'000);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(size - 80'000);
        in.read(bytes.data(), 80'000);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(TrailerBytesFloor)->Unit(benchmark::kMicrosecond);

// The process's peak resident memory so far, in kilobytes.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A header claiming 2,147,483,647 one-pixel frames on an 18 GB sparse file: the trailer's
// holes end the reading at its first chunk, and memory does not grow with the claim (run
// alone, the peak is that of the bench itself).
void SerClaimingTwoBillionFrames(benchmark::State& state)
{
    const std::string path = (folder().path / "claims.ser").string();
    if (!fs::exists(path)) {
        capturefiles::Ser ser;
        ser.width = ser.height = 1;
        ser.frames = INT32_MAX;
        ser.cutTo = 178 + int64_t(INT32_MAX) * 9;
        capturefiles::Write(path, ser);
    }
    for (auto _ : state) {
        const capture::CaptureReading r = capture::ReadCapture(path);
        benchmark::DoNotOptimize(r.fault);
    }
    state.counters["peak_rss_kb"] = double(peakKilobytes());
}
BENCHMARK(SerClaimingTwoBillionFrames)->Unit(benchmark::kMicrosecond);

// A million stamps, 8 MB of trailer, read whole in fixed chunks: run alone, the peak is no
// higher than the small file's.
void SerMillionStamps(benchmark::State& state)
{
    const std::string path = (folder().path / "million.ser").string();
    if (!fs::exists(path)) {
        capturefiles::Ser ser;
        ser.width = ser.height = 1;
        ser.frames = 1'000'000;
        ser.utc = capturefiles::Ticks(2026, 12, 25, 16, 20);
        capturefiles::Write(path, ser);
        // The stamps one by one, so that writing them leaves the peak as it was.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        for (int64_t i = 0; i < ser.frames; ++i) {
            const auto stamp = uint64_t(ser.utc + 100 * i);
            for (int b = 0; b < 8; ++b)
                out.put(char(stamp >> (8 * b) & 0xff));
        }
    }
    for (auto _ : state) {
        const capture::CaptureReading r = capture::ReadCapture(path);
        benchmark::DoNotOptimize(r.times->mid);
    }
    state.counters["peak_rss_kb"] = double(peakKilobytes());
}
BENCHMARK(SerMillionStamps)->Unit(benchmark::kMillisecond);

int run(const QStringList& arguments)
{
    std::FILE* out = std::fopen("/dev/null", "w");
    const int status = cli::Run(arguments, {stdin, out, stderr});
    std::fclose(out);
    return status;
}

// 2048 frames of 1024 x 1024 16-bit pixels: 4.3 GB.
void CaptureOfFourGigabytes(benchmark::State& state)
{
    const QString path = QString::fromStdString(video("four-gigabytes.ser", 2048, 1024, 1024));
    for (auto _ : state)
        benchmark::DoNotOptimize(run({"tavorin", "capture", "--csv", path}));
}
BENCHMARK(CaptureOfFourGigabytes)->Unit(benchmark::kMillisecond);

// The floor: cm's figures for one instant, the same command line machinery.
void CmOfOneInstantFloor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(run({"tavorin", "cm", "--csv", "2026-12-26T01:20:51"}));
}
BENCHMARK(CmOfOneInstantFloor)->Unit(benchmark::kMillisecond);

}  // namespace
