#include "toolkit/Platform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <ctime>
#include <functional>

using namespace toolkit;

namespace {

// Counts the pumps and can end the program from inside one, as a close request does.
class CountingPlatform : public Platform {
public:
    observer::CivilTime now() override { return {}; }
    void sleep(int) override {}
    int pumped = 0;
    bool endWhilePumping = false;

protected:
    void processEvents(bool) override
    {
        ++pumped;
        if (endWhilePumping)
            endProgram();
    }
};

// Two buttons whose handlers note themselves and pump, as the form's redraws do, a button
// that closes the window, and a close that ends the program, as the form's does.
class PumpingWindow : public QWidget {
public:
    explicit PumpingWindow(Platform& platform) : platform_(platform)
    {
        a = button("A", 0);
        b = button("B", 60);
        closer = button("X", 120);
        connect(a, &QPushButton::clicked, this, [this] { noteAndPump('A'); });
        connect(b, &QPushButton::clicked, this, [this] { noteAndPump('B'); });
        connect(closer, &QPushButton::clicked, this, &QWidget::close);
        resize(200, 40);
        show();
    }

    // Pumps levels deep, one pump inside the other, and runs action inside the innermost.
    void nest(int levels, std::function<void()> action)
    {
        QMetaObject::invokeMethod(
            this,
            [this, levels, action] {
                if (levels == 1)
                    action();
                else
                    nest(levels - 1, action);
            },
            Qt::QueuedConnection);
        pump();
    }

    bool pump()
    {
        deepest = std::max(deepest, ++depth_);
        const bool goOn = platform_.pumpEvents();
        --depth_;
        return goOn;
    }

    QPushButton* a;
    QPushButton* b;
    QPushButton* closer;
    QString log;
    int deepest = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        platform_.endProgram();
        event->accept();
    }

private:
    QPushButton* button(const char* caption, int left)
    {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setGeometry(left, 0, 50, 30);
        return button;
    }

    void noteAndPump(char name)
    {
        log += QLatin1Char(name);
        pump();
    }

    Platform& platform_;
    int depth_ = 0;
};

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The commands' clock stood still, as UT seconds since 1970.
int64_t presentUt = 0;
int64_t fixedClock() { return presentUt; }

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void systemClockIsTheCommandsClockInJst_data();
    void systemClockIsTheCommandsClockInJst();
    void pumpRunsUntilTheProgramEnds();
    void pumpAnswersFalseWhenEndedInsideIt();
    void systemPumpRunsWaitingHandlers();
    void inputPastTheBoundWaitsAndComesInOrder();
    void closeGetsThroughAtAnyDepth_data();
    void closeGetsThroughAtAnyDepth();
    void popupInputGoesAheadOfHeldInput();
    void systemClockIsJapanTimeWhateverTheZone();
};

void PlatformTest::systemClockIsTheCommandsClockInJst_data()
{
    QTest::addColumn<qint64>("unixSeconds");
    QTest::addColumn<QList<int>>("jst");

    QTest::newRow("epoch") << qint64(0) << QList<int>{1970, 1, 1, 9, 0, 0};
    QTest::newRow("epoch in JST") << qint64(-32400) << QList<int>{1970, 1, 1, 0, 0, 0};
    QTest::newRow("before the epoch") << qint64(-32401) << QList<int>{1969, 12, 31, 23, 59, 59};
    // 2026-12-31 15:00:00 UTC and the second before.
    QTest::newRow("year end") << qint64(1798729200) << QList<int>{2027, 1, 1, 0, 0, 0};
    QTest::newRow("last second of the year")
        << qint64(1798729199) << QList<int>{2026, 12, 31, 23, 59, 59};
    // 2024-02-28 15:00:00 UTC, 2024-02-29 15:00:00 UTC.
    QTest::newRow("leap day") << qint64(1709132400) << QList<int>{2024, 2, 29, 0, 0, 0};
    QTest::newRow("after the leap day") << qint64(1709218800) << QList<int>{2024, 3, 1, 0, 0, 0};
    // 2000-02-28 15:00 UTC: a leap year by the 400 rule; 2100-02-28 15:00 UTC: none by the 100 rule.
    QTest::newRow("leap day of 2000") << qint64(951750000) << QList<int>{2000, 2, 29, 0, 0, 0};
    QTest::newRow("no leap day in 2100") << qint64(4107510000) << QList<int>{2100, 3, 1, 0, 0, 0};
    // 2000-01-01 12:00:00 UTC, the edge case of the result report.
    QTest::newRow("J2000 noon") << qint64(946728000) << QList<int>{2000, 1, 1, 21, 0, 0};
}

