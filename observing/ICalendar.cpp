#include "observing/ICalendar.h"

#include "observing/Instants.h"
#include "observing/NightRows.h"

#include <cstdio>

namespace observing {

namespace {

// RFC 5545 3.1: lines of at most 75 octets, not counting the CRLF.
constexpr std::size_t LineOctets = 75;

// RFC 5545 3.3.11: backslash, semicolon, comma and the line break escaped.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The content line folded (RFC 5545 3.1): CRLF and a space before the octet that would pass
// 75, moved back to the start of a UTF-8 character.
void addLine(std::string& out, const std::string& line)
{
    std::size_t start = 0;
    std::size_t room = LineOctets;
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        while (cut > start && isContinuation(line[cut]))
            --cut;
        out.append(line, start, cut - start);
        out += "\r\n ";
        start = cut;
        room = LineOctets - 1;  // the space begins the next line
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
}

// "20261222": the JST date of the night (from 12:00 JST) holding the UT instant.
std::string nightKeyOf(double jdUt)
{
    const NightDate night = NightHolding(jdUt);
    char key[16];
    std::snprintf(key, sizeof key, "%04d%02d%02d", int(night.year), int(night.month),
                  int(night.day));
    return key;
}

// "20261222T0950Z": the UT instant to the minute.
std::string minuteKeyOf(double jdUt) { return CalendarStampOf(jdUt).substr(0, 13) + 'Z'; }

}  // namespace

std::string CalendarText(const std::vector<CalendarEvent>& events, double stampJdUt,
                         std::optional<int> alarmMinutes)
{
    std::string out;
    for (const char* line :
         {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Tavorin//Tavorin//EN", "CALSCALE:GREGORIAN"})
        addLine(out, line);
    const std::string stamp = CalendarStampOf(stampJdUt);
    for (const CalendarEvent& e : events) {
        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + escaped(e.uid));
        addLine(out, "DTSTAMP:" + stamp);
        addLine(out, "DTSTART:" + CalendarStampOf(e.startJdUt));
        addLine(out, "DTEND:" + CalendarStampOf(e.endJdUt));
        addLine(out, "SUMMARY:" + escaped(e.summary));
        if (!e.description.empty())
            addLine(out, "DESCRIPTION:" + escaped(e.description));
        addLine(out, "TRANSP:TRANSPARENT");  // an observing note takes no time from the day
        if (alarmMinutes) {
            addLine(out, "BEGIN:VALARM");
            addLine(out, "ACTION:DISPLAY");
            addLine(out, "DESCRIPTION:" + escaped(e.summary));
            addLine(out, "TRIGGER:-PT" + std::to_string(*alarmMinutes) + "M");
            addLine(out, "END:VALARM");
        }
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    return out;
}

std::string CalendarStampOf(double jdUt)
{
    const std::string s = UtStampOf(jdUt);  // "2026-12-22T12:30:05+00:00"
    return s.substr(0, 4) + s.substr(5, 2) + s.substr(8, 2) + 'T' + s.substr(11, 2) +
           s.substr(14, 2) + s.substr(17, 2) + 'Z';
}

std::string EventUid(double jdUt, int moon, phenomena::EventKind kind)
{
    return nightKeyOf(jdUt) + '-' + std::to_string(moon) + '-' + phenomena::CodeOf(kind) +
           "@tavorin";
}

std::string MutualUid(const phenomena::MutualEvent& event)
{
    return "mutual-" + phenomena::CodeOf(event) + '-' + minuteKeyOf(event.maxJdUt) + "@tavorin";
}

std::string GrsTransitUid(double jdUt) { return "grs-" + minuteKeyOf(jdUt) + "@tavorin"; }

std::string NightRowUid(double jdUt, const std::string& event)
{
    return nightKeyOf(jdUt) + '-' + event + "@tavorin";
}

std::string PlanUid(double fromJdUt, const std::string& conditions)
{
    return "plan-" + minuteKeyOf(fromJdUt) + '-' + conditions + "@tavorin";
}

}  // namespace observing
