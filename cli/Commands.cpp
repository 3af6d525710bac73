#include "cli/Commands.h"

#include "cli/CaptureCommand.h"
#include "cli/EventRows.h"
#include "cli/LogCommand.h"
#include "observing/Instants.h"
#include "cli/MutualRows.h"
#include "cli/NightTable.h"
#include "observing/Night.h"
#include "observer/Instant.h"
#include "cli/RowWriter.h"
#include "settings/ObserverSettings.h"
#include "observing/Transits.h"
#include "cli/Words.h"
#include "numeric/DecimalText.h"
#include "numeric/NumberWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

// More rows than this are refused: a year of minutes is 525,600.
constexpr int64_t MaxRows = 10'000'000;
// The longest range of events: a century of them is some 300,000 rows.
constexpr int64_t MaxEventYears = 100;
constexpr int64_t SecondsPerJulianYear = 31'557'600;
// The longest line of times cm reads from standard input: a time is some 30 bytes, and a
// longer line is refused before it is held whole.
constexpr std::size_t MaxInputLine = 1000;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const char* const Overview = QT_TRANSLATE_NOOP(
    "Words",
    R"text(Jupiter's central meridians, the Great Red Spot and the Galilean moons for an
instant in Japan Standard Time. Without a command it opens the window; with one it
prints the observers' tables, with the figures the window shows for each instant.

Commands:
  cm [--grs LONGITUDE@TIME[,DRIFT]] TIME...
                                CM I, II, III (geometric and phase-corrected), the
                                GRS longitude and the Julian Day for each instant;
                                with "-", or no TIME and a pipe, one TIME a line
                                from standard input
  table --from TIME --to TIME --step STEP [--grs LONGITUDE@TIME[,DRIFT]]
                                the same for every step of a range (30s, 10m, 1h, 1d;
                                at most 10000000 rows)
  transits --from TIME --to TIME [--grs LONGITUDE@TIME[,DRIFT]]
                                the minutes at which the GRS crosses the central
                                meridian (CM II), with CM II and the GRS longitude
  grs [set LONGITUDE@TIME[,DRIFT] | clear [--yes]]
                                the measured GRS longitude the window, cm, table
                                and transits use: shown, stored, or forgotten for
                                the built-in prediction (clear asks first on a
                                terminal)
  site [set LAT,LON[,NAME] | clear]
                                the observer's site events and night use: shown,
                                stored, or forgotten for the default, Tokyo
  events --from TIME --to TIME [--moon MOON[,MOON...]] [--site LAT,LON] [--visible]
         [--min-altitude DEG] [--sun-below DEG]
                                the moons' transits (Tr.I, Tr.E), occultations (Oc.D,
                                Oc.R), shadow transits (Sh.I, Sh.E) and eclipses
                                (Ec.D, Ec.R) to the second, with Jupiter's and the
                                Sun's altitude; from 1800-01-01T00:00 to
                                2201-01-01T12:00 JST (the nights of 1800 to 2200 to
                                the last one's morning), at most 100 years at once;
                                --moon keeps moons 1 Io, 2 Europa, 3 Ganymede,
                                4 Callisto (by number or name); --visible those
                                that can be seen
                                (Jupiter 10 deg up, the Sun 6 deg down)
  mutual --from TIME --to TIME [--site LAT,LON] [--visible]
         [--min-altitude DEG] [--sun-below DEG]
                                the moons' mutual events, one moon occulting
                                another (Ⅱ→Ⅰ 掩蔽, 2o1) or eclipsing it with its
                                shadow (Ⅲ→Ⅱ 食, 3e2): begin, maximum and end to the
                                second, type, magnitude, drop in light, whether
                                Jupiter hides them, and the altitudes at maximum;
                                for about a year around each equinox of Jupiter,
                                now that of 17 Dec 2026 (opposition 11 Feb 2027)
  night [DATE] [--site LAT,LON]
                                the night from 12:00 JST of DATE (the night in
                                progress without one): sunset, twilights, Jupiter's
                                rise, transit and set, sunrise, and the observing
                                window; the nights of 1800-01-01 to 2200-12-31
  capture FILE... [--max-span SECONDS]
                                each SER video's, FITS image's or named file's
                                mid-time, read from the file, with cm's figures for
                                it, its name as YYYY-MM-DD-HHMM_T and its warnings
  chart --month YYYY-MM [--view upright|inverted] (--svg FILE | --png FILE | --csv)
        [--width PX]
                                the month's chart of the moons: Jupiter a band down
                                the middle, each moon's apparent X a curve, a day a
                                band, the night hours lighter; as SVG, PNG or the
                                sampled points in CSV; the months of 1800 to 2200
  lightcurve VIDEO.ser [--event CODE@DATE] [--target N --reference N]
             [--at X,Y --reference-at X,Y] [--aperture R] [--fps F] [--csv|--json]
             [--svg FILE | --png FILE] [--campaign FILE]
                                a mutual event's light curve measured on your own
                                video, beside its predicted curve, and the fitted
                                O-C and depth; a plot and the campaign's text form
  measure IMAGE [--time TIME] [--outline CX,CY,REQ,ANGLE[,mirror]] [--point X,Y ...]
          [--frame N] [--grid FILE.png] [--csv|--json]
                                Jupiter's outline on your own image (PNG, TIFF, JPEG,
                                FITS or a SER video's frame), found or given, and
                                each point's longitudes I, II, III and latitudes; the
                                image with its grid as PNG
  log add|list|remove|import|export|fit|chart ...
                                the observer's measurement log and the drift fitted
                                from it (fit --apply stores the GRS's as grs set does)

Without --grs, cm, table and transits take the stored measurement when there is
one, as the window does, and the table says so in a line above its header. Without
--site, events and night take the stored site, else Tokyo (35.6895 N, 139.6917 E),
and the table names it in a line above its header.

TIME is ISO 8601: 2026-12-22T21:30, "2026-12-22 21:30:15", 2026-12-22T12:30Z,
2026-12-22T07:30-05:00; JST when no zone is given; a bare date is 00:00 JST; now is
the present to the second and today 00:00 JST of today. Years 1 to 8500. Output is
an aligned table; --csv gives CSV with a header row, --json one object a line,
--utc puts UT before JST.

Examples:
  tavorin cm 2026-12-22T21:30
  tavorin cm now
  tavorin cm --csv < stamps.txt         (the time stamps of a night's images)
  tavorin table --from 2026-12-22T20:00 --to 2026-12-23T04:00 --step 10m
  tavorin transits --from "$(date +%F)" --to "$(date -d +7days +%F)"
  tavorin transits --from 2026-12-22 --to 2026-12-29 --grs 45.5@2026-12-01,1.5
  tavorin grs set 45.5@2026-12-01T21:00,1.5
  tavorin events --from "$(date +%F)T18:00" --to "$(date -d +1day +%F)T06:00"
  tavorin site set 34.69,135.50,大阪
  tavorin night 2026-12-25
  tavorin events --from 2026-12-01 --to 2027-01-01 --visible
  tavorin events --from today --to 2026-12-31 --moon io,ganymede
  tavorin mutual --from 2027-01-01 --to 2027-02-01 --visible
  tavorin capture --csv *.ser > night.csv   (a night's videos, for a spreadsheet)
  tavorin chart --month 2027-02 --svg 2027-02.svg
  tavorin lightcurve 2027-01-05-0410_0.ser --event 2e3@2027-01-05 --png 2e3.png

'tavorin COMMAND --help' tells more of a command.)text");

struct Command {
    const char* name;
    const char* description;
};

const Command Commands[] = {
    {"cm", QT_TRANSLATE_NOOP(
               "Words",
               "The figures of the window for each TIME: the JST and UT date-time, the Julian Day, "
               "CM I, II, III geometric (cm1..cm3) and phase-corrected (cm1_cc..cm3_cc), and the "
               "GRS longitude the window shows (grs), with where it comes from (grs_source): "
               "measured, from --grs or else the value stored with tavorin grs set, or predicted, "
               "the built-in prediction.")},
    {"table",
     QT_TRANSLATE_NOOP("Words",
                       "The figures of the window for every step of a range, --from to --to, as cm "
                       "gives them; the GRS longitude from --grs, the stored measurement or the "
                       "prediction.")},
    {"transits",
     QT_TRANSLATE_NOOP("Words",
                       "Every whole minute from --from to --to at which CM II (geometric) reaches "
                       "the GRS longitude: the first minute at which CM II - GRS, brought into "
                       "-180..180, is no longer negative. Shown in JST, in UT first with --utc. "
                       "Without --grs, the measured longitude stored with tavorin grs set, when "
                       "there is one.")},
    {"events",
     QT_TRANSLATE_NOOP(
         "Words",
         "The phenomena of the Galilean moons from --from to --to, to the second, in time "
         "order: Tr.I / Tr.E when the moon's centre crosses Jupiter's limb in front of "
         "the disk as seen from the Earth, Oc.D / Oc.R when it crosses it behind, Sh.I / "
         "Sh.E when it crosses the limb in front as seen from the Sun (its shadow's centre "
         "reaches the limb; given when the Earth sees it), Ec.D / Ec.R when it enters and "
         "leaves Jupiter's umbra. From 1800-01-01T00:00 to 2201-01-01T12:00 JST, the "
         "nights of 1800 to 2200 to the morning the last one ends, at most 100 years at "
         "once. With each, "
         "Jupiter's altitude for the site (jupiter_alt: its centre, apparent, refracted) "
         "and the Sun's (sun_alt: its centre, geometric), in degrees; the table marks the "
         "events that cannot be seen, and --visible keeps only those at which Jupiter is "
         "at least --min-altitude up and the Sun at least --sun-below down.")},
    {"mutual",
     QT_TRANSLATE_NOOP(
         "Words",
         "The mutual events of the Galilean moons from --from to --to, in order of maximum: one "
         "moon occulting another as the Earth sees them (event 2o1, in the table Ⅱ→Ⅰ 掩蔽: "
         "Europa in front of Io) or eclipsing it with its shadow (3e2, Ⅲ→Ⅱ 食: Ganymede's "
         "shadow on Europa). Each has its begin and end at the exterior contacts of the two "
         "disks (of the penumbra and the moon, for an eclipse) and its maximum, to the second, "
         "in JST and UT (the table gives the maximum in both and the begin and end as clock "
         "times); its type: P partial, A annular, T total, Q only the penumbra; its magnitude, "
         "the share of the dimmed moon's diameter covered at maximum, to two decimals (0 for "
         "Q); its drop, the share of that moon's light lost at maximum, in whole percent "
         "(events under 1 % are left out); hidden: behind when at maximum the dimmed moon is "
         "behind Jupiter, shadow in Jupiter's shadow, transit in front of its disk, where it "
         "cannot be measured; and Jupiter's and the Sun's altitude at maximum, as events gives "
         "them. Mutual events happen for about a year around each of Jupiter's equinoxes, every "
         "5.9 years; the equinox of 17 December 2026 and the opposition of 11 February 2027 "
         "make the season of 2026-27 the best placed for years. The times of slow, grazing "
         "events are uncertain by minutes: their light changes little near the contacts and "
         "the maximum. The table marks the events that cannot be seen, and --visible keeps "
         "only those that Jupiter does not hide and at whose maximum Jupiter is at least "
         "--min-altitude up and the Sun at least --sun-below down. From 1800-01-01T00:00 to "
         "2201-01-01T12:00 JST, at most 100 years at once.")},
    {"night",
     QT_TRANSLATE_NOOP(
         "Words",
         "The night that begins on DATE, from 12:00 JST to 12:00 JST the next day (without "
         "DATE, the night in progress: before noon, the one that began the day before), "
         "for the site: in time order sunset, the end of civil, nautical and astronomical "
         "twilight, Jupiter's rise, transit and set, the dawn twilights and sunrise, and "
         "the observing window's start and end (Jupiter at least 10 deg up with the Sun at "
         "least 6 deg down), each with Jupiter's apparent altitude. The table ends with "
         "the window's length, or none, and says when the Sun or Jupiter stays up or down "
         "all night. The nights of 1800-01-01 to 2200-12-31.")},
    {"grs", QT_TRANSLATE_NOOP(
                "Words",
                "The measured GRS longitude the window, cm, table and transits use in place of the "
                "built-in prediction: shown, stored with set (as --grs reads it, degrees "
                "System II at a TIME and a drift in degrees a month of 30.436875 days), or "
                "forgotten with clear. It is kept beside the site, in the program's QSettings "
                "file (on Linux $XDG_CONFIG_HOME/Tavorin/Tavorin.conf).")},
    {"site",
     QT_TRANSLATE_NOOP(
         "Words",
         "The observer's site events and night use: shown, stored with set (LAT,LON[,NAME] "
         "in degrees, north and east positive, as --site reads it), or forgotten with clear "
         "for the default, Tokyo (35.6895 N, 139.6917 E, 東京). It is kept beside the GRS "
         "measurement in the program's QSettings file.")},
    {"capture",
     QT_TRANSLATE_NOOP(
         "Words",
         "The mid-time of each FILE, read from the file itself, in the order given: a SER video's "
         "earliest and latest frame stamps (source frames), else its name's time (name) or its "
         "header's UTC start (header); a FITS image's DATE-AVG, the middle of DATE-OBS and "
         "DATE-END, DATE-OBS and half of EXPTIME or EXPOSURE, or DATE-OBS (fits); any other "
         "file's name (name). A name that begins YYYY-MM-DD-HHMM_T is that UT, T the tenth of a "
         "minute. With each, the start and end in UT when known, the span, the frames, the "
         "mid-time in JST and UT to the millisecond, cm's figures for it to the second, the name "
         "it would have (name) and the warnings: no_frame_times, no_utc, zone, order, header, "
         "extra_bytes, no_duration, span, name. A file without a time is named on standard "
         "error and the status is 1.")},
    // Painted, so it has a help of its own: main() hands it to chart::RunChartCommand.
    {"chart", nullptr},
    // Painted too: main() hands it to RunLightcurveCommand.
    {"lightcurve", nullptr},
    // Reads images through QtGui: main() hands it to RunMeasureCommand.
    {"measure", nullptr},
    // Its actions have a help of their own: Run hands it to RunLogCommand.
    {"log", nullptr},
};

QString q(const char* text) { return QString::fromUtf8(text); }

// Every command's name, as the help and a misuse list them: "cm, table, ..., chart".
QString commandNames()
{
    QStringList names;
    for (const Command& command : Commands)
        names << q(command.name);
    return names.join(Words::tr(", "));
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Sets a parser up as every mode reads its arguments and returns its help option. Qt's
// own help option would also offer --help-all for Qt's options, which no mode takes; a
// single dash names a whole word, so -platform is refused as one unknown option.
QCommandLineOption setUp(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({q("h"), q("help")}, Words::tr("Shows this help."));
    parser.addOption(help);
    return help;
}

// Whether an argument reads as a negative number (-33.87,151.21,Sydney, -.5): a value,
// never an option.
bool looksNegative(const QString& argument)
{
    const auto digit = [&](qsizetype i) {
        return i < argument.size() && argument[i] >= u'0' && argument[i] <= u'9';
    };
    return argument.startsWith(u'-') &&
           (digit(1) || (argument.size() > 1 && argument[1] == u'.' && digit(2)));
}

// Parses arguments (the first stands for the program) with every argument that reads as a
// negative number a value: Qt's parser takes any leading dash for an option. When it finds
// such options, the options and their values are read again before "--" and every other
// argument after it, in the order given, so that only the true unknown options are named.
bool parseTakingNegatives(QCommandLineParser& parser, const QStringList& arguments)
{
    if (parser.parse(arguments))
        return true;
    const QStringList unknown = parser.unknownOptionNames();
    if (std::none_of(unknown.begin(), unknown.end(),
                     [](const QString& name) { return looksNegative(u'-' + name); }))
        return false;
    QStringList options{arguments.first()};
    QStringList positional;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            positional += arguments.mid(i + 1);
            break;
        }
        if (!argument.startsWith(u'-') || argument == u"-" || looksNegative(argument)) {
            positional << argument;
            continue;
        }
        options << argument;
        // A value the first reading gave the option follows it, unless it came with "=".
        const QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        if (!name.contains(u'=') && !unknown.contains(name) && !parser.values(name).isEmpty() &&
            i + 1 < arguments.size())
            options << arguments[++i];
    }
    return parser.parse(options + QStringList{q("--")} + positional);
}

void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// One line on standard error naming the fault, whatever a quoted value (Qt's) holds; returns
// the exit status.
int fault(const Streams& s, const std::string& command, const std::string& message, int status)
{
    write(s.err, "tavorin: " + (command.empty() ? "" : command + ": ") +
                     observer::OneLine(message) + "\n");
    return status;
}

// A misused command line.
int misused(const Streams& s, const std::string& command, const std::string& message)
{
    return fault(s, command, message, Misused);
}

// Raised with the message of the first argument that cannot be followed.
struct Misuse {
    std::string message;
};

observer::Instant timeOption(const QCommandLineParser& parser, const char* option)
{
    if (!parser.isSet(q(option)))
        throw Misuse{utf8(Words::tr("--%1 is missing").arg(q(option)))};
    const observer::TimeReading r = observer::ReadTime(utf8(parser.value(q(option))));
    if (!r.error.empty())
        throw Misuse{std::string("--") + option + ": " + utf8(Worded(r.error))};
    return r.instant;
}

bool isBefore(observer::Instant a, observer::Instant b)
{
    return a.seconds < b.seconds || (a.seconds == b.seconds && a.fraction < b.fraction);
}

void requireOrder(observer::Instant from, observer::Instant to)
{
    if (isBefore(to, from))
        throw Misuse{utf8(Words::tr("the range ends (--to) before it starts (--from)"))};
}

// A measured GRS longitude, LONGITUDE@TIME[,DRIFT], as --grs and `grs set` take it.
observer::MeasuredGrs measuredGrs(const std::string& text, const std::string& where)
{
    const observer::MeasuredGrsReading reading = observer::ReadMeasuredGrs(text);
    if (!reading.value)
        throw Misuse{where + utf8(Worded(reading.error))};
    return *reading.value;
}

// A site, LAT,LON[,NAME], as --site and `site set` take it.
observer::Site givenSite(const std::string& text, const std::string& where)
{
    const observer::SiteReading reading = observer::ReadSite(text);
    if (!reading.value)
        throw Misuse{where + utf8(Worded(reading.error))};
    return *reading.value;
}

// The stored measurement; one line on standard error when a stored value is ignored.
std::optional<observer::MeasuredGrs> storedGrs(const Streams& s)
{
    const settings::StoredGrs stored = settings::ReadStoredGrs();
    if (!stored.ignored.empty())
        write(
            s.err,
            "tavorin: " +
                utf8(Words::tr("%1; the built-in prediction is used").arg(Worded(stored.ignored))) +
                "\n");
    return stored.value;
}

// --grs, read with the other arguments so that a misuse leaves standard output empty.
std::optional<observer::MeasuredGrs> grsOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(q("grs")))
        return std::nullopt;
    return measuredGrs(utf8(parser.value(q("grs"))), "--grs: ");
}

