#pragma once
// An iCalendar file (RFC 5545) of observing events for a calendar program: one VEVENT each,
// its start and end in UTC, a UID that stays the same for the same event in every export
// (so a calendar updates it rather than adding a second), and an alarm when asked. Lines
// end in CRLF and fold before 75 octets, never inside a UTF-8 character; text is escaped.

#include "phenomena/Mutual.h"
#include "phenomena/Phenomena.h"

#include <optional>
#include <string>
#include <vector>

namespace observing {

struct CalendarEvent {
    std::string uid;  // unique and stable: made from what the event is and its night
    double startJdUt, endJdUt;
    std::string summary;      // UTF-8
    std::string description;  // UTF-8; lines apart with '\n'
};

// The calendar's text; stampJdUt is the export's own instant (DTSTAMP), alarmMinutes how
// long before each start its alarm goes off.
std::string CalendarText(const std::vector<CalendarEvent>& events, double stampJdUt,
                         std::optional<int> alarmMinutes);

// "20261222T123005Z": a UT instant to the whole second, as DTSTART gives it.
std::string CalendarStampOf(double jdUt);

// The UIDs, the same for the same event from any export, the window's or a command's: a
// moon's phenomenon by its night, moon and code (one a night: the moons take 1.8 days or more
// to come round); a mutual event by its code and the minute of its maximum (a pair may meet
// twice a night), the GRS's transit by its minute, each found the same from any range; a
// night's crossing by its night and name; a planned span by its first minute and the conditions chosen ("gstm").
std::string EventUid(double jdUt, int moon, phenomena::EventKind kind);
std::string MutualUid(const phenomena::MutualEvent& event);
std::string GrsTransitUid(double jdUt);
std::string NightRowUid(double jdUt, const std::string& event);
std::string PlanUid(double fromJdUt, const std::string& conditions);

// An instant lasts this long in a calendar: a Tr.I, a sunset.
constexpr double InstantEventDays = 1.0 / 1440;

}  // namespace observing
