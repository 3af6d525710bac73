// The sky with the shadows box ticked, in the disk's frame at instants the phenomena library
// gives: every moon at the library's place, Jupiter's radius a radius at any distance; a
// shadow black on the disk while any of it is there, cut by the limb, half of it at its listed
// ends; the spot cut by the limb; an eclipsed moon unlit; a moon on the limb at its listed
// transit or occultation and behind the disk when occulted; and the box refused outside the
// library's years.

#include "observing/Instants.h"
#include "phenomena/Phenomena.h"
#include "skyview/SceneMath.h"
#include "tests/skyview/SkyPixel.h"
#include "tests/support/FormFixture.h"
#include "toolkit/Color.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using phenomena::EventKind;

// 1 December 2026, 00:00 UT: a month of events from here.
constexpr double SearchFrom = 2461375.5;
// 4 March 2016, 00:00 UT: Europa's shadow leaves the disk at 12:38:44 UT.
constexpr double March2016 = 2457451.5;
// 26 December 2026, 00:00 UT: Europa's transit begins at 02:46:03 UT (11:46:03 JST).
constexpr double December26 = 2461400.5;

// 7 January 2027, 00:00 UT: Io's shadow crosses the disk from 19:28:54 to 21:46:21 JST.
constexpr double January7 = 2461412.5;

// The first listed event of the kind for the moon from `from` on, within 30 days.
std::optional<double> firstEvent(int moon, EventKind kind, double from)
{
    for (const phenomena::Event& e :
         phenomena::FindEvents(from, from + 30, {true, true, true, true})) {
        if (e.moon == moon && e.kind == kind)
            return e.jdUt;
    }
    return std::nullopt;
}

// An instant from SearchFrom on when the moon stands about `radii` from Jupiter's centre, in
// sunlight, off the disk and a radius or more from the other moons.
std::optional<double> standingAlone(int moon, double radii)
{
    for (double jd = SearchFrom; jd < SearchFrom + 60; jd += 0.003) {
        const auto states = phenomena::StateAt(jd);
        const phenomena::MoonState& m = states[size_t(moon - 1)];
        if (std::abs(std::hypot(m.x, m.y) - radii) > 0.1 || m.eclipsed)
            continue;
        const auto apart = [&](const phenomena::MoonState& other) {
            return &other == &m || std::hypot(other.x - m.x, other.y - m.y) >= 1;
        };
        if (std::all_of(states.begin(), states.end(), apart))
            return jd;
    }
    return std::nullopt;
}

// The sky's pixels as twips of its scale: the centre of image pixel (px, py), and back.
struct SkyGrid {
    explicit SkyGrid(const toolkit::PictureBox* box)
        : image(box->image().convertToFormat(QImage::Format_RGB32))
        , perTwip(image.devicePixelRatio() / toolkit::TwipsPerPixel)
        , origin(box->scaleLeft(), box->scaleTop())
    {}
    QPointF twipsOf(int px, int py) const { return origin + QPointF(px + 0.5, py + 0.5) / perTwip; }
    QRect pixelsAround(QPointF centre, double half) const
    {
        const QPointF c = (centre - origin) * perTwip;
        const double h = half * perTwip;
        return QRect(QPoint(int(std::floor(c.x() - h)), int(std::floor(c.y() - h))),
                     QPoint(int(std::ceil(c.x() + h)), int(std::ceil(c.y() + h))))
            .intersected(image.rect());
    }
    QImage image;
    double perTwip;
    QPointF origin;
};

// The middle of what is drawn within `half` twips of a point, its pixels weighted by their
// brightness; none when all of it is black.
std::optional<QPointF> drawnMiddle(const toolkit::PictureBox* box, QPointF around, double half)
{
    const SkyGrid grid(box);
    const QRect square = grid.pixelsAround(around, half);
    double weight = 0;
    QPointF sum;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const int v = qGray(grid.image.pixel(x, y));
            weight += v;
            sum += v * grid.twipsOf(x, y);
        }
    }
    if (weight == 0)
        return std::nullopt;
    return sum / weight;
}

// A point twips from Jupiter's drawn centre in units of its drawn semi-axes: 1 on the limb.
double diskUnits(const MainForm& f, QPointF fromCentre)
{
    const double a = f.bodyRadius[0], b = a * f.bodyAspect[0];
    return std::hypot(fromCentre.x() / a, fromCentre.y() / b);
}

QPointF jupiterCentre(const MainForm& f)
{
    return QPointF(f.zoomFactor * double(f.centerX), f.zoomFactor * double(f.centerY));
}

