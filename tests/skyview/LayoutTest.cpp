// The layout pass at several window widths: scale, forced height, the two pictures, radii,
// drawing centre, the controls around the sky, the zoomed origin, and refused sizes.

#include "skyview/SceneMath.h"
#include "tests/support/FormFixture.h"
#include "toolkit/Twips.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using Radii = std::array<int32_t, 5>;
Q_DECLARE_METATYPE(Radii)

using toolkit::Height;
using toolkit::Left;
using toolkit::Top;
using toolkit::Width;

namespace {

// Lays the started window out at a width; the resize event runs the pass too.
void layOut(FormFixture& fx, double width)
{
    QVERIFY(toolkit::setWindowWidth(fx.form.get(), width));
    fx.form->Form_Resize();
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void widths_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<float>("scale");
        QTest::addColumn<double>("skyWidth");
        QTest::addColumn<int>("centreX");
        QTest::addColumn<Radii>("radii");
        // Label4 under the sky's middle, Label6 right of the sky, Label5 beside its middle,
        // and the two buttons from the sky's width.
        QTest::addColumn<double>("label4Left");
        QTest::addColumn<double>("label6Left");
        QTest::addColumn<double>("label5Top");
        QTest::addColumn<double>("cexitLeft");
        QTest::addColumn<double>("copyselLeft");

        // Label4 is 255 wide, so its half is 127: 370 + 12100 / 2 - 127 + 20 = 6313. The
        // sky is 856 twips high (4916 - 4060): 2760 + 428 - 127 = 3061. Cexit is 855 wide
        // and Copysel 1575, each 300 in from the sky's width.
        QTest::newRow("13100") << 13100.0 << 1 << 1.0f << 12100.0 << 6030
                               << Radii{190, 19, 17, 28, 26} << 6313.0 << 12530.0 << 3061.0
                               << 11545.0 << 10825.0;
        // The window is 1.4 times as high, 6882.4, and the sky 2822.4: half of 2822 is 1411.
        QTest::newRow("13100 magnified 2")
            << 13100.0 << 2 << 1.0f << 12100.0 << 6030 << Radii{380, 39, 33, 56, 51} << 6313.0
            << 12530.0 << 4044.0 << 11545.0 << 10825.0;
        // The moons would come out 15, 13, 22, 20 and 12, 10, 17, 15: the floors hold. The
        // sky is 464.8 and 73.6 high, rounded to 465 and 74 before halving.
        QTest::newRow("10480") << 10480.0 << 1 << 0.8f << 9480.0 << 4720
                               << Radii{152, 17, 16, 22, 20} << 5003.0 << 9910.0 << 2865.0 << 8925.0
                               << 8205.0;
        QTest::newRow("7860") << 7860.0 << 1 << 0.6f << 6860.0 << 3410 << Radii{114, 17, 16, 22, 20}
                              << 3693.0 << 7290.0 << 2670.0 << 6305.0 << 5585.0;
    }

    void widths()
    {
        QFETCH(double, width);
        QFETCH(int, zoom);
        QFETCH(float, scale);
        QFETCH(double, skyWidth);
        QFETCH(int, centreX);
        QFETCH(Radii, radii);
        QFETCH(double, label4Left);
        QFETCH(double, label6Left);
        QFETCH(double, label5Top);
        QFETCH(double, cexitLeft);
        QFETCH(double, copyselLeft);
        FormFixture fx;
        MainForm& f = *fx.form;
        f.zoomFactor = zoom;
        layOut(fx, width);

        auto* sky = fx.control("Picture1");
        auto* strip = fx.control("Picture2");
        QCOMPARE(f.viewScale, scale);
        QCOMPARE(Width(sky), skyWidth);
        QCOMPARE(Left(sky), 370.0);
        QCOMPARE(Top(sky), 2760.0);  // the sky never moves vertically
        QCOMPARE(f.centerX, centreX);
        QCOMPARE(f.bodyRadius, radii);

        QCOMPARE(Height(strip), 260.0);
        QCOMPARE(Width(strip), skyWidth);
        QCOMPARE(Left(strip), 370.0);
        QCOMPARE(Top(strip), Top(sky) + Height(sky));

        QCOMPARE(Left(fx.control("Label5")), 90.0);
        QCOMPARE(Left(fx.control("Label6")), label6Left);
        QCOMPARE(Left(fx.control("Label4")), label4Left);
        // Label10 is placed from Label4's width too.
        QCOMPARE(Left(fx.control("Label10")), label4Left + 2000);
        QCOMPARE(Top(fx.control("Label5")), label5Top);
        QCOMPARE(Top(fx.control("Label6")), Top(fx.control("Label5")));
        const double underStrip = Top(strip) + 260;
        QCOMPARE(Top(fx.control("Label4")), underStrip);
        QCOMPARE(Top(fx.control("Label10")), underStrip + 100);
        QCOMPARE(Top(fx.control("Option1(0)")), underStrip);
        QCOMPARE(Top(fx.control("Option1(1)")), underStrip);
        QCOMPARE(Left(fx.control("Option1(0)")), 360.0);  // their lefts stay
        QCOMPARE(Left(fx.control("Option1(1)")), 2160.0);
        // From the sky's width, not its right edge.
        QCOMPARE(Left(fx.control("Cexit")), cexitLeft);
        QCOMPARE(Left(fx.control("Copysel")), copyselLeft);
    }

