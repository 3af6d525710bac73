// One step of the minute spin bar, as the low-speed animation takes it, and a whole animation.
#include "support/BenchForm.h"
#include "support/RasterFloor.h"
#include "support/ShowInstant.h"
#include "toolkit/SpinBar.h"
#include "toolkit/TextField.h"

#include <QCheckBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

template <typename T>
T* control(MainForm& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

// Through the fields' own handlers, so the spin bars follow.
void setMinute(MainForm& form, int hour, int minute)
{
    control<toolkit::TextField>(form, "Jikoku")->setText(QString::number(hour));
    control<toolkit::TextField>(form, "Hun")->setText(QString::number(minute));
}

// Arg: the minute the step starts from, the hour being 10. From 59 the minute carries into
// the hour; from 30 it is an ordinary step. Each recalculation redraws.
void BM_MinuteUp(benchmark::State& state)
{
    MainForm& form = benchForm();
    toolkit::SpinBar* minuteBar = control<toolkit::SpinBar>(form, "VSmin");
    const int from = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        setMinute(form, 10, from);
        state.ResumeTiming();
        minuteBar->setSpinValue(from + 1);
    }
}
BENCHMARK(BM_MinuteUp)->Arg(59)->Arg(30)->Unit(benchmark::kMicrosecond);

// One low-speed animation step beyond its pause: the minute bar up, then the loop's pump.
// Args: the hour stepped through, 0 quiet (1 December 2026, 10:00 JST on: no moon, shadow or
// umbra near the disk) or 1 busy (22 December 2026, 22:00 JST on: the shadows of Io and Europa
// on the disk, the phenomena at every step); the shadows box unticked or ticked.
void BM_AnimationStep(benchmark::State& state)
{
    MainForm& form = benchForm();
    toolkit::SpinBar* minuteBar = control<toolkit::SpinBar>(form, "VSmin");
    auto* shadows = control<QCheckBox>(form, "Shadows");
    shadows->setChecked(state.range(1) != 0);
    const bool busy = state.range(0) != 0;
    const int hour = busy ? 22 : 10;
    showJst(form, 2026, 12, busy ? 22 : 1, hour, 0);
    for (auto _ : state) {
        if (minuteBar->spinValue() == 58) {
            state.PauseTiming();
            setMinute(form, hour, 0);
            state.ResumeTiming();
        }
        minuteBar->setSpinValue(minuteBar->spinValue() + 1);
        form.platform().pumpEvents();
    }
    shadows->setChecked(true);
}
BENCHMARK(BM_AnimationStep)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"busy", "ticked"})
    ->Unit(benchmark::kMicrosecond);

// The floor animation's step: the two captions shaped and drawn, the sky cleared and
// painted, blitted, one pump.
void BM_AnimationStepFloor(benchmark::State& state)
{
    RasterFloor floor(benchForm());
    for (auto _ : state) {
        floor.captions(RasterFloor::Captions::Drawn);
        floor.draw();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AnimationStepFloor)->Unit(benchmark::kMicrosecond);

// A whole low-speed animation left alone: 4801 steps of which 24.005 s are pauses.
void BM_SlowAnimationLeftAlone(benchmark::State& state)
{
    MainForm& form = benchForm();
    QPushButton* start = control<QPushButton>(form, "Command1");
    for (auto _ : state) {
        state.PauseTiming();
        setMinute(form, 10, 30);
        state.ResumeTiming();
        start->click();
    }
}
BENCHMARK(BM_SlowAnimationLeftAlone)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
