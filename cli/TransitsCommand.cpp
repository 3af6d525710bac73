// `tavorin transits --from --to`: the minutes at which the GRS crosses the central meridian.

#include "cli/CalendarFile.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/Words.h"
#include "observing/Transits.h"

#include <vector>

namespace cli {

namespace {

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "transits");
    AddRangeOptions(parser);
    AddCalendarOptions(parser);
    AddGrsOption(parser);
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    RequireNoArguments(parser);
    const Format format = FormatOf(parser);
    const observer::Instant from = TimeOption(parser, "from");
    const observer::Instant to = TimeOption(parser, "to");
    const std::optional<observer::MeasuredGrs> given = GrsOption(parser);
    RequireOrder(from, to);
    if ((to.seconds - from.seconds) / 60 + 1 > MaxRows)
        throw Misuse{Utf8(Words::tr("the range holds more than %1 minutes").arg(MaxRows))};

    const std::optional<int> alarm = AlarmOption(parser);
    const std::optional<observer::MeasuredGrs> measured = GrsInUse(given, format, s);
    const std::vector<observing::Transit> found =
        observing::Transits(from, to, measured, PredictedGrs());
    {
        RowWriter writer(s.out, format, RowWriter::Columns::Transit, parser.isSet(Text("utc")),
                         SourceOf(measured));
        writer.header();
        for (const observing::Transit& t : found)
            writer.row(t.figures, t.grs);
    }
    // The altitudes of the file's descriptions for the stored site, else the default.
    return CalendarIfAsked(parser, s, "transits", alarm,
                           [&] { return TransitsCalendar(found, StoredSiteInUse(s).site.place); });
}

}  // namespace

Command TransitsCommand()
{
    return {
        "transits",
        Group::Figures,
        "transits --from TIME --to TIME [--grs LONGITUDE@TIME[,DRIFT]]",
        QT_TRANSLATE_NOOP("Words", "the minutes at which the GRS crosses the central\n"
                                   "meridian (CM II), with CM II and the GRS longitude"),
        QT_TRANSLATE_NOOP("Words",
                          "Every whole minute from --from to --to at which CM II (geometric) "
                          "reaches the GRS longitude: the first minute at which CM II - GRS, "
                          "brought into -180..180, is no longer negative. Shown in JST, in UT "
                          "first with --utc. Without --grs, the measured longitude stored with "
                          "tavorin grs set, when there is one."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