    void heightFollowsTheWidth_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("height");
        QTest::newRow("wide") << 1 << 4934.0;
        QTest::newRow("magnified 2") << 2 << 6907.6;
        QTest::newRow("magnified 6") << 6 << 6907.6;
    }

    void heightFollowsTheWidth()
    {
        QFETCH(int, zoom);
        QFETCH(double, height);
        FormFixture fx;
        MainForm& f = *fx.form;
        f.baseHeight = 4935;
        f.zoomFactor = zoom;
        layOut(fx, 13100);
        // The window takes whole pixels: its height may differ from the one set by up to one.
        const double taken = toolkit::windowHeight(&f);
        QVERIFY2(qAbs(taken - height) <= 15, qPrintable(QString::number(taken)));
        auto* sky = fx.control("Picture1");
        QVERIFY2(qAbs(Height(sky) - (taken - 4060)) <= 15,
                 qPrintable(QString::number(Height(sky))));
        QCOMPARE(f.centerY, int(Height(sky) + 0.5) / 2 - 20);
    }

    // Unmagnified at the design width the forced height, 4935 x 0.4 + 2960 = 4934, is one
    // the window keeps exactly; the sky takes what the strip and the controls leave.
    void skyAtTheDesignWidth()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        f.baseHeight = 4935;
        f.zoomFactor = 1;
        layOut(fx, 13100);
        QCOMPARE(toolkit::windowHeight(&f), 4934.0);
        QCOMPARE(Height(fx.control("Picture1")), 874.0);
        QCOMPARE(f.centerY, 417);  // 874 / 2 - 20
    }

    void bottomEdgeDoesNotMove()
    {
        FormFixture fx;
        layOut(fx, 13100);
        const int pixels = fx.form->height();
        fx.form->resize(fx.form->width(), pixels + 40);
        QCOMPARE(fx.form->height(), pixels);
    }

    void nothingBeforeTheBaseHeight()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        f.baseHeight = 0;
        const float scale = f.viewScale;
        const double skyWidth = Width(fx.control("Picture1"));
        const int pumps = fx.platform->pumps;
        QVERIFY(toolkit::setWindowWidth(&f, 7860));
        f.Form_Resize();
        QCOMPARE(f.viewScale, scale);
        QCOMPARE(Width(fx.control("Picture1")), skyWidth);
        QCOMPARE(fx.platform->pumps, pumps);  // and no redraw
    }

    void endsWithARedraw()
    {
        FormFixture fx;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        sky->line(false, 0, 0, false, 300, 300, 0x00FF00, toolkit::PictureBox::BoxStyle::FilledBox);
        const int pumps = fx.platform->pumps;
        fx.form->Form_Resize();
        QVERIFY(fx.platform->pumps > pumps);
        QCOMPARE(sky->image().pixelColor(2, 2), QColor(Qt::black));
    }

    void zoomedOrigin_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<bool>("moves");
        QTest::newRow("magnified view") << u16(u"広域") << true << true;
        QTest::newRow("caption alone decides") << u16(u"広域") << false << true;
        QTest::newRow("wide view") << u16(u"拡大") << false << false;
    }

    void zoomedOrigin()
    {
        QFETCH(QString, caption);
        QFETCH(bool, zoomed);
        QFETCH(bool, moves);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        auto* strip = fx.control<toolkit::PictureBox>("Picture2");
        fx.control<QPushButton>("Command2")->setText(caption);
        f.zoomed = zoomed;
        f.zoomFactor = 2;
        f.zoomCenterX = 7000;
        f.zoomCenterY = 500;
        sky->setScaleLeft(11);
        sky->setScaleTop(22);
        strip->setScaleLeft(33);
        layOut(fx, 10480);

        if (!moves) {
            QCOMPARE(sky->scaleLeft(), 11.0f);
            QCOMPARE(sky->scaleTop(), 22.0f);
            QCOMPARE(strip->scaleLeft(), 33.0f);
            return;
        }
        // The sky is 9480 wide and 6334.72 - 4060 = 2274.72 high, half of 2275 is 1137:
        // (0.8 x 7000 - 4740) x 1.01 and (0.8 x 500 - 1137) x 0.99, the scale a Single.
        const double s = double(0.8f);
        QCOMPARE(sky->scaleLeft(), float((s * 7000 - 4740) * 1.01));
        QCOMPARE(sky->scaleTop(), float((s * 500 - 1137) * 0.99));
        QCOMPARE(strip->scaleLeft(), sky->scaleLeft());
        QCOMPARE(strip->scaleTop(), 0.0f);
    }

    void refusedSizesSkipOnlyTheirStep()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        layOut(fx, 13100);
        auto* sky = fx.control("Picture1");
        const double skyHeight = Height(sky);
        // The sky would be 600 - 1000 twips wide and about 3050 - 4060 high: it keeps its
        // size, the other steps go on.
        layOut(fx, 600);
        QCOMPARE(f.viewScale, float(600.0f / 13100.0f));
        QCOMPARE(Width(sky), 12100.0);
        QCOMPARE(Height(sky), skyHeight);
        QCOMPARE(Width(fx.control("Picture2")), 12100.0);
        QCOMPARE(Top(fx.control("Picture2")), Top(sky) + skyHeight);
        QCOMPARE(f.bodyRadius, (Radii{9, 17, 16, 22, 20}));
        QCOMPARE(Left(fx.control("Cexit")), 12100.0 - 855 + 300);
    }

    // A minimized window refuses a new height; the zoom's own layout pass still sizes the bodies.
    void minimizedKeepsItsHeight()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        layOut(fx, 13100);
        const int pixels = f.height();
        f.showMinimized();
        f.zoomFactor = 2;
        f.Form_Resize();
        QCOMPARE(f.height(), pixels);
        QCOMPARE(f.bodyRadius, (Radii{380, 39, 33, 56, 51}));
    }

    // Maximized or full screen, the window system decides the height and the sky takes
    // what is left of it; back to normal, the height follows the width again.
    void maximizedTakesTheWholeHeight_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximized") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void maximizedTakesTheWholeHeight()
    {
        QFETCH(Qt::WindowState, state);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control("Picture1");
        const int restored = f.height();
        const double restoredSky = Height(sky);

        f.setWindowState(state);
        const int screenHeight = f.screen()->availableGeometry().height();
        QTRY_VERIFY2(f.frameGeometry().height() >= screenHeight - 1,
                     qPrintable(QString::number(f.height())));
        QVERIFY(f.height() > restored);
        // What a window manager reads: no largest height while maximized.
        QCOMPARE(f.maximumHeight(), QWIDGETSIZE_MAX);
        QCOMPARE(f.minimumHeight(), 0);
        QCOMPARE(Height(sky), toolkit::windowHeight(&f) - 260 - 3800);
        QVERIFY(Height(sky) > restoredSky);
        QCOMPARE(f.centerY, int(Height(sky) + 0.5) / 2 - 20);

        const int maximized = f.height();

        f.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(f.height() < maximized);
        // Pinned again at the height of its width (the window system may give back a
        // narrower one than before when the screen is narrower than the window).
        QCOMPARE(f.maximumHeight(), f.height());
        QCOMPARE(f.minimumHeight(), f.height());
        const double forced = skyview::windowHeightFor(f.baseHeight, f.viewScale, f.zoomFactor);
        QVERIFY(qAbs(toolkit::windowHeight(&f) - forced) <= 15);
        QVERIFY(f.height() <= restored);
        QCOMPARE(Height(sky), toolkit::windowHeight(&f) - 260 - 3800);
    }

    // The controls added in the free space overlap no other, however wide the window.
    void addedControlsOverlapNothing_data()
    {
        QTest::addColumn<double>("width");
        QTest::newRow("design width") << 13100.0;
        QTest::newRow("narrow") << 6000.0;
        QTest::newRow("wide") << 30000.0;
    }

    void addedControlsOverlapNothing()
    {
        QFETCH(double, width);
        FormFixture fx;
        layOut(fx, width);
        for (const char* added : {"Shadows", "Events"}) {
            QWidget* control = fx.control(added);
            // Its caption fits in it, so its box is all it takes.
            const QString caption = control->property("text").toString();
            QVERIFY(control->fontMetrics().horizontalAdvance(caption) + 20 <= control->width());
            for (QWidget* other : fx.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != control && other->isVisible())
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(QString(added) + " meets " + other->objectName()));
            }
        }
    }

    void twiceGivesTheSameLayout()
    {
        FormFixture fx;
        layOut(fx, 10480);
        const QRect sky = fx.control("Picture1")->geometry();
        const QRect note = fx.control("Label10")->geometry();
        const int32_t cy = fx.form->centerY;
        fx.form->Form_Resize();
        QCOMPARE(fx.control("Picture1")->geometry(), sky);
        QCOMPARE(fx.control("Label10")->geometry(), note);
        QCOMPARE(fx.form->centerY, cy);
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