// The measured longitude a command uses in place of the prediction, as the window does:
// the one given with --grs, else the stored one, which the table names in a line above
// its header (CSV and JSON stay data); nothing for the built-in prediction.
std::optional<observer::MeasuredGrs> grsInUse(const std::optional<observer::MeasuredGrs>& given,
                                              Format format, const Streams& s)
{
    if (given)
        return given;
    const std::optional<observer::MeasuredGrs> stored = storedGrs(s);
    if (stored && format == Format::Table)
        write(s.out, utf8(Words::tr("GRS longitude: the stored measurement %1 (tavorin grs)")
                              .arg(QString::fromStdString(observer::MeasuredGrsText(*stored)))) +
                         "\n");
    return stored;
}

// The instants of cm: its TIME arguments, each "-" standing for the lines of standard input.
std::vector<observer::Instant> cmInstants(const QStringList& times, const Streams& s)
{
    std::vector<observer::Instant> instants;
    const auto add = [&](const std::string& text, const std::string& where) {
        const observer::TimeReading r = observer::ReadTime(text);
        if (!r.error.empty())
            throw Misuse{where + utf8(Worded(r.error))};
        instants.push_back(r.instant);
    };
    const auto readInput = [&] {
        std::string line;
        int64_t number = 1;
        for (int c; (c = std::fgetc(s.in)) != EOF || !line.empty();) {
            if (c != '\n' && c != EOF) {
                // An editor's byte order mark before the first line is no part of it.
                const bool marked = number == 1 && line.starts_with(ByteOrderMark);
                if (line.size() == MaxInputLine + (marked ? ByteOrderMark.size() : 0))
                    throw Misuse{utf8(Words::tr("line %1 of standard input is longer than %2 "
                                                "bytes")
                                          .arg(number)
                                          .arg(MaxInputLine))};
                line.push_back(char(c));
                continue;
            }
            if (number == 1 && line.starts_with(ByteOrderMark))
                line.erase(0, ByteOrderMark.size());
            if (!observer::Trimmed(line).empty())
                add(line, utf8(Words::tr("line %1 of standard input: ").arg(number)));
            ++number;
            line.clear();
            if (c == EOF)
                break;
        }
    };
    if (times.isEmpty()) {
        if (isatty(fileno(s.in)))
            throw Misuse{utf8(Words::tr("no TIME given (write it like 2026-12-22T21:30 or now, "
                                        "or \"-\" to read standard input)"))};
        readInput();
    }
    for (const QString& time : times) {
        if (time == u"-")
            readInput();
        else
            add(utf8(time), "");
    }
    return instants;
}

