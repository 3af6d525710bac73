#pragma once
// A SER video's times, read after the public "SER format description, version 3" (Wilkens
// and Hahn, 2014): the 178-byte header of little-endian fields, the frames, and the
// optional trailer of one 64-bit UTC stamp a frame. Stamps are ticks of 100 ns since
// 0001-01-01 00:00; zero stands for a time not given.

#include "capture/CaptureTimes.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace capture {

constexpr int64_t SerHeaderSize = 178;

// How the frames lie in the file, for a reader of their pixels.
struct SerLayout {
    int64_t colour = 0;  // 0 mono, 8..11 and 16..19 Bayer patterns, 100 RGB, 101 BGR
    int64_t width = 0;
    int64_t height = 0;
    int64_t depth = 0;       // bits a plane, 1 to 16
    int64_t planes = 1;      // 3 for RGB and BGR
    bool bigEndian = false;  // 16-bit samples; the flag as the capture programs write it
    int64_t frameBytes = 0;  // each frame's, the first at SerHeaderSize
};

struct SerTimes {
    int64_t frames = 0;
    SerLayout layout;
    std::optional<int64_t> localStart;  // the header's DateTime, in ticks
    std::optional<int64_t> utcStart;    // the header's DateTime_UTC
    bool extraBytes = false;            // the size is neither the frames nor them and a trailer
    // From the trailer, when there is one. Its reading ends at the chunk of the first stamp
    // that is not positive: the earliest is then that stamp or one below it.
    bool hasStamps = false;
    int64_t firstStamp = 0;
    int64_t earliestStamp = 0;
    int64_t latestStamp = 0;
    bool increasing = true;  // each stamp later than the one before
};

struct SerReading {
    std::optional<SerTimes> times;
    Fault fault = Fault::NoTime;
    std::string detail;
};

// The header and trailer of an open file of fileSize bytes; the frames are never read, and
// the trailer is read in chunks of a fixed size, so memory never grows with the frame count.
SerReading ReadSer(std::ifstream& file, int64_t fileSize);

// The instant of a UTC stamp, a positive count of ticks.
observer::Instant InstantOfTicks(int64_t ticks);

}  // namespace capture
