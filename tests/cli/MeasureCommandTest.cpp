// `tavorin measure` on images made here from a known outline: the outline found and the spot
// measured through it, a given outline's conventions (the centre is the CM and DE, east is
// left when north is up), CSV and JSON, the grid's PNG written whole, a SER video's frame, and
// the command's errors.
#include "cli/Commands.h"
#include "measure/DiskGeometry.h"
#include "measure/InstantView.h"
#include "observing/InstantFigures.h"
#include "tests/cli/CliRun.h"
#include "tests/measure/SyntheticDisk.h"
#include "tests/support/CaptureFiles.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <fstream>

namespace {

// 2026-12-25 16:20:30 UT, the instant the images' names give.
constexpr char ImageName[] = "2026-12-25-1620_5-Jup.png";

measure::View viewAt(int year, int month, int day, int hour, int minute, int second)
{
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    const observer::Instant jst = observer::InstantOf({year, month, day, hour, minute, second, 0});
    return measure::ViewAt(observing::FiguresOf(jst, table).figures);
}

// The names' instant in JST.
measure::View imageView() { return viewAt(2026, 12, 26, 1, 20, 30); }

syntheticdisk::Scene sceneFor(const measure::View& view)
{
    syntheticdisk::Scene s;
    s.width = 360;
    s.height = 330;
    s.cx = 171.4;
    s.cy = 158.7;
    s.req = 125;
    s.angle = 23;
    s.de = view.de;
    s.sunFromCm = view.sunFromCm;
    s.cm2 = view.cm[1];
    s.spotLon2 = view.cm[1] + 12;
    s.spotLat = -22;
    return s;
}

CliRun run(const QStringList& arguments)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = cli::Run(QStringList{"tavorin", "measure"} + arguments, {stdin, out, err});
    return {status, readAll(out), readAll(err)};
}

// The CSV's blocks: the outline's header and row, then the points' header and rows.
struct Csv {
    QMap<QString, QString> outline;
    QList<QMap<QString, QString>> points;
};

Csv csvOf(const QString& out)
{
    const QStringList blocks = out.split(QStringLiteral("\n\n"));
    const auto rowsOf = [](const QString& block) {
        const QStringList lines = block.split(u'\n', Qt::SkipEmptyParts);
        QList<QMap<QString, QString>> rows;
        const QStringList keys = lines.value(0).split(u',');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QMap<QString, QString> row;
            const QStringList cells = lines[i].split(u',');
            for (qsizetype k = 0; k < keys.size(); ++k)
                row[keys[k]] = cells.value(k);
            rows << row;
        }
        return rows;
    };
    Csv csv;
    csv.outline = rowsOf(blocks.value(0)).value(0);
    if (blocks.size() > 1)
        csv.points = rowsOf(blocks[1]);
    return csv;
}

double angleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

}  // namespace

class MeasureCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString image_;
    syntheticdisk::Scene scene_;
    measure::View view_;

    QString at(const QString& name) const { return dir_.filePath(name); }

    measure::Outline known() const
    {
        return {scene_.cx, scene_.cy, scene_.req, scene_.angle, scene_.mirror};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        view_ = imageView();
        scene_ = sceneFor(view_);
        image_ = at(ImageName);
        const std::vector<double> v = syntheticdisk::render(scene_);
        QVERIFY(syntheticdisk::toImage(v, scene_.width, scene_.height, QImage::Format_Grayscale16)
                    .save(image_));
    }

    // The outline found from the image alone, with the name's time, and the spot measured
    // through it near the CM, within the accuracy the library is held to.
    void theFoundOutlineMeasuresTheSpot()
    {
        const measure::ImagePoint spot =
            measure::PixelOf(known(), view_, 1, scene_.spotLon2, scene_.spotLat);
        const CliRun r =
            run({image_, "--csv", "--point",
                 QStringLiteral("%1,%2").arg(spot.x, 0, 'f', 2).arg(spot.y, 0, 'f', 2)});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const Csv csv = csvOf(r.out);
        QCOMPARE(csv.outline["outline"], "found");
        QCOMPARE(csv.outline["ut"], "2026-12-25T16:20:30+00:00");
        QVERIFY(std::abs(csv.outline["cx"].toDouble() - scene_.cx) < 0.5);
        QVERIFY(std::abs(csv.outline["cy"].toDouble() - scene_.cy) < 0.5);
        QVERIFY(std::abs(csv.outline["req"].toDouble() / scene_.req - 1) < 0.005);
        // The found angle is known modulo 180 degrees.
        QVERIFY(std::abs(std::remainder(csv.outline["angle"].toDouble() - scene_.angle, 180.0)) <
                1);
        QCOMPARE(csv.outline["mirror"], "false");
        QVERIFY(csv.outline["rms_px"].toDouble() < 1);
        QCOMPARE(csv.outline["cm2"].toDouble(), std::round(view_.cm[1] * 100) / 100);

        // Told the tilt's half, the spot is where it was drawn.
        const double angle = csv.outline["angle"].toDouble();
        const double turned = std::abs(std::remainder(angle - scene_.angle, 360.0)) > 90 ? 180 : 0;
        const CliRun told =
            run({image_, "--csv", "--outline",
                 QStringLiteral("%1,%2,%3,%4")
                     .arg(csv.outline["cx"], csv.outline["cy"], csv.outline["req"])
                     .arg(angle + turned),
                 "--point", QStringLiteral("%1,%2").arg(spot.x, 0, 'f', 2).arg(spot.y, 0, 'f', 2)});
        QCOMPARE(told.status, 0);
        const QMap<QString, QString> p = csvOf(told.out).points.value(0);
        QVERIFY2(angleGap(p["lon2"].toDouble(), scene_.spotLon2) < 0.3, qPrintable(told.out));
        QVERIFY2(std::abs(p["lat_pg"].toDouble() - scene_.spotLat) < 0.3, qPrintable(told.out));
    }

    // A given outline: the centre is the CM at DE; a point left of it lies east (a larger
    // longitude) unless the image is mirrored; a point off the disk has empty cells; rows
    // follow the points in the order given, whatever the angle.
    void aGivenOutlineFollowsTheConventions()
    {
        for (const double angle : {0.0, 180.0, 57.0}) {
            for (const bool mirror : {false, true}) {
                const QString outline =
                    QStringLiteral("180,160,100,%1%2").arg(angle).arg(mirror ? ",mirror" : "");
                // Left of the centre along the equator, as the image shows it.
                const double a = angle * std::numbers::pi / 180;
                const QString left = QStringLiteral("%1,%2")
                                         .arg(180 - 40 * std::cos(a), 0, 'f', 3)
                                         .arg(160 + 40 * std::sin(a), 0, 'f', 3);
                const CliRun r = run({image_, "--csv", "--outline", outline, "--point", "180,160",
                                      "--point", left, "--point", "5,5"});
                QCOMPARE(r.status, 0);
                const Csv csv = csvOf(r.out);
                QCOMPARE(csv.outline["outline"], "given");
                QCOMPARE(csv.outline["rms_px"], "");
                QCOMPARE(csv.outline["mirror"], mirror ? "true" : "false");
                QCOMPARE(csv.points.size(), 3);
                const auto centre = csv.points[0];
                QCOMPARE(centre["off_disk"], "false");
                for (int system = 0; system < 3; ++system)
                    QVERIFY(angleGap(centre[QStringLiteral("lon%1").arg(system + 1)].toDouble(),
                                     view_.cm[size_t(system)]) < 0.01);
                QVERIFY(std::abs(centre["lat_pc"].toDouble() - view_.de) < 0.01);
                QVERIFY(std::abs(centre["mu"].toDouble() - 1) < 0.001);
                const double east =
                    std::remainder(csv.points[1]["lon2"].toDouble() - view_.cm[1], 360.0);
                QVERIFY2(mirror ? east < -20 : east > 20, qPrintable(r.out));
                QCOMPARE(csv.points[2]["off_disk"], "true");
                for (const char* key : {"lon1", "lon2", "lon3", "lat_pg", "lat_pc", "mu"})
                    QCOMPARE(csv.points[2][key], "");
            }
        }
    }

    void jsonIsOneObjectALine()
    {
        const CliRun r = run({image_, "--json", "--outline", "180,160,100,0", "--point", "180,160",
                              "--point", "1,1"});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.outLines();
        QCOMPARE(lines.size(), 3);
        QJsonObject objects[3];
        for (int i = 0; i < 3; ++i) {
            QJsonParseError error;
            objects[i] = QJsonDocument::fromJson(lines[i].toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
        }
        QCOMPARE(objects[0]["mirror"], QJsonValue(false));
        QVERIFY(objects[0]["rms_px"].isNull());
        QCOMPARE(objects[0]["req"].toDouble(), 100.0);
        QCOMPARE(objects[1]["off_disk"], QJsonValue(false));
        QVERIFY(objects[1]["lon2"].isDouble());
        QCOMPARE(objects[2]["off_disk"], QJsonValue(true));
        QVERIFY(objects[2]["lat_pg"].isNull());
    }

    // The grid's image: the picture's size, the CM through the centre in its own colour, the
    // sky far from the disk untouched; a file that cannot be written leaves nothing.
    void theGridIsDrawnOnTheImage()
    {
        const QString grid = at("grid.png");
        const CliRun r = run({image_, "--outline", "171.4,158.7,125,23", "--grid", grid});
        QCOMPARE(r.status, 0);
        const QImage drawn(grid);
        QCOMPARE(drawn.size(), QSize(scene_.width, scene_.height));
        const QRgb centre = drawn.pixel(171, 159);
        QVERIFY2(qRed(centre) > qGreen(centre) + 60, qPrintable(QString::number(centre, 16)));
        const QRgb corner = drawn.pixel(3, 3);
        QCOMPARE(qRed(corner), qGreen(corner));
        QCOMPARE(qGreen(corner), qBlue(corner));

        const QString nowhere = at("no folder/grid.png");
        const CliRun refused = run({image_, "--outline", "171.4,158.7,125,23", "--grid", nowhere});
        QCOMPARE(refused.status, 1);
        QVERIFY(refused.err.contains("no folder/grid.png"));
        QVERIFY(!QFile::exists(nowhere));
    }

    // A video's frame: the middle one, or the one asked for, each at its own stamp.
    void aSerFrameIsMeasured()
    {
        constexpr int Frames = 3;
        syntheticdisk::Scene s = scene_;
        s.width = 300;
        s.height = 280;
        s.req = 105;
        s.subsamples = 2;
        capturefiles::Ser ser;
        ser.width = s.width;
        ser.height = s.height;
        ser.frames = Frames;
        const int64_t first = capturefiles::Ticks(2026, 12, 25, 16, 20, 10);
        ser.stamps = capturefiles::Stamps(first, 20 * capturefiles::TicksASecond, Frames);
        const QString path = at("jupiter.ser");
        capturefiles::Write(path.toStdString(), ser);
        const double centres[Frames] = {140.3, 150.6, 160.2};
        {
            std::fstream file(path.toStdString(), std::ios::binary | std::ios::in | std::ios::out);
            for (int k = 0; k < Frames; ++k) {
                s.cx = centres[k];
                const std::vector<double> v = syntheticdisk::render(s);
                std::string bytes(v.size(), '\0');
                for (std::size_t i = 0; i < v.size(); ++i)
                    bytes[i] = char(std::lround(v[i] * 255));
                file.seekp(178 + std::streamoff(k) * std::streamoff(bytes.size()));
                file.write(bytes.data(), std::streamsize(bytes.size()));
            }
            QVERIFY(file.good());
        }
        struct Case {
            QStringList frame;
            double cx;
            const char* ut;
        };
        const Case cases[] = {{{}, centres[1], "2026-12-25T16:20:30+00:00"},
                              {{"--frame", "0"}, centres[0], "2026-12-25T16:20:10+00:00"},
                              {{"--frame", "2"}, centres[2], "2026-12-25T16:20:50+00:00"}};
        for (const Case& c : cases) {
            const CliRun r = run(QStringList{path, "--csv"} + c.frame);
            QCOMPARE(r.status, 0);
            const Csv csv = csvOf(r.out);
            QVERIFY2(std::abs(csv.outline["cx"].toDouble() - c.cx) < 0.5, qPrintable(r.out));
            QCOMPARE(csv.outline["ut"], c.ut);
        }
        const CliRun beyond = run({path, "--frame", "3"});
        QCOMPARE(beyond.status, 2);
        QVERIFY(beyond.err.contains("0 to 2"));
    }

    void errorsAreNamed()
    {
        const QString text = at("notes.txt");
        {
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not an image");
        }
        const QString untimed = at("jupiter.png");
        QVERIFY(QFile::copy(image_, untimed));
        const QString blank = at("2026-12-25-1620_5-blank.png");
        QImage flat(200, 200, QImage::Format_Grayscale8);
        flat.fill(40);
        QVERIFY(flat.save(blank));
        struct Case {
            QStringList arguments;
            int status;
            QString said;  // in the message
        };
        const Case cases[] = {
            {{}, 2, "no image named"},
            {{image_, image_}, 2, "unexpected argument"},
            {{image_, "--csv", "--json"}, 2, "--csv and --json"},
            {{image_, "--outline", "1,2,0,0"}, 2, "--outline"},
            {{image_, "--outline", "1,2,3"}, 2, "--outline"},
            {{image_, "--outline", "1,2,3,4,upside"}, 2, "--outline"},
            {{image_, "--point", "12"}, 2, "--point"},
            {{image_, "--point", "a,b"}, 2, "--point"},
            {{image_, "--time", "2026-13-01"}, 2, "--time"},
            {{image_, "--frame", "1"}, 2, "no SER video"},
            {{image_, "--frame", "-1"}, 2, "--frame"},
            {{image_, "--grid", ""}, 2, "empty"},
            {{image_, "--bogus"}, 2, "bogus"},
            {{at("missing.png")}, 1, "missing.png"},
            {{dir_.path()}, 1, "regular file"},
            {{text}, 1, "notes.txt"},
            {{untimed}, 1, "--time"},
            {{blank}, 1, "--outline"},
        };
        for (const Case& c : cases) {
            const CliRun r = run(c.arguments);
            QVERIFY2(r.status == c.status, qPrintable(c.arguments.join(' ') + ": " + r.err));
            QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
            QVERIFY2(r.err.startsWith("tavorin: measure: ") && r.err.contains(c.said),
                     qPrintable(r.err));
            QCOMPARE(r.err.count(u'\n'), 1);
        }
        // Given a time, the image without one is measured.
        QCOMPARE(run({untimed, "--time", "2026-12-26T01:20:30"}).status, 0);
    }
};

QTEST_MAIN(MeasureCommandTest)
#include "MeasureCommandTest.moc"