Format formatOf(const QCommandLineParser& parser)
{
    const bool csv = parser.isSet(q("csv"));
    const bool json = parser.isSet(q("json"));
    if (csv && json)
        throw Misuse{utf8(Words::tr("--csv and --json exclude each other"))};
    return csv ? Format::Csv : json ? Format::Json : Format::Table;
}

RowWriter::GrsSource sourceOf(const std::optional<observer::MeasuredGrs>& measured)
{
    return measured ? RowWriter::GrsSource::Measured : RowWriter::GrsSource::Predicted;
}

// The rows of cm and table: the figures of instantAt(0) .. instantAt(count - 1), with the
// GRS longitude the window shows for each.
template <typename InstantAt>
int printFigures(const QCommandLineParser& parser, Format format, const Streams& s,
                 const std::optional<observer::MeasuredGrs>& givenGrs,
                 const ephemeris::GrsTable& table, int64_t count, InstantAt instantAt)
{
    const std::optional<observer::MeasuredGrs> measured = grsInUse(givenGrs, format, s);
    RowWriter writer(s.out, format, RowWriter::Columns::Figures, parser.isSet(q("utc")),
                     sourceOf(measured));
    writer.header();
    observing::SuccessiveFigures figures(table);
    for (int64_t k = 0; k < count; ++k) {
        const observing::InstantFigures f = figures.at(instantAt(k));
        writer.row(f, observing::GrsFor(f, measured));
    }
    return Done;
}

