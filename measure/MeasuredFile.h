#pragma once
// A file opened for measuring: a SER video's frame (a name ending in .ser, as capture/ tells a
// video), else an image file (ImageFile), with the instant it shows as the file gives it: the
// frame's own stamp, else the capture's mid-time as capture::ReadCapture reads it for any file.

#include "capture/CaptureTimes.h"
#include "measure/ImageFile.h"
#include "measure/SerFrame.h"

#include <optional>
#include <string>

namespace measure {

struct MeasuredFile {
    bool video = false;
    ImageReading image;     // of an image file; for a video, the frame when it was read
    SerFrameReading frame;  // of a video: its fault, the frame and the count (frame.image moved
                            // into image.image)
    std::optional<observer::Instant> time;  // the instant the file gives, to the second
    capture::CaptureReading timeFault;      // why it gives none
};

// The file at path (in the platform's 8-bit encoding); frame chooses a video's frame, the
// middle one without it.
MeasuredFile ReadMeasuredFile(const std::string& path, std::optional<int64_t> frame);

}  // namespace measure
