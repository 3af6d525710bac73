// The whole scene: the pump before anything else, the instant read after it, the offsets
// for each orientation, and nearer bodies painted over farther ones.

#include "skyview/SceneMath.h"
#include "tests/skyview/SkyPixel.h"
#include "tests/support/FormFixture.h"
#include "toolkit/Color.h"

#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

const QColor IoYellow = toolkit::colorFromBgr(0x00FFFF);

ephemeris::MoonSet moonsAt(double jd)
{
    const double d = jd - 2415020;
    return ephemeris::MoonPositions(d, ephemeris::JupiterGeometry(d));
}

// The first instant from jd on, in steps of about 15 minutes, when Io stands near the middle
// of Jupiter's disk on the near (front) or the far side of its orbit.
std::optional<double> ioOnTheDisk(double jd, bool front)
{
    for (int step = 0; step < 2000; ++step, jd += 0.01) {
        const ephemeris::MoonSet m = moonsAt(jd);
        const double key = skyview::depthKey(m.U[0]);
        if (std::fabs(m.X[0]) < 0.3 && std::fabs(m.Y[0]) < 0.5 && (front ? key < 45 : key > 135))
            return jd;
    }
    return std::nullopt;
}

// The window's own picture, from its own theory: the shadows box draws the phenomena
// library's places instead.
struct OwnSky : FormFixture {
    OwnSky() { control<QCheckBox>("Shadows")->setChecked(false); }
};

}  // namespace

class DrawSceneTest : public QObject {
    Q_OBJECT

private slots:
    void closingInThePumpDrawsNothing_data()
    {
        QTest::addColumn<int>("during");  // 0 nothing, 1 the window closes, 2 the program ends
        QTest::newRow("nothing happens") << 0;
        QTest::newRow("the window closes") << 1;
        QTest::newRow("the program ends") << 2;
    }

    void closingInThePumpDrawsNothing()
    {
        QFETCH(int, during);
        FormFixture fx;
        fx.wideView();
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        auto* strip = fx.control<toolkit::PictureBox>("Picture2");
        // Marks that a redraw would clear.
        sky->line(false, 0, 0, false, 600, 300, 0x00FF00, toolkit::PictureBox::BoxStyle::FilledBox);
        strip->line(false, 0, 0, false, 600, 200, 0x00FF00,
                    toolkit::PictureBox::BoxStyle::FilledBox);
        fx.form->bodyX[2] = 12345;
        fx.platform->onPump = [&](int) {
            if (during == 1)
                fx.form->close();
            else if (during == 2)
                fx.platform->endProgram();
        };
        const int pumpsBefore = fx.platform->pumps;

        fx.form->DrawScene(fx.form->currentJD);

        QCOMPARE(fx.platform->pumps, pumpsBefore + 1);
        const QColor green = toolkit::colorFromBgr(0x00FF00);
        const bool drawn = during == 0;
        QCOMPARE(pixelAt(sky, 150, 150) == green, !drawn);
        QCOMPARE(pixelAt(strip, 150, 100) == green, !drawn);
        QCOMPARE(fx.form->bodyX[2] == 12345, !drawn);
    }

    void nothingAtAllOnceEnding()
    {
        FormFixture fx;
        fx.platform->endProgram();
        const int pumpsBefore = fx.platform->pumps;
        fx.form->bodyX[1] = 777;
        fx.form->DrawScene(fx.form->currentJD);
        QCOMPARE(fx.platform->pumps, pumpsBefore);
        QCOMPARE(fx.form->bodyX[1], 777);
    }

    void instantReadAfterThePump()
    {
        OwnSky fx;
        MainForm& f = *fx.form;
        const double later = f.currentJD + 0.75;
        fx.platform->onPump = [&](int) { f.currentJD = later; };
        f.DrawScene(f.currentJD);
        const skyview::Offsets o = skyview::projectMoons(moonsAt(later), true, f.viewScale);
        QCOMPARE(f.bodyX, o.x);
        QCOMPARE(f.bodyY, o.y);
    }

    void orientationsMirrorTheOffsets()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        const auto telescopeX = f.bodyX;
        const auto telescopeY = f.bodyY;
        QVERIFY(telescopeX != decltype(telescopeX){});
        // The button's handler redraws for the new orientation.
        fx.control<QRadioButton>("Option1(0)")->setChecked(true);
        for (int i = 0; i <= 4; ++i) {
            QCOMPARE(f.bodyX[i], -telescopeX[i]);
            QCOMPARE(f.bodyY[i], -telescopeY[i]);
        }
        fx.control<QRadioButton>("Option1(1)")->setChecked(true);
        QCOMPARE(f.bodyX, telescopeX);
    }

    void beforeTheFirstLayout()
    {
        FormFixture fx;
        MainForm& f = *fx.form;
        f.viewScale = 0;
        f.DrawScene(f.currentJD);
        QCOMPARE(f.bodyX, (std::array<int32_t, 5>{}));
        QCOMPARE(f.bodyY, (std::array<int32_t, 5>{}));
        QCOMPARE(f.viewScale, 1.0f);
    }

    void nearSideOverFarSide_data()
    {
        QTest::addColumn<bool>("front");
        QTest::newRow("Io in front of the disk") << true;
        QTest::newRow("Io behind the disk") << false;
    }

    void nearSideOverFarSide()
    {
        QFETCH(bool, front);
        OwnSky fx;
        MainForm& f = *fx.form;
        const std::optional<double> jd = ioOnTheDisk(2460310.5, front);
        QVERIFY(jd);
        f.currentJD = *jd;
        f.bodyRadius[1] = 60;  // large enough to read its colour
        f.DrawScene(f.currentJD);
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        const int z = f.zoomFactor;
        const QColor atIo =
            pixelAt(sky, z * (f.centerX + f.bodyX[1]), z * (f.centerY + f.bodyY[1]));
        QCOMPARE(atIo == IoYellow, front);
    }
};

QTEST_MAIN(DrawSceneTest)
#include "DrawSceneTest.moc"
