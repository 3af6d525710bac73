#include "cli/PlanCommand.h"

#include "cli/CalendarFile.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/FileNames.h"
#include "cli/SmallTable.h"
#include "cli/Words.h"
#include "numeric/DecimalText.h"
#include "observer/Instant.h"
#include "observing/Instants.h"

#include <cmath>
#include <string>

namespace cli {

namespace {

constexpr int StampWidth = 25;
constexpr int MinutesWidth = 7;

// "21:30": the clock time of a stamp to the minute.
std::string clockOf(const std::string& stamp) { return stamp.substr(11, 5); }

// What holds in the span, one word each, none with a space or a comma: "GRS@21:30",
// "shadow:1+2", "transit:1", "2o1@21:14" (clock times JST, UT first with utFirst).
std::string whatOf(const observing::PlanSpan& span, bool utFirst)
{
    std::string (*const stampOf)(double) = utFirst ? observing::UtStampOf : observing::JstStampOf;
    std::string what;
    const auto add = [&](const std::string& word) { what += (what.empty() ? "" : " ") + word; };
    for (double minute : span.grsTransits)
        add("GRS@" + clockOf(stampOf(minute)));
    const auto moons = [&](const char* name, const std::array<bool, 4>& which) {
        std::string word;
        for (int moon = 1; moon <= 4; ++moon) {
            if (which[std::size_t(moon - 1)])
                word += (word.empty() ? std::string(name) + ':' : std::string("+")) +
                        std::to_string(moon);
        }
        if (!word.empty())
            add(word);
    };
    moons("shadow", span.shadows);
    moons("transit", span.transits);
    for (const phenomena::MutualEvent& e : span.mutual)
        add(phenomena::CodeOf(e) + '@' + clockOf(stampOf(e.maxJdUt)));
    return what;
}

std::string minutesOf(const observing::PlanSpan& span)
{
    return std::to_string(std::llround((span.toJdUt - span.fromJdUt) * 1440));
}

// "gstm": the conditions chosen, for the spans' UIDs.
std::string rulesKey(const observing::PlanRules& rules)
{
    return std::string(rules.grs ? "g" : "") + (rules.shadow ? "s" : "") +
           (rules.transit ? "t" : "") + (rules.mutual ? "m" : "");
}

std::vector<observing::CalendarEvent> calendarOf(const std::vector<observing::PlanSpan>& spans,
                                                 const PlanRequest& request)
{
    const observing::SkyTracks tracks;
    std::vector<observing::CalendarEvent> calendar;
    for (const observing::PlanSpan& span : spans) {
        const QString what = QString::fromStdString(whatOf(span, false));
        const auto at = [&](double jdUt) {
            return AltitudesText(observing::AltitudesAt(tracks, request.site, jdUt));
        };
        calendar.push_back({observing::PlanUid(span.fromJdUt, rulesKey(request.rules)),
                            span.fromJdUt, span.toJdUt,
                            Utf8(what.isEmpty() ? Words::tr("Jupiter can be seen")
                                                : Words::tr("Jupiter: %1").arg(what)),
                            Utf8(Words::tr("at the start: %1\nat the end: %2")
                                     .arg(at(span.fromJdUt), at(span.toJdUt)))});
    }
    return calendar;
}

}  // namespace

int WritePlan(const PlanRequest& request, const ephemeris::GrsTable& grsTable, const Streams& s)
{
    const std::vector<observing::PlanSpan> spans = observing::PlanSpans(
        request.from, request.to, request.rules, request.site, request.measured, grsTable);
    const bool utFirst = request.utFirst;
    const char* first = utFirst ? "ut" : "jst";
    const char* second = utFirst ? "jst" : "ut";
    const auto width = [&](int columns) { return request.format == Format::Table ? columns : 0; };
    SmallTable rows(request.format, {{std::string("start_") + first, width(StampWidth)},
                                     {std::string("end_") + first, width(StampWidth)},
                                     {std::string("start_") + second, width(StampWidth)},
                                     {std::string("end_") + second, width(StampWidth)},
                                     {"minutes", width(MinutesWidth), true, Column::Kind::Number},
                                     {"what"}});
    for (const observing::PlanSpan& span : spans) {
        std::string (*const firstStamp)(double) =
            utFirst ? observing::UtStampOf : observing::JstStampOf;
        std::string (*const secondStamp)(double) =
            utFirst ? observing::JstStampOf : observing::UtStampOf;
        rows.row({firstStamp(span.fromJdUt), firstStamp(span.toJdUt), secondStamp(span.fromJdUt),
                  secondStamp(span.toJdUt), minutesOf(span), whatOf(span, utFirst)});
    }
    const std::string& text = rows.text();
    std::fwrite(text.data(), 1, text.size(), s.out);
    if (spans.empty()) {
        const std::string line =
            "tavorin: plan: " +
            Utf8(Words::tr("no span from --from to --to holds every condition")) + "\n";
        std::fwrite(line.data(), 1, line.size(), s.err);
    }
    if (!request.icsFile.isEmpty()) {
        const QString why =
            WriteCalendarFile(request.icsFile, calendarOf(spans, request), request.alarmMinutes);
        if (!why.isEmpty()) {
            const std::string line = "tavorin: plan: " +
                                     Utf8(Words::tr("could not write %1: %2")
                                              .arg(QString::fromStdString(observer::Quoted(
                                                       request.icsFile.toStdString())),
                                                   why)) +
                                     "\n";
            std::fwrite(line.data(), 1, line.size(), s.err);
            return Failed;
        }
    }
    return Done;
}

namespace {

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "plan");
    AddRangeOptions(parser);
    AddLimitOptions(parser);
    parser.addOptions({
        {Text("grs"), Words::tr("The GRS near the central meridian.")},
        {Text("grs-window"),
         Words::tr("How near, minutes either side of the transit (50 if left out)."), Text("MIN")},
        {Text("shadow"), Words::tr("Some moon's shadow on the disk.")},
        {Text("transit"), Words::tr("Some moon on the disk.")},
        {Text("mutual"), Words::tr("A mutual event in progress.")},
    });
    AddCalendarOptions(parser);
    AddSiteOption(parser);
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    RequireNoArguments(parser);
    PlanRequest request;
    request.format = FormatOf(parser);
    request.utFirst = parser.isSet(Text("utc"));
    request.from = TimeOption(parser, "from");
    request.to = TimeOption(parser, "to");
    request.rules.limits = SeeingLimitsOf(parser);
    request.rules.grs = parser.isSet(Text("grs"));
    request.rules.shadow = parser.isSet(Text("shadow"));
    request.rules.transit = parser.isSet(Text("transit"));
    request.rules.mutual = parser.isSet(Text("mutual"));
    if (parser.isSet(Text("grs-window"))) {
        const std::string text = Utf8(parser.value(Text("grs-window")));
        const std::optional<double> minutes = numeric::readNumber(std::string_view(text));
        if (!minutes || !(*minutes > 0) || *minutes > 300)
            throw Misuse{Utf8(Words::tr("--grs-window: %1 is no number of minutes, 0..300")
                                  .arg(QString::fromStdString(observer::Quoted(text))))};
        request.rules.grsWindowMinutes = *minutes;
    }
    ListedRange(request.from, request.to);
    request.alarmMinutes = AlarmOption(parser);
    if (parser.isSet(Text("ics")))
        request.icsFile = FileNameOf(parser.value(Text("ics")));
    request.site = SiteOption(parser, request.format, s);
    request.measured = GrsInUse(std::nullopt, request.format, s);
    return WritePlan(request, PredictedGrs(), s);
}

}  // namespace

