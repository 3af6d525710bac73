// `tavorin capture FILE...`: each capture's mid-time, read from the file itself, with the
// figures `cm` gives for it, its name in the imagers' convention and what makes its times
// doubtful.

#include "capture/CaptureMessages.h"
#include "capture/CaptureName.h"
#include "capture/CaptureTimes.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/FileNames.h"
#include "cli/SmallTable.h"
#include "cli/Words.h"
#include "numeric/Calendar.h"
#include "numeric/DecimalText.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace cli {

namespace {

struct CaptureRequest {
    std::vector<std::string> files;  // in the platform's 8-bit encoding, as ReadCapture takes them
    Format format = Format::Table;
    bool utFirst = false;
    double maxSpanSeconds = capture::DefaultMaxSpanSeconds;
};

// ISO 8601 to the millisecond with the zone's offset: "2026-12-25T16:20:29.375+00:00".
std::string isoText(observer::Instant instant, bool ut)
{
    const int64_t milliseconds = int64_t(std::llround(instant.fraction * 1000));
    const int64_t seconds =
        instant.seconds + milliseconds / 1000 - (ut ? numeric::JstOffsetSeconds : 0);
    // The civil date and time of the count, as JstOf reads a JST one.
    const observer::CivilTime t = observer::JstOf({seconds, 0});
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, int(milliseconds % 1000),
                  ut ? "+00:00" : numeric::JstOffsetText);
    return text;
}

// The path as text, decoded from the platform's 8-bit encoding.
std::string shownName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path)).toStdString();
}

const char* sourceName(capture::Source source)
{
    switch (source) {
    case capture::Source::Frames: return "frames";
    case capture::Source::Header: return "header";
    case capture::Source::Fits: return "fits";
    case capture::Source::Name: return "name";
    }
    return "";
}

std::vector<Cell> cellsOf(const std::string& file, const capture::CaptureTimes& t,
                          const CaptureRequest& request, RowWriter& figures,
                          const std::optional<observer::MeasuredGrs>& measured,
                          const ephemeris::GrsTable& grsTable)
{
    const bool table = request.format == Format::Table;
    const std::string none = table ? "-" : "";
    const auto stamp = [&](const std::optional<observer::Instant>& instant) {
        return instant ? isoText(*instant, true) : none;
    };
    std::string span = none;
    if (t.start && t.end) {
        // to_chars knows no locale: a decimal comma would break the CSV and the JSON.
        char text[32];
        const auto written =
            std::to_chars(text, text + sizeof text, capture::SecondsBetween(*t.start, *t.end),
                          std::chars_format::fixed, 3);
        span.assign(text, written.ptr);
    }
    std::string warnings;
    for (const capture::Warning w : t.warnings) {
        if (!warnings.empty())
            warnings += table ? "; " : ";";
        warnings += table ? Utf8(Worded(capture::WarningMessage(w, "--max-span")))
                          : capture::WarningCode(w);
    }

    std::vector<Cell> cells = {
        {"file", shownName(file)},
        {"source", sourceName(t.source)},
        {"start_ut", stamp(t.start), Column::Kind::TextOrNull},
        {"end_ut", stamp(t.end), Column::Kind::TextOrNull},
        {"span_s", span, Column::Kind::Number, true},
        {"frames", t.frames ? std::to_string(*t.frames) : none, Column::Kind::Number, true},
    };
    const Cell jst{"jst", isoText(t.mid, false)};
    const Cell ut{"ut", isoText(t.mid, true)};
    // The figures of the mid-time to the second, as cm gives them for that second.
    const observing::InstantFigures f =
        observing::FiguresOf(capture::NearestSecond(t.mid), grsTable);
    std::vector<Cell> numbers;
    for (RowWriter::Cell& c : figures.figureCells(f, observing::GrsFor(f, measured)))
        numbers.push_back({c.key, std::move(c.text), Column::Kind::Number, true});
    const Cell name{"name", capture::NameOf(t.mid)};
    const Cell said{"warnings", warnings};

    // The table leads with the mid-time; CSV and JSON with the file.
    std::vector<Cell> row;
    if (table)
        row = request.utFirst ? std::vector{ut, jst} : std::vector{jst, ut};
    row.insert(row.end(), cells.begin(), cells.end());
    if (!table)
        row.insert(row.end(), request.utFirst ? std::initializer_list<Cell>{ut, jst}
                                              : std::initializer_list<Cell>{jst, ut});
    row.insert(row.end(), numbers.begin(), numbers.end());
    row.push_back(name);
    row.push_back(said);
    return row;
}

