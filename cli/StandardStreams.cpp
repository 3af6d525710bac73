#include "cli/StandardStreams.h"

#include "cli/Words.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace cli {

namespace {

// A file descriptor, whether anything went to it, and the first fault of a write to it or of
// its close.
struct Checked {
    int fd;
    bool used = false;
    int fault = 0;
};

Checked output{STDOUT_FILENO};
Checked error{STDERR_FILENO};

// The reader of the pipe is gone: the program ends as the default SIGPIPE would have ended
// it, even when the signal was ignored, so a script's `| head -1` hears nothing.
[[noreturn]] void endAsABrokenPipeDoes()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

// All of size bytes, or 0 with the fault kept (stdio then marks the stream as failed).
ssize_t writeAll(void* cookie, const char* data, size_t size)
{
    Checked& c = *static_cast<Checked*>(cookie);
    c.used = true;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(c.fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (errno == EPIPE)
                endAsABrokenPipeDoes();
            if (c.fault == 0)
                c.fault = errno;
            return 0;
        }
        done += size_t(n);
    }
    return ssize_t(size);
}

int closeChecked(void* cookie)
{
    Checked& c = *static_cast<Checked*>(cookie);
    // A stream closed before the program started is no fault while nothing was to go to it.
    if (::close(c.fd) == 0 || (errno == EBADF && !c.used))
        return 0;
    if (c.fault == 0)
        c.fault = errno;
    return -1;
}

std::FILE* checkedStream(Checked& checked, int buffering)
{
    std::FILE* stream = fopencookie(&checked, "w", {nullptr, &writeAll, nullptr, &closeChecked});
    if (stream == nullptr)
        return checked.fd == STDOUT_FILENO ? stdout : stderr;
    std::setvbuf(stream, nullptr, buffering, buffering == _IONBF ? 0 : BUFSIZ);
    return stream;
}

}  // namespace

Streams CheckedStandardStreams()
{
    return {stdin, checkedStream(output, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF),
            checkedStream(error, _IONBF)};
}

int Finished(int status, const Streams& s)
{
    const bool written = std::fclose(s.out) == 0 && output.fault == 0;
    if (!written) {
        const std::string line =
            "tavorin: " +
            Words::tr("could not write standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(output.fault ? output.fault : EIO)))
                .toStdString() +
            "\n";
        std::fwrite(line.data(), 1, line.size(), s.err);
    }
    const bool told = std::fflush(s.err) == 0 && error.fault == 0;
    return (written && told) || status != Done ? status : Failed;
}

}  // namespace cli
