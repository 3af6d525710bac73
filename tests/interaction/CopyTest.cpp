// Copy to the clipboard, read back from it: the whole sky without a selection, the selected
// rectangle from 8 twips past its corner with the hidden box's border taken off, and the
// selection consumed by the copy.

#include "tests/interaction/SkyMouse.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {

QImage clipboardImage() { return QGuiApplication::clipboard()->image(); }

// Images compared pixel for pixel, whatever their formats.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class CopyTest : public QObject {
    Q_OBJECT

private slots:
    void withoutASelectionTheWholeSky()
    {
        FormFixture fx;
        QGuiApplication::clipboard()->setText("before");
        fx.control<QPushButton>("Copysel")->click();
        const QImage sky = fx.control<toolkit::PictureBox>("Picture1")->image();
        QCOMPARE(rgb(clipboardImage()), rgb(sky));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());  // cleared first
        QVERIFY(!fx.form->selectionValid);
    }

    void theSelectedRectangleThenTheWholeSky()
    {
        FormFixture fx;
        fx.wideView();
        SkyMouse mouse(fx);
        mouse.drag({100, 10}, {160, 40});
        const QImage sky = mouse.sky->image();

        fx.control<QPushButton>("Copysel")->click();

        // 900 x 450 twips are 60 x 30 pixels, less the hidden box's 2-pixel border all round;
        // 1508 and 158 twips fall on pixels 101 and 11.
        QCOMPARE(rgb(clipboardImage()), rgb(sky.copy(101, 11, 56, 26)));
        QVERIFY(!fx.form->selectionValid);
        // The band is still on the sky, and the next copy takes all of it, band included.
        QCOMPARE(mouse.sky->image(), sky);
        fx.control<QPushButton>("Copysel")->click();
        QCOMPARE(rgb(clipboardImage()), rgb(sky));
    }

    void aClickWithoutADragCopiesTheWholeSky()
    {
        FormFixture fx;
        SkyMouse mouse(fx);
        mouse.drag({100, 10}, {100, 10});
        QVERIFY(fx.form->selectionValid);
        fx.form->CopySelection();
        QCOMPARE(rgb(clipboardImage()), rgb(mouse.sky->image()));
        QVERIFY(!fx.form->selectionValid);
    }

    void selectionRect_data()
    {
        QTest::addColumn<QList<int>>("corners");  // selX1, selY1, selX2, selY2
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("down right")
            << QList<int>{1500, 150, 2400, 600} << QPointF(0, 0) << QRectF(1500, 150, 900, 450);
        QTest::newRow("up left") << QList<int>{2400, 600, 1500, 150} << QPointF(0, 0)
                                 << QRectF(1500, 150, 900, 450);
        // Nudged three times left: the anchor moved, the end point did not.
        QTest::newRow("nudged") << QList<int>{1497, 150, 2400, 600} << QPointF(0, 0)
                                << QRectF(1497, 150, 903, 450);
        QTest::newRow("after a zoom")
            << QList<int>{20000, 5000, 21000, 5600} << QPointF(18331.5, 4241.16)
            << QRectF(20000 - double(float(18331.5)), 5000 - double(float(4241.16)), 1000, 600);
        QTest::newRow("the ends of the Long range")
            << QList<int>{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN} << QPointF(0, 0)
            << QRectF(double(float(INT32_MIN)), double(float(INT32_MIN)), 4294967295.0,
                      4294967295.0);
    }

    void selectionRect()
    {
        QFETCH(QList<int>, corners);
        QFETCH(QPointF, origin);
        QFETCH(QRectF, rect);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        sky->setScaleLeft(float(origin.x()));
        sky->setScaleTop(float(origin.y()));
        f.selX1 = corners[0];
        f.selY1 = corners[1];
        f.selX2 = corners[2];
        f.selY2 = corners[3];
        float left = 0, top = 0, width = 0, height = 0;
        f.SelectionRect(left, top, width, height);
        QCOMPARE(double(left), double(float(rect.x())));
        QCOMPARE(double(top), double(float(rect.y())));
        QCOMPARE(double(width), double(float(rect.width())));
        QCOMPARE(double(height), double(float(rect.height())));
    }

    // A band dragged far past the window asks for no picture larger than the sky.
    void aHugeSelectionStaysWithinTheSky()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        f.Picture1_MouseDown(1, 0, sky->scaleLeft(), sky->scaleTop());
        f.Picture1_MouseUp(1, 0, 3e9f, 3e9f);
        f.CopySelection();
        const QImage copied = clipboardImage();
        QVERIFY(!copied.isNull());
        QVERIFY(copied.width() <= sky->image().width());
        QVERIFY(copied.height() <= sky->image().height());
    }
};

QTEST_MAIN(CopyTest)
#include "CopyTest.moc"
