#pragma once
// Each frame's instant, UT Julian Days: its stamp in the trailer; without stamps, an even
// rate from the first frame at the header's UTC start; without a rate either, the frames
// spread evenly from the header's start to the file's last modification, taken as the
// recording's end (which is then warned of as no_frame_times).

#include "lightcurve/SerFrames.h"

#include <optional>

namespace lightcurve {

class FrameClock {
public:
    enum class Source { Stamps, Rate, FileTimes };

    Source source() const { return source_; }
    bool noFrameTimes() const { return source_ == Source::FileTimes; }
    double jdUt(int64_t frame) const;

private:
    friend struct ClockSetting ClockOf(const SerFrames& video, std::optional<double> fps);
    FrameClock(const SerFrames& video, Source source, double startJd, double stepSeconds)
        : video_(&video)
        , source_(source)
        , startJd_(startJd)
        , stepSeconds_(stepSeconds)
    {}
    const SerFrames* video_;
    Source source_;
    double startJd_;
    double stepSeconds_;
};

struct ClockSetting {
    enum class Fault { None, NoStart, EndBeforeStart };
    std::optional<FrameClock> clock;
    Fault fault = Fault::None;
};

// The video's clock; fps, when given, stands for the stamps only where there are none.
ClockSetting ClockOf(const SerFrames& video, std::optional<double> fps);

}  // namespace lightcurve
