#include "cli/MutualRows.h"

#include "numeric/NumberWriter.h"
#include "cli/EventRows.h"
#include "cli/Words.h"
#include "observing/Terms.h"
#include "observing/Instants.h"

#include <cmath>
#include <string>

namespace cli {

namespace {

constexpr int StampWidth = 25;
constexpr int ClockWidth = 9;  // "begin_jst" over "21:11:30"
constexpr int TermWidth = 8;   // "Ⅱ→Ⅰ 掩蔽"
constexpr int CodeWidth = 4;   // "code" over "2o1"
constexpr int TypeWidth = 4;

// "21:11:30": the clock time of a stamp.
std::string clockOf(const std::string& stamp) { return stamp.substr(11, 8); }

}  // namespace

std::string MutualWhyNotSeen(const phenomena::MutualEvent& e, const observing::SkyAltitudes& sky,
                             const observing::SeeingLimits& limits)
{
    using phenomena::MutualHidden;
    std::string why;
    switch (e.hidden) {
    case MutualHidden::None: break;
    case MutualHidden::Behind: why = Words::tr("behind Jupiter").toStdString(); break;
    case MutualHidden::Shadow: why = Words::tr("in Jupiter's shadow").toStdString(); break;
    case MutualHidden::Transit: why = Words::tr("against Jupiter's disk").toStdString(); break;
    }
    const std::string limitsMissed = WhyNotSeen(sky, limits);
    if (why.empty() || limitsMissed.empty())
        return why + limitsMissed;
    //: Two reasons an event cannot be seen, one after the other.
    return Words::tr("%1, %2")
        .arg(QString::fromStdString(why), QString::fromStdString(limitsMissed))
        .toStdString();
}

namespace {

// The begin, maximum and end stamps of one zone: three CSV fields or three JSON members.
std::string zoneStamps(const phenomena::MutualEvent& e, Format format, const char* zone,
                       std::string (*stampOf)(double))
{
    const double instants[] = {e.beginJdUt, e.maxJdUt, e.endJdUt};
    const char* names[] = {"begin_", "max_", "end_"};
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            text += ',';
        if (format == Format::Json)
            text += std::string("\"") + names[k] + zone + "\":\"" + stampOf(instants[k]) + '"';
        else
            text += stampOf(instants[k]);
    }
    return text;
}

std::string header(Format format, bool utFirst)
{
    if (format == Format::Csv)
        return std::string(utFirst ? "begin_ut,max_ut,end_ut,begin_jst,max_jst,end_jst"
                                   : "begin_jst,max_jst,end_jst,begin_ut,max_ut,end_ut") +
               ",event,type,magnitude,drop,hidden,jupiter_alt,sun_alt\n";
    const char* first = utFirst ? "ut" : "jst";
    const char* second = utFirst ? "jst" : "ut";
    return LeftAligned(std::string("max_") + first, StampWidth) + "  " +
           LeftAligned(std::string("max_") + second, StampWidth) + "  " +
           LeftAligned(std::string("begin_") + first, ClockWidth) + "  " +
           LeftAligned(std::string("end_") + first, ClockWidth) + "  " +
           LeftAligned("event", TermWidth) + "  " + LeftAligned("code", CodeWidth) + "  " +
           LeftAligned("type", TypeWidth) + "  magnitude  drop  jupiter_alt  sun_alt\n";
}

}  // namespace

void WriteMutualEvents(std::FILE* out, Format format, bool utFirst,
                       const std::vector<phenomena::MutualEvent>& events,
                       const phenomena::Site& site, const observing::SeeingLimits& limits,
                       bool visibleOnly)
{
    std::string text = format == Format::Json ? "" : header(format, utFirst);
    std::string (*const firstStamp)(double) =
        utFirst ? observing::UtStampOf : observing::JstStampOf;
    std::string (*const secondStamp)(double) =
        utFirst ? observing::JstStampOf : observing::UtStampOf;
    const observing::SkyTracks tracks;
    for (const phenomena::MutualEvent& e : events) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.maxJdUt);
        const bool seen = observing::CanBeSeen(e, sky, limits);
        if (visibleOnly && !seen)
            continue;
        const std::string jupiter = observing::DegreesText(sky.jupiter);
        const std::string sun = observing::DegreesText(sky.sun);
        const std::string code = phenomena::CodeOf(e);
        const char* type = phenomena::CodeOf(e.type);
        const std::string magnitude = observing::MagnitudeText(e.magnitude);
        const std::string drop = observing::DropPercentText(e.drop);
        const char* hidden = phenomena::CodeOf(e.hidden);
        const char* first = utFirst ? "ut" : "jst";
        const char* second = utFirst ? "jst" : "ut";
        switch (format) {
        case Format::Table:
            text += firstStamp(e.maxJdUt) + "  " + secondStamp(e.maxJdUt) + "  " +
                    LeftAligned(clockOf(firstStamp(e.beginJdUt)), ClockWidth) + "  " +
                    LeftAligned(clockOf(firstStamp(e.endJdUt)), ClockWidth) + "  " +
                    LeftAligned(observing::MutualTermOf(e), TermWidth) + "  " +
                    LeftAligned(code, CodeWidth) + "  " + LeftAligned(type, TypeWidth) + "  " +
                    RightAligned(magnitude, 9) + "  " + RightAligned(drop + "%", 4) + "  " +
                    RightAligned(jupiter, 11) + "  " + RightAligned(sun, 7);
            if (!seen)
                text += "  " + Words::tr("not visible: %1")
                                   .arg(QString::fromStdString(MutualWhyNotSeen(e, sky, limits)))
                                   .toStdString();
            text += '\n';
            break;
        case Format::Csv:
            text += zoneStamps(e, format, first, firstStamp) + ',' +
                    zoneStamps(e, format, second, secondStamp) + ',' + code + ',' + type + ',' +
                    magnitude + ',' + drop + ',' + hidden + ',' + jupiter + ',' + sun + '\n';
            break;
        case Format::Json:
            text += '{' + zoneStamps(e, format, first, firstStamp) + ',' +
                    zoneStamps(e, format, second, secondStamp) + ",\"event\":\"" + code +
                    "\",\"type\":\"" + type + "\",\"magnitude\":" + magnitude +
                    ",\"drop\":" + drop + ",\"hidden\":\"" + hidden +
                    "\",\"jupiter_alt\":" + jupiter + ",\"sun_alt\":" + sun + "}\n";
            break;
        }
    }
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace cli
