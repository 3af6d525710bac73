#include "lightcurve/FrameClock.h"

#include "numeric/Calendar.h"
#include "observing/Instants.h"

namespace lightcurve {

namespace {

constexpr double SecondsPerDay = numeric::SecondsPerDay;

double jdOfTicks(int64_t ticks) { return observing::JdUtOf(capture::InstantOfTicks(ticks)); }

}  // namespace

ClockSetting ClockOf(const SerFrames& video, std::optional<double> fps)
{
    const capture::SerTimes& times = video.times();
    if (times.hasStamps && times.earliestStamp > 0)
        return {FrameClock(video, FrameClock::Source::Stamps, 0, 0), ClockSetting::Fault::None};
    if (!times.utcStart)
        return {std::nullopt, ClockSetting::Fault::NoStart};
    const double start = jdOfTicks(*times.utcStart);
    if (fps)
        return {FrameClock(video, FrameClock::Source::Rate, start, 1 / *fps),
                ClockSetting::Fault::None};
    const double end = numeric::UnixEpochJd + video.modified() / SecondsPerDay;
    if (end < start)
        return {std::nullopt, ClockSetting::Fault::EndBeforeStart};
    const int64_t steps = video.frames() - 1;
    return {FrameClock(video, FrameClock::Source::FileTimes, start,
                       steps > 0 ? (end - start) * SecondsPerDay / double(steps) : 0),
            ClockSetting::Fault::None};
}

double FrameClock::jdUt(int64_t frame) const
{
    if (source_ == Source::Stamps) {
        const std::optional<int64_t> ticks = video_->stamp(frame);
        return ticks ? jdOfTicks(*ticks) : startJd_;
    }
    return startJd_ + double(frame) * stepSeconds_ / SecondsPerDay;
}

}  // namespace lightcurve
