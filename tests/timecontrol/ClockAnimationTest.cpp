// The today button, real-time mode, the animation loop, and closing the window while
// any of them runs. The clock stands still unless a test moves it; sleeps only add up.

#include "tests/timecontrol/TimeControlSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace tc;
using observer::CivilTime;

Q_DECLARE_METATYPE(observer::CivilTime)

namespace {

const QString Idle = u16(u"ｱﾆﾒｰｼｮﾝ");
const QString Running = u16(u"ｱﾆﾒ停止");

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace

class ClockAnimationTest : public QObject {
    Q_OBJECT

    // The distinct field states the running animation shows at its event pumps.
    struct Watch {
        QStringList shown;
        void note(const FormFixture& fx)
        {
            if (!fx.form->animating)
                return;
            const QString now = fields(fx);
            if (shown.isEmpty() || shown.last() != now)
                shown << now;
        }
    };

private slots:
    void todayChangesOnlyTheDate_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<CivilTime>("today");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<int>("february");
        QTest::newRow("to a leap day") << CivilTime{2023, 5, 10, 14, 25, 17}
                                       << CivilTime{2024, 2, 29, 3, 4, 5} << "2024-2-29 14:25:17"
                                       << "2 29 14 25 17" << 29;
        QTest::newRow("from the 31st to a 30-day month")
            << CivilTime{2023, 1, 31, 14, 25, 17} << CivilTime{2023, 4, 30, 3, 4, 5}
            << "2023-4-30 14:25:17"
            << "4 30 14 25 17" << 28;
        QTest::newRow("into the next year") << CivilTime{2023, 12, 31, 23, 59, 59}
                                            << CivilTime{2024, 1, 1, 0, 0, 1} << "2024-1-1 23:59:59"
                                            << "1 1 23 59 59" << 29;
    }

