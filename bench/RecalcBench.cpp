// One recalculation with its full redraw, wide and magnified, beside the raster floor plus
// the two captions' own layout once.
#include "support/BenchForm.h"
#include "support/RasterFloor.h"
#include "toolkit/TextField.h"

#include <benchmark/benchmark.h>

namespace {

// Arg: 1 for the wide view, 4 for the view the window opens with. A different second each
// time, so the captions change as they do in use; the field that changed is repainted before
// the clock runs, since its repaint belongs to the typing and not to the recalculation.
void BM_Recalc(benchmark::State& state)
{
    MainForm& form = benchForm();
    form.zoomFactor = int32_t(state.range(0));
    form.Form_Resize();
    auto* second = form.findChild<toolkit::TextField*>("Byo");
    int s = 0;
    for (auto _ : state) {
        state.PauseTiming();
        second->setText(QString::number(s = (s + 1) % 60));
        second->repaint();
        state.ResumeTiming();
        form.Recalc();
    }
    form.zoomFactor = 1;
    form.Form_Resize();
}
BENCHMARK(BM_Recalc)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RecalcFloor(benchmark::State& state)
{
    MainForm& form = benchForm();
    form.zoomFactor = int32_t(state.range(0));
    form.Form_Resize();
    RasterFloor floor(form);
    for (auto _ : state) {
        floor.captions(RasterFloor::Captions::LaidOut);
        floor.draw();
    }
    form.zoomFactor = 1;
    form.Form_Resize();
}
BENCHMARK(BM_RecalcFloor)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
