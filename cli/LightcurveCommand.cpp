// `tavorin lightcurve VIDEO.ser --event EVENT`: a mutual event's light curve measured on the
// observer's own video, its predicted curve and the fitted O-C, as a table, CSV or JSON, a
// plot and the campaign's text form. The plot paints text, so it runs on a QGuiApplication.

#include "capture/CaptureMessages.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/FileNames.h"
#include "cli/Words.h"
#include "lightcurve/LightcurvePlot.h"
#include "lightcurve/Reduction.h"
#include "numeric/Calendar.h"
#include "observer/Instant.h"
#include "observing/Instants.h"
#include "phenomena/Phenomena.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <string>

namespace cli {

namespace {

const char* const Description = QT_TRANSLATE_NOOP(
    "Words",
    "A mutual event's light curve from your own SER video: the moons found in the first frame "
    "(told apart by the predicted configuration, or placed with --at and --reference-at, the "
    "file's own pixels), tracked frame by frame and measured in apertures (the radius from the "
    "seeing, or --aperture); each frame's time from its stamp, else --fps from the header's "
    "start, else spread from the header's start to the file's modification time (warned of as "
    "no_frame_times). The target's light over the reference's, normalised, is fitted to the "
    "predicted curve: oc_s, observed minus computed in seconds, with its 1 sigma, and the "
    "depth observed beside the predicted one (for an occultation, of the pair's light). "
    "--event CODE@DATE names the event as tavorin mutual prints it, the date that of its "
    "maximum in JST (2e3@2027-01-05); CODE alone takes the one nearest the video, none the "
    "one the video spans. The columns: frame, utc, jd (UT), target, reference, ratio, "
    "normalised, flags (target_lost, reference_lost, saturated, unread); then the fit: oc_s, "
    "oc_sigma_s, depth_observed, depth_predicted, chi2.");

// The unflagged frames' flags, named as the table gives them.
struct FlagName {
    unsigned flag;
    const char* name;
};
constexpr FlagName FlagNames[] = {{lightcurve::TargetLost, "target_lost"},
                                  {lightcurve::ReferenceLost, "reference_lost"},
                                  {lightcurve::Saturated, "saturated"},
                                  {lightcurve::Unread, "unread"}};

struct Failure {
    std::string message;
};

QString quoted(const QString& text) { return QString::fromStdString(observer::Quoted(Utf8(text))); }

int fault(const Streams& s, const std::string& message, int status)
{
    return Fault(s, "lightcurve", message, status);
}

std::string flagsText(unsigned flags)
{
    std::string text;
    for (const FlagName& f : FlagNames)
        if (flags & f.flag)
            text += (text.empty() ? "" : ";") + std::string(f.name);
    return text;
}

// "2027-01-04T19:12:57.123+00:00": UT to the millisecond.
std::string utcText(double jdUt)
{
    const double unix = (jdUt - numeric::UnixEpochJd) * numeric::SecondsPerDay;
    const double millis = std::round(unix * 1000);
    const auto whole = int64_t(std::floor(millis / 1000));
    // A JST clock reading of the UT seconds is the UT's civil time.
    const observer::CivilTime t = observer::JstOf({whole, 0});
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d+00:00", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, int(millis - double(whole) * 1000));
    return text;
}

std::string number(double value, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double doubleOption(const QCommandLineParser& parser, const char* name, double least)
{
    const QString text = parser.value(QString::fromLatin1(name));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > least) || !std::isfinite(value))
        throw Misuse{Utf8(Words::tr("--%1: %2 is no number above %3")
                              .arg(QString::fromLatin1(name), quoted(text))
                              .arg(least))};
    return value;
}

int moonOption(const QCommandLineParser& parser, const char* name)
{
    const QString text = parser.value(QString::fromLatin1(name));
    bool ok = false;
    const int moon = text.trimmed().toInt(&ok);
    if (!ok || moon < 1 || moon > 4)
        throw Misuse{Utf8(Words::tr("--%1: %2 is no moon (1 Io, 2 Europa, 3 Ganymede, 4 Callisto)")
                              .arg(QString::fromLatin1(name), quoted(text)))};
    return moon;
}

lightcurve::Point pointOption(const QCommandLineParser& parser, const char* name)
{
    const QString text = parser.value(QString::fromLatin1(name));
    const QStringList parts = text.split(u',');
    bool x = false, y = false;
    const lightcurve::Point p{parts.value(0).trimmed().toDouble(&x),
                              parts.value(1).trimmed().toDouble(&y)};
    if (parts.size() != 2 || !x || !y || !std::isfinite(p.x) || !std::isfinite(p.y))
        throw Misuse{Utf8(Words::tr("--%1: %2 is no position (write it like --%1 120.5,84)")
                              .arg(QString::fromLatin1(name), quoted(text)))};
    return p;
}

// The event named: CODE@DATE, CODE nearest the video, or the one the video spans.
phenomena::MutualEvent eventOf(const QString& text, double firstJd, double lastJd)
{
    static const QRegularExpression form(
        QStringLiteral("^([1-4][oe][1-4])(?:@(\\d{4})-(\\d{2})-(\\d{2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!text.isEmpty() &&
        (!match.hasMatch() || match.captured(1).at(0) == match.captured(1).at(2)))
        throw Misuse{Utf8(
            Words::tr("--event: %1 is no event (write it like 2e3@2027-01-05, as tavorin mutual "
                      "gives its code and the JST date of its maximum)")
                .arg(quoted(text)))};
    const std::string code = Utf8(match.captured(1));
    double from = firstJd - 1, to = lastJd + 1;
    if (!match.captured(2).isEmpty()) {
        const observer::CivilTime day{match.captured(2).toInt(),
                                      match.captured(3).toInt(),
                                      match.captured(4).toInt(),
                                      0,
                                      0,
                                      0,
                                      0};
        from = observing::JdUtOf(observer::InstantOf(day));
        to = from + 1 - 1e-9;
        if (observer::JstOf(observer::InstantOf(day)).day != day.day)
            throw Misuse{Utf8(Words::tr("--event: %1 is no date").arg(quoted(text)))};
    }
    if (!phenomena::IsAccepted(from) || !phenomena::IsAccepted(to))
        throw Failure{Utf8(Words::tr("the event's date lies outside the years %1 to %2")
                               .arg(phenomena::FirstYear)
                               .arg(phenomena::LastYear))};
    std::optional<phenomena::MutualEvent> best;
    const double middle = (firstJd + lastJd) / 2;
    for (const phenomena::MutualEvent& e : phenomena::FindMutualEvents(from, to)) {
        if (code.empty() ? e.endJdUt < firstJd || e.beginJdUt > lastJd
                         : phenomena::CodeOf(e) != code)
            continue;
        const bool better = !best || (code.empty() ? e.drop > best->drop
                                                   : std::fabs(e.maxJdUt - middle) <
                                                         std::fabs(best->maxJdUt - middle));
        if (better)
            best = e;
    }
    if (!best) {
        if (code.empty())
            throw Failure{Utf8(Words::tr("no mutual event falls within the video (name one with "
                                         "--event CODE@DATE)"))};
        throw Failure{Utf8(Words::tr("no event %1 has its maximum on that date, or near the "
                                     "video (see tavorin mutual)")
                               .arg(quoted(text)))};
    }
    return *best;
}

std::string reductionFault(lightcurve::Reduction::Fault fault, const lightcurve::Plan& plan,
                           const phenomena::MutualEvent& event)
{
    using Fault = lightcurve::Reduction::Fault;
    switch (fault) {
    case Fault::None: return {};
    case Fault::Unread: return Utf8(Words::tr("the video's first frame cannot be read"));
    case Fault::NoSpots:
        return Utf8(Words::tr("fewer than two moons stand out in the first frame (place them "
                              "with --at X,Y --reference-at X,Y)"));
    case Fault::NotTheTarget:
        return Utf8(Words::tr("--target: the event %1 dims moon %2, not moon %3")
                        .arg(QString::fromStdString(phenomena::CodeOf(event)))
                        .arg(event.passive)
                        .arg(plan.target));
    case Fault::ReferenceInEvent:
        return Utf8(Words::tr("--reference: moon %1 takes part in the event %2; the reference "
                              "is another moon")
                        .arg(plan.reference)
                        .arg(QString::fromStdString(phenomena::CodeOf(event))));
    case Fault::Unidentified:
        return Utf8(Words::tr("the target and the reference are not found where the predicted "
                              "configuration puts them (place them with --at X,Y "
                              "--reference-at X,Y)"));
    case Fault::OutsideFrame: return Utf8(Words::tr("a position given lies outside the frame"));
    case Fault::NoFit:
        return Utf8(Words::tr("too few frames fall within the event to fit its curve: does the "
                              "video span it?"));
    }
    return {};
}

void writeRows(std::FILE* out, Format format, const lightcurve::Reduction& r,
               const lightcurve::PredictedCurve& curve)
{
    const double level = r.fit ? r.fit->level : 1;
    const lightcurve::CurveFit fit = r.fit.value_or(lightcurve::CurveFit{});
    const std::vector<std::pair<const char*, std::string>> fitCells = {
        {"oc_s", number(fit.ocSeconds, 2)},
        {"oc_sigma_s", number(fit.ocSigmaSeconds, 2)},
        {"depth_observed", number(fit.depthObserved, 4)},
        {"depth_predicted", number(curve.depth(), 4)},
        {"chi2", number(fit.chi2, 3)}};
    std::string text;
    if (format == Format::Json) {
        text += "{\"frames\":[";
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const lightcurve::FrameRow& row = r.rows[i];
            text += (i ? ",\n" : "\n") + std::string("{\"frame\":") + std::to_string(row.frame) +
                    ",\"utc\":\"" + utcText(row.jdUt) + "\",\"jd\":" + number(row.jdUt, 7) +
                    ",\"target\":" + number(row.target, 1) +
                    ",\"reference\":" + number(row.reference, 1) +
                    ",\"ratio\":" + number(row.ratio(), 6) +
                    ",\"normalised\":" + number(row.ratio() / level, 5) + ",\"flags\":\"" +
                    flagsText(row.flags) + "\"}";
            if (text.size() > (1 << 16))
                Write(out, text), text.clear();
        }
        text += "],\n\"fit\":{";
        for (std::size_t i = 0; i < fitCells.size(); ++i)
            text +=
                (i ? ",\"" : "\"") + std::string(fitCells[i].first) + "\":" + fitCells[i].second;
        text += "}}\n";
        Write(out, text);
        return;
    }
    const bool csv = format == Format::Csv;
    const char* header = csv ? "frame,utc,jd,target,reference,ratio,normalised,flags\n"
                             : "frame  utc                                      jd       target  "
                               "  reference     ratio  normalised  flags\n";
    text += header;
    for (const lightcurve::FrameRow& row : r.rows) {
        const std::string cells[] = {
            std::to_string(row.frame),      utcText(row.jdUt),        number(row.jdUt, 7),
            number(row.target, 1),          number(row.reference, 1), number(row.ratio(), 6),
            number(row.ratio() / level, 5), flagsText(row.flags)};
        if (csv) {
            for (std::size_t i = 0; i < std::size(cells); ++i)
                text += (i ? "," : "") + cells[i];
        } else {
            char line[256];
            std::snprintf(line, sizeof line, "%5s  %-29s  %15s  %11s  %11s  %8s  %10s  %s",
                          cells[0].c_str(), cells[1].c_str(), cells[2].c_str(), cells[3].c_str(),
                          cells[4].c_str(), cells[5].c_str(), cells[6].c_str(), cells[7].c_str());
            text += line;
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
        }
        text += "\n";
        if (text.size() > (1 << 16))
            Write(out, text), text.clear();
    }
    text += "\n";
    for (std::size_t i = 0; i < fitCells.size(); ++i)
        text += (i ? (csv ? "," : "  ") : "") + std::string(fitCells[i].first);
    text += "\n";
    for (std::size_t i = 0; i < fitCells.size(); ++i) {
        const std::string& cell = fitCells[i].second;
        if (csv) {
            text += (i ? "," : "") + cell;
        } else {
            const std::size_t width = std::string(fitCells[i].first).size();
            text += (i ? "  " : "") +
                    std::string(cell.size() < width ? width - cell.size() : 0, ' ') + cell;
        }
    }
    text += "\n";
    Write(out, text);
}

// The campaign's text form: the event, its date, the site and the number of points, then
// UTC and the normalised light, a line each.
QString writeCampaign(const QString& path, const lightcurve::Reduction& r,
                      const phenomena::MutualEvent& event, const SiteInUse& site)
{
    const double level = r.fit ? r.fit->level : 1;
    int points = 0;
    for (const lightcurve::FrameRow& row : r.rows)
        points += row.flags == 0;
    std::string text = "# event: " + phenomena::CodeOf(event) +
                       "\n# date: " + observing::JstStampOf(event.maxJdUt).substr(0, 10) +
                       " (JST, the predicted maximum " + observing::UtStampOf(event.maxJdUt) +
                       ")\n# site: " + site.told + "\n# points: " + std::to_string(points) +
                       "\n# observer: " + number(site.site.place.latitude, 4) + " " +
                       number(site.site.place.longitude, 4) +
                       " (latitude north, longitude east, degrees)\n# utc normalised\n";
    for (const lightcurve::FrameRow& row : r.rows)
        if (row.flags == 0)
            text += utcText(row.jdUt).substr(0, 23) + "Z " + number(row.ratio() / level, 5) + "\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return file.errorString();
    }
    return file.commit() ? QString() : file.errorString();
}

