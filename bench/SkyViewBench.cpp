// One redraw of the sky: what every recalculation, orientation switch and resize pays.
#include "support/BenchForm.h"

#include <benchmark/benchmark.h>

namespace {

// Arg: the magnification; the window keeps its design width.
void BM_DrawSceneAtDesignWidth(benchmark::State& state)
{
    MainForm& form = benchForm();
    form.zoomFactor = int32_t(state.range(0));
    // The layout pass sizes the bodies for the magnification and draws once.
    form.Form_Resize();
    for (auto _ : state)
        form.DrawScene(form.currentJD);
    form.zoomFactor = 1;
    form.Form_Resize();
}
BENCHMARK(BM_DrawSceneAtDesignWidth)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