// The window's present is the one `now` of the commands, so a test that sets that clock
// sets the window's too.
void PlatformTest::systemClockIsTheCommandsClockInJst()
{
    QFETCH(qint64, unixSeconds);
    QFETCH(QList<int>, jst);
    presentUt = unixSeconds;
    const observer::Clock previous = observer::SetClock(fixedClock);
    const observer::CivilTime t = SystemPlatform().now();
    observer::SetClock(previous);
    QCOMPARE((QList<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}), jst);
    QCOMPARE(t.fraction, 0.0);
}

void PlatformTest::pumpRunsUntilTheProgramEnds()
{
    CountingPlatform p;
    QVERIFY(p.pumpEvents());
    QVERIFY(p.pumpEvents());
    QCOMPARE(p.pumped, 2);
    p.endProgram();
    QVERIFY(!p.pumpEvents());
    QCOMPARE(p.pumped, 2);
    QVERIFY(p.ending());
}

void PlatformTest::pumpAnswersFalseWhenEndedInsideIt()
{
    CountingPlatform p;
    p.endWhilePumping = true;
    QVERIFY(!p.pumpEvents());
    QCOMPARE(p.pumped, 1);
}

void PlatformTest::systemPumpRunsWaitingHandlers()
{
    SystemPlatform p;
    bool ran = false;
    QMetaObject::invokeMethod(
        this, [&] { ran = true; }, Qt::QueuedConnection);
    QVERIFY(p.pumpEvents());
    QVERIFY(ran);
}

void PlatformTest::inputPastTheBoundWaitsAndComesInOrder()
{
    SystemPlatform p;
    PumpingWindow w(p);
    QString atTheBound, pastIt, behindIt;

    w.nest(Platform::InputDepth, [&] {
        click(w.b);
        atTheBound = w.log;
        w.nest(1, [&] {
            click(w.a);
            click(w.b);
            pastIt = w.log;
        });
        // Taken at this depth, but younger than the two held: it waits behind them.
        click(w.a);
        behindIt = w.log;
    });

    QCOMPARE(atTheBound, QString("B"));
    QCOMPARE(pastIt, QString("B"));
    QCOMPARE(behindIt, QString("B"));
    QCOMPARE(w.log, QString("BABA"));
    // The held clicks' handlers pump one level past the bound, and hold in turn.
    QCOMPARE(w.deepest, Platform::InputDepth + 1);
}

void PlatformTest::closeGetsThroughAtAnyDepth_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("the window's close request") << false;
    QTest::newRow("a click on the control that closes") << true;
}

void PlatformTest::closeGetsThroughAtAnyDepth()
{
    QFETCH(bool, byButton);
    SystemPlatform p;
    PumpingWindow w(p);
    p.takeInputAtAnyDepth(w.closer);
    bool endedInThePump = false;

    w.nest(Platform::InputDepth + 1, [&] {
        click(w.a);
        if (byButton) {
            click(w.closer);
        } else {
            QCoreApplication::postEvent(w.windowHandle(), new QCloseEvent);
            QVERIFY(!w.pump());
        }
        endedInThePump = p.ending();
    });

    QVERIFY(endedInThePump);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.log, QString());  // the held click belongs to a program that has ended
    QVERIFY(!p.pumpEvents());
}

// A popup (a field's context menu) runs an event loop of its own until it gets a click.
void PlatformTest::popupInputGoesAheadOfHeldInput()
{
    SystemPlatform p;
    PumpingWindow w(p);
    QWidget popup(nullptr, Qt::Popup);
    auto* item = new QPushButton(QStringLiteral("M"), &popup);
    connect(item, &QPushButton::clicked, &popup, [&] { w.log += QLatin1Char('M'); });

    w.nest(Platform::InputDepth + 1, [&] {
        click(w.a);
        popup.show();
        click(item);
    });

    QCOMPARE(w.log, QString("MA"));
}

void PlatformTest::systemClockIsJapanTimeWhateverTheZone()
{
    // A zone far from Japan: a clock read through the local zone would be 14 hours off.
    qputenv("TZ", "XST+5");
    tzset();
    SystemPlatform p;
    // Read between two UTC readings, so the second may tick over once but not more.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
    const observer::CivilTime t = p.now();
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
    const QDateTime got(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC);
    QVERIFY2(got >= before.addMSecs(-before.time().msec()) && got <= after,
             qPrintable(got.toString(Qt::ISODate)));
}

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
