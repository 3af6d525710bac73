// Input faster than the handlers: clicks waiting at every pump, as an auto-clicker gives
// them. The handlers nest only to the pump's bound, every click is handled once and in
// order, and a second click or a close request still gets through.

#include "tests/timecontrol/TimeControlSupport.h"

#include <QPushButton>

using namespace tc;
using observer::CivilTime;
using toolkit::Platform;

Q_DECLARE_METATYPE(observer::CivilTime)

namespace {

const QString Idle = u16(u"ｱﾆﾒｰｼｮﾝ");

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Runs action inside a pump nested depth deep (none for 0), as a click handled there would,
// and afterwards afterPump inside every pump.
void atDepth(FakePlatform& platform, int depth, const std::function<void()>& action,
             const std::function<void()>& afterPump = {})
{
    bool started = false;
    platform.onPump = [&](int) {
        if (started) {
            if (afterPump)
                afterPump();
        } else if (platform.depth < depth) {
            platform.pumpEvents();
        } else {
            started = true;
            action();
        }
    };
    if (depth == 0) {
        started = true;
        action();
    } else {
        platform.pumpEvents();
    }
    platform.onPump = nullptr;
}

}  // namespace

class FloodTest : public QObject {
    Q_OBJECT

private slots:
    void floodEndsAsTheSameClicksGivenSlowly_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("clicks");

        QTest::newRow("minute up into the next day")
            << CivilTime{2024, 3, 1, 21, 0, 0} << "VSmin" << +1 << 200;
        QTest::newRow("minute down into February")
            << CivilTime{2024, 3, 1, 0, 30, 0} << "VSmin" << -1 << 90;
        QTest::newRow("day up across two month ends")
            << CivilTime{2023, 1, 20, 12, 0, 0} << "VSday" << +1 << 40;
        QTest::newRow("second up across an hour")
            << CivilTime{2023, 5, 10, 10, 59, 30} << "VSsec" << +1 << 45;
    }

    void floodEndsAsTheSameClicksGivenSlowly()
    {
        QFETCH(CivilTime, start);
        QFETCH(QString, bar);
        QFETCH(int, direction);
        QFETCH(int, clicks);
        const QByteArray name = bar.toLatin1();
        auto slow = startAt(start);
        auto fast = startAt(start);
        for (int i = 0; i < clicks; ++i)
            clickArrow(slow->spin(name.constData()), direction);

        int handled = 0;
        for (int i = 0; i < clicks; ++i)
            fast->platform->input.push_back([&] {
                ++handled;
                clickArrow(fast->spin(name.constData()), direction);
            });
        fast->platform->pumpEvents();  // the event loop's turn: all of them are waiting

        QCOMPARE(handled, clicks);
        QVERIFY(fast->platform->input.empty());
        // Each click's redraw pumps and takes the next one, down to the bound and no further.
        QCOMPARE(fast->platform->deepest, Platform::InputDepth + 1);
        QCOMPARE(fields(*fast), fields(*slow));
        QCOMPARE(spins(*fast), spins(*slow));
        QCOMPARE(fast->caption("result"), slow->caption("result"));
        QCOMPARE(fast->caption("Taikei"), slow->caption("Taikei"));
    }

    void secondClickStopsAnAnimationWithinTheBound_data()
    {
        QTest::addColumn<int>("startedAtDepth");
        QTest::newRow("started from the event loop") << 0;
        QTest::newRow("its steps pump at the bound") << Platform::InputDepth - 1;
    }

    void secondClickStopsAnAnimationWithinTheBound()
    {
        QFETCH(int, startedAtDepth);
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        fx->platform->input.push_back([&] { click(command1); });

        atDepth(*fx->platform, startedAtDepth, [&] { click(command1); });

        // The click waiting is taken by the first step's redraw; that step ends with its pause.
        QVERIFY(fx->platform->input.empty());
        QCOMPARE(command1->text(), Idle);
        QVERIFY(!fx->form->animating);
        QCOMPARE(fields(*fx), QString("2023-5-10 10:1:0"));
        QCOMPARE(fx->platform->sleptMs, qint64(5));
    }

    // An animation started in the deepest pump that takes input steps in pumps that hold
    // it: the second click waits, but a close request is no user input and ends it at once.
    void closeRequestEndsAnAnimationPastTheBound()
    {
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        fx->platform->input.push_back([&] { click(command1); });
        QString closedAt;
        long long sleptAtClose = -1;

        atDepth(
            *fx->platform, Platform::InputDepth, [&] { click(command1); },
            [&] {
                if (fields(*fx) == QLatin1String("2023-5-10 10:20:0") && !fx->form->ending()) {
                    fx->form->close();
                    closedAt = fields(*fx);
                    sleptAtClose = fx->platform->sleptMs;
                }
            });

        QVERIFY(fx->form->ending());
        QVERIFY(!fx->form->isVisible());
        QCOMPARE(closedAt, QString("2023-5-10 10:20:0"));
        QCOMPARE(fields(*fx), closedAt);
        QCOMPARE(fx->platform->sleptMs, sleptAtClose);    // not even the step's pause
        QCOMPARE(fx->platform->input.size(), size_t(1));  // the waiting click is never handled
        QVERIFY(!fx->platform->pumpEvents());
    }
};

QTEST_MAIN(FloodTest)
#include "FloodTest.moc"
