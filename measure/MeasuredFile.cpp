#include "measure/MeasuredFile.h"

#include <algorithm>
#include <filesystem>

namespace measure {

MeasuredFile ReadMeasuredFile(const std::string& path, std::optional<int64_t> frame)
{
    MeasuredFile f;
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    f.video = extension == ".ser";
    if (f.video) {
        f.frame = ReadSerFrame(path, frame);
        f.image.image = std::move(f.frame.image);
        f.frame.image.reset();
    } else {
        f.image = ReadImage(path);
    }
    if (!f.image.image)
        return f;
    if (f.frame.stamp) {
        f.time = capture::NearestSecond(*f.frame.stamp);
        return f;
    }
    capture::CaptureReading reading = capture::ReadCapture(path);
    if (reading.times)
        f.time = capture::NearestSecond(reading.times->mid);
    else
        f.timeFault = std::move(reading);
    return f;
}

}  // namespace measure