    void todayChangesOnlyTheDate()
    {
        QFETCH(CivilTime, start);
        QFETCH(CivilTime, today);
        QFETCH(QString, after);
        QFETCH(QString, bars);
        QFETCH(int, february);
        auto fx = startAt(start);
        fx->platform->setNow(today);
        setSentinel(*fx);

        click(fx->control<QPushButton>("tday"));

        QCOMPARE(fields(*fx), after);
        QCOMPARE(spins(*fx), bars);
        QCOMPARE(fx->form->monthDays[2], february);
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    void todayLeavesTheBarsOfFieldsWithoutANumber()
    {
        auto fx = startAt({2023, 5, 10, 14, 25, 0});
        fx->field("Hun")->setText("abc");
        fx->field("Jikoku")->setText("-");
        fx->platform->setNow({2023, 6, 2, 3, 4, 5});
        setSentinel(*fx);

        click(fx->control<QPushButton>("tday"));

        QCOMPARE(fields(*fx), QString("2023-6-2 -:abc:0"));
        QCOMPARE(spins(*fx), QString("6 2 14 25 0"));
        QCOMPARE(fx->caption("result"), QString("sentinel"));
    }

    void realTimeFollowsTheClock()
    {
        auto fx = startAt({2023, 12, 31, 23, 58, 0});
        auto* rtime = fx->control<QCheckBox>("RTime");
        auto* timer = fx->form->findChild<QTimer*>("Timer1");
        fx->platform->setNow({2023, 12, 31, 23, 59, 30});
        setSentinel(*fx);

        clickIndicator(rtime);
        QVERIFY(rtime->isChecked());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 990);
        QCOMPARE(fields(*fx), QString("2023-12-31 23:59:30"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
        // The minute bar follows the minute field one tick late; the second bar never moves.
        QCOMPARE(spins(*fx), QString("12 31 23 58 0"));
        fx->form->Timer1_Timer();
        QCOMPARE(spins(*fx), QString("12 31 23 59 0"));

        fx->platform->setNow({2024, 1, 1, 0, 0, 5});
        setSentinel(*fx);
        fx->form->Timer1_Timer();
        QCOMPARE(fields(*fx), QString("2024-1-1 0:0:5"));
        QCOMPARE(spins(*fx), QString("1 1 0 59 0"));
        QCOMPARE(fx->form->monthDays[2], 29);
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
        fx->form->Timer1_Timer();
        QCOMPARE(spins(*fx), QString("1 1 0 0 0"));

        // The timer itself ticks.
        fx->platform->setNow({2024, 1, 1, 0, 0, 6});
        QTRY_COMPARE_WITH_TIMEOUT(fields(*fx), QString("2024-1-1 0:0:6"), 10000);

        // Unchecking gives one more tick, then the fields stay.
        fx->platform->setNow({2024, 1, 1, 0, 1, 9});
        clickIndicator(rtime);
        QVERIFY(!rtime->isChecked());
        QVERIFY(!timer->isActive());
        QCOMPARE(fields(*fx), QString("2024-1-1 0:1:9"));
        QCOMPARE(fx->control<QPushButton>("Command1")->text(), Idle);
    }

    // Each step moves a minute (低速) or an hour (高速); a second click stops it at once.
    void animationSteps_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("slow from 10:58:30")
            << CivilTime{2023, 5, 10, 10, 58, 30} << "Option2"
            << QStringList{"2023-5-10 10:59:30", "2023-5-10 11:0:30", "2023-5-10 11:1:30"} << 5;
        QTest::newRow("fast from 22:30 on 31 December")
            << CivilTime{2023, 12, 31, 22, 30, 0} << "Option3"
            << QStringList{"2023-12-31 23:30:0", "2024-1-1 0:30:0", "2024-1-1 1:30:0"} << 50;
        QTest::newRow("slow from 23:59 on 28 February 2023")
            << CivilTime{2023, 2, 28, 23, 59, 0} << "Option2"
            << QStringList{"2023-3-1 0:0:0", "2023-3-1 0:1:0"} << 5;
        QTest::newRow("fast into a leap day")
            << CivilTime{2024, 2, 28, 23, 15, 0} << "Option3"
            << QStringList{"2024-2-29 0:15:0", "2024-2-29 1:15:0"} << 50;
    }

    void animationSteps()
    {
        QFETCH(CivilTime, start);
        QFETCH(QString, speed);
        QFETCH(QStringList, shown);
        QFETCH(int, pauseMs);
        auto fx = startAt(start);
        auto* command1 = fx->control<QPushButton>("Command1");
        clickIndicator(fx->control<QRadioButton>(speed.toLatin1().constData()));
        Watch watch;
        bool stopped = false;
        fx->platform->onPump = [&](int) {
            watch.note(*fx);
            if (!stopped && watch.shown.size() == shown.size()) {
                stopped = true;
                QCOMPARE(command1->text(), Running);
                click(command1);
                QCOMPARE(command1->text(), Idle);
                QVERIFY(!fx->form->animating);
            }
        };

        click(command1);
        fx->platform->onPump = nullptr;

        QVERIFY(stopped);
        QCOMPARE(watch.shown, shown);
        QCOMPARE(fields(*fx), shown.last());  // no further after the step under way
        QCOMPARE(fx->platform->sleptMs, qint64(shown.size()) * pauseMs);
        QCOMPARE(command1->text(), Idle);
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    void animationLeftAloneRunsAllItsSteps_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("sleptMs");
        // 4801 minutes are 3 days 8 hours 1 minute; 4801 hours are 200 days 1 hour.
        QTest::newRow("slow") << "Option2"
                              << "2023-5-13 18:1:0" << qint64(4801 * 5);
        QTest::newRow("fast") << "Option3"
                              << "2023-11-26 11:0:0" << qint64(4801 * 50);
    }

    void animationLeftAloneRunsAllItsSteps()
    {
        QFETCH(QString, speed);
        QFETCH(QString, end);
        QFETCH(qint64, sleptMs);
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        clickIndicator(fx->control<QRadioButton>(speed.toLatin1().constData()));
        bool runningSeen = false;
        fx->platform->onPump = [&](int) {
            runningSeen = runningSeen || (command1->text() == Running && fx->form->animating);
        };

        click(command1);
        fx->platform->onPump = nullptr;

        QVERIFY(runningSeen);
        QCOMPARE(fields(*fx), end);
        QCOMPARE(fx->platform->sleptMs, sleptMs);
        QCOMPARE(command1->text(), Idle);
        QVERIFY(!fx->form->animating);
    }

    void speedChangeTakesEffectAtTheNextStep_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("sleptMs");
        QTest::newRow("slow to fast") << "Option2"
                                      << "Option3"
                                      << QStringList{"2023-5-10 10:1:0", "2023-5-10 10:2:0",
                                                     "2023-5-10 11:2:0", "2023-5-10 12:2:0"}
                                      << qint64(5 + 5 + 50 + 50);
        QTest::newRow("fast to slow") << "Option3"
                                      << "Option2"
                                      << QStringList{"2023-5-10 11:0:0", "2023-5-10 12:0:0",
                                                     "2023-5-10 12:1:0", "2023-5-10 12:2:0"}
                                      << qint64(50 + 50 + 5 + 5);
    }

