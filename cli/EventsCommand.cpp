// `tavorin events --from --to`: the Galilean moons' phenomena to the second, with Jupiter's
// and the Sun's altitude for the site.

#include "cli/CalendarFile.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/EventRows.h"
#include "cli/Words.h"

#include <array>

namespace cli {

namespace {

// The names --moon takes for moons 1 to 4, beside their numbers: English in any case, and
// Japanese.
struct MoonNames {
    const char16_t* english;
    const char16_t* japanese;
};
constexpr MoonNames MoonNamesOf[] = {{u"io", u"イオ"},
                                     {u"europa", u"エウロパ"},
                                     {u"ganymede", u"ガニメデ"},
                                     {u"callisto", u"カリスト"}};

// --moon MOON[,MOON...]: the moons to keep; all four when it is not given.
std::array<bool, 4> moonsOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(Text("moon")))
        return {true, true, true, true};
    std::array<bool, 4> moons{};
    for (const QString& value : parser.values(Text("moon"))) {
        for (const QString& part : value.split(u',')) {
            const QString moon = part.trimmed();
            std::size_t found = moons.size();
            for (std::size_t i = 0; i < moons.size(); ++i) {
                if (moon == QString::number(i + 1) ||
                    moon.compare(QStringView(MoonNamesOf[i].english), Qt::CaseInsensitive) == 0 ||
                    moon == QStringView(MoonNamesOf[i].japanese))
                    found = i;
            }
            if (found == moons.size())
                throw Misuse{Utf8(
                    Words::tr("--moon: %1 is not a moon (1 Io, 2 Europa, 3 Ganymede, 4 Callisto)")
                        .arg(QString::fromStdString(observer::Quoted(Utf8(moon)))))};
            moons[found] = true;
        }
    }
    return moons;
}

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "events");
    AddRangeOptions(parser);
    parser.addOption({Text("moon"),
                      Words::tr("The moons to list: 1 Io, 2 Europa, 3 Ganymede, 4 Callisto, by "
                                "number or name (io, イオ...), separated by commas (all four if "
                                "left out)."),
                      Text("MOON[,MOON...]")});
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
    const std::array<bool, 4> moons = moonsOption(parser);
    const observing::SeeingLimits limits = SeeingLimitsOf(parser);
    const JdRange range = ListedRange(from, to);
    const std::optional<int> alarm = AlarmOption(parser);
    const phenomena::Site site = SiteOption(parser, format, s);
    const std::vector<phenomena::Event> found = phenomena::FindEvents(range.from, range.to, moons);
    const bool visibleOnly = parser.isSet(Text("visible"));
    WriteEvents(s.out, format, parser.isSet(Text("utc")), found, site, limits, visibleOnly);
    return CalendarIfAsked(parser, s, "events", alarm,
                           [&] { return EventsCalendar(found, site, limits, visibleOnly); });
}

}  // namespace

Command EventsCommand()
{
    return {
        "events",
        Group::Others,
        "events --from TIME --to TIME [--moon MOON[,MOON...]] [--site LAT,LON] [--visible]\n"
        "[--min-altitude DEG] [--sun-below DEG]",
        QT_TRANSLATE_NOOP("Words", "the moons' transits (Tr.I, Tr.E), occultations (Oc.D,\n"
                                   "Oc.R), shadow transits (Sh.I, Sh.E) and eclipses\n"
                                   "(Ec.D, Ec.R) to the second, with Jupiter's and the\n"
                                   "Sun's altitude; from 1800-01-01T00:00 to\n"
                                   "2201-01-01T12:00 JST (the nights of 1800 to 2200 to\n"
                                   "the last one's morning), at most 100 years at once;\n"
                                   "--moon keeps moons 1 Io, 2 Europa, 3 Ganymede,\n"
                                   "4 Callisto (by number or name); --visible those\n"
                                   "that can be seen\n"
                                   "(Jupiter 10 deg up, the Sun 6 deg down)"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The phenomena of the Galilean moons from --from to --to, to the second, in time "
            "order: Tr.I / Tr.E when the moon's centre crosses Jupiter's limb in front of "
            "the disk as seen from the Earth, Oc.D / Oc.R when it crosses it behind, Sh.I / "
            "Sh.E when it crosses the limb in front as seen from the Sun (its shadow's centre "
            "reaches the limb; given when the Earth sees it), Ec.D / Ec.R when it enters and "
            "leaves Jupiter's umbra. From 1800-01-01T00:00 to 2201-01-01T12:00 JST, the "
            "nights of 1800 to 2200 to the morning the last one ends, at most 100 years at "
            "once. With each, "
            "Jupiter's altitude for the site (jupiter_alt: its centre, apparent, refracted) "
            "and the Sun's (sun_alt: its centre, geometric), in degrees; the table marks the "
            "events that cannot be seen, and --visible keeps only those at which Jupiter is "
            "at least --min-altitude up and the Sun at least --sun-below down."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
