// What the window shows, pixel for pixel: checksums of the whole window and of the two sky
// images pinned for a few instants, orientations and views, so that work on how the window
// draws cannot change what it draws; and the screen, updated piece by piece as the instant
// moves, always equal to the window painted afresh.

#include "tests/support/FormFixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

Q_DECLARE_METATYPE(observer::CivilTime)

namespace {

// A checksum of the pixels alone, whatever format and resolution the image carries.
QString checksum(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(pixels.constScanLine(y), pixels.width() * 4));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// Nothing blinks or waits: the pixels are those of the state alone.
void settle()
{
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// The smallest rectangle holding every pixel that differs; empty when none does.
QRect differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.rect() | b.rect();
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    QRect found;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (qRed(l[x]) != qRed(r[x]) || qGreen(l[x]) != qGreen(r[x]) ||
                qBlue(l[x]) != qBlue(r[x]))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

QImage onScreen(QWidget& window) { return window.screen()->grabWindow(window.winId()).toImage(); }

}  // namespace

class WindowPixelsTest : public QObject {
    Q_OBJECT

private slots:
    // A pin against change: the checksums were taken from the window as it drew before its
    // drawing was made faster, with the fonts scripts/setup.sh installs. Changed pixels are a
    // fault unless the change was meant, and then the pins are taken anew.
    void pinnedAgainstChange_data()
    {
        QTest::addColumn<observer::CivilTime>("now");
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<int>("view");  // 0 wide, else the slider's magnification
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("sky");
        QTest::addColumn<QString>("strip");
        QTest::newRow("opening view, telescope")
            << observer::CivilTime{2024, 3, 1, 21, 0, 0} << true << 4 << "698e5e6029cad9ce"
            << "1761f78a7ce502b0"
            << "2f90effc26d8110f";
        QTest::newRow("wide, telescope")
            << observer::CivilTime{2024, 3, 1, 21, 0, 0} << true << 0 << "f5658f107371d1f3"
            << "5e330c1ddcf5cbbe"
            << "1781ee2a11c436e3";
        QTest::newRow("wide, binoculars, spot facing us")
            << observer::CivilTime{2019, 6, 10, 23, 45, 0} << false << 0 << "b95c818ce733eb2b"
            << "36b337888314a7a1"
            << "6b3f6fb849ee9834";
        QTest::newRow("most magnified, binoculars, spot facing us")
            << observer::CivilTime{2019, 6, 10, 23, 45, 0} << false << 6 << "70f70ff44e3da5f2"
            << "e09093995ac0af06"
            << "2029f6f79bc02705";
        QTest::newRow("most magnified, binoculars")
            << observer::CivilTime{2031, 11, 5, 3, 17, 0} << false << 6 << "9e0dd74a80a26786"
            << "f7b390ded69ba0dc"
            << "0b91aa0b226ef574";
        QTest::newRow("least magnified, telescope, far past")
            << observer::CivilTime{1905, 1, 31, 0, 59, 0} << true << 2 << "0c6706ebdaa900c0"
            << "2668a76331817c87"
            << "e5f8e513aef58235";
    }

    void pinnedAgainstChange()
    {
        QFETCH(observer::CivilTime, now);
        QFETCH(bool, telescope);
        QFETCH(int, view);
        FormFixture fx(now);
        // The window's own picture: the shadows box draws the phenomena library's instead.
        fx.control<QCheckBox>("Shadows")->setChecked(false);
        fx.control<QRadioButton>(telescope ? "Option1(1)" : "Option1(0)")->click();
        if (view == 0)
            fx.wideView();
        else
            fx.control<QSlider>("Slider1")->setValue(view);
        // The pins were taken before the window had its shadows box, events button, GRS
        // button and measuring button: with those hidden and the box unticked, the window
        // must be as it was.
        fx.control("Shadows")->hide();
        fx.control("Events")->hide();
        fx.control("GrsSetting")->hide();
        fx.control("MeasureImage")->hide();
        settle();

        const QString window = checksum(fx.form->grab().toImage());
        const QString sky = checksum(fx.control<toolkit::PictureBox>("Picture1")->image());
        const QString strip = checksum(fx.control<toolkit::PictureBox>("Picture2")->image());
        QTEST(window, "window");
        QTEST(sky, "sky");
        QTEST(strip, "strip");
    }

    // What reached the screen through every partial repaint is what one full paint gives.
    void screenFollowsEveryStep_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::newRow("opening view") << false;
        QTest::newRow("wide") << true;
    }

    void screenFollowsEveryStep()
    {
        QFETCH(bool, wide);
        FormFixture fx({2024, 3, 1, 21, 0, 0});
        if (wide)
            fx.wideView();
        settle();
        // From one full paint on (the style's focus marks are not this window's drawing).
        fx.form->update();
        settle();
        // Minutes across an hour, a day and a short caption's length change.
        const char* steps[][2] = {{"Hun", "59"}, {"Jikoku", "8"},  {"Hun", "0"}, {"Hi", "2"},
                                  {"Byo", "7"},  {"Jikoku", "23"}, {"Hun", "9"}};
        for (const auto& [name, text] : steps) {
            fx.field(name)->setText(QString::fromLatin1(text));
            settle();
            QCOMPARE(differing(onScreen(*fx.form), fx.form->grab().toImage()), QRect());
        }
    }
};

QTEST_MAIN(WindowPixelsTest)
#include "WindowPixelsTest.moc"
