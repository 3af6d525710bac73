// 光度曲線… on a mutual row of the night's list: the light-curve window opens a video the
// test makes through its file dialog, marks the moons of the first frame, takes the target
// and the reference from two clicks, measures with a cancellable progress bar, and gives the
// O-C `tavorin lightcurve` gives on the same video.

#include "app/events/EventsWindow.h"
#include "app/lightcurve/LightcurveWindow.h"
#include "tests/cli/CliRun.h"
#include "tests/lightcurve/SyntheticVideo.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>

namespace {

// The night of Europa's shadow on Ganymede, 2027-01-05 04:24 JST.
constexpr observing::NightDate EventNight{2027, 1, 4};

QString ocOfCommand(const QString& video)
{
    const CliRun r = runCli({"lightcurve", video, "--event", "2e3@2027-01-05", "--csv"});
    const QStringList lines = r.outLines();
    return r.status == 0 && !lines.isEmpty() ? lines.last().section(u',', 0, 0) : QString();
}

}  // namespace

class LightcurveWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString video_;
    synthetic::Video made_;

    // The window opened from the night's row of the event, the video chosen in its dialog.
    lightcurvewindow::LightcurveWindow* openFromRow(eventlist::EventsWindow& events)
    {
        events.showNight(EventNight);
        auto* list = events.findChild<QTreeWidget*>("EventsList");
        auto* button = events.findChild<QPushButton*>("Lightcurve");
        if (!list || !button)
            return nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(3) == QStringLiteral("2e3"))
                list->setCurrentItem(list->topLevelItem(i));
        if (!button->isEnabled())
            return nullptr;
        button->click();
        auto* window = events.findChild<lightcurvewindow::LightcurveWindow*>("LightcurveWindow");
        if (!window)
            return nullptr;
        window->findChild<QPushButton*>("LightcurveOpen")->click();
        auto* dialog = window->findChild<QFileDialog*>("LightcurveOpenDialog");
        if (!dialog)
            return nullptr;
        dialog->selectFile(video_);
        static_cast<QDialog*>(dialog)->accept();
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        made_ = synthetic::EuropaShadowOnGanymede(400);
        video_ = dir_.filePath("2027-01-05-0410_0.ser");
        synthetic::Write(video_.toStdString(), made_, 4);
    }

    // The button stands for the mutual rows only, row by row of a night that has both kinds.
    void theButtonIsForMutualRows()
    {
        eventlist::EventsWindow events(nullptr);
        events.showNight(EventNight);
        auto* list = events.findChild<QTreeWidget*>("EventsList");
        auto* button = events.findChild<QPushButton*>("Lightcurve");
        QVERIFY(list && button);
        QCOMPARE(button->text(), QStringLiteral("光度曲線…"));
        QVERIFY(!button->toolTip().isEmpty());
        int mutual = 0, others = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            list->setCurrentItem(list->topLevelItem(i));
            // A mutual event's code names two moons and how: 2e3.
            const bool isMutual = list->topLevelItem(i)->text(3).contains(
                QRegularExpression(QStringLiteral("^[1-4][oe][1-4]$")));
            (isMutual ? mutual : others) += 1;
            QCOMPARE(button->isEnabled(), isMutual);
        }
        QVERIFY(mutual > 0 && others > 0);
    }

    void clickedMoonsGiveTheCommandsOc()
    {
        eventlist::EventsWindow events(nullptr);
        lightcurvewindow::LightcurveWindow* window = openFromRow(events);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->spots().size() >= 2);
        // The configuration's picks stand before any click.
        QVERIFY(window->targetAt() && window->referenceAt());
        const lightcurve::Point target = *window->targetAt(), reference = *window->referenceAt();
        auto* frame = window->findChild<QWidget*>("LightcurveFrame");
        const double zoom = double(frame->width()) / made_.width;
        QVERIFY(zoom >= 1);
        // Clicks a little off the moons: each takes the spot under it, the target first.
        const auto click = [&](lightcurve::Point at) {
            QTest::mouseClick(frame, Qt::LeftButton, {},
                              QPoint(int((at.x + 0.5) * zoom) + 2, int((at.y + 0.5) * zoom) - 2));
        };
        click(reference);
        click(target);
        QCOMPARE(window->targetAt()->x, reference.x);
        QCOMPARE(window->referenceAt()->x, target.x);
        click(target);
        click(reference);
        QCOMPARE(window->targetAt()->x, target.x);
        QCOMPARE(window->targetAt()->y, target.y);
        QCOMPARE(window->referenceAt()->x, reference.x);
        QCOMPARE(window->referenceAt()->y, reference.y);

        auto* measure = window->findChild<QPushButton*>("LightcurveMeasure");
        QVERIFY(measure->isEnabled());
        measure->click();
        QVERIFY(window->reduction() && window->reduction()->fit);
        QCOMPARE(window->reduction()->rows.size(), std::size_t(made_.frames));
        const double oc = window->reduction()->fit->ocSeconds;
        bool ok = false;
        const double command = ocOfCommand(video_).toDouble(&ok);
        QVERIFY(ok);
        QVERIFY2(std::fabs(oc - command) < 0.1, qPrintable(QString::number(oc - command)));
        QVERIFY(std::fabs(oc - made_.shiftSeconds) < 3);
        const QString result = window->findChild<QLabel*>("LightcurveResult")->text();
        QVERIFY2(result.contains(QStringLiteral("O−C %1 ± ").arg(oc, 0, 'f', 2)),
                 qPrintable(result));
        QVERIFY(result.contains(QStringLiteral("予報 %1").arg(
            lightcurve::PredictedCurve(made_.event).depth(), 0, 'f', 4)));
    }

    void measuringCanBeCancelled()
    {
        eventlist::EventsWindow events(nullptr);
        lightcurvewindow::LightcurveWindow* window = openFromRow(events);
        QVERIFY(window);
        bool cancelled = false;
        QTimer::singleShot(0, window, [&] {
            if (auto* p = window->findChild<QProgressDialog*>("LightcurveProgress")) {
                p->cancel();
                cancelled = true;
            }
        });
        QVERIFY(!window->measureVideo());
        QVERIFY(cancelled);
        QVERIFY(!window->reduction());
        QCOMPARE(window->findChild<QLabel*>("LightcurveStatus")->text(),
                 QStringLiteral("測定を中止しました。"));
        QVERIFY(window->findChild<QPushButton*>("LightcurveMeasure")->isEnabled());
    }

    void escapeCloses()
    {
        eventlist::EventsWindow events(nullptr);
        lightcurvewindow::LightcurveWindow* window = openFromRow(events);
        QVERIFY(window);
        window->activateWindow();
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!events.findChild<lightcurvewindow::LightcurveWindow*>("LightcurveWindow"));
    }
};

QTEST_MAIN(LightcurveWindowTest)
#include "LightcurveWindowTest.moc"
