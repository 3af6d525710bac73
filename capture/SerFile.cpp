#include "capture/SerFile.h"

#include "numeric/Calendar.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <utility>

namespace capture {

namespace {

// The header's fields: their offsets in bytes, each little-endian.
constexpr char Magic[] = "LUCAM-RECORDER";
constexpr std::size_t MagicSize = sizeof Magic - 1;
constexpr std::size_t ColourAt = 18;
constexpr std::size_t EndianAt = 22;
constexpr std::size_t WidthAt = 26;
constexpr std::size_t HeightAt = 30;
constexpr std::size_t DepthAt = 34;
constexpr std::size_t FrameCountAt = 38;
constexpr std::size_t DateTimeAt = 162;
constexpr std::size_t DateTimeUtcAt = 170;
constexpr int64_t StampSize = 8;
// Stamps read at a time: 64 KB of trailer, however many frames the header claims.
constexpr int64_t StampsAChunk = 8192;

constexpr int64_t TicksPerSecond = 10'000'000;
// Days from 0001-01-01 to 1970-01-01, proleptic Gregorian.
constexpr int64_t DaysToUnixEpoch = 719'162;

int64_t littleEndian(const unsigned char* bytes, std::size_t size)
{
    uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes[i];
    // Two's complement of the field's own width.
    if (size == 4)
        return int32_t(uint32_t(value));
    return int64_t(value);
}

// Planes a pixel: one for mono and the Bayer patterns, three for RGB and BGR.
std::optional<int64_t> planesOf(int64_t colour)
{
    switch (colour) {
    case 0:
    case 8:
    case 9:
    case 10:
    case 11:
    case 16:
    case 17:
    case 18:
    case 19: return 1;
    case 100:
    case 101: return 3;
    default: return std::nullopt;
    }
}

std::optional<int64_t> stampOf(int64_t ticks)
{
    if (ticks <= 0)
        return std::nullopt;
    return ticks;
}

SerReading faultOf(Fault fault, std::string detail = {}) { return {std::nullopt, fault, detail}; }

}  // namespace

observer::Instant InstantOfTicks(int64_t ticks)
{
    const int64_t seconds = ticks / TicksPerSecond;
    return {seconds - DaysToUnixEpoch * numeric::SecondsPerDay + numeric::JstOffsetSeconds,
            double(ticks % TicksPerSecond) / double(TicksPerSecond)};
}

SerReading ReadSer(std::ifstream& file, int64_t fileSize)
{
    if (fileSize < SerHeaderSize)
        return faultOf(Fault::SerTooShort);
    unsigned char header[SerHeaderSize];
    if (!file.read(reinterpret_cast<char*>(header), SerHeaderSize))
        return faultOf(Fault::SerTooShort);
    if (std::memcmp(header, Magic, MagicSize) != 0)
        return faultOf(Fault::NotSer);

    const int64_t colour = littleEndian(header + ColourAt, 4);
    const int64_t width = littleEndian(header + WidthAt, 4);
    const int64_t height = littleEndian(header + HeightAt, 4);
    const int64_t depth = littleEndian(header + DepthAt, 4);
    const int64_t frames = littleEndian(header + FrameCountAt, 4);
    const std::optional<int64_t> planes = planesOf(colour);
    if (!planes)
        return faultOf(Fault::SerColour, std::to_string(colour));
    if (depth < 1 || depth > 16)
        return faultOf(Fault::SerDepth, std::to_string(depth));
    if (width <= 0)
        return faultOf(Fault::SerSize, "width " + std::to_string(width));
    if (height <= 0)
        return faultOf(Fault::SerSize, "height " + std::to_string(height));
    if (frames <= 0)
        return faultOf(Fault::SerSize, "frame count " + std::to_string(frames));

    // Every factor is below 2^31 and the file's size below 2^63: the first product that
    // passes the size ends the checks.
    const int64_t bytesPerPixel = (depth <= 8 ? 1 : 2) * *planes;
    int64_t frameBytes = 0;
    int64_t allFrames = 0;
    int64_t stamps = 0;
    const int64_t room = fileSize - SerHeaderSize;
    if (__builtin_mul_overflow(width * height, bytesPerPixel, &frameBytes) ||
        __builtin_mul_overflow(frameBytes, frames, &allFrames) || allFrames > room)
        return faultOf(Fault::SerTruncated);
    stamps = frames * StampSize;

    SerTimes times;
    int64_t previous = 0;
    times.frames = frames;
    // The flag is read as the first capture programs wrote it, opposite to the format's
    // description: 0 for little-endian samples; later readers followed them.
    times.layout = {
        colour, width, height, depth, *planes, littleEndian(header + EndianAt, 4) != 0, frameBytes};
    times.localStart = stampOf(littleEndian(header + DateTimeAt, 8));
    times.utcStart = stampOf(littleEndian(header + DateTimeUtcAt, 8));
    const int64_t rest = room - allFrames;
    if (rest != stamps) {
        times.extraBytes = rest != 0;
        return {times, Fault::NoTime, {}};
    }

    // The stamps in chunks of a fixed size, whatever the header counts; a chunk with a stamp
    // that is not positive already decides the reading, so the rest is left unread.
    file.seekg(SerHeaderSize + allFrames);
    int64_t chunk[StampsAChunk];
    times.hasStamps = true;
    for (int64_t done = 0; done < frames;) {
        const int64_t count = std::min(StampsAChunk, frames - done);
        if (!file.read(reinterpret_cast<char*>(chunk), std::streamsize(count * StampSize)))
            return faultOf(Fault::SerTruncated);
        // Read as they lie on a little-endian machine, converted byte by byte elsewhere.
        if constexpr (std::endian::native != std::endian::little) {
            for (int64_t i = 0; i < count; ++i) {
                unsigned char bytes[StampSize];
                std::memcpy(bytes, &chunk[i], StampSize);
                chunk[i] = littleEndian(bytes, StampSize);
            }
        }
        const int64_t* first = chunk;
        const int64_t* last = chunk + count;
        // A chunk that increases is bounded by its ends; only another needs a search.
        const bool rising = std::adjacent_find(first, last, std::greater_equal<>()) == last;
        const auto [lowest, highest] =
            rising ? std::pair(first, last - 1) : std::minmax_element(first, last);
        if (done == 0) {
            times.firstStamp = times.earliestStamp = *first;
            times.latestStamp = *highest;
        }
        times.increasing = times.increasing && rising && (done == 0 || *first > previous);
        times.earliestStamp = std::min(times.earliestStamp, *lowest);
        times.latestStamp = std::max(times.latestStamp, *highest);
        if (times.earliestStamp <= 0)
            return {times, Fault::NoTime, {}};
        previous = *(last - 1);
        done += count;
    }
    return {times, Fault::NoTime, {}};
}

}  // namespace capture
