// The sky view's arithmetic: moon offsets, depth keys and order, the spot's visibility,
// and the layout's scale, halves, height and radii.

#include "skyview/SceneMath.h"

#include <QTest>

#include <cmath>
#include <numbers>

using Keys = std::array<double, 5>;
// Body indices in drawing order, or the five radii.
using Order = std::array<int32_t, 5>;
using Radii = Order;

Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Order)

namespace {

// Moon I at (x, y); the others at Jupiter's centre.
ephemeris::MoonSet moonIAt(double x, double y)
{
    ephemeris::MoonSet m{};
    m.X[0] = x;
    m.Y[0] = y;
    return m;
}

// The moon radii over Jupiter's, as the window's tables hold them.
constexpr std::array<double, 5> Ratios{0, 1821.6 / 71492, 1560.8 / 71492, 2631.2 / 71492,
                                       2410.3 / 71492};

}  // namespace

class SceneMathTest : public QObject {
    Q_OBJECT

private slots:
    void projection_data()
    {
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("Y");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");

        // West (+X) is left and north (+Y) below in the inverted image.
        QTest::newRow("telescope") << 1.5 << 0.25 << 1.0f << true << -300 << 50;
        QTest::newRow("binoculars") << 1.5 << 0.25 << 1.0f << false << 300 << -50;
        QTest::newRow("scaled") << 2.0 << -1.0 << 0.8f << true << -320 << -160;
        QTest::newRow("12.5 to even") << 0.0625 << 0.0 << 1.0f << false << 12 << 0;
        QTest::newRow("-12.5 to even") << 0.0625 << 0.0 << 1.0f << true << -12 << 0;
        QTest::newRow("13.5 to even") << 0.0 << 0.0675 << 1.0f << true << 0 << 14;
        QTest::newRow("-13.5 to even") << 0.0 << 0.0675 << 1.0f << false << 0 << -14;
        // The scale applies after the 200: (0.125 x 200) x 0.5 = 12.5.
        QTest::newRow("half after scale") << 0.125 << 0.0 << 0.5f << false << 12 << 0;
        QTest::newRow("before any layout") << 3.0 << 2.0 << 0.0f << true << 0 << 0;
    }

    void projection()
    {
        QFETCH(double, X);
        QFETCH(double, Y);
        QFETCH(float, scale);
        QFETCH(bool, telescope);
        QFETCH(int, x);
        QFETCH(int, y);
        const skyview::Offsets o = skyview::projectMoons(moonIAt(X, Y), telescope, scale);
        QCOMPARE(o.x[1], x);
        QCOMPARE(o.y[1], y);
        QCOMPARE(o.x[0], 0);
        QCOMPARE(o.y[0], 0);
    }

    void viewsArePointReflections_data()
    {
        QTest::addColumn<double>("d");
        QTest::newRow("1990") << 32871.3;
        QTest::newRow("2024") << 45350.9;
        QTest::newRow("2051") << 55000.123;
    }

