// The picture box checked on its persistent image: colours are read in the middle of a
// logical pixel, well inside shapes, so the tests hold at any device pixel ratio (run them
// once more with QT_SCALE_FACTOR=2).

#include "toolkit/Color.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using toolkit::PictureBox;
using Border = PictureBox::Border;
using BoxStyle = PictureBox::BoxStyle;

namespace {

constexpr float T = float(toolkit::TwipsPerPixel);

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Yellow = 0x00FFFF;
constexpr uint32_t Orange = 0x4FBEFF;

// 0x00BBGGRR of logical pixel (x, y), read in the middle of that pixel.
uint32_t colorAt(const QImage& image, int x, int y)
{
    const qreal dpr = image.devicePixelRatio();
    return toolkit::bgrFromColor(QColor(image.pixel(int((x + 0.5) * dpr), int((y + 0.5) * dpr))));
}

bool isUniform(const QImage& image, uint32_t bgr)
{
    const QRgb expected = toolkit::colorFromBgr(bgr).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected)
                return false;
    return true;
}

// A box whose drawing area is width × height logical pixels.
std::unique_ptr<PictureBox> makeBox(int width, int height, Border border = Border::None)
{
    auto box = std::make_unique<PictureBox>(border);
    const int frame = border == Border::Sunken ? 4 : 0;
    box->resize(width + frame, height + frame);
    return box;
}

void showAndWait(QWidget& widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

enum Figure {
    DottedBox,
    SolidBox,
    WideBox,
    BoxWithSolidFill,
    FilledBox,
    OnePixelBox,
    BoxPastTheEdges,
    FilledCircle,
    DottedCircle,
    SlantedLine,
    DottedSlantedLine,
    Text
};

void drawFigure(PictureBox& box, Figure figure)
{
    switch (figure) {
    case DottedBox:
        box.setDrawStyle(PictureBox::DottedLine);
        box.line(false, 13 * T, 11 * T, false, 150 * T, 90 * T, std::nullopt, BoxStyle::Box);
        break;
    case SolidBox:
        box.line(false, 13 * T, 11 * T, false, 150 * T, 90 * T, std::nullopt, BoxStyle::Box);
        break;
    case WideBox:
        box.setDrawWidth(4);
        box.line(false, 13 * T, 11 * T, false, 150 * T, 90 * T, std::nullopt, BoxStyle::Box);
        break;
    case BoxWithSolidFill:
        box.setFillStyle(PictureBox::SolidFill);
        box.line(false, 13 * T, 11 * T, false, 150 * T, 90 * T, std::nullopt, BoxStyle::Box);
        break;
    case FilledBox:
        box.line(false, 13 * T, 11 * T, false, 150 * T, 90 * T, Red, BoxStyle::FilledBox);
        break;
    case OnePixelBox:
        box.line(false, 40 * T, 40 * T, false, 40 * T + 1, 40 * T, std::nullopt, BoxStyle::Box);
        break;
    case BoxPastTheEdges:
        box.line(false, -30 * T, -20 * T, false, 150 * T, 300 * T, std::nullopt, BoxStyle::Box);
        break;
    case FilledCircle:
        box.setFillStyle(PictureBox::SolidFill);
        box.circle(false, 90 * T, 50 * T, 35 * T, 0.94f);
        break;
    case DottedCircle:
        box.setDrawStyle(PictureBox::DottedLine);
        box.circle(false, 90 * T, 50 * T, 35 * T);
        break;
    case SlantedLine:
        box.setDrawWidth(2);
        box.line(false, 5 * T, 7 * T, false, 170 * T, 93 * T);
        break;
    case DottedSlantedLine:
        box.setDrawStyle(PictureBox::DottedLine);
        box.line(false, 5 * T, 93 * T, false, 170 * T, 7 * T);
        break;
    case Text:
        box.setCurrentX(20 * T);
        box.setCurrentY(30 * T);
        box.print(QStringLiteral("Jupiter Ⅲ"));
        break;
    }
}

}  // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void imageFollowsDrawingArea_data();
    void imageFollowsDrawingArea();
    void circleFillsInsideAndOutlinesRim_data();
    void circleFillsInsideAndOutlinesRim();
    void aspectFlattensCircle_data();
    void aspectFlattensCircle();
    void circleStepCentresOnCurrentPoint_data();
    void circleStepCentresOnCurrentPoint();
    void lineBoxes_data();
    void lineBoxes();
    void lineDrawsBothEnds_data();
    void lineDrawsBothEnds();
    void lineStepCorners_data();
    void lineStepCorners();
    void scaleOriginShiftsDrawing_data();
    void scaleOriginShiftsDrawing();
    void invertTwiceRestores_data();
    void invertTwiceRestores();
    void dottedOutlineAlternates_data();
    void dottedOutlineAlternates();
    void printPutsTopLeftAtCurrentPoint_data();
    void printPutsTopLeftAtCurrentPoint();
    void clearingFillsWithBackColor_data();
    void clearingFillsWithBackColor();
    void paintPictureCopiesSubRectangle_data();
    void paintPictureCopiesSubRectangle();
    void deviceResolutionKeepsLogicalPixels();
    void repaintShowsImageInsideBorder_data();
    void repaintShowsImageInsideBorder();
    void mouseCoordinatesFollowScale_data();
    void mouseCoordinatesFollowScale();
    void mouseButtonsAndShift_data();
    void mouseButtonsAndShift();
    void moveWithoutButtonIsReported();
    void moveReportsHeldButtons_data();
    void moveReportsHeldButtons();
    void keyDownAfterClickGivesFocus_data();
    void keyDownAfterClickGivesFocus();
    void mousePointerShapes();
    void wildCoordinatesDrawSafely_data();
    void wildCoordinatesDrawSafely();
};

