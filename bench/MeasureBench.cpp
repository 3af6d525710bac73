// The outline found on a 2000 x 2000 16-bit image beside the time the image takes to decode,
// measured in the same run: a 16-bit grey PNG (deflate) and an uncompressed 16-bit TIFF, the
// disk 800 px in radius with belts, a spot, seeing and noise. The files are written under a
// temporary folder removed at the end.
#include "measure/ImageFile.h"
#include "measure/OutlineFit.h"
#include "tests/measure/SyntheticDisk.h"

#include <QImageWriter>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("measure-bench-" + std::to_string(getpid()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() { fs::remove_all(path); }
};

const BenchFolder& folder()
{
    static const BenchFolder f;
    return f;
}

syntheticdisk::Scene bigScene()
{
    syntheticdisk::Scene s;
    s.width = 2000;
    s.height = 2000;
    s.cx = 1003.5;
    s.cy = 991.25;
    s.req = 800;
    s.angle = 23;
    s.blurPx = 2;
    s.subsamples = 1;
    return s;
}

// The scene written once as format ("png", "tiff").
std::string imageFile(const char* format)
{
    const std::string path = (folder().path / (std::string("disk.") + format)).string();
    if (!fs::exists(path)) {
        const syntheticdisk::Scene s = bigScene();
        QImageWriter writer(QString::fromStdString(path), format);
        if (!writer.write(syntheticdisk::toImage(syntheticdisk::render(s), s.width, s.height,
                                                 QImage::Format_Grayscale16)))
            std::abort();
    }
    return path;
}

void decode(benchmark::State& state, const char* format)
{
    const std::string path = imageFile(format);
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::ReadImage(path));
}

void BM_DecodePng16(benchmark::State& state) { decode(state, "png"); }
void BM_DecodeTiff16(benchmark::State& state) { decode(state, "tiff"); }

void BM_FitOutline(benchmark::State& state)
{
    const measure::ImageReading r = measure::ReadImage(imageFile("png"));
    if (!r.image)
        std::abort();
    const measure::View view{};
    for (auto _ : state) {
        const measure::OutlineFitting fit = measure::FitOutline(*r.image, view);
        if (!fit.found)
            std::abort();
        benchmark::DoNotOptimize(fit);
    }
}

BENCHMARK(BM_DecodePng16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTiff16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitOutline)->Unit(benchmark::kMillisecond);

}  // namespace