int cm(const QCommandLineParser& parser, const Streams& s, const ephemeris::GrsTable& table)
{
    const Format format = formatOf(parser);
    const std::optional<observer::MeasuredGrs> given = grsOption(parser);
    const std::vector<observer::Instant> instants = cmInstants(parser.positionalArguments(), s);
    return printFigures(parser, format, s, given, table, int64_t(instants.size()),
                        [&](int64_t k) { return instants[std::size_t(k)]; });
}

int tableCommand(const QCommandLineParser& parser, const Streams& s,
                 const ephemeris::GrsTable& table)
{
    const Format format = formatOf(parser);
    const observer::Instant from = timeOption(parser, "from");
    const observer::Instant to = timeOption(parser, "to");
    if (!parser.isSet(q("step")))
        throw Misuse{utf8(Words::tr("--step is missing (like --step 10m)"))};
    const std::string stepText = utf8(parser.value(q("step")));
    const std::optional<int64_t> step = observer::ReadStepSeconds(stepText);
    if (!step)
        throw Misuse{utf8(Words::tr("--step: unreadable %1 (write it like 30s, 10m, 1h or 1d)")
                              .arg(QString::fromStdString(observer::Quoted(stepText))))};
    if (*step <= 0)
        throw Misuse{utf8(Words::tr("--step: %1 is not a positive step")
                              .arg(QString::fromStdString(observer::Quoted(stepText))))};
    const std::optional<observer::MeasuredGrs> given = grsOption(parser);
    requireOrder(from, to);
    int64_t last = (to.seconds - from.seconds) / *step;
    if (from.seconds + last * *step == to.seconds && from.fraction > to.fraction)
        --last;
    if (last + 1 > MaxRows)
        throw Misuse{
            utf8(Words::tr("--step %1 gives %2 rows from --from to --to, more than the limit of %3")
                     .arg(QString::fromStdString(stepText))
                     .arg(last + 1)
                     .arg(MaxRows))};
    return printFigures(parser, format, s, given, table, last + 1, [&](int64_t k) {
        return observer::Instant{from.seconds + k * *step, from.fraction};
    });
}

