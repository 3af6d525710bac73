// The real program in a real window: started under Xvfb with openbox, driven from outside
// as a user drives it (clicks, typing, drags, the title bar, the close box, signals), and
// checked by what a user sees: screenshot pixels, the clipboard, the exit status.

#include "XDesktop.h"
#include "ephemeris/ephemeris.h"
#include "observer/Site.h"
#include "observing/NightRows.h"
#include "toolkit/Utf16.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <optional>

namespace {

constexpr int TwipsPerPixel = 15;
constexpr QSize Screen(1920, 1080);
// Where the window's design puts the controls the tests touch, client twips.
constexpr QPoint NenAt(360 + 367, 840 + 187);
constexpr QPoint TukiAt(1560 + 247, 840 + 187);
constexpr QPoint HiAt(2580 + 247, 840 + 187);
constexpr QPoint JikokuAt(440 + 247, 1320 + 187);
constexpr QPoint HunAt(1560 + 247, 1320 + 187);
constexpr QPoint ByoAt(2580 + 247, 1320 + 187);
constexpr QPoint VSminUpArrow(2040 + 100, 1320 + 75);
constexpr QPoint Command1At(1920 + 470, 1920 + 240);
constexpr QPoint Command2At(7320 + 352, 1920 + 180);
constexpr QPoint Check1At(8040 + 100, 2040 + 100);
constexpr QPoint GrsSettingAt(11475 + 450, 1950 + 157);
constexpr QPoint EventsAt(10260 + 570, 1935 + 187);
constexpr QPoint SkyTopLeft(370, 2760);
constexpr double CopyselWidth = 1575;
constexpr double CopyselTop = 2400 + 170;
constexpr double SkyMargin = 1000;  // the sky is this much narrower than the window
constexpr double DesignWidth = 13100;
constexpr double JupiterRadius = 190;  // twips at scale 1, magnification 1
constexpr int OpeningZoom = 4;
constexpr int SunkenBorder =
    2;  // pixels around a picture box's drawing area   // Slider1's position when the window opens

struct Rgb {
    int r, g, b;
};
// Jupiter's disk and the moons I..IV as drawn (0x00BBGGRR in the window's tables).
constexpr Rgb DiskColour{0xFF, 0xBE, 0x4F};
constexpr Rgb MoonColour[4] = {
    {0xFF, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0xFF}};
constexpr Rgb SpotColour{0xFF, 0x00, 0x00};

bool near(QRgb p, Rgb c, int tolerance = 60)
{
    return std::abs(qRed(p) - c.r) <= tolerance && std::abs(qGreen(p) - c.g) <= tolerance &&
           std::abs(qBlue(p) - c.b) <= tolerance;
}

bool isSkyBlack(QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; }

using toolkit::u16;

QString tavorinPath() { return QStringLiteral(TAVORIN_EXECUTABLE); }

QString describe(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A settings folder of a case's own, shared by the runs the case starts.
struct SettingsFolder {
    QTemporaryDir dir;
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert("XDG_CONFIG_HOME", dir.path());
        return env;
    }
};

// A window's client area and the frame the window manager drew round it, on the screen.
struct Framed {
    QRect client, frame;
};
std::optional<Framed> framedWindow(const XDesktop& desktop, const QString& window)
{
    const QString info = desktop.run("xwininfo", {"-id", window});
    auto field = [&](const char* name) {
        const int at = info.indexOf(name);
        return at < 0 ? -1 : info.mid(at + int(strlen(name))).section('\n', 0, 0).trimmed().toInt();
    };
    const QRect client(field("Absolute upper-left X:"), field("Absolute upper-left Y:"),
                       field("Width:"), field("Height:"));
    // left, right, top, bottom
    const QString extents = desktop.run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    const QStringList parts = extents.section('=', 1).split(',');
    if (parts.size() != 4 || client.width() <= 0)
        return std::nullopt;
    return Framed{client, client.adjusted(-parts[0].trimmed().toInt(), -parts[2].trimmed().toInt(),
                                          parts[1].trimmed().toInt(), parts[3].trimmed().toInt())};
}

// The frame of the one visible window whose title the pattern matches, once it stays put.
std::optional<QRect> settledFrame(const XDesktop& desktop, const QString& title)
{
    std::optional<QRect> seen, previous;
    XDesktop::waitFor(
        [&] {
            const QByteArray ids =
                desktop.run("xdotool", {"search", "--onlyvisible", "--name", title}).trimmed();
            previous = seen;
            seen.reset();
            if (!ids.isEmpty() && !ids.contains('\n'))
                if (const std::optional<Framed> framed = framedWindow(desktop, ids))
                    seen = framed->frame;
            return seen && seen == previous;
        },
        10000);
    return seen && seen == previous ? seen : std::nullopt;
}

// The sky's drawing area on a screenshot, and Jupiter's disk found on it.
struct Sky {
    QRect area;
    QPointF diskCentre;
    double diskRadius = 0;  // horizontal, pixels
    bool diskFound = false;
};

// The running program, its window and where its controls stand on the screen.
class Tavorin {
public:
    Tavorin(XDesktop& desktop, QProcessEnvironment extra = {}) : desktop_(desktop)
    {
        QProcessEnvironment env = desktop.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The program remembers how it was left: a case that names no settings folder gets
        // one of its own, so what one case leaves reaches no other, nor the user's own.
        if (!extra.contains("XDG_CONFIG_HOME")) {
            settings_ = std::make_unique<QTemporaryDir>();
            env.insert("XDG_CONFIG_HOME", settings_->path());
        }
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        ratio_ = env.value("QT_SCALE_FACTOR", "1").toDouble();
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(tavorinPath(), {});
    }
    ~Tavorin()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Waits until the window manager has framed the window and the sky is drawn.
    bool waitShown()
    {
        if (!process_.waitForStarted(10000))
            return false;
        return XDesktop::waitFor(
            [&] {
                const QByteArray ids =
                    desktop_.run("xdotool", {"search", "--onlyvisible", "--pid",
                                             QString::number(process_.processId())});
                window_ = ids.trimmed().split('\n').last();
                if (window_.isEmpty() || !readGeometry())
                    return false;
                return sky(desktop_.screenshot()).diskFound;
            },
            30000);
    }

