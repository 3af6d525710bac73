// One step of the minute spin bar, as the low-speed animation takes it, and a whole animation.
#include "support/BenchForm.h"

#include "app/toolkit/SpinBar.h"
#include "app/toolkit/TextField.h"

#include <benchmark/benchmark.h>

#include <QPushButton>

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

} // namespace
