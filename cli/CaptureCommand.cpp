#include "cli/CaptureCommand.h"

#include "capture/CaptureName.h"
#include "cli/CellRows.h"
#include "cli/FileNames.h"
#include "cli/Words.h"
#include "numeric/Calendar.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace cli {

namespace {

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
        warnings += table ? WarningWords(w) : capture::WarningCode(w);
    }

    std::vector<Cell> cells = {
        {"file", shownName(file)},
        {"source", sourceName(t.source)},
        {"start_ut", stamp(t.start), bool(t.start)},
        {"end_ut", stamp(t.end), bool(t.end)},
        {"span_s", span, false, true},
        {"frames", t.frames ? std::to_string(*t.frames) : none, false, true},
    };
    const Cell jst{"jst", isoText(t.mid, false)};
    const Cell ut{"ut", isoText(t.mid, true)};
    // The figures of the mid-time to the second, as cm gives them for that second.
    const observing::InstantFigures f =
        observing::FiguresOf(capture::NearestSecond(t.mid), grsTable);
    std::vector<Cell> numbers;
    for (RowWriter::Cell& c : figures.figureCells(f, observing::GrsFor(f, measured)))
        numbers.push_back({c.key, std::move(c.text), false, true});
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

}  // namespace

std::vector<std::string> PathsOf(const QStringList& files)
{
    std::vector<std::string> paths;
    for (const QString& file : files)
        paths.push_back(FileNameOf(file).toStdString());
    return paths;
}

std::string FaultText(const std::string& file, const capture::CaptureReading& reading)
{
    using capture::Fault;
    const QString name = QString::fromStdString(observer::Quoted(shownName(file)));
    const QString detail = QString::fromStdString(reading.detail);
    QString text;
    switch (reading.fault) {
    case Fault::CannotOpen: text = Words::tr("%1 cannot be read: %2").arg(name, detail); break;
    case Fault::Missing: text = Words::tr("%1 does not exist").arg(name); break;
    case Fault::Folder: text = Words::tr("%1 is a folder, not a capture file").arg(name); break;
    case Fault::NotRegular:
        if (reading.detail == "fifo")
            text = Words::tr("%1 is a named pipe, not a capture file: it is not opened").arg(name);
        else if (reading.detail == "device")
            text = Words::tr("%1 is a device, not a capture file: it is not opened").arg(name);
        else if (reading.detail == "socket")
            text = Words::tr("%1 is a socket, not a capture file: it is not opened").arg(name);
        else
            text = Words::tr("%1 is no regular file: it is not opened").arg(name);
        break;
    case Fault::SerTooShort:
        text = Words::tr("%1 is shorter than the 178-byte header of a SER video").arg(name);
        break;
    case Fault::NotSer:
        text = Words::tr("%1 is no SER video: it does not begin with LUCAM-RECORDER").arg(name);
        break;
    case Fault::SerColour:
        text = Words::tr("%1 has a colour id the SER format does not know: %2").arg(name, detail);
        break;
    case Fault::SerDepth:
        text = Words::tr("%1 has a bit depth outside 1 to 16: %2").arg(name, detail);
        break;
    case Fault::SerSize:
        text =
            Words::tr("%1 has a size in its header that is zero or negative: %2").arg(name, detail);
        break;
    case Fault::SerTruncated:
        text = Words::tr("%1 is cut short: the frames its header counts do not fit in the file")
                   .arg(name);
        break;
    case Fault::NotFits:
        text = Words::tr("%1 is no FITS file: it does not begin with SIMPLE").arg(name);
        break;
    case Fault::FitsNoEnd:
        text = Words::tr("%1 has a FITS header without its END card").arg(name);
        break;
    case Fault::FitsByte:
        text = Words::tr("%1 has a FITS header without its END card: the byte at offset %2 "
                         "cannot be in a header")
                   .arg(name, detail);
        break;
    case Fault::FitsTimeSystem:
        text =
            Words::tr("%1 gives its times in a time system other than UTC: %2").arg(name, detail);
        break;
    case Fault::FitsValue:
        text = Words::tr("%1 has a header value that cannot be read: %2").arg(name, detail);
        break;
    case Fault::FitsRange:
        text = Words::tr("%1 has a header value outside what it can mean: %2").arg(name, detail);
        break;
    case Fault::NameDate:
        text = Words::tr("%1 has a name whose date or time does not exist: %2").arg(name, detail);
        break;
    case Fault::OutOfYears:
        text = Words::tr("%1 holds a time outside the years 1 to 8500").arg(name);
        break;
    case Fault::NoTime:
        text = Words::tr("%1 says nothing of when it was taken, in the file or its name").arg(name);
        break;
    }
    return text.toStdString();
}

std::string WarningWords(capture::Warning warning)
{
    using capture::Warning;
    const char* words = "";
    switch (warning) {
    case Warning::NoFrameTimes:
        words = QT_TRANSLATE_NOOP("Words", "no time stamps for the frames");
        break;
    case Warning::NoUtc: words = QT_TRANSLATE_NOOP("Words", "no UTC start in the header"); break;
    case Warning::Zone:
        words = QT_TRANSLATE_NOOP("Words",
                                  "the local start is not whole quarter-hours from the UTC start");
        break;
    case Warning::Order:
        words = QT_TRANSLATE_NOOP("Words", "the frame stamps do not increase");
        break;
    case Warning::DateOrder:
        words = QT_TRANSLATE_NOOP("Words", "DATE-END is before DATE-OBS, or DATE-AVG outside them");
        break;
    case Warning::Header:
        words = QT_TRANSLATE_NOOP("Words",
                                  "the header's start is over 2 s from the first frame's stamp");
        break;
    case Warning::ExtraBytes:
        words = QT_TRANSLATE_NOOP("Words", "bytes beyond the frames that are no time stamps");
        break;
    case Warning::NoDuration:
        words = QT_TRANSLATE_NOOP("Words", "a start without an end or an exposure");
        break;
    case Warning::Span:
        words = QT_TRANSLATE_NOOP("Words", "longer than --max-span from start to end");
        break;
    case Warning::Name:
        words = QT_TRANSLATE_NOOP("Words", "the name's time is over 9 s from the file's own");
        break;
    }
    return Words::tr(words).toStdString();
}

int WriteCaptures(const CaptureRequest& request,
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
            const std::string line = "tavorin: capture: " + FaultText(file, reading) + "\n";
            std::fwrite(line.data(), 1, line.size(), s.err);
            status = Failed;
            continue;
        }
        rows.push_back(cellsOf(file, *reading.times, request, figures, measured, grsTable));
    }
    WriteCells(rows, request.format, s.out);
    return status;
}

}  // namespace cli
