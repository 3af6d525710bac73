#pragma once
// A platform for tests: a clock that stands still unless moved, a sleep that only adds up,
// and an event pump that counts its calls and can run a test's action inside one.

#include "app/toolkit/Platform.h"

#include <QCoreApplication>
#include <functional>

class FakePlatform : public toolkit::Platform {
public:
    explicit FakePlatform(toolkit::DateTime now) : now_(now) {}

    toolkit::DateTime now() override { return now_; }
    void sleep(int milliseconds) override { sleptMs += milliseconds; }

    void setNow(toolkit::DateTime now) { now_ = now; }

    int pumps = 0;
    long long sleptMs = 0;
    // Runs inside the next pumps, with the pump's number (1 for the first); cleared by the test.
    std::function<void(int)> onPump;

protected:
    void processEvents() override
    {
        ++pumps;
        if (onPump)
            onPump(pumps);
    }

private:
    toolkit::DateTime now_;
};
