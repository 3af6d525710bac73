// `tavorin measure IMAGE`: Jupiter's outline on the observer's image, found or given, and the
// longitudes, latitudes and mu of the pixels asked for, as a table, CSV or JSON; the image with
// the outline and its grid drawn on it written as PNG. The image is read through QtGui, so it
// runs on a QGuiApplication.

#include "capture/CaptureMessages.h"
#include "chart/ChartFiles.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/FileNames.h"
#include "cli/SmallTable.h"
#include "cli/Words.h"
#include "measure/DiskGeometry.h"
#include "measure/InstantView.h"
#include "measure/MeasuredFile.h"
#include "measure/OutlineFit.h"
#include "measure/OutlineGrid.h"
#include "observing/InstantFigures.h"
#include "observing/Instants.h"

#include <QCommandLineParser>
#include <QFile>
#include <QPainter>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

namespace {

const char* const Description = QT_TRANSLATE_NOOP(
    "Words",
    "Jupiter's outline on your own image and the longitude and latitude of its pixels. IMAGE is "
    "a PNG, TIFF or JPEG (8 or 16 bits, grey or colour), a FITS 2-D image (shown as FITS viewers "
    "show it, its first row at the bottom) or a frame of a SER video (the middle one, or "
    "--frame N, 0 the first). Pixels: (0, 0) is the centre of the top-left pixel, x to the "
    "right, y downward. The time is the file's, as tavorin capture reads it (a video frame's "
    "own stamp first), or --time. The outline is found from the limb (where the brightness "
    "falls fastest) and, where the ellipse cannot tell it, the belts; its angle is then known "
    "only modulo 180 degrees and the mirror not at all, so give them with --outline "
    "CX,CY,REQ,ANGLE[,mirror]: the centre and equatorial radius in pixels, the position angle "
    "of the north pole in degrees counter-clockwise from the image's up (0 north up, 180 south "
    "up), mirror for an image reversed left to right. The outline's row: outline (found or "
    "given), cx, cy, req, angle, mirror, rms_px (the limb's RMS distance from the found "
    "outline), ut, cm1, cm2, cm3 (geometric) and de; then one row for each --point: x, y, "
    "off_disk, lon1, lon2, lon3 (Systems I, II, III), lat_pg (planetographic), lat_pc "
    "(planetocentric) and mu (the cosine of the emission angle), empty off the disk. --grid "
    "writes the image with the outline, the CM and lines every 10 degrees of System II "
    "longitude and of latitude drawn on it.");

struct Failure {
    std::string message;
};

// A word of the command line quoted for a message, its stray bytes shown.
QString quoted(const QString& word)
{
    return QString::fromStdString(observer::Quoted(FileNameOf(word).toStdString()));
}

int fault(const Streams& s, const std::string& message, int status)
{
    return Fault(s, "measure", message, status);
}

// Why a capture gives no time, after its name, as the capture command says it.
std::string captureFault(const std::string& path, const capture::CaptureReading& reading)
{
    return Utf8(Worded(capture::FaultMessage(
        QFile::decodeName(QByteArray::fromStdString(path)).toStdString(), reading)));
}

// to_chars knows no locale: a decimal comma would break the CSV and the JSON.
std::string number(double value, int decimals)
{
    char text[48];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, written.ptr);
}

// The numbers of a comma-separated option, each finite; nothing when one is not.
std::optional<std::vector<double>> numbersOf(const QStringList& parts)
{
    std::vector<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        values.push_back(v);
    }
    return values;
}

measure::Outline outlineOption(const QString& text)
{
    QStringList parts = text.split(u',');
    const bool mirror = parts.size() == 5 && parts.last().trimmed() == u"mirror";
    if (mirror)
        parts.removeLast();
    const std::optional<std::vector<double>> v = numbersOf(parts);
    if (parts.size() != 4 || !v || !((*v)[2] > 0))
        throw Misuse{Utf8(Words::tr("--outline: %1 is no outline (write it like --outline "
                                    "200.5,198,120,0 or 200.5,198,120,180,mirror: the centre, "
                                    "the equatorial radius above 0, the north's angle)")
                              .arg(quoted(text)))};
    return {(*v)[0], (*v)[1], (*v)[2], (*v)[3], mirror};
}

