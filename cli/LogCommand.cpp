// `tavorin log`: the observer's measurement log (add, list, remove, import, export) and the
// drift fitted from it (fit, chart), the fit stored as the GRS setting on request. Its chart
// paints text, so it runs on a QGuiApplication.

#include "chart/ChartFiles.h"
#include "cli/CommandTable.h"
#include "cli/FileNames.h"
#include "cli/SmallTable.h"
#include "cli/Words.h"
#include "log/DriftChart.h"
#include "log/DriftFit.h"
#include "log/LogCsv.h"
#include "log/LogDrift.h"
#include "log/MeasurementLog.h"
#include "numeric/Calendar.h"
#include "numeric/DecimalText.h"
#include "observer/MeasuredGrs.h"
#include "observing/InstantFigures.h"
#include "observing/Instants.h"
#include "settings/ObserverSettings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cli {

namespace {

using measurements::LogFault;
using measurements::Measurement;
using measurements::MeasurementLog;

// An imported file larger than this is no log of measurements.
constexpr qint64 LargestImport = 64 * 1024 * 1024;
// Points of the built-in prediction across the drift chart.
constexpr int PredictionSamples = 200;

const char* const Description = QT_TRANSLATE_NOOP(
    "Words",
    "The observer's measurement log, one SQLite file in the user's data folder "
    "($XDG_DATA_HOME/Tavorin/measurements.sqlite, ~/.local/share/Tavorin/measurements.sqlite "
    "by default): each row a feature's longitude in System I, II or III at an instant, with "
    "its planetographic latitude when known, where it came from (typed, or an image with its "
    "hash and name) and a note.\n\n"
    "  add FEATURE LONGITUDE@TIME [--system 1|2|3] [--lat DEG] [--note TEXT]\n"
    "        adds a row (System II unless given) and prints its id\n"
    "  list [FEATURE] [--csv|--json]   the rows in time order, of one feature or all\n"
    "  remove ID                       removes a row\n"
    "  import FILE.csv                 adds the rows of a file list --csv wrote, ids renumbered; "
    "a bad row is named by its line (the header is line 1) and nothing is imported\n"
    "  export [--csv|--json]           every row, CSV unless --json\n"
    "  fit FEATURE [--from TIME --to TIME | --days N] [--at TIME] [--system 1|2|3] [--apply] "
    "[--csv|--json]\n"
    "        the least-squares line of longitude against time, longitudes unwrapped across "
    "0/360, rows of other systems carried into --system (II unless given) by the central "
    "meridians' difference at their instant; rows whose residual lies beyond 3 scaled median "
    "absolute deviations are set aside, again until none changes, and named by id. --days N "
    "takes the N days up to the last measurement; --from and --to include their ends. The row: "
    "feature, used, rejected, rejected_ids, drift_deg_per_month (a month of 30.436875 days), "
    "drift_se_deg_per_month, drift_deg_per_day, last_ut, lon_at_last, lon_at_last_se, now_ut, "
    "lon_now, lon_now_se (at --at, else the present) and rms_deg; the errors are the line's "
    "standard errors. --apply stores the GRS's fit (the longitude at the last measurement, its "
    "time and the drift) as tavorin grs set does.\n"
    "  chart FEATURE (--svg FILE | --png FILE) [--from TIME --to TIME | --days N] [--system "
    "1|2|3] [--width PX]\n"
    "        the fit's chart: longitude against date, the rows as dots (those set aside "
    "hollow), the line with its standard-error band, and for the GRS the built-in "
    "prediction\n\n"
    "A log that cannot be read, stays locked by another program beyond a few seconds or was "
    "written by a newer Tavorin is named in one line and left as it is (status 1).");

struct Misuse {
    std::string message;
};

QString q(const char* text) { return QString::fromUtf8(text); }
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }
std::string quoted(const QString& text) { return observer::Quoted(utf8(text)); }

void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

int fault(const Streams& s, const std::string& message, int status)
{
    write(s.err, "tavorin: log: " + message + "\n");
    return status;
}