int lightcurveCommand(const QCommandLineParser& parser, const Streams& s)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw Misuse{positional.isEmpty()
                         ? Utf8(Words::tr("no video named (write tavorin lightcurve VIDEO.ser "
                                          "--event 2e3@2027-01-05)"))
                         : Utf8(Words::tr("unexpected argument %1").arg(quoted(positional[1])))};
    const bool csv = parser.isSet(QStringLiteral("csv"));
    const bool json = parser.isSet(QStringLiteral("json"));
    if (csv && json)
        throw Misuse{Utf8(Words::tr("--csv and --json exclude each other"))};
    const bool svg = parser.isSet(QStringLiteral("svg")), png = parser.isSet(QStringLiteral("png"));
    if (svg && png)
        throw Misuse{
            Utf8(Words::tr("--svg and --png exclude each other (write one file at a time)"))};
    const QString plot = parser.value(svg ? QStringLiteral("svg") : QStringLiteral("png"));
    const QString campaign = parser.value(QStringLiteral("campaign"));
    if (((svg || png) && plot.isEmpty()) ||
        (parser.isSet(QStringLiteral("campaign")) && campaign.isEmpty()))
        throw Misuse{Utf8(Words::tr("the file to write is empty"))};
    lightcurve::Request request;
    if (parser.isSet(QStringLiteral("target")))
        request.target = moonOption(parser, "target");
    if (parser.isSet(QStringLiteral("reference")))
        request.reference = moonOption(parser, "reference");
    if (parser.isSet(QStringLiteral("at")) != parser.isSet(QStringLiteral("reference-at")))
        throw Misuse{Utf8(Words::tr("--at and --reference-at go together"))};
    if (parser.isSet(QStringLiteral("at"))) {
        request.targetAt = pointOption(parser, "at");
        request.referenceAt = pointOption(parser, "reference-at");
    }
    if (parser.isSet(QStringLiteral("aperture")))
        request.aperture = doubleOption(parser, "aperture", 0);
    std::optional<double> fps;
    if (parser.isSet(QStringLiteral("fps")))
        fps = doubleOption(parser, "fps", 0);

    const std::string path = FileNameOf(positional.front()).toStdString();
    lightcurve::SerFrames::Opening opening = lightcurve::SerFrames::Open(path);
    if (!opening.video)
        throw Failure{Utf8(Worded(capture::FaultMessage(
            QFile::decodeName(QByteArray::fromStdString(path)).toStdString(), opening.fault)))};
    lightcurve::SerFrames& video = *opening.video;
    const lightcurve::ClockSetting clock = lightcurve::ClockOf(video, fps);
    if (!clock.clock)
        throw Failure{clock.fault == lightcurve::ClockSetting::Fault::NoStart
                          ? Utf8(Words::tr("the video gives no time: its frames have no stamps and "
                                           "its header no UTC start"))
                          : Utf8(Words::tr("the video gives no time: its frames have no stamps and "
                                           "the file was last changed before its header's start"))};
    if (clock.clock->noFrameTimes())
        Write(s.err, "tavorin: lightcurve: no_frame_times: " +
                         Utf8(Words::tr("the frames have no stamps: their times are spread evenly "
                                        "from the header's start to the file's modification time "
                                        "(give --fps for a known rate)")) +
                         "\n");
    const double firstJd = clock.clock->jdUt(0), lastJd = clock.clock->jdUt(video.frames() - 1);
    if (!phenomena::IsAccepted(firstJd) || !phenomena::IsAccepted(lastJd))
        throw Failure{Utf8(Words::tr("the video's times lie outside the years %1 to %2")
                               .arg(phenomena::FirstYear)
                               .arg(phenomena::LastYear))};
    const phenomena::MutualEvent event =
        eventOf(parser.value(QStringLiteral("event")), firstJd, lastJd);
    const lightcurve::PredictedCurve curve(event);
    const lightcurve::Reduction reduction = lightcurve::Reduce(video, *clock.clock, curve, request);
    if (reduction.fault != lightcurve::Reduction::Fault::None &&
        reduction.fault != lightcurve::Reduction::Fault::NoFit)
        throw Failure{reductionFault(reduction.fault, reduction.plan, event)};

    const Format format = csv ? Format::Csv : json ? Format::Json : Format::Table;
    if (format == Format::Table) {
        const lightcurve::Plan& p = reduction.plan;
        const int cell = video.cellSize();
        Write(s.out, "event: " + phenomena::CodeOf(event) + ", maximum " +
                         observing::JstStampOf(event.maxJdUt) + " (predicted); target " +
                         std::to_string(p.target) + ", reference " + std::to_string(p.reference) +
                         "; aperture " + number(p.aperture.radius * cell, 1) + " px, seeing " +
                         number(p.fwhm * cell, 1) + " px\n");
    }
    writeRows(s.out, format, reduction, curve);
    int status = Done;
    if (!reduction.fit) {
        Write(s.err, "tavorin: lightcurve: " +
                         reductionFault(reduction.fault, reduction.plan, event) + "\n");
        status = Failed;
    }
    const QString title = lightcurve::LightcurvePlotTitle(reduction, curve);
    if (svg || png) {
        const QString why = lightcurve::WriteLightcurvePlot(plot, svg, reduction, curve, title);
        if (!why.isEmpty()) {
            Write(s.err, "tavorin: lightcurve: " +
                             Utf8(Words::tr("could not write %1: %2").arg(plot, why)) + "\n");
            status = Failed;
        }
    }
    if (!campaign.isEmpty()) {
        const QString why = writeCampaign(campaign, reduction, event, StoredSiteInUse(s));
        if (!why.isEmpty()) {
            Write(s.err, "tavorin: lightcurve: " +
                             Utf8(Words::tr("could not write %1: %2").arg(campaign, why)) + "\n");
            status = Failed;
        }
    }
    return status;
}

