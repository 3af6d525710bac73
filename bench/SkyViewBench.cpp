// One redraw of the sky: what every recalculation, orientation switch and resize pays,
// beside its raster floor at the same sizes.
#include "support/BenchForm.h"
#include "support/RasterFloor.h"

#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

// Arg: the magnification; the window keeps its design width. The layout pass sizes the
// bodies for the magnification and draws once.
void atZoom(MainForm& form, int64_t zoom)
{
    form.zoomFactor = int32_t(zoom);
    form.Form_Resize();
}

void BM_DrawSceneAtDesignWidth(benchmark::State& state)
{
    MainForm& form = benchForm();
    atZoom(form, state.range(0));
    for (auto _ : state)
        form.DrawScene(form.currentJD);
    atZoom(form, 1);
}
BENCHMARK(BM_DrawSceneAtDesignWidth)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_DrawSceneFloor(benchmark::State& state)
{
    MainForm& form = benchForm();
    atZoom(form, state.range(0));
    RasterFloor floor(form);
    for (auto _ : state)
        floor.draw();
    atZoom(form, 1);
}
BENCHMARK(BM_DrawSceneFloor)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// Arg: the shadows box unticked or ticked, at the magnification the window opens with,
// while the shadows of Io and Europa cross the disk (22 December 2026, 13:00 UT): what the
// phenomena at the instant add to a redraw.
void BM_DrawSceneShadows(benchmark::State& state)
{
    MainForm& form = benchForm();
    atZoom(form, 4);
    auto* shadows = form.findChild<QCheckBox*>("Shadows");
    shadows->setChecked(state.range(0) != 0);
    const double jdUt = form.currentJdUt;
    form.currentJdUt = 2461397.0416667;
    for (auto _ : state)
        form.DrawScene(form.currentJD);
    form.currentJdUt = jdUt;
    shadows->setChecked(true);
    atZoom(form, 1);
}
BENCHMARK(BM_DrawSceneShadows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
