#include "tests/support/SpinBarParts.h"
#include "toolkit/SpinBar.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

using namespace toolkit;

namespace {

void wheel(QWidget* w, int angle)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class SpinBarTest : public QObject {
    Q_OBJECT
private slots:
    void startsAtItsInitialValue();
    void setSpinValue_data();
    void setSpinValue();
    void userActions_data();
    void userActions();
    void largestValueHasTheThumbAtTheTop();
    void changeNestsInsideItsOwnHandler();
    void thumbDragChangesOnceOnRelease();
};

void SpinBarTest::startsAtItsInitialValue()
{
    SpinBar bar(13, 0, 12);
    QCOMPARE(bar.spinValue(), int16_t(12));
    QCOMPARE(bar.topValue(), int16_t(13));
    QCOMPARE(bar.bottomValue(), int16_t(0));
    SpinBar outOfRange(60, -1, 99);
    QCOMPARE(outOfRange.spinValue(), int16_t(60));
}

void SpinBarTest::setSpinValue_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");
    QTest::newRow("month") << 13 << 0 << 12 << 5 << 5 << 1;
    QTest::newRow("same value is silent") << 13 << 0 << 12 << 12 << 12 << 0;
    QTest::newRow("to the top end") << 24 << -1 << 0 << 24 << 24 << 1;
    QTest::newRow("to the bottom end") << 60 << -1 << 0 << -1 << -1 << 1;
    QTest::newRow("above the top is clamped") << 13 << 0 << 12 << 20 << 13 << 1;
    QTest::newRow("below the bottom is clamped") << 32 << 0 << 30 << -5 << 0 << 1;
    QTest::newRow("clamped to the same value is silent") << 13 << 0 << 13 << 99 << 13 << 0;
    QTest::newRow("far out of range") << 60 << -1 << 0 << INT_MIN << -1 << 1;
    QTest::newRow("full 16-bit range") << 32767 << -32768 << 0 << 32767 << 32767 << 1;
}

void SpinBarTest::setSpinValue()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, initial);
    QFETCH(int, set);
    QFETCH(int, value);
    QFETCH(int, changes);
    SpinBar bar{int16_t(top), int16_t(bottom), int16_t(initial)};
    QList<int> seen;
    connect(&bar, &SpinBar::Change, this, [&] { seen << bar.spinValue(); });
    bar.setSpinValue(set);
    QCOMPARE(int(bar.spinValue()), value);
    QCOMPARE(seen.size(), changes);
    if (changes)
        QCOMPARE(seen.last(), value);
}

void SpinBarTest::userActions_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("delta");

    const QSize design(13, 25);  // 200 × 370 twips, as the form's spin bars
    const QSize tall(13, 200);   // room for a track above and below the thumb
    QTest::newRow("top pixels at design size") << 13 << 0 << design << "top pixels" << 1;
    QTest::newRow("bottom pixels at design size") << 13 << 0 << design << "bottom pixels" << -1;
    QTest::newRow("up arrow") << 60 << -1 << tall << "up arrow" << 1;
    QTest::newRow("down arrow") << 60 << -1 << tall << "down arrow" << -1;
    QTest::newRow("track above the thumb") << 60 << -1 << tall << "track above" << 1;
    QTest::newRow("track below the thumb") << 60 << -1 << tall << "track below" << -1;
    QTest::newRow("Up key") << 24 << -1 << design << "key up" << 1;
    QTest::newRow("Down key") << 24 << -1 << design << "key down" << -1;
    QTest::newRow("wheel up") << 60 << -1 << tall << "wheel up" << 1;
    QTest::newRow("wheel down") << 60 << -1 << tall << "wheel down" << -1;
    QTest::newRow("big wheel turn moves one") << 60 << -1 << tall << "wheel up fast" << 1;
    // With the smaller value at the top the up arrow lowers the value.
    QTest::newRow("smaller value at the top") << 0 << 10 << design << "top pixels" << -1;
}