std::array<double, 2> pointOption(const QString& text)
{
    const std::optional<std::vector<double>> v = numbersOf(text.split(u','));
    if (!v || v->size() != 2)
        throw Misuse{Utf8(Words::tr("--point: %1 is no position (write it like --point 120.5,84)")
                              .arg(quoted(text)))};
    return {(*v)[0], (*v)[1]};
}

std::optional<int64_t> frameOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("frame")))
        return std::nullopt;
    const QString text = parser.value(QStringLiteral("frame"));
    bool ok = false;
    const qlonglong frame = text.trimmed().toLongLong(&ok);
    if (!ok || frame < 0)
        throw Misuse{
            Utf8(Words::tr("--frame: %1 is no frame number (0 the first)").arg(quoted(text)))};
    return int64_t(frame);
}

std::string imageFaultText(const QString& name, const measure::ImageReading& r)
{
    using measure::ImageFault;
    const QString detail = QString::fromStdString(r.detail);
    switch (r.fault) {
    case ImageFault::CannotOpen: return Utf8(Words::tr("%1 cannot be read: %2").arg(name, detail));
    case ImageFault::NotFile:
        return Utf8(Words::tr("%1 is no regular file: it is not opened").arg(name));
    case ImageFault::NotImage:
        return Utf8(Words::tr("%1 is no image this program reads (PNG, TIFF, JPEG, FITS, or a SER "
                              "video named .ser)")
                        .arg(name));
    case ImageFault::Damaged: return Utf8(Words::tr("%1 is damaged: %2").arg(name, detail));
    case ImageFault::NotFlat:
        return Utf8(Words::tr("%1 holds no 2-D image: its axes are %2").arg(name, detail));
    case ImageFault::TooLarge:
        return Utf8(
            Words::tr("%1 is too large to measure: %2 pixels, above 64 million").arg(name, detail));
    }
    return {};
}

// The file's image, or why there is none.
measure::MeasuredFile readFile(const QString& argument, std::optional<int64_t> frame)
{
    const std::string path = FileNameOf(argument).toStdString();
    measure::MeasuredFile file = measure::ReadMeasuredFile(path, frame);
    const QString name = quoted(argument);
    if (frame && !file.video)
        throw Misuse{Utf8(Words::tr("--frame: %1 is no SER video").arg(name))};
    using Fault = measure::SerFrameReading::Fault;
    if (file.video && file.frame.fault == Fault::NotOpened)
        throw Failure{captureFault(path, file.frame.video)};
    if (file.video && file.frame.fault == Fault::NoSuchFrame)
        throw Misuse{Utf8(Words::tr("--frame: %1 holds frames 0 to %2, not %3")
                              .arg(name)
                              .arg(file.frame.frames - 1)
                              .arg(file.frame.frame))};
    if (file.video && file.frame.fault == Fault::Unread)
        throw Failure{
            Utf8(Words::tr("frame %1 of %2 cannot be read").arg(file.frame.frame).arg(name))};
    if (!file.image.image)
        throw Failure{imageFaultText(name, file.image)};
    return file;
}

std::string fitFaultText(measure::FitFault fault)
{
    switch (fault) {
    case measure::FitFault::NoDisk:
        return Utf8(Words::tr("no disk stands out of the sky: give the outline with --outline"));
    case measure::FitFault::TooSmall:
        return Utf8(Words::tr("the disk is under %1 pixels in radius, too small to measure")
                        .arg(measure::MinRadiusPx));
    case measure::FitFault::Cut:
        return Utf8(Words::tr("too little of the limb lies inside the image, with sky beyond "
                              "it: give the outline with --outline"));
    }
    return {};
}