    bool readGeometry()
    {
        const std::optional<Framed> framed = framedWindow(desktop_, window_);
        if (!framed)
            return false;
        client_ = framed->client;
        frame_ = framed->frame;
        return true;
    }

    QString window() const { return window_; }
    QRect client() const { return client_; }
    QRect frame() const { return frame_; }
    QProcess& process() { return process_; }

    // A design position in client twips as a screen pixel.
    QPoint at(QPointF twips) const
    {
        return client_.topLeft() + QPoint(int(std::lround(twips.x() / TwipsPerPixel * ratio_)),
                                          int(std::lround(twips.y() / TwipsPerPixel * ratio_)));
    }
    // The outer width in twips.
    double outerWidth() const { return frame_.width() / ratio_ * TwipsPerPixel; }
    // The display scale the layout derives from it.
    double viewScale() const { return double(float(outerWidth() / DesignWidth)); }
    // Copysel stands where the layout puts it: from the sky's width, not its right edge.
    QPoint copyselAt() const
    {
        const double skyWidth = outerWidth() - SkyMargin;
        return at({skyWidth - CopyselWidth + 300 + CopyselWidth / 2, CopyselTop});
    }

    void click(QPoint p, int times = 1) const
    {
        desktop_.run("xdotool",
                     {"mousemove", QString::number(p.x()), QString::number(p.y()), "click",
                      "--repeat", QString::number(times), "--delay", "30", "1"});
    }
    void clickTwips(QPointF twips) const { click(at(twips)); }

    // Replaces a field's text as a user does: click into it, select all, type.
    void type(QPointF field, const QString& text) const
    {
        clickTwips(field);
        desktop_.run("xdotool", {"key", "ctrl+a"});
        desktop_.run("xdotool", {"type", "--delay", "20", text});
    }
    // A field's text as a user gets it: select all, copy, paste elsewhere.
    QString fieldText(QPointF field) const
    {
        desktop_.run("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
        clickTwips(field);
        desktop_.run("xdotool", {"key", "ctrl+a", "ctrl+c"});
        QString text;
        XDesktop::waitFor(
            [&] {
                text = desktop_.run("xclip", {"-selection", "clipboard", "-o"});
                return !text.isEmpty();
            },
            5000);
        return text.trimmed();
    }

    Sky sky(const QImage& shot) const
    {
        Sky s;
        if (shot.isNull())
            return s;
        const int border = int(SunkenBorder * ratio_);
        const QPoint corner = at(SkyTopLeft) + QPoint(border, border);  // inside the sunken border
        if (!shot.rect().contains(corner + QPoint(4, 4)) ||
            !isSkyBlack(shot.pixel(corner + QPoint(4, 4))))
            return s;
        // The black runs to the border; a body on one line stops that line short, so the
        // longest of a few lines is the sky's extent.
        int right = corner.x() + 4;
        for (int y : {corner.y() + 3, corner.y() + 6, corner.y() + 9}) {
            int x = corner.x() + 4;
            while (x + 1 < shot.width() && isSkyBlack(shot.pixel(x + 1, y)))
                ++x;
            right = std::max(right, x);
        }
        int bottom = corner.y() + 4;
        for (int i = 0; i <= 8; ++i) {
            const int x = corner.x() + 4 + (right - corner.x() - 8) * i / 8;
            int y = corner.y() + 4;
            while (y + 1 < shot.height() && isSkyBlack(shot.pixel(x, y + 1)))
                ++y;
            bottom = std::max(bottom, y);
        }
        s.area = QRect(corner, QPoint(right, bottom));
        // The disk: the extent of its colour inside the sky.
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (int y = s.area.top(); y <= s.area.bottom(); ++y)
            for (int x = s.area.left(); x <= s.area.right(); ++x)
                if (near(shot.pixel(x, y), DiskColour, 40)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        if (minX <= maxX && maxX - minX >= 4) {
            s.diskFound = true;
            s.diskCentre = QPointF((minX + maxX) / 2.0, (minY + maxY) / 2.0);
            s.diskRadius = (maxX - minX + 1) / 2.0;
        }
        return s;
    }

    // The magnification the disk's size shows.
    int zoomShown(const Sky& s) const
    {
        return int(std::lround(s.diskRadius * TwipsPerPixel / (JupiterRadius * viewScale())));
    }

    // The process's end within the time; its exit status, or nothing if it did not end
    // or crashed.
    std::optional<int> waitEnded(int timeoutMs)
    {
        if (!process_.waitForFinished(timeoutMs))
            return std::nullopt;
        if (process_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return process_.exitCode();
    }

    // The close box at the right end of the title bar.
    QPoint closeBox() const
    {
        const int titleHeight = client_.top() - frame_.top();
        return {frame_.right() - titleHeight / 2 - 2, frame_.top() + titleHeight / 2};
    }
    QPoint titleBar() const
    {
        return {frame_.center().x(), frame_.top() + (client_.top() - frame_.top()) / 2};
    }

    // Keys pressed in this window, brought to the front first.
    void pressInWindow(const QString& keys) const
    {
        desktop_.run("xdotool", {"windowactivate", "--sync", window_});
        desktop_.run("xdotool", {"key", keys});
    }

private:
    XDesktop& desktop_;
    std::unique_ptr<QTemporaryDir> settings_;
    QProcess process_;
    QString window_;
    QRect client_;
    QRect frame_;
    double ratio_ = 1;  // device pixels per logical pixel
};

// The JST instant the tests type into the fields, and the moons' places then.
struct Instant {
    int year, month, day, hour, minute;
};

// The moons at the instant as the window opens to draw them, 影と食 ticked: the phenomena
// library's places, in Jupiter radii (X west, Y north).
struct MoonPlaces {
    std::array<double, 4> X, Y;
};
MoonPlaces moonsAt(const Instant& jst)
{
    const double day = jst.day + (jst.hour - 9 + jst.minute / 60.0) / 24.0;  // UT = JST - 9 h
    const auto states = phenomena::StateAt(ephemeris::JulianDay(jst.year, jst.month, day));
    MoonPlaces places;
    for (size_t i = 0; i < 4; ++i) {
        places.X[i] = states[i].x;
        places.Y[i] = states[i].y;
    }
    return places;
}

bool colourAround(const QImage& shot, QPointF centre, Rgb colour, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p(int(std::lround(centre.x())) + dx, int(std::lround(centre.y())) + dy);
            if (shot.rect().contains(p) && near(shot.pixel(p), colour))
                return true;
        }
    return false;
}

}  // namespace

class WindowE2ETest : public QObject {
    Q_OBJECT

