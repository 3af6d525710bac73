#pragma once
// Instants as the observers' commands take them: ISO 8601 date-times in any zone, JST
// when none is given, `now` and `today`, read into one count of seconds, and steps between
// them.

#include "observer/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace observer {

// A civil date and time of day, the second with its fraction apart.
struct CivilTime {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    double fraction = 0;  // of the second, [0, 1)
};

// Seconds of JST clock time since 1970-01-01 00:00 JST, proleptic Gregorian calendar,
// with the fraction of the last second. JST keeps no summer time, so differences of
// seconds are elapsed time.
struct Instant {
    int64_t seconds = 0;
    double fraction = 0;
};

CivilTime JstOf(Instant instant);
Instant InstantOf(const CivilTime& jst);

// The seconds value of the JST time: the second of the minute with its fraction.
double SecondsValueOf(const CivilTime& jst);

// The instant as JST clock time without its zone, "2026-12-01T21:00:00", as ReadTime
// reads it back; the seconds keep their fraction.
std::string JstText(Instant instant);

// The clock `now` and `today` are read from: seconds since 1970-01-01 00:00 UT.
using Clock = int64_t (*)();

// Makes clock the one ReadTime and Now read (the system's until then) and returns the one
// it replaces, so that a test can fix the present.
Clock SetClock(Clock clock);

// The present instant to the second, by the clock.
Instant Now();

// What reading a time gave: the instant, or a message saying what is wrong with it.
struct TimeReading {
    Instant instant;
    Message error;  // empty when the text is a time
};

// An ISO 8601 date and time, "2026-12-22T21:30", "2026-12-22 21:30:15.5", with an
// optional "Z" or offset "+hh:mm" (also "+hhmm", "+hh"); JST without one. A bare date
// is 00:00 JST. `now` is the present to the second, `today` 00:00 JST of the present's
// JST date (either in any case). The year in JST must lie in 1..8500, the years the
// window computes.
TimeReading ReadTime(std::string_view text);

// A positive whole number of seconds, minutes, hours or days: "30s", "10m", "1h", "1d".
// Nothing when the text is no such step; zero or negative steps come back as read.
std::optional<int64_t> ReadStepSeconds(std::string_view text);

// The text without the spaces, tabs and line ends around it.
std::string_view Trimmed(std::string_view text);

}  // namespace observer
