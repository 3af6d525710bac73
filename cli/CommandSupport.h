#pragma once
// What the commands share: their faults, the arguments and options several take and how they
// are read (times, ranges, the GRS, the site, the seeing limits, the format), and the rows of
// figures of cm and table.

#include "cli/Commands.h"
#include "cli/RowWriter.h"
#include "ephemeris/ephemeris.h"
#include "observer/Instant.h"
#include "observer/MeasuredGrs.h"
#include "observer/Site.h"
#include "observing/ICalendar.h"
#include "observing/InstantFigures.h"
#include "observing/Visibility.h"
#include "phenomena/Phenomena.h"

#include <QCommandLineParser>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Raised with the message of the first argument that cannot be followed: the command's
// name leads it on standard error, and the status is Misused.
struct Misuse {
    std::string message;
};

// More rows than this are refused: a year of minutes is 525,600.
constexpr int64_t MaxRows = 10'000'000;

QString Text(const char* text);  // UTF-8
std::string Utf8(const QString& text);
void Write(std::FILE* stream, const std::string& text);

// One line on standard error naming the fault, whatever a quoted value (Qt's) holds, after
// the command's name when there is one; returns status.
int Fault(const Streams& s, const std::string& command, const std::string& message, int status);

// The arguments several commands take, added to the parser in the order their help lists
// them: the command's own name, standing where the parser expects the program; --csv, --json
// and --utc; --from and --to; --visible, --min-altitude and --sun-below; --site; --grs.
void AddCommandName(QCommandLineParser& parser, const char* name);
void AddOutputOptions(QCommandLineParser& parser);
void AddRangeOptions(QCommandLineParser& parser);
void AddSeeingOptions(QCommandLineParser& parser);
// --min-altitude and --sun-below alone, for a command that keeps no --visible.
void AddLimitOptions(QCommandLineParser& parser);
void AddSiteOption(QCommandLineParser& parser);
void AddGrsOption(QCommandLineParser& parser);

// --ics FILE and --alarm MIN: the rows as an iCalendar file besides the output.
void AddCalendarOptions(QCommandLineParser& parser);
// --alarm MIN, read with the other arguments: whole minutes before each event, up to a week;
// nothing without it. A Misuse without --ics or for what is no such number.
std::optional<int> AlarmOption(const QCommandLineParser& parser);
// With --ics FILE, the events as a calendar file besides the output, Done once written;
// without it, Done. Failed, with the reason on standard error, when it cannot be written.
int CalendarIfAsked(const QCommandLineParser& parser, const Streams& s, const char* command,
                    std::optional<int> alarm,
                    const std::function<std::vector<observing::CalendarEvent>()>& events);

// A command that takes nothing but options.
void RequireNoArguments(const QCommandLineParser& parser);

// --csv, --json or the aligned table.
Format FormatOf(const QCommandLineParser& parser);

// The instant of --from or --to; a Misuse when it is missing or unreadable.
observer::Instant TimeOption(const QCommandLineParser& parser, const char* option);
bool IsBefore(observer::Instant a, observer::Instant b);
void RequireOrder(observer::Instant from, observer::Instant to);

// A measured GRS longitude, LONGITUDE@TIME[,DRIFT], as --grs and `grs set` take it; where
// leads the message of a text that is none ("--grs: ").
observer::MeasuredGrs MeasuredGrsOf(const std::string& text, const std::string& where);
// The stored measurement; one line on standard error when a stored value is ignored.
std::optional<observer::MeasuredGrs> StoredGrs(const Streams& s);
// --grs, read with the other arguments so that a misuse leaves standard output empty.
std::optional<observer::MeasuredGrs> GrsOption(const QCommandLineParser& parser);
// The measured longitude a command uses in place of the prediction, as the window does:
// the one given with --grs, else the stored one, which the table names in a line above
// its header (CSV and JSON stay data); nothing for the built-in prediction.
std::optional<observer::MeasuredGrs> GrsInUse(const std::optional<observer::MeasuredGrs>& given,
                                              Format format, const Streams& s);
// The built-in prediction's table, filled once.
const ephemeris::GrsTable& PredictedGrs();

RowWriter::GrsSource SourceOf(const std::optional<observer::MeasuredGrs>& measured);

// The rows of cm and table: the figures of instantAt(0) .. instantAt(count - 1), with the
// GRS longitude the window shows for each.
template <typename InstantAt>
int PrintFigures(const QCommandLineParser& parser, Format format, const Streams& s,
                 const std::optional<observer::MeasuredGrs>& givenGrs, int64_t count,
                 InstantAt instantAt)
{
    const std::optional<observer::MeasuredGrs> measured = GrsInUse(givenGrs, format, s);
    RowWriter writer(s.out, format, RowWriter::Columns::Figures,
                     parser.isSet(QStringLiteral("utc")), SourceOf(measured));
    writer.header();
    observing::SuccessiveFigures figures(PredictedGrs());
    for (int64_t k = 0; k < count; ++k) {
        const observing::InstantFigures f = figures.at(instantAt(k));
        writer.row(f, observing::GrsFor(f, measured));
    }
    return Done;
}

// A site, LAT,LON[,NAME], as --site and `site set` take it.
observer::Site GivenSite(const std::string& text, const std::string& where);
// The stored site, else the default (said with it); one line on err when a stored value is
// ignored.
struct SiteInUse {
    observer::Site site;
    std::string told;  // "大阪, 34.69 N, 135.5 E", "東京, 35.6895 N, 139.6917 E, the default"
};
SiteInUse StoredSiteInUse(const Streams& s);
// The site a command uses: --site, else the stored one, else the default; the table names
// it in a line above its header (CSV and JSON stay data).
phenomena::Site SiteOption(const QCommandLineParser& parser, Format format, const Streams& s);

// --min-altitude and --sun-below, or the defaults.
observing::SeeingLimits SeeingLimitsOf(const QCommandLineParser& parser);

// "the nights of 1800-01-01 to 2200-12-31", as the messages name them.
std::string ListedNightsText();

// The range of events and mutual, as UT Julian Days: --from and --to within the listed
// nights, in order, at most a century apart.
struct JdRange {
    double from, to;
};
JdRange ListedRange(observer::Instant from, observer::Instant to);

}  // namespace cli
