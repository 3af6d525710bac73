#include "cli/CalendarFile.h"

#include "chart/WholeFile.h"
#include "cli/EventRows.h"
#include "cli/MutualRows.h"
#include "cli/Words.h"
#include "observer/Instant.h"
#include "observing/Instants.h"
#include "observing/Terms.h"

#include <string>

namespace cli {

namespace {

const char* const MoonNames[] = {
    QT_TRANSLATE_NOOP("Words", "Io"), QT_TRANSLATE_NOOP("Words", "Europa"),
    QT_TRANSLATE_NOOP("Words", "Ganymede"), QT_TRANSLATE_NOOP("Words", "Callisto")};

QString moonName(int moon) { return Words::tr(MoonNames[moon - 1]); }

QString eventName(phenomena::EventKind kind)
{
    using K = phenomena::EventKind;
    switch (kind) {
    case K::TransitIngress: return Words::tr("transit begins");
    case K::TransitEgress: return Words::tr("transit ends");
    case K::OccultationDisappearance: return Words::tr("occultation begins");
    case K::OccultationReappearance: return Words::tr("occultation ends");
    case K::ShadowIngress: return Words::tr("shadow transit begins");
    case K::ShadowEgress: return Words::tr("shadow transit ends");
    case K::EclipseDisappearance: return Words::tr("eclipse begins");
    case K::EclipseReappearance: return Words::tr("eclipse ends");
    }
    return {};
}

QString nightEventName(const std::string& event)
{
    if (event == "sunset")
        return Words::tr("sunset");
    if (event == "civil_dusk")
        return Words::tr("civil twilight ends");
    if (event == "nautical_dusk")
        return Words::tr("nautical twilight ends");
    if (event == "astronomical_dusk")
        return Words::tr("astronomical twilight ends");
    if (event == "astronomical_dawn")
        return Words::tr("astronomical twilight begins");
    if (event == "nautical_dawn")
        return Words::tr("nautical twilight begins");
    if (event == "civil_dawn")
        return Words::tr("civil twilight begins");
    if (event == "sunrise")
        return Words::tr("sunrise");
    if (event == "jupiter_rise")
        return Words::tr("Jupiter rises");
    if (event == "jupiter_transit")
        return Words::tr("Jupiter transits the meridian");
    if (event == "jupiter_set")
        return Words::tr("Jupiter sets");
    if (event == "window_start")
        return Words::tr("observing window opens");
    if (event == "window_end")
        return Words::tr("observing window closes");
    return QString::fromStdString(event);
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The description: the altitudes, and why the event cannot be seen when it cannot.
std::string seenText(const observing::SkyAltitudes& sky, const std::string& whyNot)
{
    QString text = AltitudesText(sky);
    if (!whyNot.empty())
        text += u'\n' + Words::tr("not visible: %1").arg(QString::fromStdString(whyNot));
    return utf8(text);
}

}  // namespace

// "20261222T0950Z": a UT instant to the minute, for UIDs.
QString AltitudesText(const observing::SkyAltitudes& sky)
{
    return Words::tr("Jupiter %1°, the Sun %2°")
        .arg(QString::fromStdString(observing::DegreesText(sky.jupiter)),
             QString::fromStdString(observing::DegreesText(sky.sun)));
}

std::vector<observing::CalendarEvent> EventsCalendar(const std::vector<phenomena::Event>& events,
                                                     const phenomena::Site& site,
                                                     const observing::SeeingLimits& limits,
                                                     bool visibleOnly)
{
    const observing::SkyTracks tracks;
    std::vector<observing::CalendarEvent> calendar;
    for (const phenomena::Event& e : events) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.jdUt);
        if (visibleOnly && !observing::CanBeSeen(sky, limits))
            continue;
        const char* code = phenomena::CodeOf(e.kind);
        calendar.push_back(
            {observing::EventUid(e.jdUt, e.moon, e.kind), e.jdUt,
             e.jdUt + observing::InstantEventDays,
             utf8(Words::tr("%1: %2 (%3)").arg(moonName(e.moon), eventName(e.kind), code)),
             seenText(sky, WhyNotSeen(sky, limits))});
    }
    return calendar;
}

std::vector<observing::CalendarEvent>
MutualCalendar(const std::vector<phenomena::MutualEvent>& events, const phenomena::Site& site,
               const observing::SeeingLimits& limits, bool visibleOnly)
{
    const observing::SkyTracks tracks;
    std::vector<observing::CalendarEvent> calendar;
    for (const phenomena::MutualEvent& e : events) {
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, e.maxJdUt);
        if (visibleOnly && !observing::CanBeSeen(e, sky, limits))
            continue;
        const QString code = QString::fromStdString(phenomena::CodeOf(e));
        const QString what =
            e.kind == phenomena::MutualKind::Occultation
                ? Words::tr("%1 occults %2 (%3)").arg(moonName(e.active), moonName(e.passive), code)
                : Words::tr("%1 eclipses %2 (%3)")
                      .arg(moonName(e.active), moonName(e.passive), code);
        const QString details = Words::tr("maximum %1, drop %2%, type %3")
                                    .arg(QString::fromStdString(observing::JstStampOf(e.maxJdUt)),
                                         QString::fromStdString(observing::DropPercentText(e.drop)),
                                         QString::fromLatin1(phenomena::CodeOf(e.type)));
        calendar.push_back(
            {observing::MutualUid(e), e.beginJdUt, e.endJdUt, utf8(what),
             utf8(details) + '\n' + seenText(sky, MutualWhyNotSeen(e, sky, limits))});
    }
    return calendar;
}

std::vector<observing::CalendarEvent>
TransitsCalendar(const std::vector<observing::Transit>& transits, const phenomena::Site& site)
{
    const observing::SkyTracks tracks;
    std::vector<observing::CalendarEvent> calendar;
    for (const observing::Transit& t : transits) {
        const double jdUt = observing::JdUtOf(observer::InstantOf(t.figures.jst));
        const observing::SkyAltitudes sky = observing::AltitudesAt(tracks, site, jdUt);
        calendar.push_back({observing::GrsTransitUid(jdUt), jdUt,
                            jdUt + observing::InstantEventDays,
                            utf8(Words::tr("GRS on the central meridian (System II %1°)")
                                     .arg(QString::number(t.grs, 'f', 1))),
                            utf8(AltitudesText(sky))});
    }
    return calendar;
}

std::vector<observing::CalendarEvent> NightCalendar(const observing::Night& night)
{
    std::vector<observing::CalendarEvent> calendar;
    for (const observing::NightRow& row : night.rows) {
        calendar.push_back(
            {observing::NightRowUid(row.jdUt, row.event), row.jdUt,
             row.jdUt + observing::InstantEventDays, utf8(nightEventName(row.event)),
             utf8(Words::tr("Jupiter %1°")
                      .arg(QString::fromStdString(observing::DegreesText(row.jupiterAltitude))))});
    }
    return calendar;
}

QString WriteCalendarFile(const QByteArray& name,
                          const std::vector<observing::CalendarEvent>& events,
                          std::optional<int> alarmMinutes)
{
    const std::string text =
        observing::CalendarText(events, observing::JdUtOf(observer::Now()), alarmMinutes);
    chart::WholeFile file(name);
    if (QString why = file.open(); !why.isEmpty())
        return why;
    file.device().write(text.data(), qint64(text.size()));  // a failed write is commit's to name
    return file.commit();
}

}  // namespace cli