QString faultText(const LogFault& f)
{
    const QString path = q(observer::Quoted(utf8(f.path)));
    switch (f.kind) {
    case LogFault::Kind::CannotOpen:
        return Words::tr("the measurement log %1 cannot be opened: %2").arg(path, f.detail);
    case LogFault::Kind::Damaged:
        return Words::tr("the measurement log %1 is damaged (%2); it is left as it is")
            .arg(path, f.detail);
    case LogFault::Kind::Foreign:
        return Words::tr("%1 is no measurement log (%2); it is left as it is").arg(path, f.detail);
    case LogFault::Kind::Locked:
        return Words::tr("the measurement log %1 stayed locked by another program for %2 s; "
                         "nothing was changed, try again")
            .arg(path)
            .arg(MeasurementLog::LockWaitMilliseconds / 1000);
    case LogFault::Kind::Newer:
        return Words::tr("the measurement log %1 has schema %2, newer than this program's %3; "
                         "it is left as it is")
            .arg(path)
            .arg(f.schema)
            .arg(MeasurementLog::Schema);
    case LogFault::Kind::Failed: break;
    }
    return Words::tr("the measurement log %1 could not be read or changed: %2").arg(path, f.detail);
}

Format formatOf(const QCommandLineParser& parser, Format otherwise)
{
    const bool csv = parser.isSet(q("csv"));
    const bool json = parser.isSet(q("json"));
    if (csv && json)
        throw Misuse{utf8(Words::tr("--csv and --json exclude each other"))};
    return csv ? Format::Csv : json ? Format::Json : otherwise;
}

observer::Instant timeOf(const QString& text, const char* option)
{
    const observer::TimeReading r = observer::ReadTime(utf8(text));
    if (!r.error.empty())
        throw Misuse{std::string("--") + option + ": " + utf8(Worded(r.error))};
    return r.instant;
}

std::string featureOf(const QString& text)
{
    const std::optional<std::string> name = measurements::FeatureName(utf8(text));
    if (!name)
        throw Misuse{utf8(Words::tr("%1 is no feature's name (at most 64 bytes, no control codes)")
                              .arg(q(quoted(text))))};
    return *name;
}

int systemOf(const QCommandLineParser& parser)
{
    if (!parser.isSet(q("system")))
        return 2;
    const QString text = parser.value(q("system")).trimmed();
    if (text != u"1" && text != u"2" && text != u"3")
        throw Misuse{utf8(Words::tr("--system: %1 is none of 1, 2 and 3").arg(q(quoted(text))))};
    return text.toInt();
}

// The positional words after the action; exactly `count` of them, named by `form`.
QStringList wordsOf(const QCommandLineParser& parser, int least, int most, const char* form)
{
    const QStringList words = parser.positionalArguments().mid(1);
    if (words.size() < least || words.size() > most)
        throw Misuse{utf8(Words::tr("write %1").arg(q(form)))};
    return words;
}

std::string degrees(double value, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double turnOf(double degrees) { return degrees - 360 * std::floor(degrees / 360); }

int add(const QCommandLineParser& parser, const Streams& s)
{
    const QStringList words = wordsOf(parser, 2, 2, "tavorin log add FEATURE LONGITUDE@TIME");
    Measurement m;
    m.feature = featureOf(words[0]);
    const std::string value = utf8(words[1]);
    const std::size_t at = value.find('@');
    if (at == std::string::npos)
        throw Misuse{
            utf8(Words::tr("unreadable %1 (write LONGITUDE@TIME, like 45.5@2026-12-01T21:00)")
                     .arg(q(observer::Quoted(value))))};
    const observer::MeasuredGrsReading reading =
        observer::ReadMeasuredGrs(value.substr(0, at), value.substr(at + 1), "");
    if (!reading.value)
        throw Misuse{utf8(Worded(reading.error))};
    m.longitude = reading.value->longitude;
    m.at = reading.value->at;
    m.system = systemOf(parser);
    if (parser.isSet(q("lat"))) {
        m.latPg = numeric::readNumber(utf8(parser.value(q("lat"))));
        if (!m.latPg)
            throw Misuse{utf8(
                Words::tr("--lat: unreadable latitude %1").arg(q(quoted(parser.value(q("lat"))))))};
    }
    m.note = utf8(parser.value(q("note")));
    if (const observer::Message why = measurements::FaultOf(m); !why.empty())
        throw Misuse{utf8(Worded(why))};
    MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Change);
    write(s.out, std::to_string(log.add(m)) + "\n");
    return Done;
}