void PictureBoxTest::imageFollowsDrawingArea_data()
{
    QTest::addColumn<Border>("border");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no border, hidden") << Border::None << false;
    QTest::newRow("no border, shown") << Border::None << true;
    QTest::newRow("sunken, hidden") << Border::Sunken << false;
    QTest::newRow("sunken, shown") << Border::Sunken << true;
}

void PictureBoxTest::imageFollowsDrawingArea()
{
    QFETCH(Border, border);
    QFETCH(bool, shown);
    const int frame = border == Border::Sunken ? 4 : 0;
    PictureBox box(border);
    box.resize(60 + frame, 40 + frame);
    if (shown)
        showAndWait(box);
    const qreal dpr = box.devicePixelRatioF();

    QImage image = box.image();
    QCOMPARE(image.devicePixelRatio(), dpr);
    QCOMPARE(image.size(), QSize(qRound(60 * dpr), qRound(40 * dpr)));
    QVERIFY(isUniform(image, White));

    box.setBackColor(Blue);
    box.line(false, 50 * T, 30 * T, false, 59 * T, 39 * T, Red, BoxStyle::FilledBox);
    box.resize(90 + frame,
               70 + frame);  // a hidden box gets no resize event: the image follows anyway
    image = box.image();
    QCOMPARE(image.size(), QSize(qRound(90 * dpr), qRound(70 * dpr)));
    QCOMPARE(colorAt(image, 55, 35), Red);
    QCOMPARE(colorAt(image, 70, 20), Blue);
    QCOMPARE(colorAt(image, 20, 60), Blue);

    box.resize(55 + frame, 35 + frame);
    image = box.image();
    QCOMPARE(image.size(), QSize(qRound(55 * dpr), qRound(35 * dpr)));
    QCOMPARE(colorAt(image, 54, 34), Red);
    QCOMPARE(colorAt(image, 49, 29), Blue);
}

void PictureBoxTest::circleFillsInsideAndOutlinesRim_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<uint32_t>("inside");
    QTest::newRow("solid fill") << int(PictureBox::SolidFill) << Orange;
    QTest::newRow("transparent") << int(PictureBox::TransparentFill) << Yellow;
}

void PictureBoxTest::circleFillsInsideAndOutlinesRim()
{
    QFETCH(int, fillStyle);
    QFETCH(uint32_t, inside);
    auto box = makeBox(200, 120);
    box->line(false, 50 * T, 10 * T, false, 150 * T, 110 * T, Yellow, BoxStyle::FilledBox);
    box->setForeColor(Red);
    box->setFillColor(Orange);
    box->setFillStyle(fillStyle);
    box->setDrawWidth(3);
    box->circle(false, 100 * T, 60 * T, 40 * T);

    const QImage image = box->image();
    QCOMPARE(colorAt(image, 100, 60), inside);
    QCOMPARE(colorAt(image, 125, 70), inside);
    QCOMPARE(colorAt(image, 140, 60), Red);
    QCOMPARE(colorAt(image, 60, 60), Red);
    QCOMPARE(colorAt(image, 100, 20), Red);
    QCOMPARE(colorAt(image, 100, 100), Red);
    QCOMPARE(colorAt(image, 68, 28), Yellow);  // inside the yellow square, outside the circle
    QCOMPARE(colorAt(image, 30, 60), White);
}

void PictureBoxTest::aspectFlattensCircle_data()
{
    QTest::addColumn<float>("aspect");
    QTest::addColumn<QPoint>("offset");  // from the centre, in logical pixels
    QTest::addColumn<bool>("inside");
    // Radius 100 pixels throughout.
    QTest::newRow("Jupiter's 0.94, 0.97 r across") << 0.94f << QPoint(97, 0) << true;
    QTest::newRow("Jupiter's 0.94, 0.97 r down") << 0.94f << QPoint(0, 97) << false;
    QTest::newRow("Jupiter's 0.94, 0.92 r up") << 0.94f << QPoint(0, -92) << true;
    QTest::newRow("0.5, half way down") << 0.5f << QPoint(0, 45) << true;
    QTest::newRow("0.5, beyond the vertical radius") << 0.5f << QPoint(0, 56) << false;
    QTest::newRow("2: the radius stays horizontal") << 2.0f << QPoint(104, 0) << false;
    QTest::newRow("2: inside across") << 2.0f << QPoint(-96, 0) << true;
    QTest::newRow("2: twice as high") << 2.0f << QPoint(0, 125) << true;
}

void PictureBoxTest::aspectFlattensCircle()
{
    QFETCH(float, aspect);
    QFETCH(QPoint, offset);
    QFETCH(bool, inside);
    auto box = makeBox(260, 260);
    box->setFillStyle(PictureBox::SolidFill);
    box->setFillColor(Green);
    box->setForeColor(Red);
    box->circle(false, 130 * T, 130 * T, 100 * T, aspect);
    const QImage image = box->image();
    QCOMPARE(colorAt(image, 130 + offset.x(), 130 + offset.y()), inside ? Green : White);
}

