// Zoom and wide view through the button and the slider: the origin each branch sets, the
// centre the layout keeps, the caption and zoomed together, and the window as it opens.
// Offscreen the window has no frame: it opens 13100 twips wide with a base height of 4890,
// so the wide sky is 12100 x 856 twips.

#include "tests/interaction/SkyMouse.h"
#include "toolkit/Color.h"
#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <numbers>

namespace {

const QString Magnify = u16(u"拡大");
const QString Wide = u16(u"広域");

// Origins are Singles; the expected values are the Singles the formulas give.
void compareOrigin(const FormFixture& fx, double left, double top)
{
    auto* sky = fx.control<toolkit::PictureBox>("Picture1");
    auto* strip = fx.control<toolkit::PictureBox>("Picture2");
    QCOMPARE(double(sky->scaleLeft()), double(float(left)));
    QCOMPARE(double(sky->scaleTop()), double(float(top)));
    QCOMPARE(strip->scaleLeft(), sky->scaleLeft());
    QCOMPARE(strip->scaleTop(), 0.0f);
}

QPushButton* zoomButton(const FormFixture& fx) { return fx.control<QPushButton>("Command2"); }

// The share of Jupiter's drawn disk that the sky shows in Jupiter's own colour.
double jupiterShown(const FormFixture& fx)
{
    const QImage sky =
        fx.control<toolkit::PictureBox>("Picture1")->image().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = toolkit::colorFromBgr(skyview::JupiterColour).rgb();
    qint64 count = 0;
    for (int y = 0; y < sky.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sky.constScanLine(y));
        count += std::count(line, line + sky.width(), fill);
    }
    const MainForm& f = *fx.form;
    const double a = f.bodyRadius[0] / double(toolkit::TwipsPerPixel) * sky.devicePixelRatio();
    return double(count) / (std::numbers::pi * a * a * f.bodyAspect[0]);
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void opensMagnified()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        QCOMPARE(f.baseHeight, 4890.0f);
        QCOMPARE(zoomButton(fx)->text(), Wide);
        QVERIFY(f.zoomed);
        QCOMPARE(f.sliderZoom, 4);
        QCOMPARE(f.zoomFactor, 4);
        QCOMPARE(fx.caption("Label9"), u16(u"4倍"));
        // From start-up's centre (6050, 428) and the wide sky's height 856, then laid out.
        QCOMPARE(f.zoomCenterX, 24200);
        QCOMPARE(f.zoomCenterY, 5695);
        compareOrigin(fx, (24200 - 6050) * 1.01, (5695 - 1411) * 0.99);
        QCOMPARE(f.centerX, 6030);
        QCOMPARE(f.centerY, 1391);
        QCOMPARE(f.bodyRadius[0], 760);
        // The magnified window is 1.4 times as tall: 6882.4 twips, the sky 2822.4 of them.
        QVERIFY(qAbs(toolkit::Height(fx.control("Picture1")) - 2822.4) < 15);
    }

    void wideAndBackAtTheSlidersMagnification()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        zoomButton(fx)->click();
        QCOMPARE(zoomButton(fx)->text(), Magnify);
        QVERIFY(!f.zoomed);
        QCOMPARE(f.zoomFactor, 1);
        QCOMPARE(f.zoomCenterX, 0);
        QCOMPARE(f.zoomCenterY, 0);
        compareOrigin(fx, 0, 0);
        QCOMPARE(toolkit::Width(fx.control("Picture1")), 12100.0);
        QVERIFY(qAbs(toolkit::Height(fx.control("Picture1")) - 856) < 15);
        QCOMPARE(f.centerY, 408);

        fx.control<QSlider>("Slider1")->setValue(6);
        zoomButton(fx)->click();
        QCOMPARE(zoomButton(fx)->text(), Wide);
        QVERIFY(f.zoomed);
        QCOMPARE(f.zoomFactor, 6);
        // Now from the layout's centre (6030, 408): 6 x 6030 - 6030 and 6 x 1.17 x 851 + 2040.
        QCOMPARE(f.zoomCenterX, 36200);
        QCOMPARE(f.zoomCenterY, 8442);
        compareOrigin(fx, (36200 - 6050) * 1.01, (8442 - 1411) * 0.99);
        QCOMPARE(f.bodyRadius[0], 1140);
    }

    // At another scale the zoom moves the origin by sliderZoom x 80 and x 20 per unit of it.
    void zoomAtAnotherWidth()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        fx.wideView();
        QVERIFY(toolkit::setWindowWidth(&f, 10480));
        f.Form_Resize();
        QCOMPARE(f.viewScale, 0.8f);
        QCOMPARE(QPoint(f.centerX, f.centerY), QPoint(4720, 212));

        zoomButton(fx)->click();

        // 14160 - 64 and 4253.64 - 16, over the scale 0.8: the sky's middle.
        QCOMPARE(f.zoomCenterX, 23545);
        QCOMPARE(f.zoomCenterY, 5587);
        const double s = double(0.8f);
        compareOrigin(fx, (s * 23545 - 4740) * 1.01, (s * 5587 - 1137) * 0.99);
    }

    void sliderChoosesForTheNextZoomOnly()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        const float left = sky->scaleLeft();
        const int pumps = fx.platform->pumps;

        fx.control<QSlider>("Slider1")->setValue(2);

        QCOMPARE(f.sliderZoom, 2);
        QCOMPARE(fx.caption("Label9"), u16(u"2倍"));
        QCOMPARE(
            zoomButton(fx)->toolTip(),
            u16(u"画面を選択してください。\n選択後、このボタンをクリックすると選択した領域の中心が"
                u"画面の中心になるように約2倍の大きさに拡大します。"));
        QCOMPARE(f.zoomFactor, 4);
        QCOMPARE(sky->scaleLeft(), left);
        QCOMPARE(fx.platform->pumps, pumps);  // nothing redrawn

        zoomButton(fx)->click();
        QCOMPARE(f.zoomFactor, 1);
        zoomButton(fx)->click();
        QCOMPARE(f.zoomFactor, 2);
    }

    // The zoom branch needs both the caption and zoomed to say "wide view".
    void captionAndZoomedTogetherChooseTheBranch_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<int>("zoomFactor");
        QTest::newRow("wide view") << Magnify << false << 4;
        QTest::newRow("caption says wide, zoomed set") << Magnify << true << 1;
        QTest::newRow("magnified view") << Wide << true << 1;
        QTest::newRow("caption says magnified, zoomed clear") << Wide << false << 1;
    }

    void captionAndZoomedTogetherChooseTheBranch()
    {
        QFETCH(QString, caption);
        QFETCH(bool, zoomed);
        QFETCH(int, zoomFactor);
        FormFixture fx;
        MainForm& f = *fx.form;
        zoomButton(fx)->setText(caption);
        f.zoomed = zoomed;
        f.Command2_Click();
        QCOMPARE(f.zoomFactor, zoomFactor);
        QCOMPARE(f.zoomed, zoomFactor > 1);
        QCOMPARE(zoomButton(fx)->text(), zoomFactor > 1 ? Wide : Magnify);
    }

    void zoomKeepsTheSelectionButRemovesItsBand()
    {
        FormFixture fx;
        fx.wideView();
        MainForm& f = *fx.form;
        SkyMouse mouse(fx);
        mouse.drag({100, 10}, {160, 40});
        const QPoint anchor(f.selX1, f.selY1), end(f.selX2, f.selY2);

        zoomButton(fx)->click();

        QVERIFY(f.selectionValid);
        QCOMPARE(QPoint(f.selX1, f.selY1), anchor);
        QCOMPARE(QPoint(f.selX2, f.selY2), end);
        const QImage shown = mouse.sky->image();
        f.DrawScene(f.currentJD);
        QCOMPARE(mouse.sky->image(), shown);
    }

    // At any width, maximized or not, whatever the order of the steps, the magnified sky shows
    // Jupiter: most of its disk in its own colour (the belts, the spot and moons cover some).
    void magnifiedSkyShowsJupiter_data()
    {
        QTest::addColumn<double>("width");  // twips; 0 maximized
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("steps");
        const std::pair<const char*, double> layouts[] = {{"design width", 13100},
                                                          {"1171 px", 1171 * 15},
                                                          {"maximized", 0},
                                                          // Too narrow to lay out the wide sky.
                                                          {"400 px", 400 * 15}};
        // L the row's width or maximized, N back to the design width and normal, S the slider
        // to the row's magnification, W the wide view, Z the magnified view, P a pan.
        const char* sequences[] = {"LSWZ",  "SLWZ",    "LWSZ", "WLSZ",   "LSWZWZ",
                                   "LSWZN", "LSWZNWZ", "WSZL", "LSWZPN", "LSWZPWZ"};
        for (const auto& [name, width] : layouts) {
            for (int zoom = 2; zoom <= 6; ++zoom) {
                for (const char* steps : sequences)
                    QTest::addRow("%s, %dx, %s", name, zoom, steps)
                        << width << zoom << QString::fromLatin1(steps);
            }
        }
    }

    void magnifiedSkyShowsJupiter()
    {
        QFETCH(double, width);
        QFETCH(int, zoom);
        QFETCH(QString, steps);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* button = zoomButton(fx);
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'L':
                if (width > 0) {
                    QVERIFY(toolkit::setWindowWidth(&f, width));
                } else {
                    const int restored = f.height();
                    f.setWindowState(Qt::WindowMaximized);
                    QTRY_VERIFY(f.height() > restored);
                }
                break;
            case 'N':
                f.setWindowState(Qt::WindowNoState);
                QTRY_VERIFY(toolkit::setWindowWidth(&f, 13100));
                break;
            case 'S': fx.control<QSlider>("Slider1")->setValue(zoom); break;
            case 'W':
                QCOMPARE(button->text(), Wide);
                button->click();
                break;
            case 'Z':
                QCOMPARE(button->text(), Magnify);
                button->click();
                break;
            case 'P': {
                fx.control<QCheckBox>("Check1")->setChecked(true);
                SkyMouse(fx).drag({100, 20}, {110, 30});
                fx.control<QCheckBox>("Check1")->setChecked(false);
                break;
            }
            }
            QCoreApplication::processEvents();
        }
        QVERIFY(f.zoomed);
        const double shown = jupiterShown(fx);
        QVERIFY2(shown > 0.6, qPrintable(QString("%1 of the disk shown").arg(shown)));
    }

    // A resize keeps the magnified view's centre through the layout's origin formula.
    void resizeWhileMagnifiedKeepsTheCentre()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        QVERIFY(toolkit::setWindowWidth(&f, 10480));
        f.Form_Resize();
        QCOMPARE(f.zoomCenterX, 24200);  // unchanged by the layout
        const double s = double(0.8f);
        compareOrigin(fx, (s * 24200 - 4740) * 1.01, (s * 5695 - 1137) * 0.99);
    }

    // Wider, narrower, maximized or full screen, the magnified view keeps Jupiter whole in
    // the sky and its centre in the sky's middle third.
    void magnifiedJupiterStaysInTheMiddle_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("design width") << 13100.0 << Qt::WindowNoState;
        QTest::newRow("narrower") << 9000.0 << Qt::WindowNoState;
        QTest::newRow("twice as wide") << 26200.0 << Qt::WindowNoState;
        QTest::newRow("maximized") << 13100.0 << Qt::WindowMaximized;
        QTest::newRow("full screen") << 13100.0 << Qt::WindowFullScreen;
    }

    void magnifiedJupiterStaysInTheMiddle()
    {
        QFETCH(double, width);
        QFETCH(Qt::WindowState, state);
        FormFixture fx;
        MainForm& f = *fx.form;
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        QVERIFY(toolkit::setWindowWidth(&f, width));
        f.Form_Resize();
        if (state != Qt::WindowNoState) {
            const int restored = f.height();
            f.setWindowState(state);
            QTRY_VERIFY(f.height() > restored);
        }
        QVERIFY(f.zoomed);
        const double w = toolkit::Width(sky), h = toolkit::Height(sky);
        // Jupiter's centre on the sky, from the sky's top-left corner.
        const double x = double(f.zoomFactor) * f.centerX - sky->scaleLeft();
        const double y = double(f.zoomFactor) * f.centerY - sky->scaleTop();
        const double r = f.bodyRadius[0];
        const QString where =
            QString("centre %1, %2 of %3 x %4, radius %5").arg(x).arg(y).arg(w).arg(h).arg(r);
        QVERIFY2(x - r > 0 && x + r < w && y - r > 0 && y + r < h, qPrintable(where));
        QVERIFY2(std::abs(x - w / 2) < w / 6 && std::abs(y - h / 2) < h / 6, qPrintable(where));
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
