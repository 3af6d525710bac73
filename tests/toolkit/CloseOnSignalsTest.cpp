// SIGTERM and SIGINT close the window through its close event, on the event loop, as
// its close box would; once the guard is gone the signals are no longer caught.

#include "toolkit/CloseOnSignals.h"

#include <QCloseEvent>
#include <QTest>
#include <QWidget>

#include <csignal>

using namespace toolkit;

namespace {

class ClosingWindow : public QWidget {
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        event->accept();
    }
};

}  // namespace

class CloseOnSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void signalClosesTheWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void signalClosesTheWindow()
    {
        QFETCH(int, signal);
        ClosingWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CloseOnSignals guard(&window);

        QCOMPARE(raise(signal), 0);
        // Nothing happens inside the signal handler: the close waits for the event loop.
        QCOMPARE(window.closeEvents, 0);
        QTRY_COMPARE(window.closeEvents, 1);
        QVERIFY(!window.isVisible());
        // Two signals before the loop runs close once.
        window.show();
        raise(signal);
        raise(signal);
        QTRY_VERIFY(!window.isVisible());
        QTest::qWait(20);
        QCOMPARE(window.closeEvents, 2);
    }

    void handlersGoWithTheGuard()
    {
        ClosingWindow window;
        {
            CloseOnSignals guard(&window);
        }
        struct sigaction current {};
        QCOMPARE(sigaction(SIGTERM, nullptr, &current), 0);
        QVERIFY(current.sa_handler == SIG_DFL);
        QCOMPARE(sigaction(SIGINT, nullptr, &current), 0);
        QVERIFY(current.sa_handler == SIG_DFL);
    }
};

QTEST_MAIN(CloseOnSignalsTest)
#include "CloseOnSignalsTest.moc"
