#include "cli/CommandSupport.h"

#include "cli/CalendarFile.h"
#include "cli/FileNames.h"
#include "cli/Words.h"
#include "numeric/DecimalText.h"
#include "observing/Instants.h"
#include "observing/Night.h"
#include "settings/ObserverSettings.h"

#include <cmath>
#include <string_view>

namespace cli {

namespace {

// The longest range of events: a century of them is some 300,000 rows.
constexpr int64_t MaxEventYears = 100;
constexpr int64_t SecondsPerJulianYear = 31'557'600;

// A limit in degrees given with option, or the default.
double degreesOption(const QCommandLineParser& parser, const char* option, double otherwise)
{
    if (!parser.isSet(Text(option)))
        return otherwise;
    const std::string text = Utf8(parser.value(Text(option)));
    const std::optional<double> value = numeric::readNumber(std::string_view(text));
    if (!value || std::fabs(*value) > 90)
        throw Misuse{Utf8(Words::tr("--%1: %2 is no altitude in degrees, -90..90")
                              .arg(Text(option), QString::fromStdString(observer::Quoted(text))))};
    return *value;
}

// An instant of --from or --to within the listed nights' span.
void requireListedInstant(observer::Instant instant, const char* option)
{
    const observing::ListedSpan span = observing::ListedEventSpan();
    // "1800-01-01T00:00 JST": the span's ends to the minute.
    const auto minute = [](observer::Instant end) {
        return observer::JstText(end).substr(0, 16) + " JST";
    };
    if (IsBefore(instant, span.first) || IsBefore(span.last, instant))
        throw Misuse{Utf8(Words::tr("--%1: %2 JST lies outside %3 .. %4: %5, the last ending at "
                                    "12:00 JST the next day")
                              .arg(Text(option), QString::fromStdString(observer::JstText(instant)),
                                   QString::fromStdString(minute(span.first)),
                                   QString::fromStdString(minute(span.last)),
                                   QString::fromStdString(ListedNightsText())))};
}

}  // namespace

QString Text(const char* text) { return QString::fromUtf8(text); }

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

void Write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

int Fault(const Streams& s, const std::string& command, const std::string& message, int status)
{
    Write(s.err, "tavorin: " + (command.empty() ? "" : command + ": ") +
                     observer::OneLine(message) + "\n");
    return status;
}

void AddCommandName(QCommandLineParser& parser, const char* name)
{
    parser.addPositionalArgument(Text(name), Words::tr("The command."), Text(name));
}

void AddOutputOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {Text("csv"), Words::tr("CSV with a header row.")},
        {Text("json"), Words::tr("One JSON object a line.")},
        {Text("utc"), Words::tr("UT before JST.")},
    });
}

void AddRangeOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {Text("from"), Words::tr("The first instant."), Text("TIME")},
        {Text("to"), Words::tr("The last instant."), Text("TIME")},
    });
}

void AddSeeingOptions(QCommandLineParser& parser)
{
    parser.addOption(
        {Text("visible"), Words::tr("Only the events that can be seen from the site.")});
    AddLimitOptions(parser);
}

void AddLimitOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {Text("min-altitude"),
         Words::tr("How high Jupiter has to stand to be seen, degrees (apparent; 10 if left out)."),
         Text("DEG")},
        {Text("sun-below"),
         Words::tr("How far below the horizon the Sun has to be, degrees (6 if left out)."),
         Text("DEG")},
    });
}

void AddCalendarOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {Text("ics"), Words::tr("Also an iCalendar file of the rows, for a calendar program."),
         Text("FILE")},
        {Text("alarm"), Words::tr("With --ics, an alarm this many minutes before each."),
         Text("MIN")},
    });
}