std::vector<Cell> cellsOf(const Measurement& m, Format format)
{
    const double jd = observing::JdUtOf(m.at);
    const std::string none = format == Format::Table ? "-" : "";
    return {
        {"id", std::to_string(m.id), Column::Kind::Number, true},
        {"feature", m.feature},
        {"ut", observing::UtStampOf(jd)},
        {"jst", observing::JstStampOf(jd)},
        {"system", std::to_string(m.system), Column::Kind::Number, true},
        {"longitude", numeric::numberText(m.longitude), Column::Kind::Number, true},
        {"lat_pg", m.latPg ? numeric::numberText(*m.latPg) : none, Column::Kind::Number, true},
        {"source", measurements::SourceText(m.source)},
        {"note", m.note},
    };
}

int listRows(const std::vector<Measurement>& rows, Format format, const Streams& s)
{
    if (rows.empty()) {
        if (format == Format::Csv) {
            std::string header;
            for (const char* column : measurements::CsvColumns)
                header += (header.empty() ? "" : ",") + std::string(column);
            write(s.out, header + "\n");
        } else if (format == Format::Table) {
            write(s.out, utf8(Words::tr("no measurements (tavorin log add adds one)")) + "\n");
        }
        return Done;
    }
    std::vector<std::vector<Cell>> cells;
    for (const Measurement& m : rows)
        cells.push_back(cellsOf(m, format));
    WriteCells(cells, format, s.out);
    return Done;
}

int list(const QCommandLineParser& parser, const Streams& s)
{
    const QStringList words = wordsOf(parser, 0, 1, "tavorin log list [FEATURE]");
    const Format format = formatOf(parser, Format::Table);
    const std::optional<std::string> feature =
        words.isEmpty() ? std::nullopt : std::optional(featureOf(words[0]));
    MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Read);
    return listRows(log.rows(feature), format, s);
}

int exportRows(const QCommandLineParser& parser, const Streams& s)
{
    wordsOf(parser, 0, 0, "tavorin log export [--csv|--json]");
    const Format format = formatOf(parser, Format::Csv);
    MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Read);
    return listRows(log.rows(), format, s);
}

int remove(const QCommandLineParser& parser, const Streams& s)
{
    const QString word = wordsOf(parser, 1, 1, "tavorin log remove ID")[0];
    bool number = false;
    const qint64 id = word.trimmed().toLongLong(&number);
    if (!number || id < 1)
        throw Misuse{utf8(Words::tr("%1 is no id (log list shows them)").arg(q(quoted(word))))};
    MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Change);
    if (!log.remove(id))
        throw Misuse{utf8(Words::tr("no measurement has the id %1 (log list shows them)").arg(id))};
    write(s.out, utf8(Words::tr("removed %1").arg(id)) + "\n");
    return Done;
}

int import(const QCommandLineParser& parser, const Streams& s)
{
    const QString path = wordsOf(parser, 1, 1, "tavorin log import FILE.csv")[0];
    const QFileInfo info(path);
    const QString name = q(quoted(path));
    if (!info.exists() || !info.isFile())
        return fault(s, utf8(Words::tr("%1 is no file").arg(name)), Failed);
    if (info.size() > LargestImport)
        return fault(s,
                     utf8(Words::tr("%1 is larger than %2 MiB, no log of measurements")
                              .arg(name)
                              .arg(LargestImport >> 20)),
                     Failed);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fault(s, utf8(Words::tr("%1 cannot be read: %2").arg(name, file.errorString())),
                     Failed);
    const QByteArray text = file.read(LargestImport + 1);
    if (file.error() != QFileDevice::NoError || text.size() > LargestImport)
        return fault(s, utf8(Words::tr("%1 cannot be read: %2").arg(name, file.errorString())),
                     Failed);
    const measurements::CsvReading reading =
        measurements::ReadLogCsv(std::string_view(text.constData(), std::size_t(text.size())));
    if (!reading.fault.empty())
        return fault(s,
                     utf8(Words::tr("%1 line %2: %3; nothing was imported")
                              .arg(name)
                              .arg(reading.faultLine)
                              .arg(Worded(reading.fault))),
                     Failed);
    if (reading.rows.empty()) {
        write(s.out, utf8(Words::tr("imported nothing: %1 holds no rows").arg(name)) + "\n");
        return Done;
    }
    MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Change);
    const std::vector<int64_t> ids = log.addAll(reading.rows);
    write(s.out, utf8(Words::tr("imported %1 measurements as ids %2 to %3")
                          .arg(ids.size())
                          .arg(ids.front())
                          .arg(ids.back())) +
                     "\n");
    return Done;
}