int transits(const QCommandLineParser& parser, const Streams& s, const ephemeris::GrsTable& table)
{
    const Format format = formatOf(parser);
    const observer::Instant from = timeOption(parser, "from");
    const observer::Instant to = timeOption(parser, "to");
    const std::optional<observer::MeasuredGrs> given = grsOption(parser);
    requireOrder(from, to);
    if ((to.seconds - from.seconds) / 60 + 1 > MaxRows)
        throw Misuse{utf8(Words::tr("the range holds more than %1 minutes").arg(MaxRows))};

    const std::optional<observer::MeasuredGrs> measured = grsInUse(given, format, s);
    const std::vector<observing::Transit> found = observing::Transits(from, to, measured, table);
    RowWriter writer(s.out, format, RowWriter::Columns::Transit, parser.isSet(q("utc")),
                     sourceOf(measured));
    writer.header();
    for (const observing::Transit& t : found)
        writer.row(t.figures, t.grs);
    return Done;
}

// The names --moon takes for moons 1 to 4, beside their numbers: English in any case, and
// Japanese.
struct MoonNames {
    const char16_t* english;
    const char16_t* japanese;
};
constexpr MoonNames MoonNamesOf[] = {{u"io", u"イオ"},
                                     {u"europa", u"エウロパ"},
                                     {u"ganymede", u"ガニメデ"},
                                     {u"callisto", u"カリスト"}};

// --moon MOON[,MOON...]: the moons to keep; all four when it is not given.
std::array<bool, 4> moonsOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(q("moon")))
        return {true, true, true, true};
    std::array<bool, 4> moons{};
    for (const QString& value : parser.values(q("moon"))) {
        for (const QString& part : value.split(u',')) {
            const QString moon = part.trimmed();
            std::size_t found = moons.size();
            for (std::size_t i = 0; i < moons.size(); ++i) {
                if (moon == QString::number(i + 1) ||
                    moon.compare(QStringView(MoonNamesOf[i].english), Qt::CaseInsensitive) == 0 ||
                    moon == QStringView(MoonNamesOf[i].japanese))
                    found = i;
            }
            if (found == moons.size())
                throw Misuse{utf8(
                    Words::tr("--moon: %1 is not a moon (1 Io, 2 Europa, 3 Ganymede, 4 Callisto)")
                        .arg(QString::fromStdString(observer::Quoted(utf8(moon)))))};
            moons[found] = true;
        }
    }
    return moons;
}

// "the nights of 1800-01-01 to 2200-12-31", as the messages name them.
std::string listedNightsText()
{
    return utf8(Words::tr("the nights of %1-01-01 to %2-12-31")
                    .arg(phenomena::FirstYear)
                    .arg(phenomena::LastYear));
}

// An instant of --from or --to within the listed nights' span.
void requireListedInstant(observer::Instant instant, const char* option)
{
    const observing::ListedSpan span = observing::ListedEventSpan();
    // "1800-01-01T00:00 JST": the span's ends to the minute.
    const auto minute = [](observer::Instant end) {
        return observer::JstText(end).substr(0, 16) + " JST";
    };
    if (isBefore(instant, span.first) || isBefore(span.last, instant))
        throw Misuse{utf8(Words::tr("--%1: %2 JST lies outside %3 .. %4: %5, the last ending at "
                                    "12:00 JST the next day")
                              .arg(q(option), QString::fromStdString(observer::JstText(instant)),
                                   QString::fromStdString(minute(span.first)),
                                   QString::fromStdString(minute(span.last)),
                                   QString::fromStdString(listedNightsText())))};
}

// A night of `night` among the listed ones.
void requireListedNight(observer::Instant start)
{
    if (!observing::IsListedNight(start))
        throw Misuse{utf8(Words::tr("DATE: the night of %1 is not listed: %2 are")
                              .arg(QString::fromStdString(observer::JstText(start).substr(0, 10)),
                                   QString::fromStdString(listedNightsText())))};
}

int captureCommand(const QCommandLineParser& parser, const Streams& s,
                   const ephemeris::GrsTable& table)
{
    CaptureRequest request;
    request.format = formatOf(parser);
    request.utFirst = parser.isSet(q("utc"));
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        throw Misuse{
            utf8(Words::tr("no FILE given (name the SER videos, FITS images or named files)"))};
    request.files = PathsOf(files);
    if (parser.isSet(q("max-span"))) {
        const std::string text = utf8(parser.value(q("max-span")));
        const std::optional<double> seconds = numeric::readNumber(std::string_view(text));
        if (!seconds || !(*seconds > 0))
            throw Misuse{utf8(Words::tr("--max-span: %1 is no positive number of seconds")
                                  .arg(QString::fromStdString(observer::Quoted(text))))};
        request.maxSpanSeconds = *seconds;
    }
    return WriteCaptures(request, grsInUse(std::nullopt, request.format, s), table, s);
}

