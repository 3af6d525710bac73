#include "cli/EventRows.h"

#include "cli/Words.h"
#include "observing/Instants.h"
#include "observing/Terms.h"

#include <string>

namespace cli {

namespace {

constexpr int StampWidth = 25;
// The widest moon name and event term, in terminal columns.
constexpr int MoonWidth = 10;
constexpr int TermWidth = 11;
constexpr int CodeWidth = 4;

}  // namespace

std::vector<Column> StampColumns(bool utFirst)
{
    const Column jst{"jst", StampWidth};
    const Column ut{"ut", StampWidth};
    return utFirst ? std::vector{ut, jst} : std::vector{jst, ut};
}

std::vector<std::string> StampTexts(double jdUt, bool utFirst)
{
    const std::string jst = observing::JstStampOf(jdUt);
    const std::string ut = observing::UtStampOf(jdUt);
    return utFirst ? std::vector{ut, jst} : std::vector{jst, ut};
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
    using Kind = Column::Kind;
    const bool table = format == Format::Table;
    // The table names the moon and the event in the observers' words beside the code; CSV
    // and JSON give the moon's number and the code.
    std::vector<Column> columns = StampColumns(utFirst);
    if (table)
        columns.insert(columns.end(), {{"moon", MoonWidth},
                                       {"event", TermWidth},
                                       {"", CodeWidth},
                                       {"jupiter_alt", 11, true},
                                       {"sun_alt", 7, true}});
    else
        columns.insert(columns.end(), {{"moon", 0, false, Kind::Number},
                                       {"event"},
                                       {"jupiter_alt", 0, false, Kind::Number},
                                       {"sun_alt", 0, false, Kind::Number}});
    SmallTable rows(format, columns);
    const observing::SkyTracks tracks;
    for (const phenomena::Event& e : events) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.jdUt);
        const bool seen = observing::CanBeSeen(sky, limits);
        if (visibleOnly && !seen)
            continue;
        std::vector<std::string> texts = StampTexts(e.jdUt, utFirst);
        const std::string jupiter = observing::DegreesText(sky.jupiter);
        const std::string sun = observing::DegreesText(sky.sun);
        const char* code = phenomena::CodeOf(e.kind);
        if (!table) {
            texts.insert(texts.end(), {std::to_string(e.moon), code, jupiter, sun});
            rows.row(texts);
            continue;
        }
        texts.insert(texts.end(), {observing::MoonNameOf(e.moon), observing::EventTermOf(e.kind),
                                   code, jupiter, sun});
        rows.row(texts, seen ? std::string()
                             : Words::tr("not visible: %1")
                                   .arg(QString::fromStdString(WhyNotSeen(sky, limits)))
                                   .toStdString());
    }
    std::fwrite(rows.text().data(), 1, rows.text().size(), out);
}

}  // namespace cli
