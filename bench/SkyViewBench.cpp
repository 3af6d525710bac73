// One redraw of the sky: what every recalculation, orientation switch and resize pays,
// beside its raster floor at the same sizes.
#include "support/BenchForm.h"
#include "support/RasterFloor.h"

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

}  // namespace