void SpinBarTest::userActions()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QSize, size);
    QFETCH(QString, action);
    QFETCH(int, delta);

    QWidget window;
    window.resize(100, 250);
    const int16_t start = int16_t((top + bottom) / 2);
    SpinBar bar(int16_t(top), int16_t(bottom), start, &window);
    bar.setGeometry(QRect(QPoint(10, 10), size));
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.setGeometry(40, 10, 20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other.setFocus();

    QList<int> seen;
    connect(&bar, &SpinBar::Change, this, [&] { seen << bar.spinValue(); });

    const QPoint middle(bar.width() / 2, bar.height() / 2);
    if (action == "top pixels") {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(middle.x(), 2));
    } else if (action == "bottom pixels") {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(middle.x(), bar.height() - 3));
    } else if (action == "up arrow") {
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          spinBarPart(bar, QStyle::SC_ScrollBarSubLine).center());
    } else if (action == "down arrow") {
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          spinBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    } else if (action == "track above") {
        const QRect thumb = spinBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect track = spinBarPart(bar, QStyle::SC_ScrollBarSubPage);
        QVERIFY(track.height() > 2 && track.bottom() < thumb.top());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, track.center());
    } else if (action == "track below") {
        const QRect thumb = spinBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect track = spinBarPart(bar, QStyle::SC_ScrollBarAddPage);
        QVERIFY(track.height() > 2 && track.top() > thumb.bottom());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, track.center());
    } else if (action.startsWith("key")) {
        // A click on the thumb itself changes nothing but gives the bar the focus.
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          spinBarPart(bar, QStyle::SC_ScrollBarSlider).center());
        QVERIFY(bar.hasFocus());
        QCOMPARE(int(bar.spinValue()), int(start));
        QTest::keyClick(&bar, action == "key up" ? Qt::Key_Up : Qt::Key_Down);
    } else if (action == "wheel up") {
        wheel(&bar, 120);
    } else if (action == "wheel down") {
        wheel(&bar, -120);
    } else if (action == "wheel up fast") {
        wheel(&bar, 1200);
    }

    QCOMPARE(int(bar.spinValue()), start + delta);
    QCOMPARE(seen, QList<int>{start + delta});
}

void SpinBarTest::thumbDragChangesOnceOnRelease()
{
    QWidget window;
    window.resize(100, 250);
    SpinBar bar(60, -1, 30, &window);
    bar.setGeometry(10, 10, 13, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<int> seen;
    connect(&bar, &SpinBar::Change, this, [&] { seen << bar.spinValue(); });

    const QPoint grip = spinBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    for (int dy = 10; dy <= 60; dy += 10)
        QTest::mouseMove(&bar, grip + QPoint(0, dy));
    QVERIFY(seen.isEmpty());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip + QPoint(0, 60));

    QCOMPARE(seen.size(), 1);
    QVERIFY(bar.spinValue() < 30);  // dragged down: smaller
    QCOMPARE(seen.first(), int(bar.spinValue()));
}

void SpinBarTest::largestValueHasTheThumbAtTheTop()
{
    QWidget window;
    SpinBar bar(60, -1, 60, &window);
    bar.setGeometry(10, 10, 13, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect atTop = spinBarPart(bar, QStyle::SC_ScrollBarSlider);
    QCOMPARE(atTop.top(), spinBarPart(bar, QStyle::SC_ScrollBarGroove).top());
    bar.setSpinValue(-1);
    const QRect atBottom = spinBarPart(bar, QStyle::SC_ScrollBarSlider);
    QCOMPARE(atBottom.bottom(), spinBarPart(bar, QStyle::SC_ScrollBarGroove).bottom());
}

void SpinBarTest::changeNestsInsideItsOwnHandler()
{
    // The month bar at 13 carries: its handler sets it to 1, whose Change runs inside.
    SpinBar bar(13, 0, 12);
    QList<int> seenAtStart;
    QList<int> seenAtEnd;
    connect(&bar, &SpinBar::Change, this, [&] {
        seenAtStart << bar.spinValue();
        if (bar.spinValue() == 13)
            bar.setSpinValue(1);
        seenAtEnd << bar.spinValue();
    });
    bar.setSpinValue(13);
    QCOMPARE(bar.spinValue(), int16_t(1));
    QCOMPARE(seenAtStart, (QList<int>{13, 1}));
    QCOMPARE(seenAtEnd, (QList<int>{1, 1}));
}

QTEST_MAIN(SpinBarTest)
#include "SpinBarTest.moc"
