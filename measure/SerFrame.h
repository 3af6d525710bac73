#pragma once
// One frame of a SER video as an image to measure, read by lightcurve/'s memory-mapped frame
// reader: mono frames as they are, Bayer frames as their 2x2 sums spread back over the four
// pixels each sum covers (so a pixel is the file's pixel), RGB and BGR as the sum of the three
// planes. Brightness keeps the file's units: the fit reads only its contrasts.

#include "capture/CaptureTimes.h"
#include "measure/GreyImage.h"
#include "observer/Instant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace measure {

struct SerFrameReading {
    std::optional<GreyImage> image;
    // Why not, when there is no image: the video does not open (its fault as capture/ reads
    // it), the frame asked for is not in it, or its bytes cannot be mapped.
    enum class Fault { None, NotOpened, NoSuchFrame, Unread };
    Fault fault = Fault::None;
    capture::CaptureReading video;           // for NotOpened
    int64_t frame = 0;                       // the frame read (0 the first), or asked for
    int64_t frames = 0;                      // the video's count, once it opens
    std::optional<observer::Instant> stamp;  // the frame's own UTC stamp, when the video has them
};

// The frame `frame` of the video at path (in the platform's 8-bit encoding), the middle one
// when none is asked for.
SerFrameReading ReadSerFrame(const std::string& path, std::optional<int64_t> frame);

}  // namespace measure