// The rows a fit or chart takes: the feature's, within --from/--to or the --days before its
// last, in the system asked for.
struct Series {
    std::string feature;
    int system;
    std::vector<Measurement> rows;     // as the log holds them
    std::vector<drift::Point> points;  // the same, in days of JD UT and the system's longitude
};

Series seriesOf(const QCommandLineParser& parser, const std::string& feature)
{
    const bool ranged = parser.isSet(q("from")) || parser.isSet(q("to"));
    if (ranged && parser.isSet(q("days")))
        throw Misuse{utf8(Words::tr("--days and --from/--to exclude each other"))};
    double days = HUGE_VAL;
    if (parser.isSet(q("days"))) {
        const std::optional<double> given = numeric::readNumber(utf8(parser.value(q("days"))));
        if (!given || !(*given > 0))
            throw Misuse{utf8(Words::tr("--days: %1 is no positive number of days")
                                  .arg(q(quoted(parser.value(q("days"))))))};
        days = *given;
    }
    // The range's ends as UT Julian Days, open where none is given.
    const double from = parser.isSet(q("from"))
                            ? observing::JdUtOf(timeOf(parser.value(q("from")), "from"))
                            : -HUGE_VAL;
    const double to =
        parser.isSet(q("to")) ? observing::JdUtOf(timeOf(parser.value(q("to")), "to")) : HUGE_VAL;
    if (to < from)
        throw Misuse{utf8(Words::tr("the range ends (--to) before it starts (--from)"))};
    Series series{feature, systemOf(parser), {}, {}};

    MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Read);
    const std::vector<Measurement> all = log.rows(feature);
    const double last = all.empty() ? 0 : observing::JdUtOf(all.back().at);
    for (const Measurement& m : all) {
        const double jd = observing::JdUtOf(m.at);
        if (jd >= from && jd <= to && jd >= last - days)
            series.rows.push_back(m);
    }
    series.points = drift::PointsIn(series.rows, series.system);
    return series;
}

// The fit of a series, or the Failed line saying why there is none.
drift::Fit fitOf(const Series& series)
{
    const drift::Outcome outcome = drift::FitDrift(series.points);
    if (outcome.fit)
        return *outcome.fit;
    if (outcome.fault == drift::Fault::NoSpan)
        throw LogFault{LogFault::Kind::Failed,
                       {},
                       Words::tr("the %1 measurements of %2 all have one instant")
                           .arg(series.points.size())
                           .arg(q(series.feature))};
    throw LogFault{LogFault::Kind::Failed,
                   {},
                   Words::tr("%1 measurements of %2 where a fit needs %3 (tavorin log add adds "
                             "them)")
                       .arg(series.points.size())
                       .arg(q(series.feature))
                       .arg(drift::MinPoints)};
}