// The site a command uses: --site, else the stored one, else the default; the table names
// it in a line above its header (CSV and JSON stay data).
phenomena::Site siteInUse(const QCommandLineParser& parser, Format format, const Streams& s)
{
    if (parser.isSet(q("site"))) {
        const observer::Site given = givenSite(utf8(parser.value(q("site"))), "--site: ");
        if (format == Format::Table)
            write(s.out, utf8(Words::tr("site: %1 (--site)")
                                  .arg(QString::fromStdString(observer::SiteDescription(given)))) +
                             "\n");
        return given.place;
    }
    const SiteInUse stored = StoredSiteInUse(s);
    if (format == Format::Table)
        write(s.out,
              utf8(Words::tr("site: %1 (tavorin site)").arg(QString::fromStdString(stored.told))) +
                  "\n");
    return stored.site.place;
}

// A limit in degrees given with option, or the default.
double degreesOption(const QCommandLineParser& parser, const char* option, double otherwise)
{
    if (!parser.isSet(q(option)))
        return otherwise;
    const std::string text = utf8(parser.value(q(option)));
    const std::optional<double> value = numeric::readNumber(std::string_view(text));
    if (!value || std::fabs(*value) > 90)
        throw Misuse{utf8(Words::tr("--%1: %2 is no altitude in degrees, -90..90")
                              .arg(q(option), QString::fromStdString(observer::Quoted(text))))};
    return *value;
}

// --min-altitude and --sun-below, or the defaults.
observing::SeeingLimits seeingLimits(const QCommandLineParser& parser)
{
    observing::SeeingLimits limits;
    limits.minJupiterAltitude = degreesOption(parser, "min-altitude", limits.minJupiterAltitude);
    // Given as how far down the Sun has to be: --sun-below 12 is the Sun at -12 deg.
    limits.maxSunAltitude = -degreesOption(parser, "sun-below", -limits.maxSunAltitude);
    return limits;
}

// The range of events and mutual, as UT Julian Days: --from and --to within the listed
// nights, in order, at most a century apart.
struct JdRange {
    double from, to;
};

JdRange listedRange(observer::Instant from, observer::Instant to)
{
    requireListedInstant(from, "from");
    requireListedInstant(to, "to");
    requireOrder(from, to);
    if (to.seconds - from.seconds > MaxEventYears * SecondsPerJulianYear)
        throw Misuse{
            utf8(Words::tr("the range is longer than %1 years (split it into shorter ones)")
                     .arg(MaxEventYears))};
    return {observing::JdUtOf(from), observing::JdUtOf(to)};
}

int events(const QCommandLineParser& parser, const Streams& s)
{
    const Format format = formatOf(parser);
    const observer::Instant from = timeOption(parser, "from");
    const observer::Instant to = timeOption(parser, "to");
    const std::array<bool, 4> moons = moonsOption(parser);
    const observing::SeeingLimits limits = seeingLimits(parser);
    const JdRange range = listedRange(from, to);
    const phenomena::Site site = siteInUse(parser, format, s);
    WriteEvents(s.out, format, parser.isSet(q("utc")),
                phenomena::FindEvents(range.from, range.to, moons), site, limits,
                parser.isSet(q("visible")));
    return Done;
}

int mutual(const QCommandLineParser& parser, const Streams& s)
{
    const Format format = formatOf(parser);
    const observer::Instant from = timeOption(parser, "from");
    const observer::Instant to = timeOption(parser, "to");
    const observing::SeeingLimits limits = seeingLimits(parser);
    const JdRange range = listedRange(from, to);
    const phenomena::Site site = siteInUse(parser, format, s);
    WriteMutualEvents(s.out, format, parser.isSet(q("utc")),
                      phenomena::FindMutualEvents(range.from, range.to), site, limits,
                      parser.isSet(q("visible")));
    return Done;
}

// night [DATE]: the night that begins on DATE, or the one in progress.
int night(const QCommandLineParser& parser, const Streams& s)
{
    const Format format = formatOf(parser);
    const QStringList words = parser.positionalArguments();
    if (words.size() > 1)
        throw Misuse{utf8(Words::tr("unexpected argument %1 (night takes one DATE)")
                              .arg(QString::fromStdString(observer::Quoted(utf8(words[1])))))};
    observer::Instant start;
    if (words.isEmpty()) {
        start = observing::NightStartOf(observer::Now());
    } else {
        const observer::TimeReading date = observer::ReadTime(utf8(words.first()));
        if (!date.error.empty())
            throw Misuse{utf8(Worded(date.error))};
        const observer::CivilTime jst = observer::JstOf(date.instant);
        start = observing::NightStartOn(jst.year, jst.month, jst.day);
    }
    requireListedNight(start);
    const phenomena::Site site = siteInUse(parser, format, s);
    WriteNight(s.out, format, parser.isSet(q("utc")),
               observing::NightFrom(site, start, observing::SeeingLimits{}));
    return Done;
}

// What `grs` and `site` keep: one stored value, shown without an action, stored with set
// and forgotten with clear, each change read back before it is reported.
template <typename Value>
struct KeptValue {
    const char* command;                            // "grs", "site"
    QString what;                                   // as the messages name it: "the GRS longitude"
    const char* form;                               // as set takes it: "LONGITUDE@TIME[,DRIFT]"
    const char* example;                            // of the form
    std::function<std::string()> shown;             // what is in use, as shown
    std::function<Value(const std::string&)> read;  // a Misuse when the text is no value
    std::string (*text)(const Value&);
    bool (*store)(const std::optional<Value>&);
    QString cleared;                  // what is used once none is stored
    std::function<bool()> mayForget;  // false when clear is to keep the value
};