std::vector<Cell> outlineCells(bool found, const measure::Outline& o, std::optional<double> rms,
                               const figures::Figures& f, const measure::View& view)
{
    return {
        {"outline", found ? "found" : "given"},
        {"cx", number(o.cx, 2), Column::Kind::Number, true},
        {"cy", number(o.cy, 2), Column::Kind::Number, true},
        {"req", number(o.req, 2), Column::Kind::Number, true},
        {"angle", number(o.angle, 2), Column::Kind::Number, true},
        {"mirror", o.mirror ? "true" : "false", Column::Kind::Number},
        {"rms_px", rms ? number(*rms, 2) : "", Column::Kind::Number, true},
        {"ut", observing::UtStampOf(f.jdUt)},
        {"cm1", number(view.cm[0], 2), Column::Kind::Number, true},
        {"cm2", number(view.cm[1], 2), Column::Kind::Number, true},
        {"cm3", number(view.cm[2], 2), Column::Kind::Number, true},
        {"de", number(view.de, 2), Column::Kind::Number, true},
    };
}

std::vector<Cell> pointCells(const std::array<double, 2>& p, const measure::Outline& o,
                             const measure::View& view, Format format)
{
    const std::optional<measure::SurfacePoint> s = measure::PointAt(o, view, p[0], p[1]);
    const std::string none = format == Format::Table ? "-" : "";
    const auto value = [&](double v, int decimals) { return s ? number(v, decimals) : none; };
    return {
        {"x", number(p[0], 2), Column::Kind::Number, true},
        {"y", number(p[1], 2), Column::Kind::Number, true},
        {"off_disk", s ? "false" : "true", Column::Kind::Number},
        {"lon1", value(s ? s->lon[0] : 0, 2), Column::Kind::Number, true},
        {"lon2", value(s ? s->lon[1] : 0, 2), Column::Kind::Number, true},
        {"lon3", value(s ? s->lon[2] : 0, 2), Column::Kind::Number, true},
        {"lat_pg", value(s ? s->latPg : 0, 2), Column::Kind::Number, true},
        {"lat_pc", value(s ? s->latPc : 0, 2), Column::Kind::Number, true},
        {"mu", value(s ? s->mu : 0, 3), Column::Kind::Number, true},
    };
}

