#include "lightcurve/SerFrames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace lightcurve {

namespace {

// The largest frame measured, pixels: 8192 x 8192, more than any camera that records video of
// the planets gives.
constexpr int64_t MostPixels = int64_t(1) << 26;

capture::CaptureReading faultOf(capture::Fault fault, std::string detail = {})
{
    return {std::nullopt, fault, std::move(detail)};
}

bool isBayer(int64_t colour) { return colour >= 8 && colour <= 19; }

// One row of cells, each the sum of `across` samples of Bytes bytes (Across of them, when
// known here, so that the common layouts' loops unroll), added to values; a sample at top
// marks its cell.
template <int Bytes, bool BigEndian, int Across>
void sumRow(const unsigned char* __restrict p, int cells, int across, unsigned top,
            float* __restrict values, uint8_t* __restrict saturated)
{
    const int samples = Across > 0 ? Across : across;
    for (int x = 0; x < cells; ++x) {
        unsigned sum = 0;
        bool full = false;
        for (int k = 0; k < samples; ++k, p += Bytes) {
            const unsigned v = Bytes == 1  ? p[0]
                               : BigEndian ? unsigned(p[0]) << 8 | p[1]
                                           : unsigned(p[1]) << 8 | p[0];
            sum += v;
            full = full || v >= top;
        }
        values[x] += float(sum);
        saturated[x] |= uint8_t(full);
    }
}

using RowSum = void (*)(const unsigned char*, int, int, unsigned, float*, uint8_t*);

template <int Bytes, bool BigEndian>
RowSum rowSumOf(int across)
{
    return across == 1   ? &sumRow<Bytes, BigEndian, 1>
           : across == 2 ? &sumRow<Bytes, BigEndian, 2>
                         : &sumRow<Bytes, BigEndian, 0>;
}

}  // namespace

SerFrames::Opening SerFrames::Open(const std::string& path)
{
    using capture::Fault;
    // Opened without waiting (a FIFO would wait for a writer), then refused unless regular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {nullptr, errno == ENOENT ? faultOf(Fault::Missing)
                                         : faultOf(Fault::CannotOpen, std::strerror(errno))};
    std::unique_ptr<SerFrames> video(new SerFrames);
    video->fd_ = fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {nullptr, faultOf(Fault::CannotOpen, std::strerror(errno))};
    if (S_ISDIR(status.st_mode))
        return {nullptr, faultOf(Fault::Folder)};
    if (!S_ISREG(status.st_mode))
        return {nullptr, faultOf(Fault::NotRegular, S_ISFIFO(status.st_mode)   ? "fifo"
                                                    : S_ISCHR(status.st_mode)  ? "device"
                                                    : S_ISBLK(status.st_mode)  ? "device"
                                                    : S_ISSOCK(status.st_mode) ? "socket"
                                                                               : "other")};
    video->fileSize_ = int64_t(status.st_size);
    video->modified_ = double(status.st_mtim.tv_sec) + double(status.st_mtim.tv_nsec) * 1e-9;

    std::ifstream header("/proc/self/fd/" + std::to_string(fd), std::ios::binary);
    if (!header)
        return {nullptr, faultOf(Fault::CannotOpen, "the header cannot be read")};
    const capture::SerReading reading = capture::ReadSer(header, video->fileSize_);
    if (!reading.times)
        return {nullptr, faultOf(reading.fault, reading.detail)};
    video->times_ = *reading.times;
    const capture::SerLayout& layout = video->times_.layout;
    // A frame is read whole on the first frames: its size is bounded before anything is
    // allocated for it, whatever a header claims over a sparse file.
    if (layout.width * layout.height > MostPixels)
        return {nullptr, faultOf(Fault::SerTooLarge, std::to_string(layout.width) + "x" +
                                                         std::to_string(layout.height))};
    video->cell_ = isBayer(layout.colour) ? 2 : 1;
    video->width_ = int(layout.width / video->cell_);
    video->height_ = int(layout.height / video->cell_);
    video->sampleBytes_ = layout.depth <= 8 ? 1 : 2;
    if (video->width_ < 1 || video->height_ < 1)
        return {nullptr, faultOf(Fault::SerSize, "width " + std::to_string(layout.width))};
    return {std::move(video), {}};
}

