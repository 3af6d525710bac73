#pragma once
// A platform for tests: a clock that stands still unless moved, a sleep that only adds up,
// and an event pump that counts its calls, can run a test's action inside one, and takes
// queued user input as the window system gives it.

#include "toolkit/Platform.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>
#include <functional>

class FakePlatform : public toolkit::Platform {
public:
    explicit FakePlatform(observer::CivilTime now) : now_(now) {}

    observer::CivilTime now() override { return now_; }
    void sleep(int milliseconds) override { sleptMs += milliseconds; }

    void setNow(observer::CivilTime now) { now_ = now; }

    int pumps = 0;
    long long sleptMs = 0;
    // Runs inside the next pumps, with the pump's number (1 for the first); cleared by the test.
    std::function<void(int)> onPump;
    // User input waiting, oldest first (clicks faster than the handlers): a pump that takes
    // input handles the oldest, after onPump; one past the bound leaves it waiting.
    std::deque<std::function<void()>> input;
    // Pumps under way, and the most that ever were.
    int depth = 0;
    int deepest = 0;

protected:
    void processEvents(bool holdInput) override
    {
        ++pumps;
        deepest = std::max(deepest, ++depth);
        if (onPump)
            onPump(pumps);
        if (!holdInput && !ending())
            takeInput();
        --depth;
    }

    void releaseInput() override
    {
        while (!input.empty() && !ending())
            takeInput();
    }

private:
    void takeInput()
    {
        if (input.empty())
            return;
        std::function<void()> next = std::move(input.front());
        input.pop_front();
        next();
    }

    observer::CivilTime now_;
};