void PictureBoxTest::circleStepCentresOnCurrentPoint_data()
{
    QTest::addColumn<bool>("step");
    QTest::addColumn<QPoint>("centre");  // logical pixels
    QTest::addColumn<QPoint>("elsewhere");
    QTest::newRow("step") << true << QPoint(120, 70) << QPoint(20, 10);
    QTest::newRow("absolute") << false << QPoint(20, 10) << QPoint(120, 70);
}

void PictureBoxTest::circleStepCentresOnCurrentPoint()
{
    QFETCH(bool, step);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, elsewhere);
    auto box = makeBox(200, 120);
    box->setFillStyle(PictureBox::SolidFill);
    box->setFillColor(Blue);
    box->setCurrentX(1500);
    box->setCurrentY(900);
    box->circle(step, 300, 150, 6 * T);

    const QImage image = box->image();
    QCOMPARE(colorAt(image, centre.x(), centre.y()), Blue);
    QCOMPARE(colorAt(image, elsewhere.x(), elsewhere.y()), White);
    QCOMPARE(box->currentX(), centre.x() * T);
    QCOMPARE(box->currentY(), centre.y() * T);
}

void PictureBoxTest::lineBoxes_data()
{
    QTest::addColumn<BoxStyle>("style");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<bool>("colorGiven");
    QTest::addColumn<uint32_t>("edge");
    QTest::addColumn<uint32_t>("interior");
    // The fore colour is red, the fill colour green; the ground under the box is yellow.
    QTest::newRow("BF in the given colour, whatever the fill style")
        << BoxStyle::FilledBox << int(PictureBox::TransparentFill) << true << Blue << Blue;
    QTest::newRow("BF without a colour")
        << BoxStyle::FilledBox << int(PictureBox::SolidFill) << false << Red << Red;
    QTest::newRow("B, transparent: outline only")
        << BoxStyle::Box << int(PictureBox::TransparentFill) << true << Blue << Yellow;
    QTest::newRow("B, solid: fill colour inside")
        << BoxStyle::Box << int(PictureBox::SolidFill) << true << Blue << Green;
    QTest::newRow("B without a colour")
        << BoxStyle::Box << int(PictureBox::TransparentFill) << false << Red << Yellow;
}

void PictureBoxTest::lineBoxes()
{
    QFETCH(BoxStyle, style);
    QFETCH(int, fillStyle);
    QFETCH(bool, colorGiven);
    QFETCH(uint32_t, edge);
    QFETCH(uint32_t, interior);
    auto box = makeBox(120, 80);
    box->line(false, 0, 0, false, 119 * T, 79 * T, Yellow, BoxStyle::FilledBox);
    box->setForeColor(Red);
    box->setFillColor(Green);
    box->setFillStyle(fillStyle);
    box->line(false, 20 * T, 20 * T, false, 80 * T, 50 * T,
              colorGiven ? std::optional<uint32_t>(Blue) : std::nullopt, style);

    const QImage image = box->image();
    for (const QPoint& p : {QPoint(20, 20), QPoint(80, 50), QPoint(50, 20), QPoint(80, 20),
                            QPoint(20, 35), QPoint(80, 35), QPoint(50, 50), QPoint(20, 50)})
        QCOMPARE(colorAt(image, p.x(), p.y()), edge);
    for (const QPoint& p : {QPoint(50, 35), QPoint(21, 21), QPoint(79, 49)})
        QCOMPARE(colorAt(image, p.x(), p.y()), interior);
    for (const QPoint& p : {QPoint(19, 20), QPoint(81, 50), QPoint(50, 51), QPoint(50, 19)})
        QCOMPARE(colorAt(image, p.x(), p.y()), Yellow);
}

void PictureBoxTest::lineDrawsBothEnds_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("besides");  // a pixel next to the line, left alone
    QTest::newRow("across") << QPoint(10, 20) << QPoint(70, 20) << QPoint(40, 21);
    QTest::newRow("down, drawn upwards") << QPoint(30, 50) << QPoint(30, 5) << QPoint(31, 30);
    QTest::newRow("slanted") << QPoint(10, 10) << QPoint(70, 40) << QPoint(40, 20);
}

void PictureBoxTest::lineDrawsBothEnds()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, besides);
    auto box = makeBox(100, 60);
    box->setForeColor(Red);
    box->line(false, from.x() * T, from.y() * T, false, to.x() * T, to.y() * T);

    const QImage image = box->image();
    const QPoint middle = (from + to) / 2;
    for (const QPoint& p : {from, to, middle}) {
        // A slanted line may be smoothed: on the line the red must still dominate.
        const QColor c(image.pixel(int((p.x() + 0.5) * image.devicePixelRatio()),
                                   int((p.y() + 0.5) * image.devicePixelRatio())));
        QVERIFY2(c.red() == 255 && c.green() < 128 && c.blue() < 128,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(c.name())));
    }
    QCOMPARE(colorAt(image, besides.x(), besides.y()), White);
    QCOMPARE(box->currentX(), to.x() * T);
    QCOMPARE(box->currentY(), to.y() * T);
}

