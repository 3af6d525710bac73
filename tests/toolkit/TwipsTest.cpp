#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QResizeEvent>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <limits>

using namespace toolkit;

namespace {

using Setter = std::function<bool(QWidget*, double)>;
using Getter = std::function<double(const QWidget*)>;
using PixelOf = std::function<int(const QWidget*)>;

struct Coordinate {
    Setter set;
    Getter get;
    PixelOf pixels;
};

Coordinate coordinate(const QString& name)
{
    if (name == "left")
        return {[](QWidget* w, double t) {
                    setLeft(w, t);
                    return true;
                },
                Left, [](const QWidget* w) { return w->x(); }};
    if (name == "top")
        return {[](QWidget* w, double t) {
                    setTop(w, t);
                    return true;
                },
                Top, [](const QWidget* w) { return w->y(); }};
    if (name == "width")
        return {setWidth, Width, [](const QWidget* w) { return w->width(); }};
    return {setHeight, Height, [](const QWidget* w) { return w->height(); }};
}

// Records the outer height the adapter reports from inside each resize event.
class RecordingWindow : public QWidget {
public:
    QList<double> heightsSeen;

protected:
    void resizeEvent(QResizeEvent*) override { heightsSeen << windowHeight(this); }
};

}  // namespace

class TwipsTest : public QObject {
    Q_OBJECT
private slots:
    void toPixels_data();
    void toPixels();
    void designValueReadsBack_data();
    void designValueReadsBack();
    void sizeChangedElsewhereReadsTruthfully();
    void negativeSizeRefused_data();
    void negativeSizeRefused();
    void placeSetsAllFour();
    void windowSizeIsOuterSize();
    void windowPositionPlacesTheFrame();
    void windowHeightIsFixedAndWidthStaysFree();  // until released
    void windowHeightSeenInsideItsResize();
    void windowNeverNarrowerThanAPixel();
    void windowSizeRefusedWhenMinimizedOrMaximized_data();
    void windowSizeRefusedWhenMinimizedOrMaximized();
    void frameKeptInsideTheAvailableArea_data();
    void frameKeptInsideTheAvailableArea();
};

void TwipsTest::toPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("half rounds up") << 7.5 << 1;
    QTest::newRow("negative half rounds down") << -7.5 << -1;
    QTest::newRow("below half") << 22.4 << 1;
    QTest::newRow("design width") << 12100.0 << 807;
    QTest::newRow("huge is clamped") << 1e300 << int(QWIDGETSIZE_MAX);
    QTest::newRow("hugely negative is clamped") << -1e300 << -int(QWIDGETSIZE_MAX);
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TwipsTest::toPixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(toolkit::toPixels(twips), pixels);
}

void TwipsTest::designValueReadsBack_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<double>("twips");
    QTest::newRow("width not a whole pixel") << "width" << 12100.0;
    QTest::newRow("height with a fraction") << "height" << 6907.6;
    QTest::newRow("left") << "left" << 370.0;
    QTest::newRow("negative left") << "left" << -280.0;
    QTest::newRow("top") << "top" << 2765.0;
    QTest::newRow("zero width") << "width" << 0.0;
}

void TwipsTest::designValueReadsBack()
{
    QFETCH(QString, which);
    QFETCH(double, twips);
    QWidget parent;
    QWidget child(&parent);
    const Coordinate c = coordinate(which);
    QCOMPARE(c.get(&child), toTwips(c.pixels(&child)));
    QVERIFY(c.set(&child, twips));
    QCOMPARE(c.pixels(&child), toolkit::toPixels(twips));
    QCOMPARE(c.get(&child), twips);
}

void TwipsTest::sizeChangedElsewhereReadsTruthfully()
{
    QWidget parent;
    QWidget child(&parent);
    QVERIFY(setWidth(&child, 12100));
    child.resize(900, child.height());
    QCOMPARE(Width(&child), 13500.0);
    child.move(10, 20);
    QCOMPARE(Left(&child), 150.0);
}

void TwipsTest::negativeSizeRefused_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("width") << "width";
    QTest::newRow("height") << "height";
}

void TwipsTest::negativeSizeRefused()
{
    QFETCH(QString, which);
    QWidget parent;
    QWidget child(&parent);
    const Coordinate c = coordinate(which);
    QVERIFY(c.set(&child, 1665));
    const QRect before = child.geometry();
    QVERIFY(!c.set(&child, -1));
    QVERIFY(!c.set(&child, std::numeric_limits<double>::quiet_NaN()));
    QCOMPARE(child.geometry(), before);
    QCOMPARE(c.get(&child), 1665.0);
}

void TwipsTest::placeSetsAllFour()
{
    QWidget parent;
    QWidget child(&parent);
    place(&child, 360, 2760, 11000, 1665);
    QCOMPARE(child.geometry(), QRect(24, 184, 733, 111));
    QCOMPARE((QList<double>{Left(&child), Top(&child), Width(&child), Height(&child)}),
             (QList<double>{360, 2760, 11000, 1665}));
}

