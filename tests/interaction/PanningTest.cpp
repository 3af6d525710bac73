// Panning with "画面移動" ticked: each move shifts the origin against the pointer by 1/1.2
// of its travel since the last position taken, so the drawing trails the pointer; the
// centre of the view is kept for the layout, and a zoom starts afresh.

#include "tests/interaction/SkyMouse.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

class PanningTest : public QObject {
    Q_OBJECT

private slots:
    void tickingChangesThePointerAndForgetsTheSelection_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<int>("redraws");
        QTest::newRow("ticked") << true << int(toolkit::PictureBox::SizeNwsePointer) << 0;
        QTest::newRow("cleared") << false << int(toolkit::PictureBox::DefaultPointer) << 1;
    }

    void tickingChangesThePointerAndForgetsTheSelection()
    {
        QFETCH(bool, ticked);
        QFETCH(int, pointer);
        QFETCH(int, redraws);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* box = fx.control<QCheckBox>("Check1");
        if (!ticked)
            box->setChecked(true);
        SkyMouse(fx).drag({100, 10}, {160, 40});
        QVERIFY(f.selectionValid);
        const int pumps = fx.platform->pumps;

        box->setChecked(ticked);

        QCOMPARE(fx.control<toolkit::PictureBox>("Picture1")->mousePointer(), pointer);
        QVERIFY(!f.selectionValid);
        QCOMPARE(fx.platform->pumps, pumps + redraws);
    }

    void dragPansAndTrailsThePointer()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        auto* strip = fx.control<toolkit::PictureBox>("Picture2");
        fx.control<QCheckBox>("Check1")->setChecked(true);
        mouse.press({100, 20});
        const int pumps = fx.platform->pumps;

        // 180 and 90 twips of travel move the origin by 150 and 75.
        mouse.move({112, 26});
        QCOMPARE(mouse.sky->scaleLeft(), -150.0f);
        QCOMPARE(mouse.sky->scaleTop(), -75.0f);
        QCOMPARE(QPoint(f.lastX, f.lastY), QPoint(1680, 390));

        // The same travel again is measured less the shift just made: 30 and 15 twips.
        mouse.move({124, 32});
        QCOMPARE(mouse.sky->scaleLeft(), -175.0f);
        QCOMPARE(mouse.sky->scaleTop(), -87.5f);
        QCOMPARE(strip->scaleLeft(), -175.0f);
        QCOMPARE(strip->scaleTop(), 0.0f);        // the strip follows sideways only
        QCOMPARE(fx.platform->pumps, pumps + 2);  // a full redraw per move
        QCOMPARE(f.zoomCenterX, 5875);
        QCOMPARE(f.zoomCenterY, 340);  // 340.5, halves to even

        // The drag is a selection too: from the press point to the release, each in its own
        // coordinates.
        mouse.release({124, 32});
        QVERIFY(f.selectionValid);
        QCOMPARE(QPoint(f.selX1, f.selY1), QPoint(1500, 300));
        QCOMPARE(QPoint(f.selX2, f.selY2), QPoint(1685, 392));
    }

    void anotherButtonHeldMovesTheBandInstead()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        fx.control<QCheckBox>("Check1")->setChecked(true);
        f.Picture1_MouseDown(1, 0, 20000, 5000);
        const float left = sky->scaleLeft();
        f.Picture1_MouseMove(3, 0, 21000, 5500);  // left and right together
        QCOMPARE(sky->scaleLeft(), left);
        QCOMPARE(QPoint(f.bandX, f.bandY), QPoint(21000, 5500));
    }

    void aZoomDiscardsThePan()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        auto* zoom = fx.control<QPushButton>("Command2");
        zoom->click();
        zoom->click();
        const float left = mouse.sky->scaleLeft();
        const float top = mouse.sky->scaleTop();
        const int32_t centre = f.zoomCenterX;
        fx.control<QCheckBox>("Check1")->setChecked(true);
        mouse.press({100, 20});
        mouse.move({150, 40});
        mouse.release({150, 40});
        QVERIFY(mouse.sky->scaleLeft() != left);
        QVERIFY(f.zoomCenterX != centre);

        zoom->click();
        zoom->click();
        QCOMPARE(mouse.sky->scaleLeft(), left);
        QCOMPARE(mouse.sky->scaleTop(), top);
    }
};

QTEST_MAIN(PanningTest)
#include "PanningTest.moc"