void PictureBoxTest::lineStepCorners_data()
{
    QTest::addColumn<bool>("step1");
    QTest::addColumn<bool>("step2");
    QTest::addColumn<QPoint>("first");  // logical pixels
    QTest::addColumn<QPoint>("second");
    // Current point (10, 10); arguments (20, 30) and (40, 20), all in pixels × 15.
    QTest::newRow("absolute") << false << false << QPoint(20, 30) << QPoint(40, 20);
    QTest::newRow("first from the current point")
        << true << false << QPoint(30, 40) << QPoint(40, 20);
    QTest::newRow("second from the first") << false << true << QPoint(20, 30) << QPoint(60, 50);
    QTest::newRow("both") << true << true << QPoint(30, 40) << QPoint(70, 60);
}

void PictureBoxTest::lineStepCorners()
{
    QFETCH(bool, step1);
    QFETCH(bool, step2);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    auto box = makeBox(100, 80);
    box->setCurrentX(10 * T);
    box->setCurrentY(10 * T);
    box->line(step1, 20 * T, 30 * T, step2, 40 * T, 20 * T, Red, BoxStyle::FilledBox);

    const QImage image = box->image();
    const auto outwards = [](QPoint corner, QPoint opposite) {
        return corner +
               QPoint(corner.x() < opposite.x() ? -1 : 1, corner.y() < opposite.y() ? -1 : 1);
    };
    QCOMPARE(colorAt(image, first.x(), first.y()), Red);
    QCOMPARE(colorAt(image, second.x(), second.y()), Red);
    const QPoint beyondFirst = outwards(first, second);
    const QPoint beyondSecond = outwards(second, first);
    QCOMPARE(colorAt(image, beyondFirst.x(), beyondFirst.y()), White);
    QCOMPARE(colorAt(image, beyondSecond.x(), beyondSecond.y()), White);
    QCOMPARE(box->currentX(), second.x() * T);
    QCOMPARE(box->currentY(), second.y() * T);
}

void PictureBoxTest::scaleOriginShiftsDrawing_data()
{
    QTest::addColumn<float>("scaleLeft");
    QTest::addColumn<float>("scaleTop");
    QTest::addColumn<QPoint>("pixel");  // where twips (1500, 750) land
    QTest::newRow("origin") << 0.0f << 0.0f << QPoint(100, 50);
    QTest::newRow("shifted right and down") << 600.0f << 300.0f << QPoint(60, 30);
    QTest::newRow("negative") << -450.0f << -150.0f << QPoint(130, 60);
    QTest::newRow("between pixels, to the nearest") << 20.0f << -5.0f << QPoint(99, 50);
}

void PictureBoxTest::scaleOriginShiftsDrawing()
{
    QFETCH(float, scaleLeft);
    QFETCH(float, scaleTop);
    QFETCH(QPoint, pixel);
    auto box = makeBox(160, 100);
    box->setScaleLeft(scaleLeft);
    box->setScaleTop(scaleTop);
    box->line(false, 1500, 750, true, 3 * T, 2 * T, Red, BoxStyle::FilledBox);
    QImage image = box->image();
    QCOMPARE(colorAt(image, pixel.x(), pixel.y()), Red);
    QCOMPARE(colorAt(image, pixel.x() + 3, pixel.y() + 2), Red);
    QCOMPARE(colorAt(image, pixel.x() - 1, pixel.y()), White);
    QCOMPARE(colorAt(image, pixel.x() + 4, pixel.y() + 2), White);

    box->cls();
    box->setFillStyle(PictureBox::SolidFill);
    box->setFillColor(Blue);
    box->circle(false, 1500, 750, 4 * T);
    image = box->image();
    QCOMPARE(colorAt(image, pixel.x(), pixel.y()), Blue);
    QCOMPARE(colorAt(image, pixel.x() + 1, pixel.y() - 1), Blue);
    QCOMPARE(colorAt(image, pixel.x() + 7, pixel.y()), White);
}

void PictureBoxTest::invertTwiceRestores_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::newRow("dotted box") << DottedBox;
    QTest::newRow("solid box") << SolidBox;
    QTest::newRow("box with a wide pen") << WideBox;
    QTest::newRow("box with a solid fill") << BoxWithSolidFill;
    QTest::newRow("filled box") << FilledBox;
    QTest::newRow("box of one pixel") << OnePixelBox;
    QTest::newRow("box past the edges") << BoxPastTheEdges;
    QTest::newRow("filled flattened circle") << FilledCircle;
    QTest::newRow("dotted circle") << DottedCircle;
    QTest::newRow("slanted wide line") << SlantedLine;
    QTest::newRow("dotted slanted line") << DottedSlantedLine;
    QTest::newRow("text") << Text;
}

void PictureBoxTest::invertTwiceRestores()
{
    QFETCH(Figure, figure);
    auto box = makeBox(180, 100, Border::Sunken);
    box->setBackColor(Black);
    // A scene with smoothed edges, so every shade of the image must come back.
    box->setFillStyle(PictureBox::SolidFill);
    box->setFillColor(Orange);
    box->setForeColor(Orange);
    box->circle(false, 90 * T, 50 * T, 45 * T, 0.94f);
    box->line(false, 40 * T, 55 * T, true, 100 * T, 6 * T, 0x000080, BoxStyle::FilledBox);
    box->setFillColor(Red);
    box->circle(false, 110 * T, 35 * T, 12 * T, 0.8f);
    box->setFillStyle(PictureBox::TransparentFill);
    box->setForeColor(White);
    const QImage before = box->image();

    box->setDrawMode(PictureBox::Invert);
    drawFigure(*box, figure);
    QVERIFY(box->image() != before);
    box->setCurrentX(0);
    box->setCurrentY(0);
    drawFigure(*box, figure);
    const QImage after = box->image();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.format(), before.format());
    QVERIFY(after == before);
}

