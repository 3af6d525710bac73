// The measuring window on an image made here from a known outline: dropped on the main window
// it opens with the name's time, 自動 finds the outline within the library's accuracy, the keys
// nudge it, a click on the spot gives its row, which goes into the measurement log of the
// test's own data folder with the image's name and hash; rows are copied; 画像を測る… asks for
// a file without stopping the windows; a file that is no image is named; Esc closes.

#include "app/measure/MeasureWindow.h"
#include "log/MeasurementLog.h"
#include "measure/DiskGeometry.h"
#include "measure/InstantView.h"
#include "observing/InstantFigures.h"
#include "tests/measure/SyntheticDisk.h"
#include "tests/support/FormFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

measure::View imageView()
{
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    return measure::ViewAt(
        observing::FiguresOf(observer::InstantOf({2026, 12, 26, 1, 20, 30, 0}), table).figures);
}

}  // namespace

class MeasureWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString image_;
    syntheticdisk::Scene scene_;
    measure::View view_;

    measurewindow::MeasureWindow* window(const FormFixture& fx) const
    {
        return fx.form->findChild<measurewindow::MeasureWindow*>("MeasureWindow");
    }

    // Drags the file onto the main window and lets go.
    static void drop(const FormFixture& fx, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = fx.form->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx.form.get(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx.form.get(), &dropped);
        QCoreApplication::processEvents();
    }

    // Where the image's pixel (x, y) stands on the canvas, which fits the image in itself.
    QPoint onCanvas(QWidget* canvas, double x, double y) const
    {
        const double s = std::min(canvas->width() / double(scene_.width),
                                  canvas->height() / double(scene_.height));
        const double left = (canvas->width() - scene_.width * s) / 2;
        const double top = (canvas->height() - scene_.height * s) / 2;
        return QPoint(int(std::lround(left + (x + 0.5) * s)),
                      int(std::lround(top + (y + 0.5) * s)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("data")));
        view_ = imageView();
        scene_.width = 420;
        scene_.height = 380;
        scene_.cx = 205.3;
        scene_.cy = 188.6;
        scene_.req = 150;
        scene_.angle = 196;
        scene_.de = view_.de;
        scene_.sunFromCm = view_.sunFromCm;
        scene_.cm2 = view_.cm[1];
        scene_.spotLon2 = view_.cm[1] - 9;
        scene_.subsamples = 3;
        image_ = dir_.filePath("2026-12-25-1620_5-Jup.png");
        QVERIFY(syntheticdisk::toImage(syntheticdisk::render(scene_), scene_.width, scene_.height,
                                       QImage::Format_RGB32)
                    .save(image_));
    }

    void aDroppedImageIsFittedAndMeasured()
    {
        FormFixture fx;
        drop(fx, image_);
        measurewindow::MeasureWindow* w = window(fx);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>("MeasureTime")->text(), "2026-12-26T01:20:30");
        w->resize(900, 900);
        QCoreApplication::processEvents();

        QTest::mouseClick(w->findChild<QPushButton*>("MeasureAuto"), Qt::LeftButton);
        QVERIFY(w->outline());
        measure::Outline found = *w->outline();
        QVERIFY(std::hypot(found.cx - scene_.cx, found.cy - scene_.cy) < 0.5);
        QVERIFY(std::abs(found.req / scene_.req - 1) < 0.005);
        QVERIFY(std::abs(std::remainder(found.angle - scene_.angle, 180.0)) < 1);

        // The found angle is the one of [0, 180): T turns it to the image's south-up.
        auto* canvas = w->findChild<QWidget*>("MeasureCanvas");
        if (std::abs(std::remainder(found.angle - scene_.angle, 360.0)) > 90)
            QTest::keyClick(canvas, Qt::Key_T);
        QVERIFY(std::abs(std::remainder(w->outline()->angle - scene_.angle, 360.0)) < 1);

        const measure::ImagePoint spot =
            measure::PixelOf({scene_.cx, scene_.cy, scene_.req, scene_.angle}, view_, 1,
                             scene_.spotLon2, scene_.spotLat);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onCanvas(canvas, spot.x, spot.y));
        auto* rows = w->findChild<QTableWidget*>("MeasureRows");
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->item(0, 0)->text(), "GRS");
        // A canvas pixel is about half an image pixel here: a degree's tolerance, about 2 px.
        QVERIFY2(std::abs(std::remainder(rows->item(0, 4)->text().toDouble() - scene_.spotLon2,
                                         360.0)) < 1,
                 qPrintable(rows->item(0, 4)->text()));
        QVERIFY(std::abs(rows->item(0, 6)->text().toDouble() - scene_.spotLat) < 1);

        // The row in the log, with the image's name and hash.
        measurements::MeasurementLog log(measurements::MeasurementLog::DefaultPath(),
                                         measurements::MeasurementLog::Access::Read);
        QVERIFY(log.path().startsWith(dir_.filePath("data")));
        const std::vector<measurements::Measurement> logged = log.rows("GRS");
        QCOMPARE(logged.size(), std::size_t(1));
        QCOMPARE(QString::number(logged[0].id), rows->item(0, 9)->text());
        QCOMPARE(logged[0].source.kind, measurements::Source::Kind::Image);
        QCOMPARE(logged[0].source.imageName, "2026-12-25-1620_5-Jup.png");
        QFile file(image_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromStdString(logged[0].source.imageSha256),
                 QString::fromLatin1(
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()));
        QCOMPARE(logged[0].system, 2);
        QVERIFY(std::abs(logged[0].longitude - rows->item(0, 4)->text().toDouble()) <= 0.005);

        // Off the disk, no row.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onCanvas(canvas, 3, 3));
        QCOMPARE(rows->rowCount(), 1);

        QTest::mouseClick(w->findChild<QPushButton*>("MeasureCopy"), Qt::LeftButton);
        const QStringList copied =
            QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 2);
        QVERIFY(copied[0].startsWith(u16(u"模様\tx\ty")));
        QVERIFY(copied[1].startsWith(u16(u"GRS\t")));

        QTest::keyClick(w->findChild<QLineEdit*>("MeasureTime"), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Each key moves the outline by its step, and nothing else of it.
    void theKeysNudgeTheOutline()
    {
        FormFixture fx;
        drop(fx, image_);
        measurewindow::MeasureWindow* w = window(fx);
        QVERIFY(w && w->outline());
        auto* canvas = w->findChild<QWidget*>("MeasureCanvas");
        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            double dx, dy, dReq, dAngle;
        };
        const Case cases[] = {
            {Qt::Key_Left, {}, -1, 0, 0, 0},       {Qt::Key_Right, Qt::ShiftModifier, 10, 0, 0, 0},
            {Qt::Key_Up, {}, 0, -1, 0, 0},         {Qt::Key_Down, {}, 0, 1, 0, 0},
            {Qt::Key_PageUp, {}, 0, 0, 1, 0},      {Qt::Key_PageDown, {}, 0, 0, -1, 0},
            {Qt::Key_BracketLeft, {}, 0, 0, 0, 1}, {Qt::Key_BracketRight, {}, 0, 0, 0, -1},
            {Qt::Key_T, {}, 0, 0, 0, 180},
        };
        for (const Case& c : cases) {
            const measure::Outline before = *w->outline();
            QTest::keyClick(canvas, c.key, c.modifiers);
            const measure::Outline& after = *w->outline();
            QCOMPARE(after.cx - before.cx, c.dx);
            QCOMPARE(after.cy - before.cy, c.dy);
            QCOMPARE(after.req - before.req, c.dReq);
            QVERIFY(std::abs(std::remainder(after.angle - before.angle - c.dAngle, 360.0)) < 1e-9);
        }
    }

    void theButtonAsksForAFileAndAFaultIsNamed()
    {
        FormFixture fx;
        QTest::mouseClick(fx.control<QPushButton>("MeasureImage"), Qt::LeftButton);
        auto* dialog = fx.form->findChild<QFileDialog*>("MeasureImageDialog");
        QVERIFY(dialog && dialog->isVisible());
        // The main window still takes input while the dialog stands.
        QVERIFY(!QApplication::activeModalWidget() ||
                QApplication::activeModalWidget()->windowModality() != Qt::ApplicationModal);
        const QString text = dir_.filePath("notes.png");
        {
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no image");
        }
        dialog->fileSelected(text);
        dialog->reject();
        measurewindow::MeasureWindow* w = window(fx);
        QVERIFY(w && w->isVisible());
        QVERIFY(!w->outline());
        const QString said = w->findChild<QLabel*>("MeasureStatus")->text();
        QVERIFY2(said.contains("notes.png") && said.contains(u16(u"読める画像ではありません")),
                 qPrintable(said));
    }
};

QTEST_MAIN(MeasureWindowTest)
#include "MeasureWindowTest.moc"
