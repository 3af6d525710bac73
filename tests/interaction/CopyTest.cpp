// Copy to the clipboard, read back from it: the whole sky without a selection, the selected
// rectangle from 8 twips past its corner with the hidden box's border taken off, and the
// selection consumed by the copy.

#include "tests/interaction/SkyMouse.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {

QImage clipboardImage()
{
    return QGuiApplication::clipboard()->image();
}

// Images compared pixel for pixel, whatever their formats.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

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
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());   // cleared first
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
        QTest::addColumn<QRect>("corners");   // selX1, selY1 as the top left, selX2, selY2 as
                                              // the bottom right, whatever their order
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("down right") << QRect(QPoint(1500, 150), QPoint(2400, 600)) << QPointF(0, 0)
                                    << QRectF(1500, 150, 900, 450);
        QTest::newRow("up left") << QRect(QPoint(2400, 600), QPoint(1500, 150)) << QPointF(0, 0)
                                 << QRectF(1500, 150, 900, 450);
        // Nudged three times left: the anchor moved, the end point did not.
        QTest::newRow("nudged") << QRect(QPoint(1497, 150), QPoint(2400, 600)) << QPointF(0, 0)
                                << QRectF(1497, 150, 903, 450);
        QTest::newRow("after a zoom") << QRect(QPoint(20000, 5000), QPoint(21000, 5600))
                                      << QPointF(18331.5, 4241.16)
                                      << QRectF(20000 - double(float(18331.5)), 5000 - double(float(4241.16)), 1000, 600);
        QTest::newRow("the ends of the Long range")
            << QRect(QPoint(INT32_MIN, INT32_MAX), QPoint(INT32_MAX, INT32_MIN)) << QPointF(0, 0)
            << QRectF(double(float(INT32_MIN)), double(float(INT32_MIN)), 4294967295.0,
                      4294967295.0);
    }

    void selectionRect()
    {
        QFETCH(QRect, corners);
        QFETCH(QPointF, origin);
        QFETCH(QRectF, rect);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        sky->setScaleLeft(float(origin.x()));
        sky->setScaleTop(float(origin.y()));
        // QRect keeps its corners as given, so the selection can run either way.
        f.selX1 = corners.left();
        f.selY1 = corners.top();
        f.selX2 = corners.left() + corners.width() - 1;
        f.selY2 = corners.top() + corners.height() - 1;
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
