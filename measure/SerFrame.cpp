#include "measure/SerFrame.h"

#include "capture/SerFile.h"
#include "lightcurve/SerFrames.h"
#include "measure/ImageFile.h"

namespace measure {

SerFrameReading ReadSerFrame(const std::string& path, std::optional<int64_t> frame)
{
    SerFrameReading r;
    lightcurve::SerFrames::Opening opening = lightcurve::SerFrames::Open(path);
    if (!opening.video) {
        r.fault = SerFrameReading::Fault::NotOpened;
        r.video = std::move(opening.fault);
        return r;
    }
    lightcurve::SerFrames& video = *opening.video;
    r.frames = video.frames();
    r.frame = frame.value_or((r.frames - 1) / 2);
    if (r.frame < 0 || r.frame >= r.frames) {
        r.fault = SerFrameReading::Fault::NoSuchFrame;
        return r;
    }
    const int cell = video.cellSize();
    const int64_t width = int64_t(video.width()) * cell, height = int64_t(video.height()) * cell;
    if (width * height > MaxPixels) {
        r.fault = SerFrameReading::Fault::Unread;
        return r;
    }
    lightcurve::Image cells;
    if (!video.read(r.frame, {0, 0, video.width(), video.height()}, cells)) {
        r.fault = SerFrameReading::Fault::Unread;
        return r;
    }
    GreyImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width * height));
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x)
            image.pixels[std::size_t(y * width + x)] = cells.at(int(x / cell), int(y / cell));
    r.image = std::move(image);
    if (const std::optional<int64_t> ticks = video.stamp(r.frame))
        r.stamp = capture::InstantOfTicks(*ticks);
    return r;
}

}  // namespace measure