int measureCommand(const QCommandLineParser& parser, const Streams& s)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw Misuse{positional.isEmpty()
                         ? Utf8(Words::tr("no image named (write tavorin measure IMAGE)"))
                         : Utf8(Words::tr("unexpected argument %1").arg(quoted(positional[1])))};
    const bool csv = parser.isSet(QStringLiteral("csv"));
    const bool json = parser.isSet(QStringLiteral("json"));
    if (csv && json)
        throw Misuse{Utf8(Words::tr("--csv and --json exclude each other"))};
    const Format format = csv ? Format::Csv : json ? Format::Json : Format::Table;
    const QString grid = parser.value(QStringLiteral("grid"));
    if (parser.isSet(QStringLiteral("grid")) && grid.isEmpty())
        throw Misuse{Utf8(Words::tr("the file to write is empty"))};
    std::optional<observer::Instant> time;
    if (parser.isSet(QStringLiteral("time"))) {
        const observer::TimeReading r =
            observer::ReadTime(Utf8(parser.value(QStringLiteral("time"))));
        if (!r.error.empty())
            throw Misuse{"--time: " + Utf8(Worded(r.error))};
        time = r.instant;
    }
    std::optional<measure::Outline> given;
    if (parser.isSet(QStringLiteral("outline")))
        given = outlineOption(parser.value(QStringLiteral("outline")));
    std::vector<std::array<double, 2>> points;
    for (const QString& text : parser.values(QStringLiteral("point")))
        points.push_back(pointOption(text));
    const std::optional<int64_t> frame = frameOption(parser);

    const measure::MeasuredFile file = readFile(positional.front(), frame);
    if (!time && !file.time)
        throw Failure{captureFault(FileNameOf(positional.front()).toStdString(), file.timeFault) +
                      Utf8(Words::tr(" (give the image's time with --time)"))};
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    const figures::Figures figures = observing::FiguresOf(time ? *time : *file.time, table).figures;
    const measure::View view = measure::ViewAt(figures);
    const measure::GreyImage& image = *file.image.image;

    measure::Outline outline;
    std::optional<double> rms;
    if (given) {
        outline = *given;
    } else {
        const measure::OutlineFitting fitting = measure::FitOutline(image, view);
        if (!fitting.found)
            throw Failure{fitFaultText(fitting.fault)};
        outline = fitting.found->outline;
        rms = fitting.found->rmsPx;
    }

    WriteCells({outlineCells(!given, outline, rms, figures, view)}, format, s.out);
    if (!points.empty()) {
        std::vector<std::vector<Cell>> rows;
        for (const std::array<double, 2>& p : points)
            rows.push_back(pointCells(p, outline, view, format));
        if (format != Format::Json)
            Write(s.out, "\n");
        WriteCells(rows, format, s.out);
    }
    if (grid.isEmpty())
        return Done;
    const QImage shown = measure::ShownImage(image);
    const QString why = chart::WritePngOf(FileNameOf(grid), shown.size(), [&](QPainter& painter) {
        painter.drawImage(0, 0, shown);
        measure::PaintOutlineGrid(painter, outline, view);
    });
    if (why.isEmpty())
        return Done;
    return fault(s, Utf8(Words::tr("could not write %1: %2").arg(quoted(grid), why)), Failed);
}

void arguments(QCommandLineParser& parser)
{
    AddCommandName(parser, "measure");
    parser.addPositionalArgument(QStringLiteral("image"),
                                 Words::tr("The image: PNG, TIFF, JPEG, FITS or a SER video."),
                                 QStringLiteral("IMAGE"));
    parser.addOptions({
        {QStringLiteral("time"),
         Words::tr("The image's time, when the file gives none or another."),
         QStringLiteral("TIME")},
        {QStringLiteral("outline"),
         Words::tr("The outline: centre, equatorial radius (pixels), the north's angle (degrees "
                   "counter-clockwise from up) and mirror when reversed left to right."),
         QStringLiteral("CX,CY,REQ,ANGLE[,mirror]")},
        {QStringLiteral("point"), Words::tr("A pixel to measure; give it again for more."),
         QStringLiteral("X,Y")},
        {QStringLiteral("frame"),
         Words::tr("The SER video's frame, 0 the first (the middle one "
                   "if left out)."),
         QStringLiteral("N")},
        {QStringLiteral("grid"),
         Words::tr("Writes the image with the outline and its grid as PNG."),
         QStringLiteral("FILE.png")},
        {QStringLiteral("csv"), Words::tr("Prints CSV.")},
        {QStringLiteral("json"), Words::tr("Prints JSON, one object a line.")},
    });
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    try {
        return measureCommand(parser, s);
    } catch (const Failure& f) {
        return fault(s, f.message, Failed);
    }
}

}  // namespace

Command MeasureCommand()
{
    return {
        "measure",
        Group::Others,
        "measure IMAGE [--time TIME] [--outline CX,CY,REQ,ANGLE[,mirror]] [--point X,Y ...]\n"
        "[--frame N] [--grid FILE.png] [--csv|--json]",
        QT_TRANSLATE_NOOP("Words", "Jupiter's outline on your own image (PNG, TIFF, JPEG,\n"
                                   "FITS or a SER video's frame), found or given, and\n"
                                   "each point's longitudes I, II, III and latitudes; the\n"
                                   "image with its grid as PNG"),
        Description,
        arguments,
        run,
        Application::Gui,
    };
}

}  // namespace cli
