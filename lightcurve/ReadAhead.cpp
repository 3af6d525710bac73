#include "lightcurve/ReadAhead.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace lightcurve {

namespace {

// How long a wait spins before it sleeps: a frame's measuring is tens of microseconds, and a
// thread woken from sleep takes about as long to run again.
constexpr auto SpinFor = std::chrono::microseconds(100);
// Images kept for the next boxes asked for: memory handed from one thread to another and
// given back to the system each frame costs more than the reading.
constexpr std::size_t Spares = 4;

void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Spins until ready() holds or the time runs out; true when it holds.
template <typename Ready>
bool spinUntil(Ready ready)
{
    const auto until = std::chrono::steady_clock::now() + SpinFor;
    for (unsigned i = 0;; ++i) {
        if (ready())
            return true;
        if (i % 64 == 63 && std::chrono::steady_clock::now() > until)
            return false;
        pause();
    }
}

bool within(Box inner, Box outer)
{
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 &&
           inner.x0 + inner.width <= outer.x0 + outer.width &&
           inner.y0 + inner.height <= outer.y0 + outer.height;
}

// The cells of box, which lies within from's.
void crop(const Image& from, Box box, Image& out)
{
    out.box = box;
    const std::size_t width = std::size_t(box.width), cells = width * std::size_t(box.height);
    out.values.resize(cells);
    out.saturated.resize(cells);
    for (int y = 0; y < box.height; ++y) {
        const std::size_t source =
            std::size_t(box.y0 - from.box.y0 + y) * std::size_t(from.box.width) +
            std::size_t(box.x0 - from.box.x0);
        std::copy_n(from.values.begin() + std::ptrdiff_t(source), width,
                    out.values.begin() + std::ptrdiff_t(std::size_t(y) * width));
        std::copy_n(from.saturated.begin() + std::ptrdiff_t(source), width,
                    out.saturated.begin() + std::ptrdiff_t(std::size_t(y) * width));
    }
}

}  // namespace

ReadAhead::ReadAhead(SerFrames& video) : video_(video)
{
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: each box is read when it is asked for.
    }
}

ReadAhead::~ReadAhead()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    asked_.notify_one();
    thread_.join();
}

void ReadAhead::read(Job& job)
{
    try {
        job.read = video_.read(job.frame, job.box, job.image);
    } catch (...) {
        // Out of memory for the box: an unread frame, as a frame cut short is.
        job.read = false;
        job.image = {};
    }
}

ReadAhead::Ticket ReadAhead::ask(int64_t frame, Box box)
{
    Ticket ticket;
    {
        const std::lock_guard lock(mutex_);
        Job job;
        job.frame = frame;
        job.box = box;
        if (!spare_.empty()) {
            job.image = std::move(spare_.back());
            spare_.pop_back();
        }
        jobs_.push_back(std::move(job));
        ticket = next_++;
        if (!thread_.joinable()) {
            read(jobs_.back());
            doneCount_.store(next_, std::memory_order_release);
            return ticket;
        }
        askedCount_.store(next_, std::memory_order_release);
    }
    asked_.notify_one();
    return ticket;
}

void ReadAhead::run()
{
    for (Ticket ticket = 0;; ++ticket) {
        spinUntil([&] { return askedCount_.load(std::memory_order_acquire) > ticket; });
        Job* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            asked_.wait(lock, [&] { return stopping_ || next_ > ticket; });
            if (stopping_)
                return;
            // A job stays where it is while it is read: the asker only adds at the back and
            // takes away from the front jobs already read.
            job = &jobs_[std::size_t(ticket - first_)];
        }
        read(*job);
        {
            const std::lock_guard lock(mutex_);
            doneCount_.store(ticket + 1, std::memory_order_release);
        }
        done_.notify_one();
    }
}

ReadAhead::Job& ReadAhead::finished(Ticket ticket, std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    spinUntil([&] { return doneCount_.load(std::memory_order_acquire) > ticket; });
    lock.lock();
    done_.wait(lock, [&] { return doneCount_.load(std::memory_order_acquire) > ticket; });
    return jobs_[std::size_t(ticket - first_)];
}

void ReadAhead::forget(Ticket ticket)
{
    jobs_[std::size_t(ticket - first_)].taken = true;
    while (!jobs_.empty() && jobs_.front().taken) {
        if (spare_.size() < Spares)
            spare_.push_back(std::move(jobs_.front().image));
        jobs_.pop_front();
        ++first_;
    }
}

ReadAhead::Taken ReadAhead::take(Ticket ticket, Box box, Image& out)
{
    std::unique_lock lock(mutex_);
    Job& job = finished(ticket, lock);
    const Box wanted = video_.clip(box);
    Taken taken = Taken::Read;
    if (!job.read) {
        out.box = wanted;
        const std::size_t cells = std::size_t(wanted.width) * std::size_t(wanted.height);
        out.values.assign(cells, 0.0f);
        out.saturated.assign(cells, 0);
        taken = Taken::Unread;
    } else if (!within(wanted, job.image.box)) {
        taken = Taken::Outside;
    } else if (wanted.x0 == job.image.box.x0 && wanted.y0 == job.image.box.y0 &&
               wanted.width == job.image.box.width && wanted.height == job.image.box.height) {
        std::swap(out, job.image);
    } else {
        crop(job.image, wanted, out);
    }
    forget(ticket);
    return taken;
}

void ReadAhead::drop(Ticket ticket)
{
    std::unique_lock lock(mutex_);
    finished(ticket, lock);
    forget(ticket);
}

}  // namespace lightcurve