std::optional<int> AlarmOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(Text("alarm")))
        return std::nullopt;
    const std::string text = Utf8(parser.value(Text("alarm")));
    const std::optional<double> minutes = numeric::readNumber(std::string_view(text));
    if (!parser.isSet(Text("ics")))
        throw Misuse{Utf8(Words::tr("--alarm goes with --ics FILE"))};
    if (!minutes || *minutes < 0 || *minutes > 10080 || *minutes != std::floor(*minutes))
        throw Misuse{Utf8(Words::tr("--alarm: %1 is no whole number of minutes, 0..10080")
                              .arg(QString::fromStdString(observer::Quoted(text))))};
    return int(*minutes);
}

int CalendarIfAsked(const QCommandLineParser& parser, const Streams& s, const char* command,
                    std::optional<int> alarm,
                    const std::function<std::vector<observing::CalendarEvent>()>& events)
{
    if (!parser.isSet(Text("ics")))
        return Done;
    const QByteArray file = FileNameOf(parser.value(Text("ics")));
    const QString why = WriteCalendarFile(file, events(), alarm);
    if (why.isEmpty())
        return Done;
    return Fault(s, command,
                 Utf8(Words::tr("could not write %1: %2")
                          .arg(QString::fromStdString(observer::Quoted(file.toStdString())), why)),
                 Failed);
}

void AddSiteOption(QCommandLineParser& parser)
{
    parser.addOption({Text("site"),
                      Words::tr("The observer's site, degrees north and east, in place of the "
                                "stored one or the default (Tokyo)."),
                      Text("LAT,LON")});
}

void AddGrsOption(QCommandLineParser& parser)
{
    parser.addOption({Text("grs"),
                      Words::tr("A measured GRS longitude (degrees System II) at TIME, with a "
                                "drift in degrees a month of 30.436875 days (0 if left out), "
                                "in place of the stored one or the built-in prediction."),
                      Text("LONGITUDE@TIME[,DRIFT]")});
}

void RequireNoArguments(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty())
        throw Misuse{Utf8(Words::tr("unexpected argument %1")
                              .arg(QString::fromStdString(
                                  observer::Quoted(Utf8(parser.positionalArguments().first())))))};
}

Format FormatOf(const QCommandLineParser& parser)
{
    const bool csv = parser.isSet(Text("csv"));
    const bool json = parser.isSet(Text("json"));
    if (csv && json)
        throw Misuse{Utf8(Words::tr("--csv and --json exclude each other"))};
    return csv ? Format::Csv : json ? Format::Json : Format::Table;
}

observer::Instant TimeOption(const QCommandLineParser& parser, const char* option)
{
    if (!parser.isSet(Text(option)))
        throw Misuse{Utf8(Words::tr("--%1 is missing").arg(Text(option)))};
    const observer::TimeReading r = observer::ReadTime(Utf8(parser.value(Text(option))));
    if (!r.error.empty())
        throw Misuse{std::string("--") + option + ": " + Utf8(Worded(r.error))};
    return r.instant;
}

bool IsBefore(observer::Instant a, observer::Instant b)
{
    return a.seconds < b.seconds || (a.seconds == b.seconds && a.fraction < b.fraction);
}

void RequireOrder(observer::Instant from, observer::Instant to)
{
    if (IsBefore(to, from))
        throw Misuse{Utf8(Words::tr("the range ends (--to) before it starts (--from)"))};
}

observer::MeasuredGrs MeasuredGrsOf(const std::string& text, const std::string& where)
{
    const observer::MeasuredGrsReading reading = observer::ReadMeasuredGrs(text);
    if (!reading.value)
        throw Misuse{where + Utf8(Worded(reading.error))};
    return *reading.value;
}

std::optional<observer::MeasuredGrs> StoredGrs(const Streams& s)
{
    const settings::StoredGrs stored = settings::ReadStoredGrs();
    if (!stored.ignored.empty())
        Write(
            s.err,
            "tavorin: " +
                Utf8(Words::tr("%1; the built-in prediction is used").arg(Worded(stored.ignored))) +
                "\n");
    return stored.value;
}

