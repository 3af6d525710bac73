// The shadows and eclipses the sky shows, at instants the phenomena library gives: black on
// the disk exactly while a shadow transit is in progress, to its ends, an eclipsed moon
// unlit, a moon on the limb at its listed transit or occultation and behind the disk when
// occulted, nothing changed while nothing is in progress, and the box refused outside the
// library's years.

#include "toolkit/Color.h"
#include "observing/Instants.h"
#include "phenomena/Phenomena.h"
#include "tests/skyview/SkyPixel.h"
#include "tests/support/FormFixture.h"

#include <QTest>
#include <cmath>

namespace {

using phenomena::EventKind;

// 1 December 2026, 00:00 UT: a month of events from here.
constexpr double SearchFrom = 2461375.5;
// 4 March 2016, 00:00 UT: Europa's shadow leaves the disk at 12:38:44 UT.
constexpr double March2016 = 2457451.5;
// 26 December 2026, 00:00 UT: Europa's transit begins at 02:46:03 UT (11:46:03 JST).
constexpr double December26 = 2461400.5;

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
    static toolkit::DateTime jstOf(double jdUt)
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

    // A minute inside each end of the library's shadow transit the shadow is on the disk and
    // drawn there, a minute outside it is not.
    void shadowOnTheDiskExactlyDuringTheTransit_data()
    {
        QTest::addColumn<int>("moon");
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("end");  // 0 ingress, 1 egress, 2 mid-way
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("onDisk");
        const auto rows = [](int moon, double from, const QByteArray& name) {
            QTest::newRow(name + " before ingress") << moon << from << 0 << -60.0 << false;
            QTest::newRow(name + " after ingress") << moon << from << 0 << 60.0 << true;
            QTest::newRow(name + " mid-way") << moon << from << 2 << 0.0 << true;
            QTest::newRow(name + " before egress") << moon << from << 1 << -60.0 << true;
            QTest::newRow(name + " after egress") << moon << from << 1 << 60.0 << false;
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
        double at = 0;
        for (const phenomena::Event& e :
             phenomena::FindEvents(from, from + 30, {true, true, true, true})) {
            if (e.moon == moon && int(e.kind) == kind && at == 0)
                at = e.jdUt;
        }
        QVERIFY(at != 0);
        WindowAt fx(at);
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

    // With nothing in progress the box changes no pixel.
    void nothingInProgressLeavesTheSkyAsItIs()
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
        const QImage ticked = fx.sky();
        fx.shadows()->setChecked(false);
        QCOMPARE(fx.sky(), ticked);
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
