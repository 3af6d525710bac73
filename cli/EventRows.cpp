#include "cli/EventRows.h"

#include "cli/Words.h"
#include "observing/Terms.h"
#include "observing/Instants.h"

#include "numeric/NumberWriter.h"

#include <array>
#include <cmath>
#include <string>

namespace cli {

namespace {

constexpr int StampWidth = 25;
// The widest moon name and event term, in terminal columns.
constexpr int MoonWidth = 10;
constexpr int TermWidth = 11;
constexpr int CodeWidth = 4;

// Terminal columns of UTF-8 text: kana and kanji take two, everything else one.
int columnsOf(const std::string& text)
{
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three-byte sequences from U+3000 on begin with 0xE3 or above.
        columns += size == 3 && lead >= 0xE3 ? 2 : 1;
        i += size;
    }
    return columns;
}

std::string spacesTo(const std::string& text, int columns)
{
    return std::string(std::size_t(std::max(columns - columnsOf(text), 0)), ' ');
}

std::string inOrder(const std::string& jst, const std::string& ut, const char* between,
                    bool utFirst)
{
    return utFirst ? ut + between + jst : jst + between + ut;
}

}  // namespace

std::string LeftAligned(const std::string& text, int columns)
{
    return text + spacesTo(text, columns);
}

std::string RightAligned(const std::string& text, int columns)
{
    return spacesTo(text, columns) + text;
}

std::string StampsHeader(Format format, bool utFirst)
{
    switch (format) {
    case Format::Table:
        return inOrder(LeftAligned("jst", StampWidth), LeftAligned("ut", StampWidth), "  ",
                       utFirst);
    case Format::Csv: return inOrder("jst", "ut", ",", utFirst);
    case Format::Json: break;
    }
    return {};
}

std::string StampsOf(double jdUt, Format format, bool utFirst)
{
    const std::string jst = observing::JstStampOf(jdUt);
    const std::string ut = observing::UtStampOf(jdUt);
    switch (format) {
    case Format::Table: return inOrder(jst, ut, "  ", utFirst);
    case Format::Csv: return inOrder(jst, ut, ",", utFirst);
    case Format::Json:
        return inOrder("\"jst\":\"" + jst + '"', "\"ut\":\"" + ut + '"', ",", utFirst);
    }
    return {};
}

std::string WhyNotSeen(const observing::SkyAltitudes& sky, const observing::SeeingLimits& limits)
{
    const bool low = sky.jupiter < limits.minJupiterAltitude;
    const bool light = sky.sun > limits.maxSunAltitude;
    const QString why = low && light ? Words::tr("Jupiter low, sky too light")
                        : low        ? Words::tr("Jupiter low")
                        : light      ? Words::tr("sky too light")
                                     : QString();
    return why.toStdString();
}

void WriteEvents(std::FILE* out, Format format, bool utFirst,
                 const std::vector<phenomena::Event>& events, const phenomena::Site& site,
                 const observing::SeeingLimits& limits, bool visibleOnly)
{
    std::string text;
    if (format == Format::Table)
        text += StampsHeader(format, utFirst) + "  " + LeftAligned("moon", MoonWidth) + "  " +
                LeftAligned("event", TermWidth + 2 + CodeWidth) + "  jupiter_alt  sun_alt\n";
    else if (format == Format::Csv)
        text += StampsHeader(format, utFirst) + ",moon,event,jupiter_alt,sun_alt\n";
    const observing::SkyTracks tracks;
    for (const phenomena::Event& e : events) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.jdUt);
        const bool seen = observing::CanBeSeen(sky, limits);
        if (visibleOnly && !seen)
            continue;
        const std::string stamps = StampsOf(e.jdUt, format, utFirst);
        const std::string jupiter = observing::DegreesText(sky.jupiter);
        const std::string sun = observing::DegreesText(sky.sun);
        const char* code = phenomena::CodeOf(e.kind);
        switch (format) {
        case Format::Table: {
            text += stamps + "  " + LeftAligned(observing::MoonNameOf(e.moon), MoonWidth) + "  " +
                    LeftAligned(observing::EventTermOf(e.kind), TermWidth) + "  " +
                    LeftAligned(code, CodeWidth) + "  " + RightAligned(jupiter, 11) + "  " +
                    RightAligned(sun, 7);
            if (!seen)
                text += "  " + Words::tr("not visible: %1")
                                   .arg(QString::fromStdString(WhyNotSeen(sky, limits)))
                                   .toStdString();
            text += '\n';
            break;
        }
        case Format::Csv:
            text += stamps + ',' + std::to_string(e.moon) + ',' + code + ',' + jupiter + ',' + sun +
                    '\n';
            break;
        case Format::Json:
            text += '{' + stamps + ",\"moon\":" + std::to_string(e.moon) + ",\"event\":\"" + code +
                    "\",\"jupiter_alt\":" + jupiter + ",\"sun_alt\":" + sun + "}\n";
            break;
        }
    }
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace cli