std::optional<observer::MeasuredGrs> GrsOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(Text("grs")))
        return std::nullopt;
    return MeasuredGrsOf(Utf8(parser.value(Text("grs"))), "--grs: ");
}

std::optional<observer::MeasuredGrs> GrsInUse(const std::optional<observer::MeasuredGrs>& given,
                                              Format format, const Streams& s)
{
    if (given)
        return given;
    const std::optional<observer::MeasuredGrs> stored = StoredGrs(s);
    if (stored && format == Format::Table)
        Write(s.out, Utf8(Words::tr("GRS longitude: the stored measurement %1 (tavorin grs)")
                              .arg(QString::fromStdString(observer::MeasuredGrsText(*stored)))) +
                         "\n");
    return stored;
}

const ephemeris::GrsTable& PredictedGrs()
{
    static const ephemeris::GrsTable table = [] {
        ephemeris::GrsTable filled;
        ephemeris::FillGrsTable(filled);
        return filled;
    }();
    return table;
}

RowWriter::GrsSource SourceOf(const std::optional<observer::MeasuredGrs>& measured)
{
    return measured ? RowWriter::GrsSource::Measured : RowWriter::GrsSource::Predicted;
}

observer::Site GivenSite(const std::string& text, const std::string& where)
{
    const observer::SiteReading reading = observer::ReadSite(text);
    if (!reading.value)
        throw Misuse{where + Utf8(Worded(reading.error))};
    return *reading.value;
}

SiteInUse StoredSiteInUse(const Streams& s)
{
    const settings::StoredSite stored = settings::ReadStoredSite();
    const observer::Site site = stored.value.value_or(observer::DefaultSite());
    const QString description = QString::fromStdString(observer::SiteDescription(site));
    const std::string told =
        stored.value ? Utf8(description) : Utf8(Words::tr("%1, the default").arg(description));
    if (!stored.ignored.empty())
        Write(s.err, "tavorin: " +
                         Utf8(Words::tr("%1; the default site, %2, is used")
                                  .arg(Worded(stored.ignored), description)) +
                         "\n");
    return {site, told};
}

phenomena::Site SiteOption(const QCommandLineParser& parser, Format format, const Streams& s)
{
    if (parser.isSet(Text("site"))) {
        const observer::Site given = GivenSite(Utf8(parser.value(Text("site"))), "--site: ");
        if (format == Format::Table)
            Write(s.out, Utf8(Words::tr("site: %1 (--site)")
                                  .arg(QString::fromStdString(observer::SiteDescription(given)))) +
                             "\n");
        return given.place;
    }
    const SiteInUse stored = StoredSiteInUse(s);
    if (format == Format::Table)
        Write(s.out,
              Utf8(Words::tr("site: %1 (tavorin site)").arg(QString::fromStdString(stored.told))) +
                  "\n");
    return stored.site.place;
}

observing::SeeingLimits SeeingLimitsOf(const QCommandLineParser& parser)
{
    observing::SeeingLimits limits;
    limits.minJupiterAltitude = degreesOption(parser, "min-altitude", limits.minJupiterAltitude);
    // Given as how far down the Sun has to be: --sun-below 12 is the Sun at -12 deg.
    limits.maxSunAltitude = -degreesOption(parser, "sun-below", -limits.maxSunAltitude);
    return limits;
}

std::string ListedNightsText()
{
    return Utf8(Words::tr("the nights of %1-01-01 to %2-12-31")
                    .arg(phenomena::FirstYear)
                    .arg(phenomena::LastYear));
}

JdRange ListedRange(observer::Instant from, observer::Instant to)
{
    requireListedInstant(from, "from");
    requireListedInstant(to, "to");
    RequireOrder(from, to);
    if (to.seconds - from.seconds > MaxEventYears * SecondsPerJulianYear)
        throw Misuse{
            Utf8(Words::tr("the range is longer than %1 years (split it into shorter ones)")
                     .arg(MaxEventYears))};
    return {observing::JdUtOf(from), observing::JdUtOf(to)};
}

}  // namespace cli
