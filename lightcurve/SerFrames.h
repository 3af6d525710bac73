#pragma once
// A SER video's frames read as luminance: mono 8 and 16 bits as they are, the Bayer patterns
// as the sums of their 2x2 blocks (half the resolution, one cell a colour filter quartet), RGB
// and BGR as the sums of their three planes. The header and the stamps come from capture/'s
// reader. A box is read as the rows it spans, with pread into one buffer, so memory stays the
// same however long the video is; a file cut short while it is read gives an unread frame
// (where a memory map of it would end the program).

#include "capture/CaptureTimes.h"
#include "capture/SerFile.h"
#include "lightcurve/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lightcurve {

class SerFrames {
public:
    // The video at path (in the platform's 8-bit encoding), or why it cannot be read: the
    // faults of capture::ReadCapture.
    struct Opening {
        std::unique_ptr<SerFrames> video;
        capture::CaptureReading fault;  // when there is no video
    };
    static Opening Open(const std::string& path);

    ~SerFrames();
    SerFrames(const SerFrames&) = delete;
    SerFrames& operator=(const SerFrames&) = delete;

    const capture::SerTimes& times() const { return times_; }
    int64_t frames() const { return times_.frames; }
    // The frame's cells and how many of the file's pixels a cell spans along each side.
    int width() const { return width_; }
    int height() const { return height_; }
    int cellSize() const { return cell_; }
    // The file's last modification, seconds of the Unix epoch.
    double modified() const { return modified_; }

    // The cells of box (clipped to the frame) of frame `frame` into out; false when the
    // frame cannot be read.
    bool read(int64_t frame, Box box, Image& out);
    // The cells of box within the frame.
    Box clip(Box box) const;
    // The frame's own stamp in the trailer, when the reader found every stamp set.
    std::optional<int64_t> stamp(int64_t frame) const;

private:
    SerFrames() = default;
    // The bytes [offset, offset + size) of the file, read; null when they cannot be.
    const unsigned char* bytesAt(int64_t offset, int64_t size);
    int64_t rowBytes() const;
    // Where the first pixel row of the cell row `cellRow` of frame `frame` lies in the file.
    int64_t offsetOf(int64_t frame, int cellRow) const;

    int fd_ = -1;
    int64_t fileSize_ = 0;
    capture::SerTimes times_;
    int width_ = 0, height_ = 0, cell_ = 1;
    int64_t sampleBytes_ = 1;
    double modified_ = 0;
    std::vector<unsigned char> buffer_;  // the rows last read
};

}  // namespace lightcurve
