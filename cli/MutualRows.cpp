#include "cli/MutualRows.h"

#include "cli/EventRows.h"
#include "cli/SmallTable.h"
#include "cli/Words.h"
#include "observing/Instants.h"
#include "observing/Terms.h"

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

void WriteMutualEvents(std::FILE* out, Format format, bool utFirst,
                       const std::vector<phenomena::MutualEvent>& events,
                       const phenomena::Site& site, const observing::SeeingLimits& limits,
                       bool visibleOnly)
{
    using Kind = Column::Kind;
    const bool table = format == Format::Table;
    const std::string first = utFirst ? "ut" : "jst";
    const std::string second = utFirst ? "jst" : "ut";
    std::string (*const firstStamp)(double) =
        utFirst ? observing::UtStampOf : observing::JstStampOf;
    std::string (*const secondStamp)(double) =
        utFirst ? observing::JstStampOf : observing::UtStampOf;
    // The table gives the maximum in both zones and the begin and end as clock times in the
    // first; CSV and JSON every instant in both.
    std::vector<Column> columns;
    if (table)
        columns = {{"max_" + first, StampWidth},
                   {"max_" + second, StampWidth},
                   {"begin_" + first, ClockWidth},
                   {"end_" + first, ClockWidth},
                   {"event", TermWidth},
                   {"code", CodeWidth},
                   {"type", TypeWidth},
                   {"magnitude", 9, true},
                   {"drop", 4, true},
                   {"jupiter_alt", 11, true},
                   {"sun_alt", 7, true}};
    else
        columns = {{"begin_" + first},
                   {"max_" + first},
                   {"end_" + first},
                   {"begin_" + second},
                   {"max_" + second},
                   {"end_" + second},
                   {"event"},
                   {"type"},
                   {"magnitude", 0, false, Kind::Number},
                   {"drop", 0, false, Kind::Number},
                   {"hidden"},
                   {"jupiter_alt", 0, false, Kind::Number},
                   {"sun_alt", 0, false, Kind::Number}};
    SmallTable rows(format, columns);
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
        if (!table) {
            rows.row({firstStamp(e.beginJdUt), firstStamp(e.maxJdUt), firstStamp(e.endJdUt),
                      secondStamp(e.beginJdUt), secondStamp(e.maxJdUt), secondStamp(e.endJdUt),
                      code, type, magnitude, drop, phenomena::CodeOf(e.hidden), jupiter, sun});
            continue;
        }
        rows.row({firstStamp(e.maxJdUt), secondStamp(e.maxJdUt), clockOf(firstStamp(e.beginJdUt)),
                  clockOf(firstStamp(e.endJdUt)), observing::MutualTermOf(e), code, type, magnitude,
                  drop + "%", jupiter, sun},
                 seen ? std::string()
                      : Words::tr("not visible: %1")
                            .arg(QString::fromStdString(MutualWhyNotSeen(e, sky, limits)))
                            .toStdString());
    }
    std::fwrite(rows.text().data(), 1, rows.text().size(), out);
}

}  // namespace cli