int fit(const QCommandLineParser& parser, const Streams& s)
{
    const std::string feature = featureOf(wordsOf(parser, 1, 1, "tavorin log fit FEATURE")[0]);
    const Format format = formatOf(parser, Format::Table);
    const bool apply = parser.isSet(q("apply"));
    if (apply && !measurements::IsGrs(feature))
        throw Misuse{utf8(Words::tr("--apply stores the GRS's fit; %1 is another feature")
                              .arg(q(observer::Quoted(feature))))};
    if (apply && systemOf(parser) != 2)
        throw Misuse{utf8(Words::tr("--apply stores a System II fit; leave out --system"))};
    const observer::Instant now =
        parser.isSet(q("at")) ? timeOf(parser.value(q("at")), "at") : observer::Now();

    const Series series = seriesOf(parser, feature);
    const drift::Fit fit = fitOf(series);
    const drift::Line& line = fit.line;
    const double last = drift::LastUsedDay(fit);
    const double nowDay = observing::JdUtOf(now);
    std::string ids;
    for (const int64_t id : fit.rejectedIds)
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
    const auto number = [](const char* key, std::string text) {
        return Cell{key, std::move(text), Column::Kind::Number, true};
    };
    const std::vector<Cell> row{
        {"feature", feature},
        number("used", std::to_string(line.used)),
        number("rejected", std::to_string(fit.rejectedIds.size())),
        {"rejected_ids", ids.empty() && format == Format::Table ? "-" : ids},
        number("drift_deg_per_month", degrees(line.perDay * numeric::DaysPerMonth, 3)),
        number("drift_se_deg_per_month", degrees(line.perDaySe() * numeric::DaysPerMonth, 3)),
        number("drift_deg_per_day", degrees(line.perDay, 5)),
        {"last_ut", observing::UtStampOf(last)},
        number("lon_at_last", degrees(turnOf(line.at(last)), 2)),
        number("lon_at_last_se", degrees(line.seAt(last), 2)),
        {"now_ut", observing::UtStampOf(nowDay)},
        number("lon_now", degrees(turnOf(line.at(nowDay)), 2)),
        number("lon_now_se", degrees(line.seAt(nowDay), 2)),
        number("rms_deg", degrees(fit.rms, 2)),
    };
    WriteCells({row}, format, s.out);
    if (!apply)
        return Done;

    // The figures the row shows are the ones stored, as grs set would store them typed.
    const observer::MeasuredGrs grs = drift::MeasuredGrsOf(fit);
    const QString location = q(settings::SettingsLocation());
    if (std::fabs(grs.driftPerMonth) > observer::MaxDriftPerMonth)
        return fault(s,
                     utf8(Words::tr("a drift of %1 degrees a month is no drift of the spot; "
                                    "nothing was stored")
                              .arg(q(degrees(grs.driftPerMonth, 3)))),
                     Failed);
    if (!settings::StoreGrs(grs))
        return fault(s,
                     utf8(Words::tr("could not save %1 in %2: %3")
                              .arg(Words::tr("the GRS longitude"), location,
                                   Worded(settings::WhyNotStored()))),
                     Failed);
    // The saying stays off the data of CSV and JSON.
    write(format == Format::Table ? s.out : s.err,
          utf8(Words::tr("saved %1 in %2").arg(q(observer::MeasuredGrsText(grs)), location)) +
              "\n");
    return Done;
}

int chartAction(const QCommandLineParser& parser, const Streams& s)
{
    const std::string feature =
        featureOf(wordsOf(parser, 1, 1, "tavorin log chart FEATURE (--svg FILE | --png FILE)")[0]);
    const QString svg = parser.value(q("svg"));
    const QString png = parser.value(q("png"));
    if (parser.isSet(q("svg")) && parser.isSet(q("png")))
        throw Misuse{
            utf8(Words::tr("--svg and --png exclude each other (write one file at a time)"))};
    if (svg.isEmpty() && png.isEmpty())
        throw Misuse{
            utf8(Words::tr("the file to write is empty (write --svg FILE or --png FILE)"))};
    int width = drift::DefaultChartWidth;
    if (parser.isSet(q("width"))) {
        bool number = false;
        width = parser.value(q("width")).trimmed().toInt(&number);
        if (!number || width < drift::MinChartWidth || width > drift::MaxChartWidth)
            throw Misuse{utf8(Words::tr("--width: %1 is no width in pixels, %2 to %3")
                                  .arg(q(quoted(parser.value(q("width")))))
                                  .arg(drift::MinChartWidth)
                                  .arg(drift::MaxChartWidth))};
    }

    const Series series = seriesOf(parser, feature);
    drift::ChartData data{feature, series.system, fitOf(series), {}};
    drift::ChartLayout layout = drift::DriftLayoutOf(data, width);
    // The built-in prediction is the GRS's, in System II, across the dates laid out.
    if (measurements::IsGrs(feature) && series.system == 2) {
        data.prediction =
            drift::GrsPredictionAcross(layout.firstDay, layout.lastDay, PredictionSamples);
        layout = drift::DriftLayoutOf(data, width);
    }
    const chart::Paint paint = [&](QPainter& painter) {
        drift::PaintDriftChart(painter, data, layout);
    };
    const QByteArray name = FileNameOf(svg.isEmpty() ? png : svg);
    const QString why =
        svg.isEmpty() ? chart::WritePngOf(name, layout.size, paint)
                      : chart::WriteSvgOf(name, layout.size, drift::DriftTitleOf(data), paint);
    if (!why.isEmpty())
        return fault(s,
                     utf8(Words::tr("could not write %1: %2")
                              .arg(q(observer::Quoted(name.toStdString())), why)),
                     Failed);
    return Done;
}

struct Action {
    const char* name;
    const char* form;  // its arguments, as the help shows them
    int (*run)(const QCommandLineParser& parser, const Streams& s);
};

