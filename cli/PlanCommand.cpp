#include "cli/PlanCommand.h"

#include "cli/CalendarFile.h"
#include "cli/EventRows.h"
#include "cli/Words.h"
#include "observer/Instant.h"
#include "observing/Instants.h"

#include <cmath>
#include <string>

namespace cli {

namespace {

constexpr int StampWidth = 25;
constexpr int MinutesWidth = 7;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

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
                            utf8(what.isEmpty() ? Words::tr("Jupiter can be seen")
                                                : Words::tr("Jupiter: %1").arg(what)),
                            utf8(Words::tr("at the start: %1\nat the end: %2")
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
    const auto pair = [&](const char* first, const char* second, const char* between) {
        return std::string(utFirst ? second : first) + between + (utFirst ? first : second);
    };
    std::string text;
    switch (request.format) {
    case Format::Table:
        text +=
            utFirst
                ? LeftAligned("start_ut", StampWidth) + "  " + LeftAligned("end_ut", StampWidth) +
                      "  " + LeftAligned("start_jst", StampWidth) + "  " +
                      LeftAligned("end_jst", StampWidth)
                : LeftAligned("start_jst", StampWidth) + "  " + LeftAligned("end_jst", StampWidth) +
                      "  " + LeftAligned("start_ut", StampWidth) + "  " +
                      LeftAligned("end_ut", StampWidth);
        text += "  " + RightAligned("minutes", MinutesWidth) + "  what\n";
        break;
    case Format::Csv:
        text += pair("start_jst,end_jst", "start_ut,end_ut", ",") + ",minutes,what\n";
        break;
    case Format::Json: break;
    }
    for (const observing::PlanSpan& span : spans) {
        const std::string jst[] = {observing::JstStampOf(span.fromJdUt),
                                   observing::JstStampOf(span.toJdUt)};
        const std::string ut[] = {observing::UtStampOf(span.fromJdUt),
                                  observing::UtStampOf(span.toJdUt)};
        const std::string* first = utFirst ? ut : jst;
        const std::string* second = utFirst ? jst : ut;
        const std::string what = whatOf(span, utFirst);
        switch (request.format) {
        case Format::Table:
            text += first[0] + "  " + first[1] + "  " + second[0] + "  " + second[1] + "  " +
                    RightAligned(minutesOf(span), MinutesWidth) + "  " + what + '\n';
            break;
        case Format::Csv:
            text += first[0] + ',' + first[1] + ',' + second[0] + ',' + second[1] + ',' +
                    minutesOf(span) + ',' + what + '\n';
            break;
        case Format::Json: {
            const char* firstZone = utFirst ? "ut" : "jst";
            const char* secondZone = utFirst ? "jst" : "ut";
            text += std::string("{\"start_") + firstZone + "\":\"" + first[0] + "\",\"end_" +
                    firstZone + "\":\"" + first[1] + "\",\"start_" + secondZone + "\":\"" +
                    second[0] + "\",\"end_" + secondZone + "\":\"" + second[1] +
                    "\",\"minutes\":" + minutesOf(span) + ",\"what\":\"" + what + "\"}\n";
            break;
        }
        }
    }
    std::fwrite(text.data(), 1, text.size(), s.out);
    if (spans.empty()) {
        const std::string line =
            "tavorin: plan: " +
            utf8(Words::tr("no span from --from to --to holds every condition")) + "\n";
        std::fwrite(line.data(), 1, line.size(), s.err);
    }
    if (!request.icsFile.isEmpty()) {
        const QString why =
            WriteCalendarFile(request.icsFile, calendarOf(spans, request), request.alarmMinutes);
        if (!why.isEmpty()) {
            const std::string line = "tavorin: plan: " +
                                     utf8(Words::tr("could not write %1: %2")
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

}  // namespace cli