void TwipsTest::windowSizeIsOuterSize()
{
    QWidget window;
    // Before the first show Qt knows no frame: the outer size is the client size.
    QVERIFY(setWindowWidth(&window, 13100));
    QCOMPARE(window.width(), 873);
    QCOMPARE(windowWidth(&window), 13100.0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int frameWidth = window.frameGeometry().width() - window.width();
    const int frameHeight = window.frameGeometry().height() - window.height();
    if (frameWidth <= 0 || frameHeight <= 0)
        QSKIP("this platform draws no window frame");
    QCOMPARE(windowWidth(&window), toTwips(window.frameGeometry().width()));

    QVERIFY(setWindowWidth(&window, 13100));
    QCOMPARE(window.frameGeometry().width(), 873);
    QCOMPARE(window.width(), 873 - frameWidth);
    QCOMPARE(windowWidth(&window), 13100.0);

    QVERIFY(setWindowHeight(&window, 4934));
    QCOMPARE(window.frameGeometry().height(), 329);
    QCOMPARE(window.height(), 329 - frameHeight);
    QCOMPARE(windowHeight(&window), 4934.0);
}

void TwipsTest::windowPositionPlacesTheFrame()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setWindowPosition(&window, 1695, 1785);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(113, 119));
    QVERIFY(window.geometry().top() > 119);
    QCOMPARE(Left(&window), 1695.0);
    QCOMPARE(Top(&window), 1785.0);
}

void TwipsTest::windowHeightIsFixedAndWidthStaysFree()
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(setWindowHeight(&window, 4934));
    const int fixed = window.height();
    QCOMPARE(window.minimumHeight(), fixed);
    QCOMPARE(window.maximumHeight(), fixed);
    // What dragging the bottom edge asks for is clamped to the fixed height.
    window.resize(window.width(), fixed + 50);
    QCOMPARE(window.height(), fixed);

    QVERIFY(window.minimumWidth() < window.maximumWidth());
    QVERIFY(setWindowWidth(&window, 10480));
    QCOMPARE(windowWidth(&window), 10480.0);
    QCOMPARE(window.height(), fixed);

    // A later height may be larger or smaller than the one fixed before.
    QVERIFY(setWindowHeight(&window, 6907.6));
    QCOMPARE(windowHeight(&window), 6907.6);
    QCOMPARE(window.maximumHeight(), window.height());
    QVERIFY(setWindowHeight(&window, 3000));
    QCOMPARE(windowHeight(&window), 3000.0);
    QCOMPARE(window.minimumHeight(), window.height());

    // Released, the height is the window system's until it is fixed again.
    const int pinned = window.height();
    releaseWindowHeight(&window);
    window.resize(window.width(), pinned + 120);
    QCOMPARE(window.height(), pinned + 120);
    QVERIFY(setWindowHeight(&window, 3000));
    QCOMPARE(window.height(), pinned);
}

void TwipsTest::windowHeightSeenInsideItsResize()
{
    RecordingWindow window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.heightsSeen.clear();
    QVERIFY(setWindowHeight(&window, 6907.6));
    QCOMPARE(window.heightsSeen, QList<double>{6907.6});
    QVERIFY(setWindowHeight(&window, 4934));
    QCOMPARE(window.heightsSeen, (QList<double>{6907.6, 4934}));
    // The same height again is no size change.
    QVERIFY(setWindowHeight(&window, 4934));
    QCOMPARE(window.heightsSeen.size(), 2);
}

// Qt has nothing to paint a window of no width or height on: a click that repaints a
// framed box in it crashed the style.
void TwipsTest::windowNeverNarrowerThanAPixel()
{
    QWidget window;
    auto* frame = new QGroupBox(QStringLiteral("frame"), &window);
    auto* box = new QCheckBox(QStringLiteral("box"), frame);
    (new QVBoxLayout(frame))->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(setWindowWidth(&window, 0));
    QVERIFY(setWindowHeight(&window, 0));
    QCOMPARE(window.width(), 1);
    QCOMPARE(window.height(), 1);
    QCOMPARE(windowWidth(&window), toTwips(window.frameGeometry().width()));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(setWindowWidth(&window, 13100));
    QCOMPARE(windowWidth(&window), 13100.0);
}

void TwipsTest::windowSizeRefusedWhenMinimizedOrMaximized_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("minimized") << Qt::WindowMinimized;
    QTest::newRow("maximized") << Qt::WindowMaximized;
}

void TwipsTest::windowSizeRefusedWhenMinimizedOrMaximized()
{
    QFETCH(Qt::WindowState, state);
    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(state);
    const QSize before = window.size();
    QVERIFY(!setWindowHeight(&window, 4934));
    QVERIFY(!setWindowWidth(&window, 13100));
    QCOMPARE(window.size(), before);
    QCOMPARE(window.maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(window.windowState(), state);
}

void TwipsTest::frameKeptInsideTheAvailableArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    // The design place of an 885 x 330 frame on a 1920 x 1080 screen, and on the same
    // screen at a device pixel ratio of 2 (960 x 540 logical pixels, a 30 px panel at the top).
    QTest::newRow("fits: stays") << QRect(113, 119, 885, 330) << QRect(0, 0, 1920, 1080)
                                 << QPoint(113, 119);
    QTest::newRow("past the right edge")
        << QRect(113, 119, 885, 330) << QRect(0, 30, 960, 510) << QPoint(75, 119);
    QTest::newRow("past the bottom edge")
        << QRect(113, 300, 885, 330) << QRect(0, 30, 960, 510) << QPoint(75, 210);
    QTest::newRow("above and left of the area")
        << QRect(-40, 10, 885, 330) << QRect(0, 30, 960, 510) << QPoint(0, 30);
    QTest::newRow("larger than the area: top-left corner in view")
        << QRect(113, 119, 885, 330) << QRect(0, 30, 800, 300) << QPoint(0, 30);
    QTest::newRow("area not at the origin")
        << QRect(1900, 119, 885, 330) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 119);
}

void TwipsTest::frameKeptInsideTheAvailableArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    QCOMPARE(placedInside(frame, available), corner);
}

QTEST_MAIN(TwipsTest)
#include "TwipsTest.moc"