// The pixels of the moon's drawn shadow a pixel or more inside its edge: all of them, those
// a pixel or more inside the limb too, and of those the black ones.
struct ShadowPixels {
    int all = 0, onDisk = 0, black = 0;
};
ShadowPixels shadowPixels(const FormFixture& fx, int moon)
{
    const MainForm& f = *fx.form;
    const SkyGrid grid(fx.control<toolkit::PictureBox>("Picture1"));
    const QPointF centre =
        jupiterCentre(f) + f.zoomFactor * QPointF(f.shadowX[moon], f.shadowY[moon]);
    const double pixel = toolkit::TwipsPerPixel, inside = f.bodyRadius[moon] - pixel;
    const double limb = 1 - pixel / (f.bodyRadius[0] * f.bodyAspect[0]);
    ShadowPixels n;
    const QRect square = grid.pixelsAround(centre, f.bodyRadius[moon]);
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const QPointF at = grid.twipsOf(x, y);
            if (std::hypot(at.x() - centre.x(), at.y() - centre.y()) > inside)
                continue;
            ++n.all;
            if (diskUnits(f, at - jupiterCentre(f)) > limb)
                continue;
            ++n.onDisk;
            n.black += qGray(grid.image.pixel(x, y)) < 10;
        }
    }
    return n;
}