const Action Actions[] = {
    {"add", "FEATURE LONGITUDE@TIME", add}, {"list", "[FEATURE]", list}, {"remove", "ID", remove},
    {"import", "FILE.csv", import},         {"export", "", exportRows},  {"fit", "FEATURE", fit},
    {"chart", "FEATURE", chartAction},
};

void addOptionsOf(QCommandLineParser& parser, const std::string& action)
{
    if (action == "add")
        parser.addOptions({
            {q("lat"), Words::tr("The planetographic latitude, degrees, north positive."),
             q("DEG")},
            {q("note"), Words::tr("A note: the report it is typed from, the conditions."),
             q("TEXT")},
        });
    if (action == "add" || action == "fit" || action == "chart")
        parser.addOption({q("system"),
                          Words::tr("The longitude's system, 1, 2 or 3 (2 if left out)."),
                          q("1|2|3")});
    if (action == "list" || action == "export" || action == "fit")
        parser.addOptions({
            {q("csv"), Words::tr("CSV with a header row.")},
            {q("json"), Words::tr("One JSON object a line.")},
        });
    if (action == "fit" || action == "chart")
        parser.addOptions({
            {q("from"), Words::tr("The first instant taken (included)."), q("TIME")},
            {q("to"), Words::tr("The last instant taken (included)."), q("TIME")},
            {q("days"), Words::tr("The days up to the last measurement taken."), q("N")},
        });
    if (action == "fit")
        parser.addOptions({
            {q("at"), Words::tr("The instant of lon_now (the present if left out)."), q("TIME")},
            {q("apply"), Words::tr("Stores the GRS's fit as tavorin grs set does.")},
        });
    if (action == "chart")
        parser.addOptions({
            {q("svg"), Words::tr("Writes the chart as SVG."), q("FILE")},
            {q("png"), Words::tr("Writes the chart as PNG."), q("FILE")},
            {q("width"), Words::tr("The chart's width in pixels, 400 to 4000 (900 if left out)."),
             q("PX")},
        });
}

// The options depend on the action, so the command reads its arguments itself.
int runArguments(const QStringList& arguments, const Streams& s)
{
    // The action is the word after log, as main() reads it to know a chart.
    const std::string action =
        arguments.size() > 2 && !arguments[2].startsWith(u'-') ? utf8(arguments[2]) : "";
    const Action* known = nullptr;
    for (const Action& a : Actions)
        known = action == a.name ? &a : known;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Words::tr(Description));
    const QCommandLineOption help({q("h"), q("help")}, Words::tr("Shows this help."));
    parser.addOption(help);
    parser.addPositionalArgument(q("log"), Words::tr("The command."), q("log"));
    parser.addPositionalArgument(q("action"),
                                 Words::tr("add, list, remove, import, export, fit or chart."),
                                 known ? q(known->name) + u' ' + q(known->form) : q("ACTION ..."));
    if (known)
        addOptionsOf(parser, action);
    // The command's own name stands where the parser expects the program.
    if (!parser.parse(arguments.mid(1)))
        return fault(s, utf8(Words::tr("%1 See tavorin log --help.").arg(parser.errorText())),
                     Misused);
    if (parser.isSet(help)) {
        write(s.out, utf8(parser.helpText()));
        return Done;
    }
    if (!known)
        return fault(s,
                     utf8(action.empty()
                              ? Words::tr("no action given (add, list, remove, import, export, "
                                          "fit or chart; see tavorin log --help)")
                              : Words::tr("unknown action %1 (add, list, remove, import, export, "
                                          "fit or chart; see tavorin log --help)")
                                    .arg(q(observer::Quoted(action)))),
                     Misused);
    try {
        return known->run(parser, s);
    } catch (const Misuse& m) {
        return fault(s, m.message, Misused);
    } catch (const LogFault& f) {
        return fault(s, utf8(f.path.isEmpty() ? f.detail : faultText(f)), Failed);
    }
}

}  // namespace

Command LogCommand()
{
    return {
        "log",
        Group::Others,
        "log add|list|remove|import|export|fit|chart ...",
        QT_TRANSLATE_NOOP("Words", "the observer's measurement log and the drift fitted\n"
                                   "from it (fit --apply stores the GRS's as grs set does)"),
        Description,
        nullptr,
        nullptr,
        Application::Gui,
        runArguments,
    };
}

}  // namespace cli
