// One body as it lands in the sky picture: Jupiter's disk, belts and Great Red Spot in both
// orientations, a moon's disk and its numeral in the strip. Pixels are read well inside
// each shape, away from the antialiased edges.

#include "tests/skyview/SkyPixel.h"
#include "tests/support/FormFixture.h"
#include "toolkit/Color.h"
#include "toolkit/Twips.h"

#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const QColor Black = toolkit::colorFromBgr(0x000000);
const QColor JupiterFill = toolkit::colorFromBgr(0x4FBEFF);
const QColor Belt = toolkit::colorFromBgr(0x000080);
const QColor Spot = toolkit::colorFromBgr(0x0000FF);

int count(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Pixels of the spot's colour in the rows between two heights (twips).
int spotRows(const QImage& image, double fromY, double toY)
{
    const double rows = image.devicePixelRatio() / toolkit::TwipsPerPixel;
    int n = 0;
    for (int y = std::max(0, int(fromY * rows)); y < std::min(image.height(), int(toY * rows)); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == Spot;
    return n;
}

// The started window set to the worked example: wide view, scale 1, Jupiter's radius 190
// and its centre C = (6030, 400), both pictures cleared; the window's own picture, without
// the shadows box's frame of the disk.
struct Sky {
    explicit Sky(bool telescope = true)
    {
        fx.control<QCheckBox>("Shadows")->setChecked(false);
        fx.wideView();
        fx.control<QRadioButton>(telescope ? "Option1(1)" : "Option1(0)")->setChecked(true);
        MainForm& f = *fx.form;
        f.viewScale = 1;
        f.zoomFactor = 1;
        f.bodyRadius[0] = 190;
        f.centerX = 6030;
        f.centerY = 400;
        f.cmII = 10;
        f.grsLong = 10;
        f.bodyX = {};
        f.bodyY = {};
        sky->cls();
        strip->cls();
    }

    FormFixture fx;
    toolkit::PictureBox* sky = fx.control<toolkit::PictureBox>("Picture1");
    toolkit::PictureBox* strip = fx.control<toolkit::PictureBox>("Picture2");
};

}  // namespace

class DrawBodyTest : public QObject {
    Q_OBJECT

private slots:
    void jupiter_data()
    {
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("centre") << true << 6030.0 << 400.0 << JupiterFill;
        QTest::newRow("between the belts") << true << 6000.0 << 405.0 << JupiterFill;
        QTest::newRow("left part of the disk") << true << 5880.0 << 400.0 << JupiterFill;
        QTest::newRow("below belt A") << true << 6000.0 << 480.0 << JupiterFill;
        QTest::newRow("belt A") << true << 6000.0 << 440.0 << Belt;
        // 160 to the left, 140 to the right: the belts are not centred.
        QTest::newRow("belt A reaches 160 left") << true << 5866.0 << 440.0 << Belt;
        QTest::newRow("belt A, right end") << true << 6160.0 << 440.0 << Belt;
        QTest::newRow("belt A stops 140 right") << true << 6185.0 << 440.0 << JupiterFill;
        QTest::newRow("belt B, clear of the spot") << true << 5900.0 << 370.0 << Belt;
        QTest::newRow("belt B reaches 160 left") << true << 5866.0 << 370.0 << Belt;
        QTest::newRow("belt B stops 140 right") << true << 6185.0 << 370.0 << JupiterFill;
        QTest::newRow("the spot") << true << 6034.3 << 330.0 << Spot;
        QTest::newRow("beyond the disk") << true << 6260.0 << 400.0 << Black;
        // Binoculars turn the spot below the centre; the belts stay where they are.
        QTest::newRow("binoculars: belt A") << false << 5900.0 << 440.0 << Belt;
        QTest::newRow("binoculars: belt A reaches 160 left") << false << 5866.0 << 440.0 << Belt;
        QTest::newRow("binoculars: belt A, right end") << false << 6160.0 << 440.0 << Belt;
        QTest::newRow("binoculars: belt A stops 140 right")
            << false << 6185.0 << 440.0 << JupiterFill;
        QTest::newRow("binoculars: belt B") << false << 6000.0 << 370.0 << Belt;
        QTest::newRow("binoculars: belt B reaches 160 left") << false << 5866.0 << 370.0 << Belt;
        QTest::newRow("binoculars: belt B stops 140 right")
            << false << 6185.0 << 370.0 << JupiterFill;
        QTest::newRow("binoculars: above the belts") << false << 6034.3 << 330.0 << JupiterFill;
        QTest::newRow("binoculars: the spot") << false << 6034.3 << 470.0 << Spot;
    }

    void jupiter()
    {
        QFETCH(bool, telescope);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QColor, colour);
        Sky s(telescope);
        s.fx.form->DrawBody(0);
        QCOMPARE(pixelAt(s.sky, x, y), colour);
    }

    void flattenedDisk()
    {
        // A taller sky and a large radius make the 6 % flattening several pixels wide.
        Sky s;
        QVERIFY(toolkit::setHeight(s.sky, 3300));
        s.fx.form->centerY = 1500;
        s.fx.form->bodyRadius[0] = 1500;
        s.fx.form->grsLong = 190;  // no spot
        s.fx.form->DrawBody(0);
        QCOMPARE(pixelAt(s.sky, 6030 + 1440, 1500), JupiterFill);
        QCOMPARE(pixelAt(s.sky, 6030, 1500 - 1340), JupiterFill);
        QCOMPARE(pixelAt(s.sky, 6030, 1500 - 1455), Black);
        QCOMPARE(pixelAt(s.sky, 6030, 1500 + 1455), Black);
    }

    void greatRedSpot_data()
    {
        QTest::addColumn<double>("cmII");
        QTest::addColumn<double>("grsLong");
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("dx");  // the spot's centre from C
        QTest::addColumn<double>("dy");

        QTest::newRow("0, telescope: above") << 10.0 << 10.0 << true << true << 4.3 << -70.0;
        QTest::newRow("0, binoculars: below") << 10.0 << 10.0 << false << true << 4.3 << 70.0;
        QTest::newRow("300, telescope: right") << 310.0 << 10.0 << true << true << 152.6 << -70.0;
        QTest::newRow("300, binoculars: left") << 310.0 << 10.0 << false << true << -144.0 << 70.0;
        QTest::newRow("-350, telescope") << 0.0 << 350.0 << true << true << -25.9 << -70.0;
        QTest::newRow("-350, binoculars") << 0.0 << 350.0 << false << true << 34.5 << 70.0;
        QTest::newRow("89, near the limb") << 99.0 << 10.0 << true << true << -166.7 << -70.0;
        QTest::newRow("90, on the limb") << 100.0 << 10.0 << true << false << 0.0 << 0.0;
        QTest::newRow("-90, on the limb") << 10.0 << 100.0 << false << false << 0.0 << 0.0;
        QTest::newRow("180, far side") << 190.0 << 10.0 << true << false << 0.0 << 0.0;
        QTest::newRow("270, far side") << 280.0 << 10.0 << false << false << 0.0 << 0.0;
    }

    void greatRedSpot()
    {
        QFETCH(double, cmII);
        QFETCH(double, grsLong);
        QFETCH(bool, telescope);
        QFETCH(bool, drawn);
        QFETCH(double, dx);
        QFETCH(double, dy);
        Sky s(telescope);
        s.fx.form->cmII = cmII;
        s.fx.form->grsLong = grsLong;
        s.fx.form->DrawBody(0);
        if (drawn) {
            QCOMPARE(pixelAt(s.sky, 6030 + dx, 400 + dy), Spot);
            QCOMPARE(spotRows(s.sky->image(), dy < 0 ? 400 : 0, dy < 0 ? 1000 : 400), 0);
        } else {
            QCOMPARE(count(s.sky->image(), Spot), 0);
        }
    }

    // A quarter of Jupiter's radius across, 0.8 of that high: at a radius of 760 the spot,
    // centred at (6170 - 760 / 1.4, 330), has semi-axes 190 and 152.
    void spotSize()
    {
        Sky s;
        s.fx.form->bodyRadius[0] = 760;
        s.fx.form->DrawBody(0);
        const double x = 6170 - 760 / 1.4, y = 330;
        for (const double side : {-1.0, 1.0}) {
            QCOMPARE(pixelAt(s.sky, x + side * 165, y), Spot);
            QCOMPARE(pixelAt(s.sky, x + side * 215, y), JupiterFill);
            QCOMPARE(pixelAt(s.sky, x, y + side * 128), Spot);
            QVERIFY(pixelAt(s.sky, x, y + side * 177) != Spot);
        }
    }

    void scaledJupiterAndMoon_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("centreX");
        QTest::addColumn<int>("centreY");
        QTest::addColumn<double>("moonDx");  // moon I at bodyX 500, from C

        // Either way C = (6030, 400) and Jupiter's radius is 380.
        QTest::newRow("magnified 2") << 1.0f << 2 << 3015 << 200 << 1000.0;
        QTest::newRow("scale 2") << 2.0f << 1 << 6030 << 400 << 500.0;
    }

    void scaledJupiterAndMoon()
    {
        QFETCH(float, scale);
        QFETCH(int, zoom);
        QFETCH(int, centreX);
        QFETCH(int, centreY);
        QFETCH(double, moonDx);
        Sky s;
        MainForm& f = *s.fx.form;
        f.viewScale = scale;
        f.zoomFactor = zoom;
        f.centerX = centreX;
        f.centerY = centreY;
        f.bodyRadius[0] = 380;
        f.bodyRadius[1] = 100;
        f.bodyX[1] = 500;
        f.DrawBody(0);
        f.DrawBody(1);
        QCOMPARE(pixelAt(s.sky, 6030, 400 + 80), Belt);
        QCOMPARE(pixelAt(s.sky, 6030 - 310, 400 + 80), Belt);
        QCOMPARE(pixelAt(s.sky, 6030 + 300, 400 + 80), JupiterFill);
        QCOMPARE(pixelAt(s.sky, 6030 - 200, 400 - 60), Belt);  // clear of the spot
        QCOMPARE(pixelAt(s.sky, 6030, 400 + 20), JupiterFill);
        QCOMPARE(pixelAt(s.sky, 6030 + 8.6, 400 - 140), Spot);
        QCOMPARE(pixelAt(s.sky, 6030 + moonDx, 400), toolkit::colorFromBgr(0x00FFFF));
    }

    void moonDisk_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<uint>("bgr");
        QTest::newRow("Io") << 1 << 0x00FFFFu;
        QTest::newRow("Europa") << 2 << 0xFFFFFFu;
        QTest::newRow("Ganymede") << 3 << 0x0000FFu;
        QTest::newRow("Callisto") << 4 << 0xFFFF00u;
    }

    void moonDisk()
    {
        QFETCH(int, k);
        QFETCH(uint, bgr);
        Sky s;
        MainForm& f = *s.fx.form;
        f.bodyRadius[k] = 150;  // large enough to read its colour
        f.bodyX[k] = -3000;
        f.bodyY[k] = 120;
        f.DrawBody(k);
        QCOMPARE(pixelAt(s.sky, 6030 - 3000, 400 + 120), toolkit::colorFromBgr(bgr));
        QCOMPARE(pixelAt(s.sky, 6030, 400), Black);
        // The next moon's outline is white, whoever was drawn last.
        QCOMPARE(s.sky->foreColor(), 0xFFFFFFu);
    }

    void jupiterLeavesAWhiteOutline()
    {
        Sky s;
        s.sky->setForeColor(0x123456);
        s.fx.form->DrawBody(0);
        QCOMPARE(s.sky->foreColor(), 0xFFFFFFu);
    }

    void labelUnderItsMoon_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("moonX");
        QTest::addColumn<float>("origin");  // the zoomed view's shared horizontal origin
        QTest::newRow("I, left") << 1 << -4000 << 0.0f;
        QTest::newRow("IV, right") << 4 << 3500 << 0.0f;
        QTest::newRow("II, moved origin") << 2 << 1000 << 2400.0f;
    }

    void labelUnderItsMoon()
    {
        QFETCH(int, k);
        QFETCH(int, moonX);
        QFETCH(float, origin);
        Sky s;
        s.sky->setScaleLeft(origin);
        s.strip->setScaleLeft(origin);
        s.fx.form->bodyX[k] = moonX;
        s.fx.form->bodyY[k] = 200;  // the label's height does not follow the moon
        s.fx.form->DrawBody(k);
        const QImage drawn = s.strip->image();

        // The same numeral printed by hand 80 twips left of the moon's centre, at the top.
        s.strip->cls();
        s.strip->setCurrentX(float(6030 + moonX - 80));
        s.strip->setCurrentY(0);
        s.strip->print(QString(QChar(0x2160 + k - 1)));
        const QImage expected = s.strip->image();
        QVERIFY(count(expected, toolkit::colorFromBgr(0xE0E0E0)) <
                expected.width() * expected.height());
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(DrawBodyTest)
#include "DrawBodyTest.moc"