void PictureBoxTest::dottedOutlineAlternates_data()
{
    QTest::addColumn<int>("drawMode");
    QTest::addColumn<uint32_t>("dot");
    QTest::newRow("copy pen") << int(PictureBox::CopyPen) << Red;
    QTest::newRow("invert on white") << int(PictureBox::Invert) << Black;
}

void PictureBoxTest::dottedOutlineAlternates()
{
    QFETCH(int, drawMode);
    QFETCH(uint32_t, dot);
    auto box = makeBox(100, 60);
    box->setForeColor(Red);
    box->setDrawMode(drawMode);
    box->setDrawStyle(PictureBox::DottedLine);
    box->line(false, 10 * T, 8 * T, false, 50 * T, 33 * T, std::nullopt, BoxStyle::Box);

    const QImage image = box->image();
    for (int x = 10; x <= 50; ++x) {
        QCOMPARE(colorAt(image, x, 8), (x - 10) % 2 == 0 ? dot : White);
        QCOMPARE(colorAt(image, x, 33), (x - 10 + 25) % 2 == 0 ? dot : White);
    }
    for (int y = 8; y <= 33; ++y) {
        QCOMPARE(colorAt(image, 10, y), (y - 8) % 2 == 0 ? dot : White);
        QCOMPARE(colorAt(image, 50, y), (40 + y - 8) % 2 == 0 ? dot : White);
    }
    QCOMPARE(colorAt(image, 30, 20), White);
}

void PictureBoxTest::printPutsTopLeftAtCurrentPoint_data()
{
    QTest::addColumn<float>("scaleLeft");
    QTest::addColumn<float>("scaleTop");
    QTest::newRow("origin") << 0.0f << 0.0f;
    QTest::newRow("shifted scale") << 3000.0f << -450.0f;
}

void PictureBoxTest::printPutsTopLeftAtCurrentPoint()
{
    QFETCH(float, scaleLeft);
    QFETCH(float, scaleTop);
    auto box = makeBox(200, 80);
    QFont font = box->font();
    font.setPointSize(16);
    box->setFont(font);
    box->setScaleLeft(scaleLeft);
    box->setScaleTop(scaleTop);
    box->setCurrentX(scaleLeft + 30 * T);
    box->setCurrentY(scaleTop + 20 * T);
    box->print(QStringLiteral("HW"));

    const QImage image = box->image();
    const int lineHeight = QFontMetrics(font, box.get()).height();
    int darkBelow = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            const uint32_t c = colorAt(image, x, y);
            if (y < 20 || x < 30) {
                QVERIFY2(c == White, qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
            } else if (y < 20 + lineHeight && qGray(toolkit::colorFromBgr(c).rgb()) < 64) {
                ++darkBelow;
            }
        }
    }
    QVERIFY(darkBelow > 20);
    QCOMPARE(box->currentX(), scaleLeft);
    QCOMPARE(box->currentY(), scaleTop + 20 * T + lineHeight * T);
}

void PictureBoxTest::clearingFillsWithBackColor_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("pointReset");
    QTest::newRow("Cls") << 0 << true;
    QTest::newRow("empty picture") << 1 << false;
    QTest::newRow("new back colour") << 2 << false;
}

void PictureBoxTest::clearingFillsWithBackColor()
{
    QFETCH(int, operation);
    QFETCH(bool, pointReset);
    auto box = makeBox(70, 50, Border::Sunken);
    box->setBackColor(Blue);
    box->line(false, 5 * T, 5 * T, false, 60 * T, 40 * T, Red, BoxStyle::FilledBox);
    box->circle(false, 500, 700, 100);
    QVERIFY(!isUniform(box->image(), Blue));
    uint32_t back = Blue;
    switch (operation) {
    case 0: box->cls(); break;
    case 1: box->clearPicture(); break;
    case 2:
        back = Green;
        box->setBackColor(Green);
        break;
    }
    QVERIFY(isUniform(box->image(), back));
    QCOMPARE(box->currentX(), pointReset ? 0.0f : 500.0f);
    QCOMPARE(box->currentY(), pointReset ? 0.0f : 700.0f);
}