// Pixels other than white two pixels or more beyond the drawn limb.
int touchedBeyondTheLimb(const FormFixture& fx)
{
    const MainForm& f = *fx.form;
    const SkyGrid grid(fx.control<toolkit::PictureBox>("Picture1"));
    const double beyond = 1 + 2 * toolkit::TwipsPerPixel / (f.bodyRadius[0] * f.bodyAspect[0]);
    int n = 0;
    for (int y = 0; y < grid.image.height(); ++y) {
        for (int x = 0; x < grid.image.width(); ++x) {
            if (diskUnits(f, grid.twipsOf(x, y) - jupiterCentre(f)) > beyond)
                n += grid.image.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    return n;
}

// The first event of the kind for the moon from `from` on, and the next of the other.
std::pair<double, double> firstSpan(int moon, EventKind starts, EventKind ends,
                                    double from = SearchFrom)
{
    const auto events = phenomena::FindEvents(from, from + 30, {true, true, true, true});
    double start = 0;
    for (const phenomena::Event& e : events) {
        if (e.moon != moon)
            continue;
        if (e.kind == starts)
            start = e.jdUt;
        else if (e.kind == ends && start != 0)
            return {start, e.jdUt};
    }
    return {0, 0};
}

// The window opened at the UT instant, to the second, through its own fields.
struct WindowAt : FormFixture {
    explicit WindowAt(double jdUt) : FormFixture(jstOf(jdUt))
    {
        // The window opens at the minute; the second's bar writes the second and recalculates.
        spin("VSsec")->setSpinValue(int16_t(jstOf(jdUt).second));
    }
    static observer::CivilTime jstOf(double jdUt)
    {
        const observer::CivilTime t = observer::JstOf(observing::NearestSecondOf(jdUt));
        return {t.year, t.month, t.day, t.hour, t.minute, t.second};
    }
    QCheckBox* shadows() const { return control<QCheckBox>("Shadows"); }
    QImage sky() const { return control<toolkit::PictureBox>("Picture1")->image(); }
    // A point of the disk (X, Y in Jupiter radii) as the window draws it, telescope view:
    // X, Y times the drawn disk's radius from its centre, moved `inward` twips toward it.
    QColor diskPixel(double X, double Y, double inward = 0) const
    {
        const MainForm& f = *form;
        const double z = f.zoomFactor, r = f.bodyRadius[0];
        const double x = -X * r, y = Y * r, rho = std::hypot(x, y);
        const double k = rho > 0 ? (rho - inward) / rho : 1;
        return pixelAt(control<toolkit::PictureBox>("Picture1"), z * f.centerX + x * k,
                       z * f.centerY + y * k);
    }
    // A point `along` twips from the moon's drawn centre, outward from Jupiter's centre.
    QColor moonPixel(int moon, double along) const
    {
        const MainForm& f = *form;
        const double z = f.zoomFactor, dx = z * f.bodyX[moon], dy = z * f.bodyY[moon];
        const double d = std::hypot(dx, dy);
        return pixelAt(control<toolkit::PictureBox>("Picture1"),
                       z * f.centerX + dx + dx / d * along, z * f.centerY + dy + dy / d * along);
    }
};

bool isBlack(const QColor& c) { return c.isValid() && c.red() + c.green() + c.blue() < 30; }

}  // namespace

class ShadowsTest : public QObject {
    Q_OBJECT

private slots:
    void opensTicked()
    {
        FormFixture fx;
        QVERIFY(fx.control<QCheckBox>("Shadows")->isChecked());
        QVERIFY(fx.control<QCheckBox>("Shadows")->isEnabled());
        QCOMPARE(fx.control<QCheckBox>("Shadows")->text(), u16(u"影と食"));
    }

    // Drawn while any of it, as large as the moon is drawn, is on the disk: a minute inside
    // each end of the library's shadow transit and mid-way, black there; half an hour outside
    // it, not drawn.
    void shadowOnTheDiskExactlyDuringTheTransit_data()
    {
        QTest::addColumn<int>("moon");
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("end");  // 0 ingress, 1 egress, 2 mid-way
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("onDisk");
        const auto rows = [](int moon, double from, const QByteArray& name) {
            QTest::newRow(name + " before ingress") << moon << from << 0 << -1800.0 << false;
            QTest::newRow(name + " after ingress") << moon << from << 0 << 60.0 << true;
            QTest::newRow(name + " mid-way") << moon << from << 2 << 0.0 << true;
            QTest::newRow(name + " before egress") << moon << from << 1 << -60.0 << true;
            QTest::newRow(name + " after egress") << moon << from << 1 << 1800.0 << false;
        };
        for (int moon = 1; moon <= 3; ++moon)
            rows(moon, SearchFrom, "moon " + QByteArray::number(moon));
        rows(2, March2016, "Europa, March 2016");
    }

    void shadowOnTheDiskExactlyDuringTheTransit()
    {
        QFETCH(int, moon);
        QFETCH(double, from);
        QFETCH(int, end);
        QFETCH(double, seconds);
        QFETCH(bool, onDisk);
        const auto [ingress, egress] =
            firstSpan(moon, EventKind::ShadowIngress, EventKind::ShadowEgress, from);
        QVERIFY(ingress != 0);
        const double at = (end == 0   ? ingress
                           : end == 1 ? egress
                                      : (ingress + egress) / 2) +
                          seconds / 86400;
        WindowAt fx(at);
        const phenomena::MoonState state =
            phenomena::StateAt(fx.form->currentJdUt)[size_t(moon - 1)];
        QCOMPARE(state.shadowInTransit, onDisk);
        QCOMPARE(fx.form->shadowOnDisk[moon], onDisk);
        if (!onDisk)
            return;
        // Near the limb, black on the disk at the shadow's place: most of its drawn radius in
        // from its centre, which a shadow drawn a few per cent too far out no longer covers.
        // Well inside the limb its centre is black, and Jupiter without the box.
        const double inward = end == 2 ? 0 : 0.7 * fx.form->bodyRadius[moon];
        const QColor shadow = fx.diskPixel(state.shadowX, state.shadowY, inward);
        QVERIFY2(isBlack(shadow), qPrintable(shadow.name()));
        fx.shadows()->setChecked(false);
        QVERIFY(!isBlack(fx.diskPixel(state.shadowX, state.shadowY, inward)));
    }

    // At a listed transit's or occultation's end the moon's centre is on the drawn limb (to a pixel), with
    // the box ticked: the moon there, in front of the disk in transit and behind it occulted.
    // Unticked it is where the window's own theory puts it, 200 twips a radius.
    void moonOnTheLimbAtItsListedInstant_data()
    {
        QTest::addColumn<int>("moon");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("from");
        const auto row = [](const char* name, int moon, EventKind kind, double from) {
            QTest::newRow(name) << moon << int(kind) << from;
        };
        row("Io Tr.I", 1, EventKind::TransitIngress, SearchFrom);
        row("Io Tr.E", 1, EventKind::TransitEgress, SearchFrom);
        row("Europa Tr.I, 26 December", 2, EventKind::TransitIngress, December26);
        row("Europa Tr.E", 2, EventKind::TransitEgress, December26);
        row("Ganymede Tr.I", 3, EventKind::TransitIngress, SearchFrom);
        row("Ganymede Tr.E", 3, EventKind::TransitEgress, SearchFrom);
        row("Callisto Oc.D", 4, EventKind::OccultationDisappearance, SearchFrom);
        row("Callisto Oc.R", 4, EventKind::OccultationReappearance, SearchFrom);
        row("Europa Oc.R", 2, EventKind::OccultationReappearance, SearchFrom);
        row("Io Oc.R", 1, EventKind::OccultationReappearance, SearchFrom);
    }

    void moonOnTheLimbAtItsListedInstant()
    {
        QFETCH(int, moon);
        QFETCH(int, kind);
        QFETCH(double, from);
        const std::optional<double> at = firstEvent(moon, EventKind(kind), from);
        QVERIFY(at);
        WindowAt fx(*at);
        const MainForm& f = *fx.form;
        QVERIFY(!f.moonEclipsed[moon]);
        const double z = f.zoomFactor, a = f.bodyRadius[0], b = a * f.bodyAspect[0];
        const double offLimb = (std::hypot(z * f.bodyX[moon] / a, z * f.bodyY[moon] / b) - 1) * a;
        QVERIFY2(std::fabs(offLimb) <= toolkit::TwipsPerPixel,
                 qPrintable(QString::number(offLimb / toolkit::TwipsPerPixel) + " px"));
        // Half its radius out from its centre the moon shows; half its radius in, over the disk
        // in transit and hidden by it when occulted.
        const QColor lit = toolkit::colorFromBgr(f.bodyColor[moon]);
        const double half = f.bodyRadius[moon] / 2.0;
        QCOMPARE(fx.moonPixel(moon, half), lit);
        const bool inFront =
            kind == int(EventKind::TransitIngress) || kind == int(EventKind::TransitEgress);
        QCOMPARE(fx.moonPixel(moon, -half) == lit, inFront);

        fx.shadows()->setChecked(false);
        const double d = f.currentJD - 2415020;
        const ephemeris::MoonSet own = ephemeris::MoonPositions(d, ephemeris::JupiterGeometry(d));
        const double s = f.viewScale;
        QCOMPARE(f.bodyX[moon], int32_t(std::nearbyint((-own.X[moon - 1] * 200) * s)));
        QCOMPARE(f.bodyY[moon], int32_t(std::nearbyint((own.Y[moon - 1] * 200) * s)));
    }

    // Mid-way through an eclipse the moon is its outline: no lit fill at its centre.
    void eclipsedMoonIsUnlit_data()
    {
        QTest::addColumn<int>("moon");
        QTest::newRow("Io") << 1;
        QTest::newRow("Europa") << 2;
    }

    void eclipsedMoonIsUnlit()
    {
        QFETCH(int, moon);
        const auto [disappears, reappears] =
            firstSpan(moon, EventKind::EclipseDisappearance, EventKind::EclipseReappearance);
        QVERIFY(disappears != 0);
        WindowAt fx((disappears + reappears) / 2);
        const MainForm& f = *fx.form;
        const phenomena::MoonState state = phenomena::StateAt(f.currentJdUt)[size_t(moon - 1)];
        QVERIFY(state.eclipsed && !state.occulted);
        const auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        const auto moonCentre = [&] {
            return pixelAt(sky, f.zoomFactor * double(f.centerX + f.bodyX[moon]),
                           f.zoomFactor * double(f.centerY + f.bodyY[moon]));
        };
        QVERIFY2(isBlack(moonCentre()), qPrintable(moonCentre().name()));
        fx.shadows()->setChecked(false);
        QCOMPARE(moonCentre(), toolkit::colorFromBgr(f.bodyColor[moon]));
    }

    // With nothing in progress the box draws no shadow and darkens no moon: each moon's centre
    // shows its own colour.
    void nothingInProgressDrawsNoPhenomena()
    {
        double at = SearchFrom;
        const auto busy = [](double jd) {
            for (const phenomena::MoonState& m : phenomena::StateAt(jd)) {
                if (m.inTransit || m.occulted || m.shadowInTransit || m.eclipsed)
                    return true;
            }
            return false;
        };
        while (busy(at))
            at += 0.01;
        WindowAt fx(at);
        fx.wideView();  // all four in the sky
        MainForm& f = *fx.form;
        f.bodyRadius = {f.bodyRadius[0], 60, 60, 60, 60};  // large enough to read their colours
        f.DrawScene(f.currentJD);
        QCOMPARE(f.shadowOnDisk, (std::array<bool, 5>{}));
        QCOMPARE(f.moonEclipsed, (std::array<bool, 5>{}));
        const auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        for (int moon = 1; moon <= 4; ++moon) {
            QCOMPARE(pixelAt(sky, f.zoomFactor * double(f.centerX + f.bodyX[moon]),
                             f.zoomFactor * double(f.centerY + f.bodyY[moon])),
                     toolkit::colorFromBgr(f.bodyColor[moon]));
        }
    }

    // Ticked, every moon is where the library puts it, the disk's radius a Jupiter radius, near
    // the disk and far out alike, to a pixel: the drawn moon's middle against the library's
    // place times Jupiter's drawn radius, at a magnification that keeps it in the sky.
    void moonsAtTheLibrarysPlaceInJupiterRadii_data()
    {
        QTest::addColumn<int>("moon");
        QTest::addColumn<double>("radii");
        QTest::addColumn<int>("zoom");  // 1 the wide view
        QTest::addColumn<bool>("telescope");
        QTest::newRow("Io, 2 radii") << 1 << 2.0 << 4 << true;
        QTest::newRow("Io, 3 radii") << 1 << 3.0 << 4 << true;
        QTest::newRow("Europa, 6 radii") << 2 << 6.0 << 4 << true;
        QTest::newRow("Europa, 6 radii, binoculars") << 2 << 6.0 << 4 << false;
        QTest::newRow("Ganymede, 12 radii") << 3 << 12.0 << 2 << true;
        QTest::newRow("Callisto, 25 radii") << 4 << 25.0 << 1 << true;
        QTest::newRow("Callisto, 25 radii, binoculars") << 4 << 25.0 << 1 << false;
    }

    void moonsAtTheLibrarysPlaceInJupiterRadii()
    {
        QFETCH(int, moon);
        QFETCH(double, radii);
        QFETCH(int, zoom);
        QFETCH(bool, telescope);
        const std::optional<double> at = standingAlone(moon, radii);
        QVERIFY(at);
        WindowAt fx(*at);
        fx.control<QRadioButton>(telescope ? "Option1(1)" : "Option1(0)")->setChecked(true);
        if (zoom != 4) {
            fx.wideView();
            if (zoom > 1) {
                fx.control<QSlider>("Slider1")->setValue(zoom);
                fx.control<QPushButton>("Command2")->click();
            }
        }
        const MainForm& f = *fx.form;
        QCOMPARE(f.zoomFactor, zoom);
        const phenomena::MoonState state = phenomena::StateAt(f.currentJdUt)[size_t(moon - 1)];
        QVERIFY(std::abs(std::hypot(state.x, state.y) - radii) < 0.2);
        const double r = f.bodyRadius[0], side = telescope ? 1 : -1;
        const QPointF library(f.zoomFactor * double(f.centerX) - side * state.x * r,
                              f.zoomFactor * double(f.centerY) + side * state.y * r);
        const std::optional<QPointF> drawn =
            drawnMiddle(fx.control<toolkit::PictureBox>("Picture1"), library,
                        f.bodyRadius[moon] + 4 * toolkit::TwipsPerPixel);
        QVERIFY(drawn);
        const QPointF off = (*drawn - library) / toolkit::TwipsPerPixel;
        QVERIFY2(std::hypot(off.x(), off.y()) <= 1,
                 qPrintable(QString("%1, %2 px off").arg(off.x()).arg(off.y())));
    }

    // At the listed instants of a shadow's ingress and egress its centre is on the limb: about
    // half of the drawn shadow is black on the disk, the rest cut off by the limb.
    void shadowHalfOnTheDiskAtItsListedEnds_data()
    {
        QTest::addColumn<int>("moon");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("listed");  // JST, as the events list shows it
        QTest::newRow("Io Sh.I, 7 January 2027")
            << 1 << int(EventKind::ShadowIngress) << January7 << "2027-01-07 19:28:54";
        QTest::newRow("Io Sh.E, 7 January 2027")
            << 1 << int(EventKind::ShadowEgress) << January7 << "2027-01-07 21:46:21";
        QTest::newRow("Ganymede Sh.I") << 3 << int(EventKind::ShadowIngress) << SearchFrom << "";
        QTest::newRow("Ganymede Sh.E") << 3 << int(EventKind::ShadowEgress) << SearchFrom << "";
    }

    void shadowHalfOnTheDiskAtItsListedEnds()
    {
        QFETCH(int, moon);
        QFETCH(int, kind);
        QFETCH(double, from);
        QFETCH(QString, listed);
        const std::optional<double> at = firstEvent(moon, EventKind(kind), from);
        QVERIFY(at);
        if (!listed.isEmpty()) {
            const observer::CivilTime t = WindowAt::jstOf(*at);
            QCOMPARE(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                                       t.hour, t.minute, t.second),
                     listed);
        }
        WindowAt fx(*at);
        QVERIFY(fx.form->shadowOnDisk[moon]);
        const ShadowPixels ticked = shadowPixels(fx, moon);
        const double half = ticked.onDisk / double(ticked.all);
        QVERIFY2(half > 0.3 && half < 0.7,
                 qPrintable(QString::number(half) + " of it on the disk"));
        QVERIFY2(ticked.black >= 0.95 * ticked.onDisk,
                 qPrintable(QString("%1 of %2 black").arg(ticked.black).arg(ticked.onDisk)));
        fx.shadows()->setChecked(false);
        QVERIFY(shadowPixels(fx, moon).black < 0.05 * ticked.onDisk);
    }

    // Over a white sky, what Jupiter's drawing puts beyond its limb: nothing of a shadow at the
    // limb, nor of the spot at any angle from the central meridian, while ticked; unticked the
    // spot hangs over the limb as it always has.
    void nothingDrawnBeyondTheLimb_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<double>("delta");  // cmII - grsLong; NaN: no spot, a shadow instead
        QTest::addColumn<bool>("beyond");
        const double none = std::numeric_limits<double>::quiet_NaN();
        for (const int zoom : {1, 4}) {
            for (const bool telescope : {true, false}) {
                const QByteArray name = QByteArray::number(zoom) + "x, " +
                                        (telescope ? "telescope" : "binoculars") + ", ";
                for (int delta = -89; delta <= 89; delta += 8)
                    QTest::newRow(name + "spot " + QByteArray::number(delta))
                        << true << zoom << telescope << double(delta) << false;
                QTest::newRow(name + "shadow") << true << zoom << telescope << none << false;
            }
        }
        QTest::newRow("unticked, spot 65") << false << 4 << true << 65.0 << true;
    }

    void nothingDrawnBeyondTheLimb()
    {
        QFETCH(bool, ticked);
        QFETCH(int, zoom);
        QFETCH(bool, telescope);
        QFETCH(double, delta);
        QFETCH(bool, beyond);
        FormFixture fx;
        MainForm& f = *fx.form;
        fx.control<QCheckBox>("Shadows")->setChecked(ticked);
        fx.control<QRadioButton>(telescope ? "Option1(1)" : "Option1(0)")->setChecked(true);
        if (zoom == 1)
            fx.wideView();
        QCOMPARE(f.diskFrame, ticked);
        f.shadowOnDisk = {};
        const bool shadow = std::isnan(delta);
        f.cmII = shadow ? 180 : delta;
        f.grsLong = 0;
        if (shadow) {
            // Io's shadow centred on the limb, 30 degrees below the equator on the right.
            f.shadowOnDisk[1] = true;
            const double a = f.bodyRadius[0] / double(zoom), b = a * f.bodyAspect[0];
            f.shadowX[1] = skyview::roundLong(a * std::cos(std::numbers::pi / 6));
            f.shadowY[1] = skyview::roundLong(b * std::sin(std::numbers::pi / 6));
        }
        auto* sky = fx.control<toolkit::PictureBox>("Picture1");
        sky->cls();
        sky->line(false, sky->scaleLeft(), sky->scaleTop(), false, sky->scaleLeft() + 30000,
                  sky->scaleTop() + 30000, 0xFFFFFF, toolkit::PictureBox::BoxStyle::FilledBox);
        f.DrawBody(0);
        QCOMPARE(touchedBeyondTheLimb(fx) > 0, beyond);
        if (shadow && zoom > 1) {
            // The shadow is there on the disk, a third of its radius in from its centre.
            const double x = zoom * f.shadowX[1], y = zoom * f.shadowY[1];
            const double k = 1 - f.bodyRadius[1] / 3.0 / std::hypot(x, y);
            QCOMPARE(pixelAt(sky, zoom * f.centerX + k * x, zoom * f.centerY + k * y),
                     QColor(Qt::black));
        }
    }

    // Outside the library's years the box is refused and says why; back inside, offered again.
    void refusedOutsideTheYears()
    {
        FormFixture fx({2300, 6, 1, 21, 0, 0});
        auto* box = fx.control<QCheckBox>("Shadows");
        QVERIFY(!box->isEnabled());
        QVERIFY(box->toolTip().contains("1800") && box->toolTip().contains("2200"));
        fx.field("Nen")->setText("2026");
        QVERIFY(box->isEnabled());
    }
};

QTEST_MAIN(ShadowsTest)
#include "ShadowsTest.moc"