    std::unique_ptr<XDesktop> desktop;

    void typeInstant(Tavorin& app, const Instant& t)
    {
        app.type(NenAt, QString::number(t.year));
        app.type(TukiAt, QString::number(t.month));
        app.type(HiAt, QString::number(t.day));
        app.type(JikokuAt, QString::number(t.hour));
        app.type(HunAt, QString::number(t.minute));
        app.type(ByoAt, "0");
    }

    // An instant with no moon and no shadow near the disk, so that the disk found on the
    // screen is Jupiter's alone whatever the clock reads when the test runs.
    void typeQuietInstant(Tavorin& app)
    {
        typeInstant(app, {2024, 3, 1, 21, 58});
        QTRY_COMPARE_WITH_TIMEOUT(app.fieldText(HunAt), QString("58"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(app.fieldText(ByoAt), QString("0"), 5000);
    }

    QString activeTitle() const
    {
        return QString::fromUtf8(desktop->run("xdotool", {"getactivewindow", "getwindowname"}));
    }
    // True once the window in front has a title the pattern matches.
    bool activeBecomes(const QString& pattern) const
    {
        const QRegularExpression title(pattern);
        return XDesktop::waitFor([&] { return title.match(activeTitle()).hasMatch(); }, 5000);
    }
    bool anyWindowNamed(const QString& pattern) const
    {
        return !desktop->run("xdotool", {"search", "--onlyvisible", "--name", pattern})
                    .trimmed()
                    .isEmpty();
    }

    // Moved and widened by the window manager, as a user drags its corner and title; true
    // once the window stands there and its height, which follows the width, has settled.
    bool moveAndWiden(Tavorin& app, QPoint to, int clientWidth) const
    {
        // A window manager busy with the window's first frame may drop a request, so one
        // that has not taken after a while is made again, as a user drags once more.
        for (int attempt = 0; attempt < 3; ++attempt) {
            desktop->run("xdotool", {"windowsize", app.window(), QString::number(clientWidth),
                                     QString::number(app.client().height())});
            desktop->run("xdotool", {"windowmove", app.window(), QString::number(to.x()),
                                     QString::number(to.y())});
            QRect previous;
            if (XDesktop::waitFor(
                    [&] {
                        const QRect seen = app.readGeometry() ? app.frame() : QRect();
                        const bool settled = seen == previous;
                        previous = seen;
                        return settled && app.client().width() == clientWidth &&
                               (seen.topLeft() == to || app.client().topLeft() == to);
                    },
                    10000))
                return true;
        }
        return false;
    }

    // True once the window's frame is the one expected.
    static bool framedAs(Tavorin& app, const QRect& expected)
    {
        return XDesktop::waitFor([&] { return app.readGeometry() && app.frame() == expected; },
                                 5000);
    }

    static bool quitWithCtrlQ(Tavorin& app)
    {
        app.pressInWindow("ctrl+q");
        return app.waitEnded(10000) == std::optional<int>(0);
    }

    // Where a run in the folder opened its window, and where it left it moved and widened.
    struct Left {
        QRect opened, left;
    };
    std::optional<Left> runAndLeaveMoved(const SettingsFolder& folder) const
    {
        Tavorin app(*desktop, folder.environment());
        if (!app.waitShown())
            return std::nullopt;
        const QRect opened = app.frame();
        if (!moveAndWiden(app, {300, 200}, 1100))
            return std::nullopt;
        const QRect left = app.frame();
        if (!quitWithCtrlQ(app))
            return std::nullopt;
        return Left{opened, left};
    }

    bool openTheNightsList(const Tavorin& app) const
    {
        app.clickTwips(EventsAt);
        return activeBecomes(u16(u"衛星現象"));
    }

private slots:
    void initTestCase()
    {
        const QStringList missing = XDesktop::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable("missing tools: " + missing.join(", ") +
                                               " (bash scripts/setup.sh installs them)"));
        QVERIFY2(QFile::exists(tavorinPath()), qPrintable("no executable at " + tavorinPath()));
        desktop = std::make_unique<XDesktop>();
        const QString error = desktop->start(Screen);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { desktop.reset(); }

    // The disk at the sky's drawing centre, the farthest moon in view where the phenomena
    // library puts it for the typed instant, mirrored between telescope and binoculars.
    void skyShowsTheTypedInstant_data()
    {
        QTest::addColumn<bool>("binoculars");
        QTest::newRow("telescope (inverted)") << false;
        QTest::newRow("binoculars (upright)") << true;
    }

    void skyShowsTheTypedInstant()
    {
        QFETCH(bool, binoculars);
        Tavorin app(*desktop);
        QVERIFY2(app.waitShown(), "the window did not show a sky with Jupiter");
        const Instant instant{2024, 3, 1, 21, 0};
        typeInstant(app, instant);
        if (binoculars) {
            // Option1(0) stands under the strip (260 twips), its button at the sky's left edge.
            const Sky before = app.sky(desktop->screenshot());
            app.click(QPoint(before.area.left() + 6, before.area.bottom() + 2 + 17 + 8));
        }
        QTest::qWait(300);
        const QImage shot = desktop->screenshot();
        const Sky sky = app.sky(shot);
        QVERIFY(sky.diskFound);
        QVERIFY(near(shot.pixel(sky.diskCentre.toPoint()), DiskColour, 120) ||
                !isSkyBlack(shot.pixel(sky.diskCentre.toPoint())));
        const int zoom = app.zoomShown(sky);
        QVERIFY2(zoom >= 1 && zoom <= 6, qPrintable(QString::number(sky.diskRadius)));
        QVERIFY2(std::abs(sky.diskRadius -
                          JupiterRadius * app.viewScale() * zoom / TwipsPerPixel) <= 1.5,
                 qPrintable(QString("disk radius %1 px").arg(sky.diskRadius)));

        const MoonPlaces moons = moonsAt(instant);
        // Jupiter's drawn radius is a radius of the moons' distances.
        const double perRadius = JupiterRadius * app.viewScale() * zoom / TwipsPerPixel;
        // West to the right in binoculars (north up), to the left in the telescope.
        const double sign = binoculars ? 1 : -1;
        int checked = -1;
        double farthest = 0;
        for (int i = 0; i < 4; ++i) {
            const QPointF offset = QPointF(sign * moons.X[i], -sign * moons.Y[i]) * perRadius;
            const bool hidden = std::abs(moons.X[i]) < 1.2;
            // Its mirror image in the sky too, where no moon of its colour may stand.
            const QRect inner = sky.area.adjusted(6, 6, -6, -6);
            if (!hidden && inner.contains((sky.diskCentre + offset).toPoint()) &&
                inner.contains((sky.diskCentre - offset).toPoint()) &&
                std::abs(moons.X[i]) > farthest) {
                farthest = std::abs(moons.X[i]);
                checked = i;
            }
        }
        QVERIFY2(checked >= 0, "no moon in view at the typed instant");
        const QPointF at =
            sky.diskCentre + QPointF(sign * moons.X[checked], -sign * moons.Y[checked]) * perRadius;
        QVERIFY2(
            colourAround(shot, at, MoonColour[checked], 3),
            qPrintable(QString("moon %1 not at %2, %3").arg(checked + 1).arg(at.x()).arg(at.y())));
        const QPointF mirrored =
            sky.diskCentre - QPointF(sign * moons.X[checked], -sign * moons.Y[checked]) * perRadius;
        QVERIFY2(!colourAround(shot, mirrored, MoonColour[checked], 1), "the moon stands mirrored");
    }

    // GRS… opens its dialog on the real desktop: a longitude saved there half a turn from the
    // prediction turns the spot away from the Earth, and it is in the window's own file.
    void grsDialogTurnsTheSpot()
    {
        QTemporaryDir home;
        QProcessEnvironment settings;
        settings.insert("XDG_CONFIG_HOME", home.path());
        Tavorin app(*desktop, settings);
        QVERIFY(app.waitShown());
        // The prediction puts the spot near the central meridian: 053.0 against CM II 052.10.
        typeInstant(app, {2024, 3, 1, 17, 0});
        const auto spotPixels = [&] {
            const QImage shot = desktop->screenshot();
            const Sky sky = app.sky(shot);
            const double r = sky.diskRadius * 0.9;
            int n = 0;
            for (double dy = -r; dy <= r; ++dy)
                for (double dx = -r; dx <= r; ++dx)
                    n += dx * dx + dy * dy <= r * r &&
                         near(shot.pixel((sky.diskCentre + QPointF(dx, dy)).toPoint()), SpotColour);
            return n;
        };
        QVERIFY(XDesktop::waitFor([&] { return spotPixels() > 0; }, 5000));

        app.clickTwips(GrsSettingAt);
        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         return !desktop
                                     ->run("xdotool", {"search", "--onlyvisible", "--name", "^GRS"})
                                     .trimmed()
                                     .isEmpty();
                     },
                     10000),
                 "GRS… opened no dialog");
        // The dialog opens in its longitude field; the drift left as it is means none.
        desktop->run("xdotool", {"type", "--delay", "20", "233"});
        desktop->run("xdotool", {"key", "Tab"});
        desktop->run("xdotool", {"type", "--delay", "20", "2024-03-01 17:00"});
        desktop->run("xdotool", {"key", "Return"});
        QVERIFY2(XDesktop::waitFor([&] { return spotPixels() == 0; }, 5000),
                 "the spot still faces the Earth");

