#pragma once
// The clock, the sleep and the event pump, behind one interface so that tests can run
// the program at a fixed instant, without waiting, and count the pumps.

#include <cstdint>
#include <memory>

namespace toolkit {

// A civil date and time of day.
struct DateTime {
    int32_t year, month, day, hour, minute, second;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The current date and time in Japan Standard Time, whatever the computer's zone.
    virtual DateTime now() = 0;
    // Blocks the calling thread.
    virtual void sleep(int milliseconds) = 0;

    // Runs the waiting events, handlers included. False once the program is ending:
    // every loop and handler that pumps returns when it sees that.
    bool pumpEvents();
    // The program is ending: the pump runs nothing more and answers false.
    void endProgram() { ending_ = true; }
    bool ending() const { return ending_; }

protected:
    virtual void processEvents() = 0;

private:
    bool ending_ = false;
};

// UTC + 9 hours (Japan keeps no daylight saving), the thread's sleep, Qt's event loop.
class SystemPlatform : public Platform {
public:
    DateTime now() override;
    void sleep(int milliseconds) override;

protected:
    void processEvents() override;
};

// JST for a UTC instant in seconds since 1970 (exposed for tests).
DateTime japanStandardTime(int64_t unixSeconds);

} // namespace toolkit