Command PlanCommand()
{
    return {
        "plan",
        Group::Others,
        "plan --from TIME --to TIME [--grs] [--grs-window MIN] [--shadow] [--transit]\n"
        "[--mutual] [--site LAT,LON] [--min-altitude DEG] [--sun-below DEG]",
        QT_TRANSLATE_NOOP("Words", "the spans in which every condition chosen holds at\n"
                                   "once (the GRS within 50 minutes of the meridian,\n"
                                   "a moon's shadow or a moon on the disk, a mutual\n"
                                   "event), Jupiter up and the Sun down all the while"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The spans of time from --from to --to in which every condition chosen holds at "
            "once: --grs the GRS within --grs-window minutes (50 if left out) of a transit "
            "minute of transits, --shadow some moon's shadow on the disk (Sh.I to Sh.E), "
            "--transit some moon on the disk (Tr.I to Tr.E), --mutual a mutual event between "
            "its contacts that dims its moon by 5 % or more and that Jupiter does not hide; and "
            "always Jupiter at least --min-altitude up and the Sun at least --sun-below down, as "
            "events reads them. Each span is the whole time they hold, cut at --from and --to, "
            "with its length in minutes and what holds in it (GRS@21:30, shadow:1+2, "
            "transit:1, 2o1@21:14). The GRS is the stored measurement, else the prediction."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
