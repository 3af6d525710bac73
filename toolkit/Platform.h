#pragma once
// The clock, the sleep and the event pump, behind one interface so that tests can run
// the program at a fixed instant, without waiting, and count the pumps.

#include "observer/Instant.h"

#include <memory>

class QObject;

namespace toolkit {

class Platform {
public:
    // Pumps nested deeper than this hold user input back, or a flood of clicks nests until
    // the stack runs out: a level costs ~4.4 KB (~10.6 KB under ASan); use nests at most three.
    static constexpr int InputDepth = 8;

    virtual ~Platform() = default;

    // The current date and time in Japan Standard Time to the second, whatever the
    // computer's zone.
    virtual observer::CivilTime now() = 0;
    // Blocks the calling thread.
    virtual void sleep(int milliseconds) = 0;

    // Runs the waiting events, handlers included. False once the program is ending:
    // every loop and handler that pumps returns when it sees that.
    bool pumpEvents();
    // The program is ending: the pump runs nothing more and answers false.
    void endProgram() { ending_ = true; }
    bool ending() const { return ending_; }

    // Input to this control is handled at once at any depth, ahead of input held: for the
    // control that closes the program.
    virtual void takeInputAtAnyDepth(QObject* control) { (void)control; }

protected:
    // Runs the waiting events. With holdInput, user input is not handled but kept, in
    // order, for releaseInput; everything else (timers, painting, a close request) runs.
    virtual void processEvents(bool holdInput) = 0;
    // Handles the input that deeper pumps kept, in order, each handler to its end.
    virtual void releaseInput() {}

private:
    int depth_ = 0;
    bool ending_ = false;
};

// The commands' clock (observer::Now, which a test may set), the thread's sleep, Qt's event
// loop.
class SystemPlatform : public Platform {
public:
    SystemPlatform();
    ~SystemPlatform() override;

    observer::CivilTime now() override;
    void sleep(int milliseconds) override;
    void takeInputAtAnyDepth(QObject* control) override;

protected:
    void processEvents(bool holdInput) override;
    void releaseInput() override;

private:
    class InputHold;
    std::unique_ptr<InputHold> hold_;
};

}  // namespace toolkit