    void speedChangeTakesEffectAtTheNextStep()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, shown);
        QFETCH(qint64, sleptMs);
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        clickIndicator(fx->control<QRadioButton>(from.toLatin1().constData()));
        Watch watch;
        bool switched = false, stopped = false;
        fx->platform->onPump = [&](int) {
            watch.note(*fx);
            if (!switched && watch.shown.size() == 2) {
                switched = true;
                clickIndicator(fx->control<QRadioButton>(to.toLatin1().constData()));
            } else if (!stopped && watch.shown.size() == 4) {
                stopped = true;
                click(command1);
            }
        };

        click(command1);
        fx->platform->onPump = nullptr;

        QCOMPARE(watch.shown, shown);
        QCOMPARE(fx->platform->sleptMs, sleptMs);
    }

    void realTimeCheckedDuringTheAnimationEndsIt()
    {
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        auto* rtime = fx->control<QCheckBox>("RTime");
        Watch watch;
        bool checked = false;
        fx->platform->onPump = [&](int) {
            watch.note(*fx);
            if (!checked && watch.shown.size() == 3) {
                checked = true;
                fx->platform->setNow({2023, 5, 10, 20, 45, 12});
                clickIndicator(rtime);
                QCOMPARE(command1->text(), Idle);
                QVERIFY(!fx->form->animating);
            }
        };

        click(command1);
        fx->platform->onPump = nullptr;

        QVERIFY(checked);
        QCOMPARE(fields(*fx), QString("2023-5-10 20:45:12"));
        QCOMPARE(fx->platform->sleptMs, qint64(3 * 5));
        QVERIFY(rtime->isChecked());
        QVERIFY(fx->form->findChild<QTimer*>("Timer1")->isActive());
    }

    void animationStartedInRealTimeStartsFromTheClock()
    {
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        auto* rtime = fx->control<QCheckBox>("RTime");
        fx->platform->setNow({2023, 5, 10, 20, 45, 12});
        clickIndicator(rtime);
        fx->platform->setNow({2023, 5, 10, 20, 50, 40});
        Watch watch;
        fx->platform->onPump = [&](int) {
            watch.note(*fx);
            if (fx->form->animating)
                click(command1);
        };

        click(command1);
        fx->platform->onPump = nullptr;

        QCOMPARE(watch.shown, QStringList{"2023-5-10 20:51:40"});
        QVERIFY(!rtime->isChecked());
        QVERIFY(!fx->form->findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(spins(*fx), QString("5 10 20 51 0"));
    }

    // A stop and a start queued together: the new loop runs inside the old one, which
    // then finds itself stopped and returns.
    void stopAndStartQueuedTogether()
    {
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* command1 = fx->control<QPushButton>("Command1");
        Watch watch;
        bool clicked = false;
        fx->platform->onPump = [&](int) {
            watch.note(*fx);
            if (!clicked && watch.shown.size() == 2) {
                clicked = true;
                click(command1);
                click(command1);
            }
        };

        click(command1);
        fx->platform->onPump = nullptr;

        QVERIFY(clicked);
        // Two steps of the old loop, 4801 of the new; a pause after each, and one more as the
        // old loop finishes the step it was in.
        QCOMPARE(fields(*fx), QString("2023-5-13 18:3:0"));
        QCOMPARE(fx->platform->sleptMs, qint64((1 + 4801 + 1) * 5));
        QCOMPARE(command1->text(), Idle);
        QVERIFY(!fx->form->animating);
    }

    // Closing ends the program at once: nothing under way goes on, at either speed.
    void closingDuringTheAnimation_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("slept");
        QTest::newRow("slow") << "Option2" << QStringList{"2023-12-31 23:59:0", "2024-1-1 0:0:0"}
                              << qint64(5);
        QTest::newRow("fast") << "Option3" << QStringList{"2024-1-1 0:58:0", "2024-1-1 1:58:0"}
                              << qint64(50);
    }

    void closingDuringTheAnimation()
    {
        QFETCH(QString, speed);
        QFETCH(QStringList, shown);
        QFETCH(qint64, slept);
        auto fx = startAt({2023, 12, 31, 23, 58, 0});
        clickIndicator(fx->control<QRadioButton>(speed.toLatin1().constData()));
        Watch watch;
        fx->platform->onPump = [&](int) {
            watch.note(*fx);
            if (watch.shown.size() == 2 && !fx->form->ending())
                fx->form->close();
        };

        click(fx->control<QPushButton>("Command1"));
        fx->platform->onPump = nullptr;

        QVERIFY(fx->form->ending());
        QVERIFY(!fx->form->isVisible());
        QCOMPARE(watch.shown, shown);
        QCOMPARE(fields(*fx), watch.shown.last());
        QCOMPARE(fx->platform->sleptMs, slept);  // no pause after the closing pump
        QVERIFY(!fx->platform->pumpEvents());
    }

    void closingInRealTime()
    {
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        auto* timer = fx->form->findChild<QTimer*>("Timer1");
        fx->platform->setNow({2023, 5, 10, 20, 45, 12});
        clickIndicator(fx->control<QCheckBox>("RTime"));
        QVERIFY(timer->isActive());

        fx->form->close();

        QVERIFY(fx->form->ending());
        QVERIFY(!timer->isActive());
        fx->platform->setNow({2023, 5, 11, 21, 46, 13});
        fx->form->Timer1_Timer();
        click(fx->control<QPushButton>("tday"));
        QCOMPARE(fields(*fx), QString("2023-5-10 20:45:12"));
    }

    // A tick writes six fields, each of which may recalculate and pump: a close handled in
    // the first leaves the other five alone.
    void closingInsideATick()
    {
        auto fx = startAt({2023, 5, 10, 10, 0, 0});
        fx->platform->setNow({2024, 6, 11, 20, 45, 12});
        fx->platform->onPump = [&](int) {
            if (!fx->form->ending())
                fx->form->close();
        };

        fx->form->Timer1_Timer();
        fx->platform->onPump = nullptr;

        QVERIFY(fx->form->ending());
        QCOMPARE(fields(*fx), QString("2024-5-10 10:0:0"));
    }

    void closingInTheMiddleOfACascade()
    {
        auto fx = startAt({2023, 12, 31, 23, 59, 59});
        Tracer tracer(*fx);
        tracer.onBegin = [&](const QString& entry) {
            if (entry == QLatin1String("Jikoku=24"))
                fx->form->close();
        };

        clickArrow(fx->spin("VSsec"), +1);

        QCOMPARE(tracer.log, (QStringList{"VSsec=60", "Byo=60", "Hun=60", "Jikoku=24", "/Jikoku",
                                          "/Hun", "/Byo", "/VSsec"}));
        QCOMPARE(fields(*fx), QString("2023-12-31 24:60:60"));
        QCOMPARE(spins(*fx), QString("12 31 23 59 60"));
    }
};

QTEST_MAIN(ClockAnimationTest)
#include "ClockAnimationTest.moc"