void PictureBoxTest::paintPictureCopiesSubRectangle_data()
{
    QTest::addColumn<qreal>("sourceDpr");          // 0: an empty source
    QTest::addColumn<QRectF>("sourceRect");        // twips
    QTest::addColumn<QPointF>("to");               // twips
    QTest::addColumn<QList<QPoint>>("copied");     // destination pixel, source pixel, ...
    QTest::addColumn<QList<QPoint>>("untouched");  // destination pixels
    const QRectF middle(10 * T, 5 * T, 20 * T, 10 * T);
    const QList<QPoint> middleCopied{QPoint(30, 40), QPoint(10, 5),  QPoint(49, 49),
                                     QPoint(29, 14), QPoint(35, 42), QPoint(15, 7)};
    const QList<QPoint> middleUntouched{QPoint(50, 40), QPoint(30, 50), QPoint(29, 40),
                                        QPoint(30, 39)};
    QTest::newRow("inside") << 1.0 << middle << QPointF(30 * T, 40 * T) << middleCopied
                            << middleUntouched;
    QTest::newRow("source at twice the resolution")
        << 2.0 << middle << QPointF(30 * T, 40 * T) << middleCopied << middleUntouched;
    QTest::newRow("half a pixel in starts at the next pixel")
        << 1.0 << QRectF(10 * T + 8, 5 * T + 8, 20 * T, 10 * T) << QPointF(30 * T, 40 * T)
        << QList<QPoint>{QPoint(30, 40), QPoint(11, 6), QPoint(49, 49), QPoint(30, 15)}
        << middleUntouched;
    QTest::newRow("past the source's far edge")
        << 1.0 << QRectF(50 * T, 30 * T, 30 * T, 30 * T) << QPointF(0, 0)
        << QList<QPoint>{QPoint(0, 0), QPoint(50, 30), QPoint(9, 9), QPoint(59, 39)}
        << QList<QPoint>{QPoint(10, 0), QPoint(0, 10), QPoint(20, 20)};
    QTest::newRow("before the source's top left")
        << 2.0 << QRectF(-5 * T, -5 * T, 10 * T, 10 * T) << QPointF(20 * T, 20 * T)
        << QList<QPoint>{QPoint(25, 25), QPoint(0, 0), QPoint(29, 29), QPoint(4, 4)}
        << QList<QPoint>{QPoint(24, 24), QPoint(24, 27), QPoint(30, 30)};
    QTest::newRow("past the destination's edges")
        << 1.0 << middle << QPointF(-5 * T, 75 * T)
        << QList<QPoint>{QPoint(0, 75), QPoint(15, 5), QPoint(14, 79), QPoint(29, 9)}
        << QList<QPoint>{QPoint(15, 75), QPoint(0, 74)};
    QTest::newRow("zero width") << 1.0 << QRectF(10 * T, 5 * T, 0, 10 * T)
                                << QPointF(30 * T, 40 * T) << QList<QPoint>{}
                                << QList<QPoint>{QPoint(30, 40), QPoint(31, 41)};
    QTest::newRow("wholly outside the source")
        << 1.0 << QRectF(70 * T, 5 * T, 10 * T, 10 * T) << QPointF(30 * T, 40 * T)
        << QList<QPoint>{} << QList<QPoint>{QPoint(30, 40), QPoint(35, 45)};
    QTest::newRow("empty source") << 0.0 << middle << QPointF(30 * T, 40 * T) << QList<QPoint>{}
                                  << QList<QPoint>{QPoint(30, 40), QPoint(35, 45)};
}

void PictureBoxTest::paintPictureCopiesSubRectangle()
{
    QFETCH(qreal, sourceDpr);
    QFETCH(QRectF, sourceRect);
    QFETCH(QPointF, to);
    QFETCH(QList<QPoint>, copied);
    QFETCH(QList<QPoint>, untouched);

    // 60 × 40 logical pixels, each with a colour of its own.
    const auto sourceColor = [](int x, int y) { return QColor(x * 4, y * 4, 100).rgb(); };
    QImage source;
    if (sourceDpr > 0) {
        source = QImage(qRound(60 * sourceDpr), qRound(40 * sourceDpr), QImage::Format_RGB32);
        source.setDevicePixelRatio(sourceDpr);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, sourceColor(int(x / sourceDpr), int(y / sourceDpr)));
    }

    auto box = makeBox(100, 80, Border::Sunken);
    box->setScaleLeft(-300);  // the destination is in the box's scale
    box->setScaleTop(600);
    box->paintPicture(source, float(to.x() - 300), float(to.y() + 600), float(sourceRect.x()),
                      float(sourceRect.y()), float(sourceRect.width()), float(sourceRect.height()));

    const QImage image = box->image();
    for (qsizetype i = 0; i + 1 < copied.size(); i += 2) {
        const QPoint at = copied[i];
        const QPoint from = copied[i + 1];
        const qreal dpr = image.devicePixelRatio();
        QCOMPARE(QColor(image.pixel(int((at.x() + 0.5) * dpr), int((at.y() + 0.5) * dpr))).rgb(),
                 sourceColor(from.x(), from.y()));
    }
    for (const QPoint& p : untouched)
        QCOMPARE(colorAt(image, p.x(), p.y()), White);
}

void PictureBoxTest::deviceResolutionKeepsLogicalPixels()
{
    auto box = makeBox(80, 50, Border::Sunken);
    const qreal dpr = box->devicePixelRatioF();
    const QImage empty = box->image();
    QCOMPARE(empty.size(), QSize(qRound(80 * dpr), qRound(50 * dpr)));
    QCOMPARE(box->contentsRect().size(), QSize(80, 50));
    if (dpr == 1.0)
        QSKIP("device pixel ratio 1: run with QT_SCALE_FACTOR=2 to check the finer image");

    // A one-pixel outline is one logical pixel thick, on the logical grid: every device pixel
    // wholly inside logical pixel 10 is drawn, none wholly inside its neighbours 9 and 11.
    box->setForeColor(Red);
    box->line(false, 10 * T, 10 * T, false, 30 * T, 20 * T, std::nullopt, BoxStyle::Box);
    const QImage image = box->image();
    const auto within = [dpr](int logical) {
        return std::pair(int(std::ceil(logical * dpr)), int(std::floor((logical + 1) * dpr)) - 1);
    };
    const QRgb red = toolkit::colorFromBgr(Red).rgb();
    const QRgb white = toolkit::colorFromBgr(White).rgb();
    const int row = within(15).first;     // on the left edge, half way down
    const int column = within(20).first;  // on the top edge, half way along
    for (int logical : {9, 10, 11}) {
        const QRgb expected = logical == 10 ? red : white;
        const auto [first, last] = within(logical);
        for (int device = first; device <= last; ++device) {
            QCOMPARE(image.pixel(device, row), expected);
            QCOMPARE(image.pixel(column, device), expected);
        }
    }
}