// The file arguments as paths, the very bytes they were given as (cli/FileNames).
std::vector<std::string> pathsOf(const QStringList& files)
{
    std::vector<std::string> paths;
    for (const QString& file : files)
        paths.push_back(FileNameOf(file).toStdString());
    return paths;
}

// One row a file read, in the order given; one line on err for each file that gives no
// time. Failed when there was one, else Done.
int writeCaptures(const CaptureRequest& request,
                  const std::optional<observer::MeasuredGrs>& measured,
                  const ephemeris::GrsTable& grsTable, const Streams& s)
{
    // Writes no rows: it gives the figures' texts in the format's own manner.
    RowWriter figures(s.out, request.format, RowWriter::Columns::Figures, false,
                      RowWriter::GrsSource::Predicted);
    std::vector<std::vector<Cell>> rows;
    int status = Done;
    for (const std::string& file : request.files) {
        const capture::CaptureReading reading = capture::ReadCapture(file, request.maxSpanSeconds);
        if (!reading.times) {
            const std::string line = "tavorin: capture: " +
                                     Utf8(Worded(capture::FaultMessage(shownName(file), reading))) +
                                     "\n";
            std::fwrite(line.data(), 1, line.size(), s.err);
            status = Failed;
            continue;
        }
        rows.push_back(cellsOf(file, *reading.times, request, figures, measured, grsTable));
    }
    WriteCells(rows, request.format, s.out);
    return status;
}

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "capture");
    parser.addPositionalArgument(
        Text("FILE"), Words::tr("SER videos, FITS images or files whose names give the time."),
        Text("FILE..."));
    parser.addOption(
        {Text("max-span"),
         Words::tr("The longest capture, start to end, not warned of (120 if left out)."),
         Text("SECONDS")});
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    CaptureRequest request;
    request.format = FormatOf(parser);
    request.utFirst = parser.isSet(Text("utc"));
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        throw Misuse{
            Utf8(Words::tr("no FILE given (name the SER videos, FITS images or named files)"))};
    request.files = pathsOf(files);
    if (parser.isSet(Text("max-span"))) {
        const std::string text = Utf8(parser.value(Text("max-span")));
        const std::optional<double> seconds = numeric::readNumber(std::string_view(text));
        if (!seconds || !(*seconds > 0))
            throw Misuse{Utf8(Words::tr("--max-span: %1 is no positive number of seconds")
                                  .arg(QString::fromStdString(observer::Quoted(text))))};
        request.maxSpanSeconds = *seconds;
    }
    return writeCaptures(request, GrsInUse(std::nullopt, request.format, s), PredictedGrs(), s);
}

}  // namespace

Command CaptureCommand()
{
    return {
        "capture",
        Group::Others,
        "capture FILE... [--max-span SECONDS]",
        QT_TRANSLATE_NOOP("Words", "each SER video's, FITS image's or named file's\n"
                                   "mid-time, read from the file, with cm's figures for\n"
                                   "it, its name as YYYY-MM-DD-HHMM_T and its warnings"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The mid-time of each FILE, read from the file itself, in the order given: a SER "
            "video's earliest and latest frame stamps (source frames), else its name's time "
            "(name) or its header's UTC start (header); a FITS image's DATE-AVG, the middle of "
            "DATE-OBS and DATE-END, DATE-OBS and half of EXPTIME or EXPOSURE, or DATE-OBS "
            "(fits); any other file's name (name). A name that begins YYYY-MM-DD-HHMM_T is that "
            "UT, T the tenth of a minute. With each, the start and end in UT when known, the "
            "span, the frames, the mid-time in JST and UT to the millisecond, cm's figures for "
            "it to the second, the name it would have (name) and the warnings: no_frame_times, "
            "no_utc, zone, order, header, extra_bytes, no_duration, span, name. A file without "
            "a time is named on standard error and the status is 1."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