template <typename Value>
int keptValueCommand(const QCommandLineParser& parser, const Streams& s,
                     const KeptValue<Value>& kept)
{
    const QStringList words = parser.positionalArguments();
    const std::string action = words.isEmpty() ? "" : utf8(words.first());
    const QString location = QString::fromStdString(settings::SettingsLocation());
    const auto notStored = [&](const QString& form) {
        return fault(s, kept.command,
                     utf8(form.arg(kept.what, location, Worded(settings::WhyNotStored()))), Failed);
    };
    if (words.isEmpty()) {
        write(s.out, kept.shown() + "\n");
        return Done;
    }
    if (action == "set" && words.size() == 2) {
        const Value value = kept.read(utf8(words[1]));
        if (!kept.store(value))
            return notStored(Words::tr("could not save %1 in %2: %3"));
        write(s.out, utf8(Words::tr("saved %1 in %2")
                              .arg(QString::fromStdString(kept.text(value)), location)) +
                         "\n");
        return Done;
    }
    if (action == "clear" && words.size() == 1) {
        if (kept.mayForget && !kept.mayForget())
            return Done;
        if (!kept.store(std::nullopt))
            return notStored(Words::tr("could not clear %1 in %2: %3"));
        write(s.out, utf8(Words::tr("cleared: %1").arg(kept.cleared)) + "\n");
        return Done;
    }
    if (action == "set")
        throw Misuse{
            utf8(Words::tr("set takes one %1, like %2").arg(q(kept.form), q(kept.example)))};
    throw Misuse{utf8(Words::tr("unexpected argument %1 (write %2, %2 set %3 or %2 clear)")
                          .arg(QString::fromStdString(observer::Quoted(utf8(words.last()))),
                               q(kept.command), q(kept.form)))};
}

constexpr const char* GrsForm = "LONGITUDE@TIME[,DRIFT]";
constexpr const char* SiteForm = "LAT,LON[,NAME]";

// Whether the reader at a terminal answers yes to question (y, yes or はい in either
// language); no unless they say so.
bool answersYes(const Streams& s, const QString& question)
{
    write(s.err, utf8(question));
    std::fflush(s.err);
    std::string line;
    for (int c; (c = std::fgetc(s.in)) != EOF && c != '\n';)
        line.push_back(char(c));
    const QString answer = QString::fromStdString(line).trimmed();
    return answer.compare(u"y", Qt::CaseInsensitive) == 0 ||
           answer.compare(u"yes", Qt::CaseInsensitive) == 0 || answer == u"はい";
}

int grs(const QCommandLineParser& parser, const Streams& s)
{
    // The measurement is the one thing the observer keeps: a person at a terminal is asked
    // before it goes; --yes and a script's standard input are not.
    const auto mayForget = [&] {
        if (parser.isSet(q("yes")) || !isatty(fileno(s.in)))
            return true;
        const std::optional<observer::MeasuredGrs> stored = settings::ReadStoredGrs().value;
        if (!stored)
            return true;
        const QString text = QString::fromStdString(observer::MeasuredGrsText(*stored));
        if (answersYes(s, Words::tr("Clear the stored measurement %1? [y/N] ").arg(text)))
            return true;
        write(s.out, utf8(Words::tr("kept: %1").arg(text)) + "\n");
        return false;
    };
    return keptValueCommand<observer::MeasuredGrs>(
        parser, s,
        {"grs", Words::tr("the GRS longitude"), GrsForm, "45.5@2026-12-01T21:00,1.5",
         [&] {
             const std::optional<observer::MeasuredGrs> stored = storedGrs(s);
             return stored ? observer::MeasuredGrsText(*stored) : "built-in prediction";
         },
         [](const std::string& text) { return measuredGrs(text, ""); }, observer::MeasuredGrsText,
         settings::StoreGrs, Words::tr("the built-in prediction is used"), mayForget});
}

int site(const QCommandLineParser& parser, const Streams& s)
{
    return keptValueCommand<observer::Site>(
        parser, s,
        {"site",
         Words::tr("the site"),
         SiteForm,
         "34.69,135.50,大阪",
         [&] {
             const SiteInUse inUse = StoredSiteInUse(s);
             return observer::SiteText(inUse.site) + " (" + inUse.told + ")";
         },
         [](const std::string& text) { return givenSite(text, ""); },
         observer::SiteText,
         settings::StoreSite,
         Words::tr("the default site, %1, is used")
             .arg(QString::fromStdString(observer::SiteDescription(observer::DefaultSite()))),
         {}});
}

// The arguments of `grs` and `site`: the command's name, then set FORM, clear or nothing.
void addKeptValueArguments(QCommandLineParser& parser, const char* command, const char* form,
                           const QString& meaning)
{
    parser.addPositionalArgument(q(command), Words::tr("The command."), q(command));
    parser.addPositionalArgument(q("action"), meaning, q("[set ") + q(form) + q(" | clear]"));
}

void addOutputOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {q("csv"), Words::tr("CSV with a header row.")},
        {q("json"), Words::tr("One JSON object a line.")},
        {q("utc"), Words::tr("UT before JST.")},
    });
}

void addRangeOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {q("from"), Words::tr("The first instant."), q("TIME")},
        {q("to"), Words::tr("The last instant."), q("TIME")},
    });
}

