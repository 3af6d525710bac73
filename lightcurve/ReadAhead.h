#pragma once
// Boxes of a video's frames read on a thread of their own while the frame before is measured,
// so that the reading (the rows copied from the page cache, or waited for from the disk) and
// the measuring overlap. A box is asked for by frame and place and taken by the ticket the
// asking gave, at most a few ahead; a box taken may be a part of a larger one asked for, so
// that a place known only later can still be read ahead. While it runs, nothing else reads
// the video's frames.

#include "lightcurve/SerFrames.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace lightcurve {

class ReadAhead {
public:
    explicit ReadAhead(SerFrames& video);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    using Ticket = uint64_t;
    Ticket ask(int64_t frame, Box box);

    enum class Taken {
        Read,
        Unread,   // the frame could not be read: out holds zeros, as SerFrames::read gives
        Outside,  // box (clipped to the frame) is not within the box asked for: out untouched
    };
    // The cells of box from what the ticket asked for, once read, into out.
    Taken take(Ticket ticket, Box box, Image& out);
    // What the ticket asked for is not wanted.
    void drop(Ticket ticket);

private:
    struct Job {
        int64_t frame = 0;
        Box box;
        Image image;
        bool read = false;
        bool taken = false;
    };
    void run();
    void read(Job& job);
    // The job of an unread ticket, once read; the lock held.
    Job& finished(Ticket ticket, std::unique_lock<std::mutex>& lock);
    void forget(Ticket ticket);

    SerFrames& video_;
    std::mutex mutex_;
    std::condition_variable asked_, done_;
    std::deque<Job> jobs_;  // from ticket first_ on; taken ones leave from the front
    std::vector<Image> spare_;
    Ticket first_ = 0, next_ = 0;
    std::atomic<Ticket> askedCount_{0}, doneCount_{0};
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace lightcurve
