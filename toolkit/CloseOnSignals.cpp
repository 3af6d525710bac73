#include "toolkit/CloseOnSignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace toolkit {

namespace {

constexpr std::array<int, 2> ClosingSignals = {SIGTERM, SIGINT};

// Read end and write end of the self-pipe; -1 while no CloseOnSignals lives.
int pipeEnds[2] = {-1, -1};

extern "C" void onClosingSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = char(signal);
    // A full pipe already holds a close request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : ClosingSignals)
        sigaction(signal, &action, nullptr);
}

}  // namespace

CloseOnSignals::CloseOnSignals(QWidget* window) : window_(window)
{
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("CloseOnSignals: no pipe for the termination signals");
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignals::closeWindow);
    setHandler(onClosingSignal);
}

CloseOnSignals::~CloseOnSignals()
{
    setHandler(SIG_DFL);
    delete notifier_;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void CloseOnSignals::closeWindow()
{
    char bytes[64];
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    window_->close();
}

}  // namespace toolkit