int runCommand(const Command& command, const QStringList& arguments, const Streams& s)
{
    const std::string name = command.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(Words::tr(command.description));
    const QCommandLineOption help = setUp(parser);
    const bool setting = name == "grs" || name == "site";
    if (!setting)
        addOutputOptions(parser);
    if (name == "cm") {
        parser.addPositionalArgument(q("cm"), Words::tr("The command."), q("cm"));
        parser.addPositionalArgument(
            q("TIME"),
            Words::tr("Instants (now, today or ISO 8601); \"-\" reads one a line from standard "
                      "input."),
            q("[TIME...]"));
    } else if (name == "grs") {
        addKeptValueArguments(parser, "grs", GrsForm,
                              Words::tr("set %1 stores a measurement as --grs reads it; clear "
                                        "forgets it, for the built-in prediction (asking first "
                                        "on a terminal); none shows it.")
                                  .arg(q(GrsForm)));
        parser.addOption({{q("y"), q("yes")}, Words::tr("Clears without asking.")});
    } else if (name == "site") {
        addKeptValueArguments(parser, "site", SiteForm,
                              Words::tr("set %1 stores a site as --site reads it; clear forgets "
                                        "it, for the default (Tokyo); none shows the site in use.")
                                  .arg(q(SiteForm)));
    } else if (name == "capture") {
        parser.addPositionalArgument(q("capture"), Words::tr("The command."), q("capture"));
        parser.addPositionalArgument(
            q("FILE"), Words::tr("SER videos, FITS images or files whose names give the time."),
            q("FILE..."));
        parser.addOption(
            {q("max-span"),
             Words::tr("The longest capture, start to end, not warned of (120 if left out)."),
             q("SECONDS")});
    } else if (name == "night") {
        parser.addPositionalArgument(q("night"), Words::tr("The command."), q("night"));
        parser.addPositionalArgument(
            q("DATE"),
            Words::tr("The JST date the night begins on (today for today's); the night in "
                      "progress if left out."),
            q("[DATE]"));
    } else {
        parser.addPositionalArgument(q(command.name), Words::tr("The command."), q(command.name));
        addRangeOptions(parser);
        if (name == "table")
            parser.addOption({q("step"), Words::tr("The step: 30s, 10m, 1h, 1d."), q("STEP")});
        else if (name == "events")
            parser.addOption(
                {q("moon"),
                 Words::tr("The moons to list: 1 Io, 2 Europa, 3 Ganymede, 4 Callisto, by "
                           "number or name (io, イオ...), separated by commas (all four if left "
                           "out)."),
                 q("MOON[,MOON...]")});
    }
    if (name == "events" || name == "mutual") {
        parser.addOptions({
            {q("visible"), Words::tr("Only the events that can be seen from the site.")},
            {q("min-altitude"),
             Words::tr(
                 "How high Jupiter has to stand to be seen, degrees (apparent; 10 if left out)."),
             q("DEG")},
            {q("sun-below"),
             Words::tr("How far below the horizon the Sun has to be, degrees (6 if left out)."),
             q("DEG")},
        });
    }
    if (name == "events" || name == "mutual" || name == "night")
        parser.addOption({q("site"),
                          Words::tr("The observer's site, degrees north and east, in place of the "
                                    "stored one or the default (Tokyo)."),
                          q("LAT,LON")});
    if (name == "cm" || name == "table" || name == "transits")
        parser.addOption({q("grs"),
                          Words::tr("A measured GRS longitude (degrees System II) at TIME, with a "
                                    "drift in degrees a month of 30.436875 days (0 if left out), "
                                    "in place of the stored one or the built-in prediction."),
                          q("LONGITUDE@TIME[,DRIFT]")});

    // The command's own name stands where the parser expects the program.
    if (!parseTakingNegatives(parser, arguments.mid(1)))
        return misused(
            s, name,
            utf8(Words::tr("%1 See tavorin %2 --help.").arg(parser.errorText(), q(command.name))));
    if (parser.isSet(help)) {
        write(s.out, utf8(parser.helpText()));
        return Done;
    }
    if (name != "cm" && name != "night" && name != "capture" && !setting &&
        !parser.positionalArguments().isEmpty())
        return misused(s, name,
                       utf8(Words::tr("unexpected argument %1")
                                .arg(QString::fromStdString(observer::Quoted(
                                    utf8(parser.positionalArguments().first()))))));

    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    try {
        if (name == "cm")
            return cm(parser, s, table);
        if (name == "table")
            return tableCommand(parser, s, table);
        if (name == "events")
            return events(parser, s);
        if (name == "mutual")
            return mutual(parser, s);
        if (name == "grs")
            return grs(parser, s);
        if (name == "site")
            return site(parser, s);
        if (name == "night")
            return night(parser, s);
        if (name == "capture")
            return captureCommand(parser, s, table);
        return transits(parser, s, table);
    } catch (const Misuse& m) {
        return misused(s, name, m.message);
    }
}

}  // namespace

SiteInUse StoredSiteInUse(const Streams& s)
{
    const settings::StoredSite stored = settings::ReadStoredSite();
    const observer::Site site = stored.value.value_or(observer::DefaultSite());
    const QString description = QString::fromStdString(observer::SiteDescription(site));
    const std::string told =
        stored.value ? utf8(description) : utf8(Words::tr("%1, the default").arg(description));
    if (!stored.ignored.empty())
        write(s.err, "tavorin: " +
                         utf8(Words::tr("%1; the default site, %2, is used")
                                  .arg(Worded(stored.ignored), description)) +
                         "\n");
    return {site, told};
}

int Run(const QStringList& arguments, const Streams& s)
{
    if (arguments.size() > 1) {
        if (arguments[1] == u"log")
            return RunLogCommand(arguments, s);
        for (const Command& command : Commands) {
            if (command.description && arguments[1] == q(command.name))
                return runCommand(command, arguments, s);
        }
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(Words::tr(Overview));
    const QCommandLineOption help = setUp(parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(q("command"),
                                 Words::tr("One of %1; none opens the window.").arg(commandNames()),
                                 q("[command]"));
    if (!parser.parse(arguments))
        return misused(s, "", utf8(Words::tr("%1 See tavorin --help.").arg(parser.errorText())));
    if (parser.isSet(help)) {
        write(s.out, utf8(parser.helpText()));
        return Done;
    }
    if (parser.isSet(version)) {
        write(s.out, utf8(QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion()) +
                         "\n");
        return Done;
    }
    if (parser.positionalArguments().isEmpty())
        return misused(s, "", utf8(Words::tr("no command given (see tavorin --help)")));
    return misused(s, "",
                   utf8(Words::tr("unknown command %1 (the commands are %2; see tavorin --help)")
                            .arg(QString::fromStdString(
                                     observer::Quoted(utf8(parser.positionalArguments().first()))),
                                 commandNames())));
}

}  // namespace cli
