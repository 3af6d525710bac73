// The rubber band on the sky: press, drag and release through the real widget, the band's
// inverted dotted outline, the arrow-key nudge, the right button, and the pen the band
// leaves behind. The wide view at scale 1 puts the origin at 0, 0: area pixel p is twip 15 p.

#include "tests/interaction/SkyMouse.h"

#include <QTest>

namespace {

QRgb inverted(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }

// The sky as the scene alone draws it, for comparing with what a band left.
QImage freshScene(MainForm& f, toolkit::PictureBox* sky)
{
    f.DrawScene(f.currentJD);
    return sky->image();
}

}  // namespace

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void pressRedrawsAndStartsABand()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        bool selectingDuringRedraw = true;
        fx.platform->onPump = [&](int) { selectingDuringRedraw = f.selecting; };
        const int pumps = fx.platform->pumps;

        mouse.press({100, 10});

        QCOMPARE(fx.platform->pumps, pumps + 1);  // the scene was redrawn
        QVERIFY(!selectingDuringRedraw);          // a move handled there would find no band
        QCOMPARE(f.lastX, 1500);
        QCOMPARE(f.lastY, 150);
        QCOMPARE(f.selX1, 1500);
        QCOMPARE(f.selY1, 150);
        QCOMPARE(f.bandX, 1501);  // one unit wide, no units high
        QCOMPARE(f.bandY, 150);
        QVERIFY(f.selecting);
        QVERIFY(!f.selectionValid);
        fx.platform->onPump = nullptr;
        const QImage withBand = mouse.sky->image();
        f.DrawBand(f.bandX, f.bandY);
        QCOMPARE(withBand.pixel(100, 10), inverted(mouse.sky->image().pixel(100, 10)));
    }

    void dragMovesTheBandWithoutARedraw()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        mouse.press({100, 10});
        const int pumps = fx.platform->pumps;

        mouse.move({130, 20});
        mouse.move({160, 40});

        QCOMPARE(fx.platform->pumps, pumps);
        QCOMPARE(f.bandX, 2400);
        QCOMPARE(f.bandY, 600);
        const QImage withBand = mouse.sky->image();
        f.DrawBand(f.bandX, f.bandY);
        const QImage scene = mouse.sky->image();
        QCOMPARE(scene, freshScene(f, mouse.sky));  // the old bands were all taken away
        // Corners inverted; dots on alternate pixels along an edge; the inside untouched.
        QCOMPARE(withBand.pixel(100, 10), inverted(scene.pixel(100, 10)));
        QCOMPARE(withBand.pixel(160, 40), inverted(scene.pixel(160, 40)));
        QCOMPARE(withBand.pixel(101, 10), scene.pixel(101, 10));
        QCOMPARE(withBand.pixel(102, 10), inverted(scene.pixel(102, 10)));
        QCOMPARE(withBand.pixel(100, 12), inverted(scene.pixel(100, 12)));
        QCOMPARE(withBand.pixel(130, 25), scene.pixel(130, 25));
    }

    void releaseKeepsTheSelectionAndTheBand()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        mouse.press({100, 10});
        mouse.move({160, 40});
        const QImage withBand = mouse.sky->image();

        mouse.release({160, 40});

        QCOMPARE(f.selX2, 2400);
        QCOMPARE(f.selY2, 600);
        QVERIFY(f.selectionValid);
        QVERIFY(!f.selecting);
        QCOMPARE(mouse.sky->image(), withBand);

        // Moves after the release draw nothing.
        mouse.move({200, 30});
        QCOMPARE(mouse.sky->image(), withBand);
        QCOMPARE(f.bandX, 2400);
    }

    void bandDrawnTwiceRestoresEveryPixel_data()
    {
        QTest::addColumn<QPoint>("corner");  // twips, from the anchor 1500, 150
        QTest::newRow("down right") << QPoint(2400, 600);
        QTest::newRow("up left, past the edge") << QPoint(-300, -200);
        QTest::newRow("a line") << QPoint(4000, 150);
        QTest::newRow("a point") << QPoint(1500, 150);
    }

    void bandDrawnTwiceRestoresEveryPixel()
    {
        QFETCH(QPoint, corner);
        FormFixture fx;
        MainForm& f = *fx.form;  // magnified, as the window opens
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        f.selX1 = 1500 + int(sky->scaleLeft());
        f.selY1 = 150 + int(sky->scaleTop());
        const QImage before = sky->image();
        const int x = corner.x() + int(sky->scaleLeft());
        const int y = corner.y() + int(sky->scaleTop());
        f.DrawBand(x, y);
        QVERIFY(sky->image() != before);
        f.DrawBand(x, y);
        QCOMPARE(sky->image(), before);
    }

    // Outlines after a band are as solid as before it: the band keeps its pen to itself.
    void bandLeavesThePenAsItFoundIt()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        const QImage before = freshScene(f, mouse.sky);
        const int style = mouse.sky->drawStyle();
        const int mode = mouse.sky->drawMode();
        const int fill = mouse.sky->fillStyle();
        const int width = mouse.sky->drawWidth();

        mouse.drag({100, 10}, {160, 40});

        QCOMPARE(mouse.sky->drawStyle(), style);
        QCOMPARE(mouse.sky->drawMode(), mode);
        QCOMPARE(mouse.sky->fillStyle(), fill);
        QCOMPARE(mouse.sky->drawWidth(), width);
        QCOMPARE(freshScene(f, mouse.sky), before);
    }

    void arrowKeysNudgeAnchorAndCorner_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("anchor");  // selX1, selY1 after the key
        QTest::addColumn<QPoint>("corner");  // bandX, bandY
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(1499, 150) << QPoint(2399, 600);
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(1500, 149) << QPoint(2400, 599);
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(1501, 150) << QPoint(2401, 600);
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(1500, 151) << QPoint(2400, 601);
        QTest::newRow("another key") << int(Qt::Key_A) << QPoint(1500, 150) << QPoint(2400, 600);
    }

    void arrowKeysNudgeAnchorAndCorner()
    {
        QFETCH(int, key);
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, corner);
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        mouse.drag({100, 10}, {160, 40});
        const int pumps = fx.platform->pumps;

        mouse.key(Qt::Key(key));

        QCOMPARE(QPoint(f.selX1, f.selY1), anchor);
        QCOMPARE(QPoint(f.bandX, f.bandY), corner);
        QCOMPARE(QPoint(f.selX2, f.selY2), QPoint(2400, 600));  // the end point stays
        // With a selection every key redraws the scene and the band where it now is.
        QCOMPARE(fx.platform->pumps, pumps + 1);
        f.DrawBand(f.bandX, f.bandY);
        QCOMPARE(mouse.sky->image(), freshScene(f, mouse.sky));
    }

    void arrowKeysWithoutASelectionRedrawNothing()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        const QImage before = mouse.sky->image();
        const int pumps = fx.platform->pumps;

        mouse.key(Qt::Key_Left);
        mouse.key(Qt::Key_Down);

        QCOMPARE(QPoint(f.selX1, f.selY1), QPoint(-1, 1));
        QCOMPARE(QPoint(f.bandX, f.bandY), QPoint(-1, 1));
        QCOMPARE(fx.platform->pumps, pumps);
        QCOMPARE(mouse.sky->image(), before);
    }

    void nudgeStopsAtTheEndOfTheRange()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        f.selX1 = INT32_MIN;
        f.bandY = INT32_MAX;
        mouse.key(Qt::Key_Left);
        mouse.key(Qt::Key_Down);
        QCOMPARE(f.selX1, INT32_MIN);
        QCOMPARE(f.bandY, INT32_MAX);
    }

    void rightButtonForgetsTheSelection()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        mouse.drag({100, 10}, {160, 40});
        const QImage withBand = mouse.sky->image();
        const int pumps = fx.platform->pumps;

        mouse.press({300, 30}, Qt::RightButton);
        QVERIFY(!f.selectionValid);
        QCOMPARE(QPoint(f.lastX, f.lastY), QPoint(4500, 450));
        QCOMPARE(fx.platform->pumps, pumps);  // the band stays until the release
        QCOMPARE(mouse.sky->image(), withBand);

        mouse.release({300, 30}, Qt::RightButton);
        QVERIFY(!f.selectionValid);
        QCOMPARE(fx.platform->pumps, pumps + 1);
        QCOMPARE(QPoint(f.selX2, f.selY2), QPoint(2400, 600));
        const QImage cleared = mouse.sky->image();
        QCOMPARE(cleared, freshScene(f, mouse.sky));
    }

    // Far past the sky during a drag: every coordinate stays a Long, nothing wraps round.
    void dragFarOutsideTheSky()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        f.Picture1_MouseDown(1, 0, 100, 100);
        f.Picture1_MouseMove(1, 0, 1e12f, -1e12f);
        QCOMPARE(QPoint(f.bandX, f.bandY), QPoint(INT32_MAX, INT32_MIN));
        f.Picture1_MouseUp(1, 0, -1e30f, 1e30f);
        QCOMPARE(QPoint(f.selX2, f.selY2), QPoint(INT32_MIN, INT32_MAX));
        QVERIFY(f.selectionValid);
    }
};

QTEST_MAIN(SelectionTest)
#include "SelectionTest.moc"
