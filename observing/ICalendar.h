#pragma once
// An iCalendar file (RFC 5545) of observing events for a calendar program: one VEVENT each,
// its start and end in UTC, a UID that stays the same for the same event in every export
// (so a calendar updates it rather than adding a second), and an alarm when asked. Lines
// end in CRLF and fold before 75 octets, never inside a UTF-8 character; text is escaped.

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

// "20261222": the JST date of the night (from 12:00 JST) holding the UT instant, for UIDs.
std::string NightKeyOf(double jdUt);

// An instant lasts this long in a calendar: a Tr.I, a sunset.
constexpr double InstantEventDays = 1.0 / 1440;

}  // namespace observing
