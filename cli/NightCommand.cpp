// `tavorin night [DATE]`: a night's sunset, twilights, Jupiter's rise, transit and set,
// sunrise and observing window for the site.

#include "cli/CalendarFile.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/NightTable.h"
#include "cli/Words.h"
#include "observing/Night.h"

namespace cli {

namespace {

// A night of `night` among the listed ones.
void requireListedNight(observer::Instant start)
{
    if (!observing::IsListedNight(start))
        throw Misuse{Utf8(Words::tr("DATE: the night of %1 is not listed: %2 are")
                              .arg(QString::fromStdString(observer::JstText(start).substr(0, 10)),
                                   QString::fromStdString(ListedNightsText())))};
}

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "night");
    parser.addPositionalArgument(
        Text("DATE"),
        Words::tr("The JST date the night begins on (today for today's); the night in "
                  "progress if left out."),
        Text("[DATE]"));
    AddCalendarOptions(parser);
    AddSiteOption(parser);
}

// night [DATE]: the night that begins on DATE, or the one in progress.
int run(const QCommandLineParser& parser, const Streams& s)
{
    const Format format = FormatOf(parser);
    const QStringList words = parser.positionalArguments();
    if (words.size() > 1)
        throw Misuse{Utf8(Words::tr("unexpected argument %1 (night takes one DATE)")
                              .arg(QString::fromStdString(observer::Quoted(Utf8(words[1])))))};
    observer::Instant start;
    if (words.isEmpty()) {
        start = observing::NightStartOf(observer::Now());
    } else {
        const observer::TimeReading date = observer::ReadTime(Utf8(words.first()));
        if (!date.error.empty())
            throw Misuse{Utf8(Worded(date.error))};
        const observer::CivilTime jst = observer::JstOf(date.instant);
        start = observing::NightStartOn(jst.year, jst.month, jst.day);
    }
    requireListedNight(start);
    const std::optional<int> alarm = AlarmOption(parser);
    const phenomena::Site site = SiteOption(parser, format, s);
    const observing::Night found = observing::NightFrom(site, start, observing::SeeingLimits{});
    WriteNight(s.out, format, parser.isSet(Text("utc")), found);
    return CalendarIfAsked(parser, s, "night", alarm, [&] { return NightCalendar(found); });
}

}  // namespace

Command NightCommand()
{
    return {
        "night",
        Group::Others,
        "night [DATE] [--site LAT,LON]",
        QT_TRANSLATE_NOOP("Words", "the night from 12:00 JST of DATE (the night in\n"
                                   "progress without one): sunset, twilights, Jupiter's\n"
                                   "rise, transit and set, sunrise, and the observing\n"
                                   "window; the nights of 1800-01-01 to 2200-12-31"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The night that begins on DATE, from 12:00 JST to 12:00 JST the next day (without "
            "DATE, the night in progress: before noon, the one that began the day before), "
            "for the site: in time order sunset, the end of civil, nautical and astronomical "
            "twilight, Jupiter's rise, transit and set, the dawn twilights and sunrise, and "
            "the observing window's start and end (Jupiter at least 10 deg up with the Sun at "
            "least 6 deg down), each with Jupiter's apparent altitude. The table ends with "
            "the window's length, or none, and says when the Sun or Jupiter stays up or down "
            "all night. The nights of 1800-01-01 to 2200-12-31."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