void PictureBoxTest::repaintShowsImageInsideBorder_data()
{
    QTest::addColumn<Border>("border");
    QTest::addColumn<int>("frame");
    QTest::newRow("sunken") << Border::Sunken << 2;
    QTest::newRow("no border") << Border::None << 0;
}

void PictureBoxTest::repaintShowsImageInsideBorder()
{
    QFETCH(Border, border);
    QFETCH(int, frame);
    auto box = makeBox(60, 40, border);
    box->setBackColor(Green);
    box->line(false, 0, 0, false, 0, 0, Red);  // the area's top-left pixel
    const QImage shown = box->grab().toImage();
    QCOMPARE(colorAt(shown, frame, frame), Red);
    QCOMPARE(colorAt(shown, frame + 1, frame), Green);
    QCOMPARE(colorAt(shown, frame + 59, frame + 39), Green);
    if (frame > 0) {
        for (const QPoint& p :
             {QPoint(0, 0), QPoint(1, 1), QPoint(63, 43), QPoint(62, 20), QPoint(30, 1)})
            QVERIFY(colorAt(shown, p.x(), p.y()) != Green);
    }
}

void PictureBoxTest::mouseCoordinatesFollowScale_data()
{
    QTest::addColumn<Border>("border");
    QTest::addColumn<float>("scaleLeft");
    QTest::addColumn<float>("scaleTop");
    QTest::addColumn<QPoint>("pixel");  // in the drawing area
    QTest::newRow("no border, origin") << Border::None << 0.0f << 0.0f << QPoint(10, 20);
    QTest::newRow("sunken, origin") << Border::Sunken << 0.0f << 0.0f << QPoint(10, 20);
    QTest::newRow("sunken, corner of the area") << Border::Sunken << 0.0f << 0.0f << QPoint(0, 0);
    QTest::newRow("sunken, shifted scale") << Border::Sunken << 1500.0f << -300.0f << QPoint(37, 4);
    QTest::newRow("no border, fractional scale")
        << Border::None << 7.5f << 1234.25f << QPoint(59, 31);
}

void PictureBoxTest::mouseCoordinatesFollowScale()
{
    QFETCH(Border, border);
    QFETCH(float, scaleLeft);
    QFETCH(float, scaleTop);
    QFETCH(QPoint, pixel);
    auto box = makeBox(80, 50, border);
    box->setScaleLeft(scaleLeft);
    box->setScaleTop(scaleTop);
    showAndWait(*box);
    QSignalSpy down(box.get(), &PictureBox::MouseDown);
    QSignalSpy up(box.get(), &PictureBox::MouseUp);

    const QPoint local = pixel + box->contentsRect().topLeft();
    QTest::mousePress(box.get(), Qt::LeftButton, {}, local);
    QTest::mouseRelease(box.get(), Qt::LeftButton, {}, local);

    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    for (const auto& event : {down.first(), up.first()}) {
        QCOMPARE(event.at(2).toFloat(), scaleLeft + pixel.x() * T);
        QCOMPARE(event.at(3).toFloat(), scaleTop + pixel.y() * T);
    }
}

void PictureBoxTest::mouseButtonsAndShift_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("buttonCode");
    QTest::addColumn<int>("shiftCode");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << 2 << 0;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << 4 << 0;
    QTest::newRow("shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << 1;
    QTest::newRow("control") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 2
                             << 2;
    QTest::newRow("alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 4;
    QTest::newRow("all three") << Qt::LeftButton
                               << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 1
                               << 7;
}

void PictureBoxTest::mouseButtonsAndShift()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, buttonCode);
    QFETCH(int, shiftCode);
    auto box = makeBox(80, 50);
    showAndWait(*box);
    QSignalSpy down(box.get(), &PictureBox::MouseDown);
    QSignalSpy up(box.get(), &PictureBox::MouseUp);
    QTest::mousePress(box.get(), button, modifiers, QPoint(5, 5));
    QTest::mouseRelease(box.get(), button, modifiers, QPoint(5, 5));
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(down.first().at(0).toInt(), buttonCode);
    QCOMPARE(down.first().at(1).toInt(), shiftCode);
    QCOMPARE(up.first().at(0).toInt(), buttonCode);
    QCOMPARE(up.first().at(1).toInt(), shiftCode);
}