        QProcess grs;
        QProcessEnvironment env = desktop->environment();
        env.insert("XDG_CONFIG_HOME", home.path());
        grs.setProcessEnvironment(env);
        grs.start(tavorinPath(), {"grs"});
        QVERIFY(grs.waitForFinished(20000));
        QCOMPARE(grs.readAllStandardOutput(), "233@2024-03-01T17:00:00+09:00,0\n");
    }

    // The minute's up arrow steps the minute; the field shows it.
    void spinArrowStepsTheMinute()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        typeInstant(app, {2024, 3, 1, 21, 58});
        app.click(app.at(VSminUpArrow), 3);
        QTRY_COMPARE_WITH_TIMEOUT(app.fieldText(HunAt), QString("1"), 5000);
        QCOMPARE(app.fieldText(JikokuAt), QString("22"));
    }

    // The window opens magnified (広域); the button goes to the wide view and back.
    void zoomButtonTogglesTheMagnification()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        typeQuietInstant(app);
        Sky sky = app.sky(desktop->screenshot());
        QCOMPARE(app.zoomShown(sky), OpeningZoom);
        app.clickTwips(Command2At);
        QVERIFY(XDesktop::waitFor(
            [&] {
                sky = app.sky(desktop->screenshot());
                return sky.diskFound && app.zoomShown(sky) == 1;
            },
            5000));
        // In the wide view Jupiter stands 20 twips above and left of the sky's middle.
        const QPointF middle =
            QPointF(sky.area.topLeft()) + QPointF(sky.area.width(), sky.area.height()) / 2.0;
        QVERIFY(std::abs(sky.diskCentre.x() - (middle.x() - 20.0 / TwipsPerPixel)) <= 2);
        app.clickTwips(Command2At);
        QVERIFY(XDesktop::waitFor(
            [&] {
                sky = app.sky(desktop->screenshot());
                return sky.diskFound && app.zoomShown(sky) == OpeningZoom;
            },
            5000));
    }

    // Ticked 画面移動, a drag moves the drawing with the pointer (trailing it).
    void dragPansTheView()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        typeQuietInstant(app);
        const Sky before = app.sky(desktop->screenshot());
        app.clickTwips(Check1At);
        const QPoint from = before.area.topLeft() + QPoint(40, 20);
        desktop->run("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y()),
                                 "mousedown", "1"});
        for (int step = 1; step <= 6; ++step)
            desktop->run("xdotool", {"mousemove", QString::number(from.x() + 10 * step),
                                     QString::number(from.y() + 5 * step)});
        desktop->run("xdotool", {"mouseup", "1"});
        Sky after;
        QVERIFY(XDesktop::waitFor(
            [&] {
                after = app.sky(desktop->screenshot());
                return after.diskFound && after.diskCentre != before.diskCentre;
            },
            5000));
        const QPointF moved = after.diskCentre - before.diskCentre;
        QVERIFY2(moved.x() > 5 && moved.x() <= 61 && moved.y() > 2 && moved.y() <= 31,
                 qPrintable(QString("moved %1, %2").arg(moved.x()).arg(moved.y())));
    }

    // Copy without a selection puts the whole sky on the clipboard as a picture, in the
    // formats image viewers paste; with a selection, just the selected rectangle.
    void copyPutsThePictureOnTheClipboard()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        const Sky sky = app.sky(desktop->screenshot());
        app.click(app.copyselAt());
        QByteArray targets;
        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         targets = desktop->run("xclip",
                                                {"-selection", "clipboard", "-t", "TARGETS", "-o"});
                         return targets.contains("image/png");
                     },
                     5000),
                 targets.constData());
        QVERIFY2(targets.contains("image/bmp"), targets.constData());
        QImage pasted = QImage::fromData(
            desktop->run("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
        QCOMPARE(pasted.size(), sky.area.size());

        const QPoint from = sky.area.topLeft() + QPoint(30, 10);
        const QSize selected(120, 30);
        desktop->run("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y()),
                                 "mousedown", "1", "mousemove", QString::number(from.x() + 60),
                                 QString::number(from.y() + 15), "mousemove",
                                 QString::number(from.x() + selected.width()),
                                 QString::number(from.y() + selected.height()), "mouseup", "1"});
        desktop->run("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
        app.click(app.copyselAt());
        QVERIFY(XDesktop::waitFor(
            [&] {
                pasted = QImage::fromData(
                    desktop->run("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}),
                    "PNG");
                return !pasted.isNull();
            },
            5000));
        // The picture is the drawing area of a box of the selection's size, inside its border.
        const QSize expected = selected - QSize(2 * SunkenBorder, 2 * SunkenBorder);
        QVERIFY2(std::abs(pasted.width() - expected.width()) <= 1 &&
                     std::abs(pasted.height() - expected.height()) <= 1,
                 qPrintable(QString("%1 x %2").arg(pasted.width()).arg(pasted.height())));
    }

    // Maximized in the magnified view it opens in, the window takes the screen's height and
    // the sky grows with it, the disk whole and in the sky's middle; restored, the window's
    // height follows its width again.
    void maximizeGivesTheSkyTheHeight()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        typeQuietInstant(app);
        Sky restored;
        QVERIFY(XDesktop::waitFor(
            [&] {
                app.readGeometry();
                restored = app.sky(desktop->screenshot());
                return restored.diskFound && app.zoomShown(restored) == OpeningZoom;
            },
            5000));
        const QRect normalFrame = app.frame();
        app.click(app.titleBar(), 2);  // openbox maximizes on a double click on the title
        Sky maximized;
        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         app.readGeometry();
                         maximized = app.sky(desktop->screenshot());
                         return app.frame().height() > Screen.height() * 9 / 10 &&
                                maximized.diskFound &&
                                maximized.area.height() > restored.area.height();
                     },
                     10000),
                 qPrintable(QString("window %1 px high, sky %2 px high (restored %3), disk %4")
                                .arg(app.frame().height())
                                .arg(maximized.area.height())
                                .arg(restored.area.height())
                                .arg(maximized.diskFound)));
        QVERIFY(maximized.area.height() > 2 * restored.area.height());
        const double diskTop = maximized.diskCentre.y() - maximized.diskRadius;
        QVERIFY2(diskTop > maximized.area.top() &&
                     maximized.diskCentre.y() + maximized.diskRadius < maximized.area.bottom(),
                 "the disk is cut off");
        const QPointF off = maximized.diskCentre - QPointF(maximized.area.center());
        QVERIFY2(std::abs(off.x()) < maximized.area.width() / 6.0 &&
                     std::abs(off.y()) < maximized.area.height() / 6.0,
                 qPrintable(QString("the disk's centre is %1, %2 px from the sky's middle")
                                .arg(off.x())
                                .arg(off.y())));

        app.click(app.titleBar(), 2);
        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         app.readGeometry();
                         return app.frame().size() == normalFrame.size();
                     },
                     10000),
                 qPrintable(QString("restored to %1 x %2, not %3 x %4")
                                .arg(app.frame().width())
                                .arg(app.frame().height())
                                .arg(normalFrame.width())
                                .arg(normalFrame.height())));
    }

    // The events list of a night with shadow transits: a row activated with the keyboard
    // brings its instant to the sky, where the shadow now darkens the disk.
    void eventsListBringsAShadowToTheSky()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        // 22 December 2026, 19:00 JST: nothing in progress yet.
        typeInstant(app, {2026, 12, 22, 19, 0});
        const auto shadowPixels = [&](const QImage& shot, const Sky& s) {
            int n = 0;
            const double r = s.diskRadius * 0.85;
            for (int y = int(s.diskCentre.y() - r); y <= int(s.diskCentre.y() + r); ++y)
                for (int x = int(s.diskCentre.x() - r); x <= int(s.diskCentre.x() + r); ++x)
                    if (std::hypot(x - s.diskCentre.x(), (y - s.diskCentre.y()) / 0.94) < r &&
                        isSkyBlack(shot.pixel(x, y)))
                        ++n;
            return n;
        };
        QImage shot;
        Sky before;
        QVERIFY(XDesktop::waitFor(
            [&] {
                shot = desktop->screenshot();
                before = app.sky(shot);
                return before.diskFound;
            },
            5000));
        QCOMPARE(shadowPixels(shot, before), 0);

        // The first row after which a shadow is well inside the disk.
        ephemeris::GrsTable grsTable{};
        ephemeris::FillGrsTable(grsTable);
        // The rows as listed, the GRS's transits among them (the settings hold no measurement).
        const auto rows = observing::RowsOf({2026, 12, 22}, observer::DefaultSite().place,
                                            observing::ListedGrs{&grsTable, std::nullopt});
        int pick = -1;
        for (size_t i = 0; i < rows.size() && pick < 0; ++i) {
            for (const phenomena::MoonState& m : phenomena::StateAt(rows[i].jdUt)) {
                if (m.shadowInTransit && std::abs(m.shadowX) < 0.6)
                    pick = int(i);
            }
        }
        QVERIFY(pick > 0);

        app.clickTwips(EventsAt);
        // Open, and given the focus by the window manager.
        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         return desktop->run("xdotool", {"getactivewindow", "getwindowname"})
                             .contains(QString::fromUtf16(u"衛星現象").toUtf8());
                     },
                     5000),
                 "the events window did not open");
        for (int i = 0; i < pick; ++i)
            desktop->run("xdotool", {"key", "Down"});
        desktop->run("xdotool", {"key", "Return"});

        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         shot = desktop->screenshot();
                         const Sky after = app.sky(shot);
                         return after.diskFound && shadowPixels(shot, after) > 4;
                     },
                     5000),
                 "no shadow on the disk");
        const observer::CivilTime& t = rows[size_t(pick)].jst;
        QCOMPARE(app.fieldText(HunAt), QString::number(t.minute));
        QCOMPARE(app.fieldText(ByoAt), QString::number(t.second));
    }

    // 観測地… in the events window: a city picked from the keyboard and saved, the night's
    // line names it at once, and the command line uses the same site.
    void siteDialogSetsTheEventsSite()
    {
        QTemporaryDir home;
        QProcessEnvironment settings;
        settings.insert("XDG_CONFIG_HOME", home.path());
        Tavorin app(*desktop, settings);
        QVERIFY(app.waitShown());
        QVERIFY2(openTheNightsList(app), "the events window did not open");
        // From the list back to 観測地…, and the dialog opens in its list of cities.
        desktop->run("xdotool", {"key", "shift+Tab", "space"});
        QVERIFY2(XDesktop::waitFor([&] { return activeTitle().startsWith(u16(u"観測地")); }, 5000),
                 "観測地… opened no dialog");
        // 札幌, 仙台, 東京, 名古屋, 大阪 below the prompt; Enter is 保存.
        for (int i = 0; i < 5; ++i)
            desktop->run("xdotool", {"key", "Down"});
        desktop->run("xdotool", {"key", "Return"});
        QVERIFY2(XDesktop::waitFor([&] { return activeTitle().contains(u16(u"衛星現象")); }, 5000),
                 "the dialog did not close");

        // The window's title names the site the list and its line are now for.
        QVERIFY2(XDesktop::waitFor([&] { return activeTitle().contains(u16(u"（大阪）")); }, 5000),
                 qPrintable("the events window's title reads: " + activeTitle()));

        QProcess site;
        QProcessEnvironment env = desktop->environment();
        env.insert("XDG_CONFIG_HOME", home.path());
        site.setProcessEnvironment(env);
        site.start(tavorinPath(), {"site"});
        QVERIFY(site.waitForFinished(20000));
        QVERIFY(QString::fromUtf8(site.readAllStandardOutput()).contains(u16(u"大阪")));
    }

    // 月間図… from the keyboard: the chart of the month shown opens in a window of its own,
    // PageDown brings the next month and Esc goes back to the events window.
    void chartOpensAndStepsAMonth()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        typeInstant(app, {2026, 12, 22, 19, 0});
        QVERIFY2(openTheNightsList(app), "the events window did not open");
        desktop->run("xdotool", {"key", "alt+g"});
        QVERIFY2(
            XDesktop::waitFor(
                [&] { return activeTitle().contains(u16(u"2026年12月　ガリレオ衛星")); }, 5000),
            qPrintable("the chart did not open: " + activeTitle()));
        desktop->run("xdotool", {"key", "Next"});
        QVERIFY2(XDesktop::waitFor(
                     [&] { return activeTitle().contains(u16(u"2027年1月　ガリレオ衛星")); }, 5000),
                 qPrintable("the chart did not step: " + activeTitle()));
        desktop->run("xdotool", {"key", "Escape"});
        QVERIFY2(XDesktop::waitFor([&] { return activeTitle().contains(u16(u"衛星現象")); }, 5000),
                 qPrintable("Esc left the chart open: " + activeTitle()));
    }

    // Ctrl+Q ends the program as 終了 does, from the main window and from the night's list.
    void quitKeyEndsTheProgram_data()
    {
        QTest::addColumn<bool>("fromTheList");
        QTest::newRow("main window") << false;
        QTest::newRow("night's list") << true;
    }

    void quitKeyEndsTheProgram()
    {
        QFETCH(bool, fromTheList);
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        if (fromTheList) {
            QVERIFY2(openTheNightsList(app), "the events window did not open");
            desktop->run("xdotool", {"key", "ctrl+q"});
        } else {
            app.pressInWindow("ctrl+q");
        }
        const std::optional<int> status = app.waitEnded(10000);
        QVERIFY2(status.has_value(), "the program did not end, or crashed");
        QCOMPARE(*status, 0);
    }

    // Esc closes the window in front, and only that one: the program runs on and the window
    // it came from stays open.
    void escapeClosesTheWindowInFront_data()
    {
        QTest::addColumn<bool>("listFirst");
        QTest::addColumn<QString>("key");  // pressed after the list opens, if any
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("cameFrom");
        const QString about = u16(u"^Tavorin について$");
        const QString list = u16(u"衛星現象");
        QTest::newRow("About box by F1") << false << "F1" << about << "^Tavorin$";
        QTest::newRow("night's list") << true << "" << list << "^Tavorin$";
        QTest::newRow("About box by F1 in the night's list") << true << "F1" << about << list;
    }

    void escapeClosesTheWindowInFront()
    {
        QFETCH(bool, listFirst);
        QFETCH(QString, key);
        QFETCH(QString, opened);
        QFETCH(QString, cameFrom);
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        if (listFirst) {
            QVERIFY2(openTheNightsList(app), "the events window did not open");
            // The key goes to the list, brought in front again first: a busy window manager
            // may still be settling the focus it gave the list; a press that found another
            // window in front is made again, as a user would.
            for (int attempt = 0; attempt < 3 && !key.isEmpty(); ++attempt) {
                // A window the key opened that the focus did not follow is brought in front,
                // not opened twice.
                const bool open = anyWindowNamed(opened);
                desktop->run("xdotool", {"search", "--onlyvisible", "--name",
                                         open ? opened : cameFrom, "windowactivate", "--sync"});
                if (!open)
                    desktop->run("xdotool", {"key", key});
                if (activeBecomes(opened))
                    break;
            }
        } else {
            app.pressInWindow(key);
        }
        QVERIFY2(activeBecomes(opened), qPrintable("in front: " + activeTitle()));
        desktop->run("xdotool", {"key", "Escape"});
        QVERIFY2(XDesktop::waitFor([&] { return !anyWindowNamed(opened); }, 5000),
                 "Esc left it open");
        QVERIFY2(anyWindowNamed(cameFrom), "Esc closed the window it came from too");
        QCOMPARE(app.process().state(), QProcess::Running);
    }

    // Moved and widened, then quit: the next start opens the window where and as wide as it
    // was left, and so does the one after (nothing drifts by a frame each run).
    void reopensWhereItWasLeft()
    {
        const SettingsFolder folder;
        const std::optional<Left> first = runAndLeaveMoved(folder);
        QVERIFY2(first, "the first run did not leave its window moved and widened");
        const QRect left = first->left;
        QVERIFY(left.topLeft() != first->opened.topLeft() && left.size() != first->opened.size());
        for (int run = 1; run <= 2; ++run) {
            Tavorin app(*desktop, folder.environment());
            QVERIFY(app.waitShown());
            QVERIFY2(framedAs(app, left),
                     qPrintable(QString("start %1 at %2, left at %3")
                                    .arg(run)
                                    .arg(describe(app.frame()), describe(left))));
            QVERIFY(quitWithCtrlQ(app));
        }
    }

    // A stored place damaged between runs is passed over: the window opens as with nothing
    // stored, not where it was left.
    void damagedStoredPlaceOpensTodaysWindow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not base64") << "%%% no geometry";
        QTest::newRow("not a geometry") << "AAAA";
    }

    void damagedStoredPlaceOpensTodaysWindow()
    {
        QFETCH(QString, stored);
        const SettingsFolder folder;
        const std::optional<Left> first = runAndLeaveMoved(folder);
        QVERIFY2(first, "the first run did not leave its window moved and widened");
        const QRect today = first->opened;
        {
            QSettings file(folder.dir.filePath("Tavorin/Tavorin.conf"), QSettings::IniFormat);
            QVERIFY2(file.contains("MainWindowGeometry"), "the place was not stored");
            file.setValue("MainWindowGeometry", stored);
        }
        Tavorin app(*desktop, folder.environment());
        QVERIFY(app.waitShown());
        QVERIFY2(framedAs(app, today),
                 qPrintable(describe(app.frame()) + ", not today's " + describe(today)));
    }

    // A second copy started while the first runs opens offset right and down from it, its
    // title bar clear of the first one's: from the design's place and from a remembered one.
    void secondCopyOpensOffset_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("today's place") << false;
        QTest::newRow("a remembered place") << true;
    }

    void secondCopyOpensOffset()
    {
        QFETCH(bool, remembered);
        const SettingsFolder folder;
        if (remembered)
            QVERIFY2(runAndLeaveMoved(folder), "the first run did not leave its window moved");
        Tavorin first(*desktop, folder.environment());
        QVERIFY(first.waitShown());
        Tavorin second(*desktop, folder.environment());
        QVERIFY(second.waitShown());
        const QRect expected = first.frame().translated(40, 40);
        QVERIFY2(
            framedAs(second, expected),
            qPrintable(describe(second.frame()) + ", the first at " + describe(first.frame())));
    }

    // The night's list opens wholly on the screen beside the window, shortened below it where
    // no side has room for it whole; the month's chart opens as tall as the screen, covering
    // the window no more than the room beside it forces.
    void listAndChartOpenBesideTheWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
        QTest::newRow("1920 x 1200") << QSize(1920, 1200);
    }

    void listAndChartOpenBesideTheWindow()
    {
        QFETCH(QSize, screen);
        XDesktop own;
        const QString error = own.start(screen);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRect whole(QPoint(0, 0), screen);
        Tavorin app(own);
        QVERIFY(app.waitShown());
        const QRect main = app.frame();
        app.clickTwips(EventsAt);
        const std::optional<QRect> list = settledFrame(own, u16(u"衛星現象"));
        QVERIFY2(list, "the night's list did not open");
        QVERIFY2(whole.contains(*list), qPrintable(describe(*list)));
        QVERIFY2(!list->intersects(main),
                 qPrintable(describe(*list) + " over the window at " + describe(main)));

        own.run("xdotool", {"key", "alt+g"});
        const std::optional<QRect> chart = settledFrame(own, u16(u"ガリレオ衛星"));
        QVERIFY2(chart, "the chart did not open");
        QVERIFY2(whole.contains(*chart), qPrintable(describe(*chart)));
        QCOMPARE(chart->height(), screen.height());
        const int room = std::max(whole.right() - main.right(), main.left() - whole.left());
        const QRect over = chart->intersected(main);
        QVERIFY2(over.isEmpty() || over.width() <= chart->width() - room,
                 qPrintable(describe(*chart) + " over the window at " + describe(main)));
    }

    // Left maximized, the next start opens maximized, and restored it goes back to the place
    // and size it had before it was maximized.
    void maximizedComesBackMaximized()
    {
        const SettingsFolder folder;
        QRect normal;
        {
            Tavorin app(*desktop, folder.environment());
            QVERIFY(app.waitShown());
            normal = app.frame();
            app.click(app.titleBar(), 2);
            QVERIFY(XDesktop::waitFor(
                [&] { return app.readGeometry() && app.frame().width() == Screen.width(); },
                10000));
            QVERIFY(quitWithCtrlQ(app));
        }
        Tavorin app(*desktop, folder.environment());
        QVERIFY(app.waitShown());
        QVERIFY2(XDesktop::waitFor(
                     [&] {
                         return app.readGeometry() && app.frame().width() == Screen.width() &&
                                app.frame().height() > Screen.height() * 9 / 10;
                     },
                     10000),
                 qPrintable("opened at " + describe(app.frame())));
        app.click(app.titleBar(), 2);
        QVERIFY2(framedAs(app, normal),
                 qPrintable("restored to " + describe(app.frame()) + ", not " + describe(normal)));
    }

    // The close box while the animation runs ends the program at once, with status 0.
    void closeBoxDuringTheAnimation()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        const QImage still = desktop->screenshot();
        app.clickTwips(Command1At);
        QVERIFY2(XDesktop::waitFor([&] { return desktop->screenshot() != still; }, 5000),
                 "the animation does not move");
        app.click(app.closeBox());
        const std::optional<int> status = app.waitEnded(10000);
        QVERIFY2(status.has_value(), "the program did not end, or crashed");
        QCOMPARE(*status, 0);
    }

    // Ended from outside (a logout, Ctrl+C in a terminal), it closes as the close box does.
    void terminationSignalsCloseCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void terminationSignalsCloseCleanly()
    {
        QFETCH(int, signal);
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        QCOMPARE(kill(pid_t(app.process().processId()), signal), 0);
        const std::optional<int> status = app.waitEnded(10000);
        QVERIFY2(status.has_value(), "the program did not end, or crashed");
        QCOMPARE(*status, 0);
    }

    // At a device pixel ratio of 2 the design position would put the window past the
    // screen's right edge: it opens inside the screen.
    void opensInsideTheScreen()
    {
        QProcessEnvironment scale;
        scale.insert("QT_SCALE_FACTOR", "2");
        Tavorin app(*desktop, scale);
        QVERIFY(app.waitShown());
        QVERIFY2(QRect(QPoint(0, 0), Screen).contains(app.frame()),
                 qPrintable("frame " + describe(app.frame())));
    }

    // An auto-clicker on a spin bar's arrow: the program survives and still closes cleanly.
    void floodOfClicksOnASpinBar()
    {
        Tavorin app(*desktop);
        QVERIFY(app.waitShown());
        const QPoint arrow = app.at(VSminUpArrow);
        desktop->run("xdotool",
                     {"mousemove", QString::number(arrow.x()), QString::number(arrow.y()), "click",
                      "--repeat", "20000", "--delay", "0", "1"},
                     nullptr, 60000);
        QVERIFY2(app.process().state() == QProcess::Running, "the program died under the clicks");
        QCOMPARE(kill(pid_t(app.process().processId()), SIGTERM), 0);
        const std::optional<int> status = app.waitEnded(30000);
        QVERIFY2(status.has_value(), "the program did not end, or crashed");
        QCOMPARE(*status, 0);
    }
};

QTEST_GUILESS_MAIN(WindowE2ETest)
#include "WindowE2ETest.moc"
