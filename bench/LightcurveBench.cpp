// A large SER reduced to its light curve beside reading the same file from the page cache,
// as `cat FILE > /dev/null` does (and `cat` itself, timed once), with the ratio of the two and
// the peak memory of the reduction, for videos of half a gigabyte to four: the memory must
// not grow with the file. The videos, 640x480 of 16 bits, are written under a temporary
// folder removed at the end.
#include "lightcurve/Reduction.h"
#include "tests/lightcurve/SyntheticVideo.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("lightcurve-bench-" + std::to_string(getpid()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() { fs::remove_all(path); }
};

const BenchFolder& folder()
{
    static const BenchFolder f;
    return f;
}

constexpr int64_t FrameBytes = 640 * 480 * 2;

synthetic::Video videoOf(int frames)
{
    synthetic::Video v = synthetic::EuropaShadowOnGanymede(frames, 640, 480, 30);
    v.sigma = 3;
    v.noisePatterns = 8;
    return v;
}

std::string video(int frames)
{
    const fs::path path = folder().path / (std::to_string(frames) + ".ser");
    if (!fs::exists(path))
        synthetic::Write(path, videoOf(frames), 4);
    return path.string();
}

// The file read through in 128 KB blocks, as cat reads it.
int64_t readThrough(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> block(128 << 10);
    int64_t total = 0;
    for (ssize_t n; (n = ::read(fd, block.data(), block.size())) > 0;)
        total += n;
    ::close(fd);
    return total;
}

// The process's peak resident memory, kB, since it was last reset.
long peakKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReduceBesideReading(benchmark::State& state)
{
    const int frames = int(state.range(0));
    const std::string path = video(frames);
    const synthetic::Video made = videoOf(frames);
    readThrough(path);  // into the page cache
    const double cat = secondsOf([&] { std::system(("cat '" + path + "' > /dev/null").c_str()); });
    double reading = 0, reducing = 0;
    long peak = 0;
    for (auto _ : state) {
        reading += secondsOf([&] { benchmark::DoNotOptimize(readThrough(path)); });
        resetPeak();
        const long before = peakKb();
        reducing += secondsOf([&] {
            auto opening = lightcurve::SerFrames::Open(path);
            const auto clock = lightcurve::ClockOf(*opening.video, std::nullopt);
            const lightcurve::PredictedCurve curve(made.event);
            const lightcurve::Reduction r =
                lightcurve::Reduce(*opening.video, *clock.clock, curve, {});
            if (!r.fit || std::fabs(r.fit->ocSeconds - 20) > 3)
                state.SkipWithError("the O-C is not given back");
        });
        peak = std::max(peak, peakKb() - before);
    }
    const double n = double(state.iterations());
    state.counters["gigabytes"] = double(frames) * double(FrameBytes) / 1e9;
    state.counters["cat_s"] = cat;
    state.counters["read_s"] = reading / n;
    state.counters["reduce_s"] = reducing / n;
    state.counters["ratio"] = reducing / reading;
    state.counters["peak_growth_mb"] = double(peak) / 1024;
}
// 850 frames are half a gigabyte, 1700 a whole one, 6800 four.
BENCHMARK(ReduceBesideReading)
    ->Arg(850)
    ->Arg(1700)
    ->Arg(6800)
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

}  // namespace