void PictureBoxTest::moveWithoutButtonIsReported()
{
    auto box = makeBox(80, 50, Border::Sunken);
    showAndWait(*box);
    QSignalSpy move(box.get(), &PictureBox::MouseMove);
    QTest::mouseMove(box.get(), QPoint(12, 7));
    QTest::mouseMove(box.get(), QPoint(22, 17));
    QVERIFY(!move.isEmpty());
    const QList<QVariant> last = move.last();
    QCOMPARE(last.at(0).toInt(), 0);
    // Qt Test moves the pointer itself then, which lands a pixel off when the screen is scaled.
    QVERIFY(qAbs(last.at(2).toFloat() - 20 * T) <= T);
    QVERIFY(qAbs(last.at(3).toFloat() - 15 * T) <= T);
}

void PictureBoxTest::moveReportsHeldButtons_data()
{
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<int>("buttonCode");
    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << 1;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << 2;
    QTest::newRow("left and right") << (Qt::LeftButton | Qt::RightButton) << 3;
    QTest::newRow("all three") << (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton) << 7;
}

void PictureBoxTest::moveReportsHeldButtons()
{
    QFETCH(Qt::MouseButtons, held);
    QFETCH(int, buttonCode);
    auto box = makeBox(80, 50);
    box->setScaleLeft(300);
    QSignalSpy move(box.get(), &PictureBox::MouseMove);
    QMouseEvent event(QEvent::MouseMove, QPointF(-4, 60), QPointF(-4, 60), Qt::NoButton, held,
                      Qt::ShiftModifier);
    QApplication::sendEvent(box.get(), &event);
    QCOMPARE(move.count(), 1);
    QCOMPARE(move.first().at(0).toInt(), buttonCode);
    QCOMPARE(move.first().at(1).toInt(), 1);
    QCOMPARE(move.first().at(2).toFloat(), 300 - 4 * T);  // outside the box while dragging
    QCOMPARE(move.first().at(3).toFloat(), 60 * T);
}

void PictureBoxTest::keyDownAfterClickGivesFocus_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("shiftCode");
    QTest::newRow("left") << Qt::Key_Left << Qt::KeyboardModifiers() << 37 << 0;
    QTest::newRow("up") << Qt::Key_Up << Qt::KeyboardModifiers() << 38 << 0;
    QTest::newRow("right") << Qt::Key_Right << Qt::KeyboardModifiers() << 39 << 0;
    QTest::newRow("down with shift")
        << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier) << 40 << 1;
    QTest::newRow("a letter, upper case") << Qt::Key_A << Qt::KeyboardModifiers() << 65 << 0;
    QTest::newRow("a digit") << Qt::Key_7 << Qt::KeyboardModifiers(Qt::ControlModifier) << 55 << 2;
    QTest::newRow("escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << 27 << 0;
}

void PictureBoxTest::keyDownAfterClickGivesFocus()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, keyCode);
    QFETCH(int, shiftCode);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* box = new PictureBox(Border::Sunken, &window);
    box->setMinimumSize(80, 50);
    layout->addWidget(field);
    layout->addWidget(box);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QVERIFY(field->hasFocus());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(box->hasFocus());
    QSignalSpy keyDown(box, &PictureBox::KeyDown);
    // To the focus widget; a modifier comes first as a key of its own.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    QCOMPARE(keyDown.count(), modifiers ? 2 : 1);
    QCOMPARE(keyDown.last().at(0).toInt(), keyCode);
    QCOMPARE(keyDown.last().at(1).toInt(), shiftCode);
}

void PictureBoxTest::mousePointerShapes()
{
    PictureBox box;
    box.setMousePointer(PictureBox::SizeNwsePointer);
    QCOMPARE(box.cursor().shape(), Qt::SizeFDiagCursor);
    box.setMousePointer(PictureBox::DefaultPointer);
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
}

// Coordinates come from arithmetic on user input: none of them may crash or hang the drawing.
void PictureBoxTest::wildCoordinatesDrawSafely_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity();
    QTest::newRow("huge") << 1e30f;
    QTest::newRow("huge negative") << -1e30f;
}

void PictureBoxTest::wildCoordinatesDrawSafely()
{
    QFETCH(float, value);
    auto box = makeBox(80, 60);
    box->setFillStyle(PictureBox::SolidFill);
    for (const int mode : {PictureBox::CopyPen, PictureBox::Invert}) {
        box->setDrawMode(mode);
        box->setScaleLeft(value);
        box->circle(true, value, 10, 100, 1);
        box->circle(false, 10, 10, value, value);
        box->line(false, value, 0, true, value, value, std::nullopt, PictureBox::BoxStyle::Box);
        box->line(true, 0, value, false, 20, 20, 0x0000FF, PictureBox::BoxStyle::FilledBox);
        box->setCurrentX(value);
        box->print(QStringLiteral("I"));
        box->paintPicture(box->image(), value, 0, 0, value, value, 300);
        box->setScaleLeft(0);
        box->setScaleTop(value);
        box->circle(false, 600, 450, 150, 1);
        box->setScaleTop(0);
    }
    // Still drawing afterwards.
    box->setDrawMode(PictureBox::CopyPen);
    box->cls();
    box->setFillColor(0x00FF00);
    box->circle(false, 600, 450, 300, 1);
    QCOMPARE(box->image().pixelColor(box->image().width() / 2, box->image().height() / 2),
             QColor(0, 255, 0));
}

QTEST_MAIN(PictureBoxTest)
#include "PictureBoxTest.moc"
