// Where a window the program opens goes beside the one it belongs to: the real screens'
// cases, and for any anchor, size and area, wholly inside, beside wherever there is room and
// covering no more of the anchor than any place inside would.

#include "toolkit/BesideWindow.h"

#include <QTest>

#include <random>

using toolkit::besideFrame;

namespace {

int64_t covered(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return int64_t(common.width()) * common.height();
}

}  // namespace

class BesideWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The main window at its design place (frame 113,119 873 x 459 under openbox).
    void onTheScreensObserversUse_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("placed");
        const QRect main(113, 119, 873, 459);
        QTest::newRow("list, 1920 x 1200: to the right")
            << main << QSize(902, 465) << 325 << QSize(1920, 1200) << QRect(986, 119, 902, 465);
        QTest::newRow("list, 1600 x 1000: below, shortened")
            << main << QSize(902, 465) << 325 << QSize(1600, 1000) << QRect(113, 578, 902, 422);
        QTest::newRow("list, 1920 x 1200, window at the right: to the left")
            << main.translated(887, 0) << QSize(902, 465) << 325 << QSize(1920, 1200)
            << QRect(98, 119, 902, 465);
        QTest::newRow("chart, 1920 x 1200: right, 8 columns over the window")
            << main << QSize(942, 1200) << 1200 << QSize(1920, 1200) << QRect(978, 0, 942, 1200);
        QTest::newRow("chart, 1600 x 1000: right edge, least over the window")
            << main << QSize(942, 1000) << 1000 << QSize(1600, 1000) << QRect(658, 0, 942, 1000);
        QTest::newRow("larger than the screen: the screen")
            << main << QSize(2000, 1300) << 1300 << QSize(1600, 1000) << QRect(0, 0, 1600, 1000);
    }

    void onTheScreensObserversUse()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, frame);
        QFETCH(int, shortest);
        QFETCH(QSize, screen);
        QFETCH(QRect, placed);
        QCOMPARE(besideFrame(anchor, frame, shortest, QRect(QPoint(0, 0), screen)), placed);
    }

    // Any anchor, size, shortest height and area, against every place inside the area.
    void neverCoversMoreThanItMust()
    {
        std::mt19937 random(20270104);
        const auto between = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int round = 0; round < 20000; ++round) {
            const QRect available(between(-20, 20), between(-20, 20), between(4, 40),
                                  between(4, 40));
            const QRect anchor(between(-25, 60), between(-25, 60), between(1, 30), between(1, 30));
            const QSize frame(between(1, 50), between(1, 50));
            const int shortest = between(1, frame.height());
            const QRect placed = besideFrame(anchor, frame, shortest, available);
            const QString what = QString("area %1,%2 %3x%4, anchor %5,%6 %7x%8, frame %9x%10, "
                                         "shortest %11: placed %12,%13 %14x%15")
                                     .arg(available.x())
                                     .arg(available.y())
                                     .arg(available.width())
                                     .arg(available.height())
                                     .arg(anchor.x())
                                     .arg(anchor.y())
                                     .arg(anchor.width())
                                     .arg(anchor.height())
                                     .arg(frame.width())
                                     .arg(frame.height())
                                     .arg(shortest)
                                     .arg(placed.x())
                                     .arg(placed.y())
                                     .arg(placed.width())
                                     .arg(placed.height());
            QVERIFY2(available.contains(placed), qPrintable(what));
            const QSize whole = frame.boundedTo(available.size());
            QVERIFY2(placed.width() == whole.width(), qPrintable(what));
            QVERIFY2(placed.height() == whole.height() ||
                         (placed.height() < whole.height() &&
                          placed.height() >= std::min(shortest, whole.height()) &&
                          covered(placed, anchor) == 0),
                     qPrintable(what));
            // The least any place of the whole size inside the area would cover.
            int64_t least = INT64_MAX;
            for (int y = available.top(); y + whole.height() <= available.bottom() + 1; ++y)
                for (int x = available.left(); x + whole.width() <= available.right() + 1; ++x)
                    least = std::min(least, covered(QRect(QPoint(x, y), whole), anchor));
            if (least == 0)
                QVERIFY2(placed.size() == whole && covered(placed, anchor) == 0, qPrintable(what));
            else
                QVERIFY2(covered(placed, anchor) <= least, qPrintable(what));
        }
    }
};

QTEST_MAIN(BesideWindowTest)
#include "BesideWindowTest.moc"
