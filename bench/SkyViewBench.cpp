// One redraw of the sky: what every recalculation, orientation switch and resize pays,
// beside its raster floor at the same sizes.
#include "support/BenchForm.h"
#include "support/RasterFloor.h"
#include "support/ShowInstant.h"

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

// Args: the instant, 0 quiet (1 December 2026, 10:00 JST: no moon, shadow or umbra near the
// disk), 1 while the shadows of Io and Europa cross the disk (22 December 2026, 22:00 JST) or
// 2 with Io's shadow at the limb, cut by it (7 January 2027, 19:28 JST); the shadows box
// unticked or ticked; at the magnification the window opens with. A redraw of the same
// instant, as a selection, a pan or a zoom makes: what the phenomena add to it.
void BM_DrawSceneShadows(benchmark::State& state)
{
    MainForm& form = benchForm();
    atZoom(form, 4);
    auto* shadows = form.findChild<QCheckBox*>("Shadows");
    shadows->setChecked(state.range(1) != 0);
    if (state.range(0) == 0)
        showJst(form, 2026, 12, 1, 10, 0);
    else if (state.range(0) == 1)
        showJst(form, 2026, 12, 22, 22, 0);
    else
        showJst(form, 2027, 1, 7, 19, 28);
    for (auto _ : state)
        form.DrawScene(form.currentJD);
    shadows->setChecked(true);
    atZoom(form, 1);
}
BENCHMARK(BM_DrawSceneShadows)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"busy", "ticked"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