    void viewsArePointReflections()
    {
        QFETCH(double, d);
        const ephemeris::MoonSet m = ephemeris::MoonPositions(d, ephemeris::JupiterGeometry(d));
        const skyview::Offsets tel = skyview::projectMoons(m, true, 0.93f);
        const skyview::Offsets bin = skyview::projectMoons(m, false, 0.93f);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(bin.x[i], -tel.x[i]);
            QCOMPARE(bin.y[i], -tel.y[i]);
        }
        QVERIFY(tel.x[1] != 0 || tel.x[2] != 0);  // the instant really spreads the moons
    }

    void depthKey_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("key");
        QTest::newRow("180 farthest") << 180.0 << 180.0;
        QTest::newRow("200") << 200.0 << 160.0;
        QTest::newRow("365") << 365.0 << 5.0;
        QTest::newRow("360 nearest") << 360.0 << 0.0;
        QTest::newRow("-30") << -30.0 << 30.0;
        QTest::newRow("90") << 90.0 << 90.0;
        QTest::newRow("179.75") << 179.75 << 179.75;
        QTest::newRow("0") << 0.0 << 0.0;
    }

    void depthKey()
    {
        QFETCH(double, u);
        QFETCH(double, key);
        QCOMPARE(skyview::depthKey(u), key);
    }

    void jupiterKeyIs90()
    {
        ephemeris::MoonSet m{};
        m.U = {200, -30, 365, 90};
        QCOMPARE(skyview::depthKeys(m), (Keys{90, 160, 30, 5, 90}));
    }

    void drawingOrder_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<Order>("order");
        QTest::newRow("distinct") << Keys{90, 10, 170, 100, 45} << Order{2, 3, 0, 4, 1};
        QTest::newRow("moon at 90 after Jupiter")
            << Keys{90, 30, 90, 120, 5} << Order{3, 0, 2, 1, 4};
        QTest::newRow("equal moons by number") << Keys{90, 120, 5, 120, 5} << Order{1, 3, 0, 2, 4};
        QTest::newRow("all equal") << Keys{90, 90, 90, 90, 90} << Order{0, 1, 2, 3, 4};
        QTest::newRow("0 last, 180 first") << Keys{90, 0, 180, 0, 180} << Order{2, 4, 0, 1, 3};
        QTest::newRow("all in front") << Keys{90, 1, 2, 3, 4} << Order{0, 4, 3, 2, 1};
    }

    void drawingOrder()
    {
        QFETCH(Keys, keys);
        QFETCH(Order, order);
        QCOMPARE(skyview::drawingOrder(keys), order);
    }

    void spotFacesEarth_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<bool>("facing");
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("89.9") << 89.9 << true;
        QTest::newRow("90 on the limb") << 90.0 << false;
        QTest::newRow("-90 on the limb") << -90.0 << false;
        QTest::newRow("300 is -60") << 300.0 << true;
        QTest::newRow("-350 is 10") << -350.0 << true;
        QTest::newRow("270 is -90") << 270.0 << false;
        QTest::newRow("-270 is 90") << -270.0 << false;
        QTest::newRow("180 far side") << 180.0 << false;
        QTest::newRow("440 is 80") << 440.0 << true;
        QTest::newRow("1000 is -80") << 1000.0 << true;
    }

    void spotFacesEarth()
    {
        QFETCH(double, delta);
        QFETCH(bool, facing);
        QCOMPARE(skyview::spotFacesEarth(delta), facing);
    }

    void spotOffset_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<int>("r0");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<double>("x");  // from Jupiter's centre
        QTest::addColumn<double>("y");

        QTest::newRow("central meridian") << 0.0 << 190 << 1.0f << 1 << true << 4.286 << -70.0;
        QTest::newRow("central meridian, binoculars")
            << 0.0 << 190 << 1.0f << 1 << false << 4.286 << 70.0;
        // sin(300 x 3.14 / 180) = -0.8673; with pi it would be 152.37.
        QTest::newRow("300") << 300.0 << 190 << 1.0f << 1 << true << 152.602 << -70.0;
        QTest::newRow("300, binoculars") << 300.0 << 190 << 1.0f << 1 << false << -144.031 << 70.0;
        // The angle is not reduced first: 10 degrees would give -25.39.
        QTest::newRow("-350") << -350.0 << 190 << 1.0f << 1 << true << -25.929 << -70.0;
        QTest::newRow("-350, binoculars") << -350.0 << 190 << 1.0f << 1 << false << 34.501 << 70.0;
        QTest::newRow("magnified 2") << 0.0 << 380 << 1.0f << 2 << true << 8.571 << -140.0;
        QTest::newRow("scale 0.8") << 0.0 << 152 << 0.8f << 1 << false << 3.429 << 56.0;
    }

    void spotOffset()
    {
        QFETCH(double, delta);
        QFETCH(int, r0);
        QFETCH(float, scale);
        QFETCH(int, zoom);
        QFETCH(bool, telescope);
        QFETCH(double, x);
        QFETCH(double, y);
        const skyview::Step at = skyview::spotOffset(delta, r0, scale, zoom, telescope);
        const double sz = double(scale) * zoom;
        QVERIFY2(std::fabs(at.x + 140 * sz - x) < 0.001,
                 qPrintable(QString::number(at.x + 140 * sz)));
        QVERIFY2(std::fabs(at.y - 40 * sz - y) < 0.001,
                 qPrintable(QString::number(at.y - 40 * sz)));
    }

    void viewScaleFor_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<float>("scale");
        QTest::newRow("design width") << 13100.0 << 1.0f;
        QTest::newRow("10480") << 10480.0 << 0.8f;
        QTest::newRow("7860") << 7860.0 << 0.6f;
        QTest::newRow("no width") << 0.0 << 1.0f;
    }

    void viewScaleFor()
    {
        QFETCH(double, width);
        QFETCH(float, scale);
        QCOMPARE(skyview::viewScaleFor(width), scale);
    }

    void halfOf_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("half");
        QTest::newRow("even") << 12100.0 << 6050;
        QTest::newRow("odd drops the remainder") << 875.0 << 437;
        QTest::newRow("874.5 rounds to even first") << 874.5 << 437;
        QTest::newRow("875.5 rounds to even first") << 875.5 << 438;
        QTest::newRow("fraction rounds first") << 6907.6 << 3454;
        QTest::newRow("negative toward zero") << -3.0 << -1;
    }

    void halfOf()
    {
        QFETCH(double, size);
        QFETCH(int, half);
        QCOMPARE(skyview::halfOf(size), half);
    }

    void windowHeightFor_data()
    {
        QTest::addColumn<float>("base");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<float>("height");
        QTest::newRow("wide") << 4935.0f << 1.0f << 1 << 4934.0f;
        QTest::newRow("magnified 2") << 4935.0f << 1.0f << 2 << 6907.6f;
        QTest::newRow("magnified 6") << 4935.0f << 1.0f << 6 << 6907.6f;
        QTest::newRow("narrow") << 5000.0f << 0.8f << 1 << 4560.0f;
    }

    void windowHeightFor()
    {
        QFETCH(float, base);
        QFETCH(float, scale);
        QFETCH(int, zoom);
        QFETCH(float, height);
        QCOMPARE(skyview::windowHeightFor(base, scale, zoom), height);
    }

    // Against the drawn disk (semi-axes 760 and 714.4), over a grid of circles from inside the
    // disk to beyond it: a circle called on the disk has all of it inside, one called off it
    // none; one that straddles the limb is neither.
    void onAndOffDiskNeverErr()
    {
        const double a = 760, aspect = 0.94, b = a * aspect;
        const auto inside = [&](double x, double y) { return std::hypot(x / a, y / b) <= 1; };
        int straddling = 0;
        for (double r : {5.0, 60.0, 190.0}) {
            for (double x = -1000; x <= 1000; x += 37) {
                for (double y = -900; y <= 900; y += 41) {
                    int in = 0;
                    constexpr int Points = 720;
                    for (int k = 0; k < Points; ++k) {
                        const double t = 2 * std::numbers::pi * k / Points;
                        in += inside(x + r * std::cos(t), y + r * std::sin(t));
                    }
                    const bool on = skyview::onDisk(x, y, r, a, aspect);
                    const bool off = skyview::offDisk(x, y, r, a, aspect);
                    QVERIFY(!(on && off));
                    if (on)
                        QVERIFY(in == Points && inside(x, y));
                    if (off)
                        QVERIFY(in == 0 && !inside(x, y));
                    straddling += in > 0 && in < Points;
                    if (in > 0 && in < Points)
                        QVERIFY(!on && !off);
                }
            }
        }
        QVERIFY(straddling > 100);
    }

    void bodyRadii_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<Radii>("radii");
        QTest::newRow("design") << 1.0f << 1 << Radii{190, 19, 17, 28, 26};
        QTest::newRow("magnified 2") << 1.0f << 2 << Radii{380, 39, 33, 56, 51};
        // Computed 15, 13, 22, 20 and 12, 10, 17, 15: the floors hold.
        QTest::newRow("0.8 floors") << 0.8f << 1 << Radii{152, 17, 16, 22, 20};
        QTest::newRow("0.6 floors") << 0.6f << 1 << Radii{114, 17, 16, 22, 20};
    }

    void bodyRadii()
    {
        QFETCH(float, scale);
        QFETCH(int, zoom);
        QFETCH(Radii, radii);
        QCOMPARE(skyview::bodyRadii(Ratios, scale, zoom), radii);
    }
};

QTEST_APPLESS_MAIN(SceneMathTest)
#include "SceneMathTest.moc"