void arguments(QCommandLineParser& parser)
{
    AddCommandName(parser, "lightcurve");
    parser.addPositionalArgument(QStringLiteral("video"), Words::tr("The SER video."),
                                 QStringLiteral("VIDEO.ser"));
    parser.addOptions({
        {QStringLiteral("event"),
         Words::tr("The event: its code and the JST date of its maximum, as tavorin mutual "
                   "gives them."),
         QStringLiteral("CODE@DATE")},
        {QStringLiteral("target"), Words::tr("The moon the event dims, 1 to 4."),
         QStringLiteral("N")},
        {QStringLiteral("reference"), Words::tr("The moon to compare with, 1 to 4."),
         QStringLiteral("N")},
        {QStringLiteral("at"), Words::tr("The target in the first frame, the file's pixels."),
         QStringLiteral("X,Y")},
        {QStringLiteral("reference-at"),
         Words::tr("The reference in the first frame, the file's pixels."), QStringLiteral("X,Y")},
        {QStringLiteral("aperture"),
         Words::tr("The aperture's radius, the file's pixels (1.5 times the seeing if left out)."),
         QStringLiteral("R")},
        {QStringLiteral("fps"), Words::tr("The frames a second, for a video without stamps."),
         QStringLiteral("F")},
        {QStringLiteral("csv"), Words::tr("Prints CSV.")},
        {QStringLiteral("json"), Words::tr("Prints one JSON document.")},
        {QStringLiteral("svg"), Words::tr("Writes the plot as SVG."), QStringLiteral("FILE")},
        {QStringLiteral("png"), Words::tr("Writes the plot as PNG."), QStringLiteral("FILE")},
        {QStringLiteral("campaign"), Words::tr("Writes the campaign's text form."),
         QStringLiteral("FILE")},
    });
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    try {
        return lightcurveCommand(parser, s);
    } catch (const Failure& f) {
        return fault(s, f.message, Failed);
    }
}

}  // namespace

Command LightcurveCommand()
{
    return {
        "lightcurve",
        Group::Others,
        "lightcurve VIDEO.ser [--event CODE@DATE] [--target N --reference N]\n"
        "[--at X,Y --reference-at X,Y] [--aperture R] [--fps F] [--csv|--json]\n"
        "[--svg FILE | --png FILE] [--campaign FILE]",
        QT_TRANSLATE_NOOP("Words", "a mutual event's light curve measured on your own\n"
                                   "video, beside its predicted curve, and the fitted\n"
                                   "O-C and depth; a plot and the campaign's text form"),
        Description,
        arguments,
        run,
        Application::Gui,
    };
}

}  // namespace cli
