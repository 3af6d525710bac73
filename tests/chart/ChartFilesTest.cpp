// tavorin chart as a user runs it, with no display at all: the SVG is XML whose four curves
// are the printed points scaled and whose middle holds Jupiter's band, the PNG is the width
// asked for, a misused command line is refused with one line, a file that cannot be written
// leaves nothing behind, and a file's name is the bytes given.

#include "chart/ChartLayout.h"
#include "chart/ChartPainting.h"
#include "chart/MonthSamples.h"
#include "tests/support/TavorinProcess.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <dirent.h>
#include <sys/stat.h>

namespace {

Outcome chartCommand(const QStringList& arguments)
{
    return tavorin(QStringList{"chart"} + arguments);
}

struct Point {
    double x, y;
};

// The SVG's polylines by the stroke colour of the group holding them, and the rectangles
// by their fill.
struct SvgShapes {
    QMap<QString, QList<QList<Point>>> polylines;
    QMap<QString, QList<QRectF>> rects;
    bool wellFormed = false;
    QString root;
};

SvgShapes shapesOf(const QByteArray& svg)
{
    SvgShapes shapes;
    QXmlStreamReader xml(svg);
    QStringList strokes{"none"};
    QStringList fills{"none"};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = xml.attributes();
            if (shapes.root.isEmpty())
                shapes.root = xml.name().toString();
            strokes << (a.hasAttribute("stroke") ? a.value("stroke").toString() : strokes.last());
            fills << (a.hasAttribute("fill") ? a.value("fill").toString() : fills.last());
            if (xml.name() == u"polyline") {
                QList<Point> points;
                for (const QString& pair :
                     a.value("points").toString().split(u' ', Qt::SkipEmptyParts))
                    points.append(
                        {pair.section(u',', 0, 0).toDouble(), pair.section(u',', 1, 1).toDouble()});
                shapes.polylines[strokes.last()].append(points);
            } else if (xml.name() == u"rect") {
                shapes.rects[fills[fills.size() - 2]].append(
                    QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                           a.value("width").toDouble(), a.value("height").toDouble()));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            strokes.removeLast();
            fills.removeLast();
        }
    }
    shapes.wellFormed = !xml.hasError();
    return shapes;
}

struct CsvPoint {
    QString jst;
    double jdUt;
    double x, y;
    bool hidden;
};

// The printed points of each moon; the UT stamp read back as a Julian Day.
QMap<int, QList<CsvPoint>> pointsOf(const QString& csv)
{
    QMap<int, QList<CsvPoint>> points;
    const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList f = line.split(u',');
        const QDateTime ut = QDateTime::fromString(f[1], Qt::ISODate);
        const double jdUt = 2440587.5 + double(ut.toSecsSinceEpoch()) / 86400;
        points[f[2].toInt()].append(
            {f[0], jdUt, f[3].toDouble(), f[4].toDouble(), !f[5].isEmpty()});
    }
    return points;
}

}  // namespace

