// `tavorin mutual --from --to`: the moons' mutual occultations and eclipses.

#include "cli/CalendarFile.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/MutualRows.h"
#include "cli/Words.h"

namespace cli {

namespace {

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "mutual");
    AddRangeOptions(parser);
    AddSeeingOptions(parser);
    AddCalendarOptions(parser);
    AddSiteOption(parser);
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    RequireNoArguments(parser);
    const Format format = FormatOf(parser);
    const observer::Instant from = TimeOption(parser, "from");
    const observer::Instant to = TimeOption(parser, "to");
    const observing::SeeingLimits limits = SeeingLimitsOf(parser);
    const JdRange range = ListedRange(from, to);
    const std::optional<int> alarm = AlarmOption(parser);
    const phenomena::Site site = SiteOption(parser, format, s);
    const std::vector<phenomena::MutualEvent> found =
        phenomena::FindMutualEvents(range.from, range.to);
    const bool visibleOnly = parser.isSet(Text("visible"));
    WriteMutualEvents(s.out, format, parser.isSet(Text("utc")), found, site, limits, visibleOnly);
    return CalendarIfAsked(parser, s, "mutual", alarm,
                           [&] { return MutualCalendar(found, site, limits, visibleOnly); });
}

}  // namespace

Command MutualCommand()
{
    return {
        "mutual",
        Group::Others,
        "mutual --from TIME --to TIME [--site LAT,LON] [--visible]\n"
        "[--min-altitude DEG] [--sun-below DEG]",
        QT_TRANSLATE_NOOP("Words", "the moons' mutual events, one moon occulting\n"
                                   "another (Ⅱ→Ⅰ 掩蔽, 2o1) or eclipsing it with its\n"
                                   "shadow (Ⅲ→Ⅱ 食, 3e2): begin, maximum and end to the\n"
                                   "second, type, magnitude, drop in light, whether\n"
                                   "Jupiter hides them, and the altitudes at maximum;\n"
                                   "for about a year around each equinox of Jupiter,\n"
                                   "now that of 17 Dec 2026 (opposition 11 Feb 2027)"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The mutual events of the Galilean moons from --from to --to, in order of maximum: "
            "one moon occulting another as the Earth sees them (event 2o1, in the table Ⅱ→Ⅰ "
            "掩蔽: Europa in front of Io) or eclipsing it with its shadow (3e2, Ⅲ→Ⅱ 食: "
            "Ganymede's shadow on Europa). Each has its begin and end at the exterior contacts "
            "of the two disks (of the penumbra and the moon, for an eclipse) and its maximum, "
            "to the second, in JST and UT (the table gives the maximum in both and the begin "
            "and end as clock times); its type: P partial, A annular, T total, Q only the "
            "penumbra; its magnitude, the share of the dimmed moon's diameter covered at "
            "maximum, to two decimals (0 for Q); its drop, the share of that moon's light lost "
            "at maximum, in whole percent (events under 1 % are left out); hidden: behind when "
            "at maximum the dimmed moon is behind Jupiter, shadow in Jupiter's shadow, transit "
            "in front of its disk, where it cannot be measured; and Jupiter's and the Sun's "
            "altitude at maximum, as events gives them. Mutual events happen for about a year "
            "around each of Jupiter's equinoxes, every 5.9 years; the equinox of 17 December "
            "2026 and the opposition of 11 February 2027 make the season of 2026-27 the best "
            "placed for years. The times of slow, grazing events are uncertain by minutes: "
            "their light changes little near the contacts and the maximum. The table marks the "
            "events that cannot be seen, and --visible keeps only those that Jupiter does not "
            "hide and at whose maximum Jupiter is at least --min-altitude up and the Sun at "
            "least --sun-below down. From 1800-01-01T00:00 to 2201-01-01T12:00 JST, at most "
            "100 years at once."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
