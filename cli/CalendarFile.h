#pragma once
// The --ics files of events, mutual, transits, night and plan: each row of the command as a
// calendar event, its summary in the reader's language, the altitudes in its description,
// its UID made from what it is and its night, so that the same event keeps it in every
// export; written whole or not at all.

#include "observing/ICalendar.h"
#include "observing/Night.h"
#include "observing/Transits.h"
#include "observing/Visibility.h"
#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The moons' phenomena of `events`, each lasting a minute from its instant.
std::vector<observing::CalendarEvent> EventsCalendar(const std::vector<phenomena::Event>& events,
                                                     const phenomena::Site& site,
                                                     const observing::SeeingLimits& limits,
                                                     bool visibleOnly);

// The mutual events of `mutual`, from begin to end.
std::vector<observing::CalendarEvent>
MutualCalendar(const std::vector<phenomena::MutualEvent>& events, const phenomena::Site& site,
               const observing::SeeingLimits& limits, bool visibleOnly);

// The GRS's transits of `transits`, a minute each; the UID is the transit's minute, which
// the search finds the same from any range (a new measurement moves it, and so makes a new
// event).
std::vector<observing::CalendarEvent>
TransitsCalendar(const std::vector<observing::Transit>& transits, const phenomena::Site& site);

// The rows of `night`, a minute each.
std::vector<observing::CalendarEvent> NightCalendar(const observing::Night& night);

// "Jupiter 23.4°, the Sun -18.2°": the description's altitudes.
QString AltitudesText(const observing::SkyAltitudes& sky);

// Writes the calendar to the file named (its bytes as given), whole or not at all: empty
// once written, else why.
QString WriteCalendarFile(const QByteArray& name,
                          const std::vector<observing::CalendarEvent>& events,
                          std::optional<int> alarmMinutes);

}  // namespace cli