class ChartFilesTest : public QObject {
    Q_OBJECT

private slots:
    void svgCurvesAreThePrintedPointsScaled_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        QTest::newRow("upright") << "upright" << 900;
        QTest::newRow("inverted, wide") << "inverted" << 1600;
    }

    void svgCurvesAreThePrintedPointsScaled()
    {
        QFETCH(QString, view);
        QFETCH(int, width);
        QTemporaryDir folder;
        const QString path = folder.filePath("2027-02.svg");
        const Outcome run = chartCommand({"--month", "2027-02", "--view", view, "--width",
                                          QString::number(width), "--svg", path, "--csv"});
        QCOMPARE(run.status, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SvgShapes svg = shapesOf(file.readAll());
        QVERIFY(svg.wellFormed);
        QCOMPARE(svg.root, QString("svg"));

        const QMap<int, QList<CsvPoint>> printed = pointsOf(run.out);
        QCOMPARE(printed.keys(), (QList<int>{1, 2, 3, 4}));
        const chart::Layout layout =
            chart::LayoutOf(width, chart::SpanOf({2027, 2}), view == u"inverted");
        for (int moon = 1; moon <= 4; ++moon) {
            const QString colour = chart::MoonColour(moon).name();
            QVERIFY2(svg.polylines.contains(colour), qPrintable(colour));
            // Every vertex drawn is a printed point scaled, in order; every point not hidden
            // is drawn.
            const QList<CsvPoint>& points = printed[moon];
            QList<bool> drawn(points.size(), false);
            qsizetype next = 0;
            for (const QList<Point>& line : svg.polylines[colour]) {
                for (const Point& p : line) {
                    const auto at = [&](const CsvPoint& c) {
                        return std::fabs(layout.xOf(c.x) - p.x) < 0.01 &&
                               std::fabs(layout.yOf(c.jdUt) - p.y) < 0.01;
                    };
                    while (next < points.size() && !at(points[next]))
                        ++next;
                    QVERIFY2(next < points.size(),
                             qPrintable(QString("moon %1 at y %2").arg(moon).arg(p.y)));
                    drawn[next] = true;
                }
            }
            for (qsizetype k = 0; k < points.size(); ++k)
                QVERIFY2(points[k].hidden || drawn[k],
                         qPrintable(QString("moon %1 at %2").arg(moon).arg(points[k].jst)));
        }
        // Jupiter's band: one equatorial radius each side of the middle, the month long.
        const QList<QRectF> band = svg.rects.value(chart::JupiterColour().name());
        QCOMPARE(band.size(), 1);
        const double a = layout.xOf(-1);
        const double b = layout.xOf(1);
        QVERIFY(std::fabs(band[0].left() - std::min(a, b)) < 0.01);
        QVERIFY(std::fabs(band[0].right() - std::max(a, b)) < 0.01);
        QVERIFY(std::fabs(band[0].top() - layout.top) < 0.01);
        QVERIFY(std::fabs(band[0].bottom() - layout.bottom) < 0.01);
    }

    void pngIsTheWidthAskedFor()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("chart.png");
        // A session that names no runtime folder (cron, ssh) still hears nothing from Qt.
        const Outcome run =
            tavorin({"chart", "--month", "2026-12", "--png", path, "--width", "640"}, {}, {},
                    {"XDG_RUNTIME_DIR"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString());
        QImage image(path);
        QCOMPARE(image.width(), 640);
        const chart::Layout layout = chart::LayoutOf(640, chart::SpanOf({2026, 12}), false);
        QCOMPARE(image.height(), layout.height);
        // Jupiter's band stands in the middle, in its colour.
        const QRgb middle = image.pixel(int(layout.centre()),
                                        int(layout.yOf(chart::SpanOf({2026, 12}).jdUtFrom + 10.3)));
        QVERIFY(qAbs(qRed(middle) - chart::JupiterColour().red()) < 40);
    }

    void misusesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("names");
        QTest::newRow("no month") << QStringList{"--csv"} << "--month is missing";
        QTest::newRow("month 13") << QStringList{"--month", "2027-13", "--csv"} << "no month";
        QTest::newRow("not a month") << QStringList{"--month", "Feb", "--csv"} << "no month";
        QTest::newRow("before 1800")
            << QStringList{"--month", "1799-12", "--csv"} << "1800-01 to 2200-12";
        QTest::newRow("after 2200")
            << QStringList{"--month", "2201-01", "--csv"} << "1800-01 to 2200-12";
        QTest::newRow("no output") << QStringList{"--month", "2027-02"} << "no output named";
        QTest::newRow("svg and png")
            << QStringList{"--month", "2027-02", "--svg", "a.svg", "--png", "a.png"}
            << "exclude each other";
        QTest::newRow("narrow") << QStringList{"--month", "2027-02", "--csv", "--width", "399"}
                                << "400 to 4000";
        QTest::newRow("wide") << QStringList{"--month", "2027-02", "--csv", "--width", "4001"}
                              << "400 to 4000";
        QTest::newRow("width text")
            << QStringList{"--month", "2027-02", "--csv", "--width", "wide"} << "400 to 4000";
        QTest::newRow("view") << QStringList{"--month", "2027-02", "--csv", "--view", "mirror"}
                              << "neither upright nor inverted";
        QTest::newRow("unknown option")
            << QStringList{"--month", "2027-02", "--pdf", "a"} << "--help";
        QTest::newRow("argument") << QStringList{"2027-02", "--csv"} << "unexpected argument";
    }

    void misusesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, names);
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        const Outcome run = chartCommand(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.startsWith("tavorin: chart: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(names), qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // A folder that does not exist, and a name taken by a folder: the write is whole or not
    // at all, and the folder it was to go in holds what it held.
    void failedWriteLeavesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("svg, no folder") << "--svg"
                                        << "missing/chart.svg";
        QTest::newRow("png, no folder") << "--png"
                                        << "missing/chart.png";
        QTest::newRow("svg over a folder") << "--svg"
                                           << "taken";
        QTest::newRow("png over a folder") << "--png"
                                           << "taken";
    }

    void failedWriteLeavesNothing()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("taken"));
        const Outcome run =
            chartCommand({"--month", "2027-02", format, folder.filePath(name), "--csv"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.startsWith("tavorin: chart: could not write "), qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"taken"});
        QCOMPARE(QDir(folder.filePath("taken")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // A file replaced is replaced whole, keeps its permissions, and leaves nothing beside it.
    void replacedFileKeepsItsPermissions()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("chart.svg");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const Outcome run = chartCommand({"--month", "2027-02", "--svg", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{"chart.svg"});
        struct stat mode {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &mode) == 0);
        QCOMPARE(mode.st_mode & 07777, 0600u);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(shapesOf(written.readAll()).wellFormed);
    }

    // A name that is a device or a pipe is written in place: the SVG comes out of the pipe.
    void deviceIsWrittenInPlace()
    {
        const Outcome run = chartCommand({"--month", "2027-02", "--svg", "/dev/stdout"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(shapesOf(run.out.toUtf8()).wellFormed);
    }

    // A name that is no UTF-8 is the file's name byte for byte, and a message shows its stray
    // byte escaped.
    void nameIsWrittenAsGiven_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("svg") << "--svg";
        QTest::newRow("png") << "--png";
    }

    void nameIsWrittenAsGiven()
    {
        QFETCH(QString, format);
        QTemporaryDir folder;
        const QByteArray name = "caf\xe9 \xe6\x9c\xa8.chart";  // Latin-1 e-acute, then 木
        const auto run = [&](const QString& path) {
            return tavorinInShell("exec \"$0\" chart --month 2027-02 " + format + " \"$(printf '" +
                                      path + "')\"",
                                  folder.path());
        };
        QCOMPARE(run("caf\\351 \\346\\234\\250.chart").status, 0);
        DIR* listing = opendir(QFile::encodeName(folder.path()).constData());
        QVERIFY(listing);
        QList<QByteArray> names;
        while (const dirent* entry = readdir(listing)) {
            if (entry->d_name[0] != '.')
                names.append(entry->d_name);
        }
        closedir(listing);
        QCOMPARE(names, QList<QByteArray>{name});

        const Outcome missing = run("no/caf\\351.chart");
        QCOMPARE(missing.status, 1);
        QCOMPARE(missing.err, "tavorin: chart: could not write 'no/caf\\xe9.chart': No such file "
                              "or directory\n");
    }

    void helpNamesTheOptions()
    {
        const Outcome run = chartCommand({"--help"});
        QCOMPARE(run.status, 0);
        for (const char* option : {"--month", "--view", "--svg", "--png", "--width", "--csv"})
            QVERIFY2(run.out.contains(option), option);
    }
};

QTEST_GUILESS_MAIN(ChartFilesTest)
#include "ChartFilesTest.moc"
