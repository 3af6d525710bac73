#pragma once
// SIGTERM (a logout, `kill`) and SIGINT (Ctrl+C in a terminal) close the window as its
// close box does, so the program ends through its own shut-down with exit status 0.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace toolkit {

// While it lives, the two signals close the window. The signal handler only writes to a
// pipe (async-signal-safe); the event loop reads the pipe and closes, on the UI thread.
// One at a time: it owns the process's handlers of the two signals.
class CloseOnSignals : public QObject {
    Q_OBJECT
public:
    explicit CloseOnSignals(QWidget* window);
    ~CloseOnSignals() override;

private:
    void closeWindow();

    QWidget* window_;
    QSocketNotifier* notifier_;
};

}  // namespace toolkit