SerFrames::~SerFrames()
{
    if (fd_ >= 0)
        ::close(fd_);
}

const unsigned char* SerFrames::bytesAt(int64_t offset, int64_t size)
{
    if (offset < 0 || size < 0 || offset > fileSize_ || size > fileSize_ - offset)
        return nullptr;
    try {
        buffer_.resize(std::size_t(size));
    } catch (const std::bad_alloc&) {
        // A frame larger than the memory there is to read it into: unread, as a cut one is.
        return nullptr;
    }
    for (int64_t done = 0; done < size;) {
        const ssize_t n =
            ::pread(fd_, buffer_.data() + done, std::size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return nullptr;
        done += n;
    }
    return buffer_.data();
}

Box SerFrames::clip(Box box) const
{
    const int x0 = std::clamp(box.x0, 0, width_), y0 = std::clamp(box.y0, 0, height_);
    const int x1 = std::clamp(box.x0 + box.width, x0, width_);
    const int y1 = std::clamp(box.y0 + box.height, y0, height_);
    return {x0, y0, x1 - x0, y1 - y0};
}

int64_t SerFrames::rowBytes() const
{
    return times_.layout.width * sampleBytes_ * times_.layout.planes;
}

int64_t SerFrames::offsetOf(int64_t frame, int cellRow) const
{
    return capture::SerHeaderSize + frame * times_.layout.frameBytes +
           int64_t(cellRow) * cell_ * rowBytes();
}

bool SerFrames::read(int64_t frame, Box box, Image& out)
{
    out.box = clip(box);
    const std::size_t width = std::size_t(out.box.width);
    const std::size_t cells = width * std::size_t(out.box.height);
    out.values.assign(cells, 0.0f);
    out.saturated.assign(cells, 0);
    if (frame < 0 || frame >= times_.frames)
        return false;
    if (cells == 0)
        return true;

    const capture::SerLayout& layout = times_.layout;
    const int64_t pixelBytes = sampleBytes_ * layout.planes, stride = rowBytes();
    const unsigned char* bytes =
        bytesAt(offsetOf(frame, out.box.y0), int64_t(out.box.height) * cell_ * stride);
    if (!bytes)
        return false;
    const unsigned top = (1u << unsigned(layout.depth)) - 1;
    const int across = cell_ * int(layout.planes);
    const RowSum sum = sampleBytes_ == 1  ? rowSumOf<1, false>(across)
                       : layout.bigEndian ? rowSumOf<2, true>(across)
                                          : rowSumOf<2, false>(across);
    bytes += int64_t(out.box.x0) * cell_ * pixelBytes;
    for (int y = 0; y < out.box.height; ++y) {
        const std::size_t at = std::size_t(y) * width;
        for (int sub = 0; sub < cell_; ++sub)
            sum(bytes + (int64_t(y) * cell_ + sub) * stride, int(width), across, top,
                out.values.data() + at, out.saturated.data() + at);
    }
    return true;
}

std::optional<int64_t> SerFrames::stamp(int64_t frame) const
{
    if (!times_.hasStamps || times_.earliestStamp <= 0 || frame < 0 || frame >= times_.frames)
        return std::nullopt;
    // Into bytes of its own, not the frames' buffer: frames may be read on another thread.
    unsigned char p[8];
    const int64_t at =
        capture::SerHeaderSize + times_.frames * times_.layout.frameBytes + frame * 8;
    if (at > fileSize_ - 8 || ::pread(fd_, p, sizeof p, off_t(at)) != ssize_t(sizeof p))
        return std::nullopt;
    uint64_t ticks = 0;
    for (int i = 8; i-- > 0;)
        ticks = ticks << 8 | p[i];
    return int64_t(ticks);
}

}  // namespace lightcurve
