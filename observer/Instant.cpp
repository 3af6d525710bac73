#include "observer/Instant.h"

#include "numeric/Arithmetic.h"
#include "numeric/Calendar.h"
#include "numeric/DecimalText.h"

#include <chrono>

namespace observer {

namespace {

using numeric::JstOffsetSeconds;
using numeric::SecondsPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's
// days_from_civil and civil_from_days).
int64_t daysFromCivil(int64_t y, int32_t m, int32_t d)
{
    y -= m <= 2;
    const int64_t era = numeric::floorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day)
{
    days += 719468;
    const int64_t era = numeric::floorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = int32_t(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int32_t(mp < 10 ? mp + 3 : mp - 9);
    year = int32_t(yearOfEra + era * 400 + (month <= 2));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `count` digits at text[at], moving at past them.
std::optional<int32_t> readDigits(std::string_view text, std::size_t& at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isDigit(text[at + i]))
            return std::nullopt;
        value = value * 10 + (text[at + i] - '0');
    }
    at += count;
    return value;
}

bool take(std::string_view text, std::size_t& at, char c)
{
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// The zone offset in seconds east of Greenwich at text[at] ("Z", "+hh:mm", "+hhmm",
// "+hh"), or JST when the text ends there.
std::optional<int64_t> readOffset(std::string_view text, std::size_t& at)
{
    if (at == text.size())
        return JstOffsetSeconds;
    if (take(text, at, 'Z') || take(text, at, 'z'))
        return 0;
    const char sign = text[at];
    if (sign != '+' && sign != '-')
        return std::nullopt;
    ++at;
    const auto hours = readDigits(text, at, 2);
    if (!hours || *hours > 23)
        return std::nullopt;
    int32_t minutes = 0;
    if (at < text.size()) {
        take(text, at, ':');
        const auto read = readDigits(text, at, 2);
        if (!read || *read > 59)
            return std::nullopt;
        minutes = *read;
    }
    const int64_t offset = int64_t(*hours) * 3600 + int64_t(minutes) * 60;
    return sign == '-' ? -offset : offset;
}

// The same word in any case of its ASCII letters.
bool isWord(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

int64_t systemClock()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Clock clockInUse = systemClock;

}  // namespace

Clock SetClock(Clock clock)
{
    const Clock previous = clockInUse;
    clockInUse = clock;
    return previous;
}

// Seconds of JST clock time count from 1970-01-01 00:00 JST, nine hours before UT's.
Instant Now() { return {clockInUse() + JstOffsetSeconds, 0}; }

CivilTime JstOf(Instant instant)
{
    CivilTime t{};
    const int64_t days = numeric::floorDiv(instant.seconds, SecondsPerDay);
    const int64_t ofDay = instant.seconds - days * SecondsPerDay;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = int32_t(ofDay / 3600);
    t.minute = int32_t(ofDay / 60 % 60);
    t.second = int32_t(ofDay % 60);
    t.fraction = instant.fraction;
    return t;
}

Instant InstantOf(const CivilTime& jst)
{
    return {daysFromCivil(jst.year, jst.month, jst.day) * SecondsPerDay + jst.hour * 3600 +
                jst.minute * 60 + jst.second,
            jst.fraction};
}

double SecondsValueOf(const CivilTime& jst)
{
    // Adding back the fraction split off the read seconds gives the very value read.
    return double(jst.second) + jst.fraction;
}

std::string JstText(Instant instant)
{
    const CivilTime t = JstOf(instant);
    const auto twoDigits = [](int32_t n) {
        return std::string{char('0' + n / 10), char('0' + n % 10)};
    };
    std::string year = std::to_string(t.year);
    year.insert(0, 4 - std::min<std::size_t>(year.size(), 4), '0');
    return year + '-' + twoDigits(t.month) + '-' + twoDigits(t.day) + 'T' + twoDigits(t.hour) +
           ':' + twoDigits(t.minute) + ':' + (t.second < 10 ? "0" : "") +
           numeric::numberText(SecondsValueOf(t));
}

TimeReading ReadTime(std::string_view text)
{
    const std::string_view t = Trimmed(text);
    if (isWord(t, "now"))
        return {Now(), {}};
    if (isWord(t, "today")) {
        const int64_t days = numeric::floorDiv(Now().seconds, SecondsPerDay);
        return {{days * SecondsPerDay, 0}, {}};
    }
    const TimeReading unreadable{
        {},
        {MessageForm("unreadable time %1 (write it like 2026-12-22T21:30, 2026-12-22 21:30:15, "
                     "2026-12-22T12:30Z, now or today)"),
         {Quoted(text)}}};

    std::size_t at = 0;
    std::size_t yearDigits = 0;
    while (at + yearDigits < t.size() && isDigit(t[at + yearDigits]))
        ++yearDigits;
    if (yearDigits < 4 || yearDigits > 9)
        return unreadable;
    const auto year = readDigits(t, at, yearDigits);
    if (!take(t, at, '-'))
        return unreadable;
    const auto month = readDigits(t, at, 2);
    if (!take(t, at, '-'))
        return unreadable;
    const auto day = readDigits(t, at, 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > numeric::MonthDaysOf(*year)[*month])
        return unreadable;

    CivilTime local{*year, *month, *day, 0, 0, 0, 0.0};
    int64_t offset = JstOffsetSeconds;
    if (at < t.size()) {
        if (!take(t, at, 'T') && !take(t, at, 't') && !take(t, at, ' '))
            return unreadable;
        const auto hour = readDigits(t, at, 2);
        if (!hour || *hour > 23 || !take(t, at, ':'))
            return unreadable;
        const auto minute = readDigits(t, at, 2);
        if (!minute || *minute > 59)
            return unreadable;
        local.hour = *hour;
        local.minute = *minute;
        if (take(t, at, ':')) {
            const std::size_t secondsFrom = at;
            const auto second = readDigits(t, at, 2);
            if (!second || *second > 59)
                return unreadable;
            if (take(t, at, '.')) {
                const std::size_t fractionFrom = at;
                while (at < t.size() && isDigit(t[at]))
                    ++at;
                if (at == fractionFrom)
                    return unreadable;
            }
            // The seconds read as the window reads its seconds field.
            const std::string_view secondsText = t.substr(secondsFrom, at - secondsFrom);
            const double value = *numeric::readNumber(secondsText);
            local.second = *second;
            local.fraction = value - *second;  // exact: both lie within a factor of two
            if (local.fraction >= 1)           // 59.99999999999999999 reads as 60
                return unreadable;
        }
        const auto zone = readOffset(t, at);
        if (!zone || at != t.size())
            return unreadable;
        offset = *zone;
    }

    // Local clock time less its offset is UT; nine hours on is JST.
    Instant instant = InstantOf(local);
    instant.seconds += JstOffsetSeconds - offset;
    const int32_t jstYear = JstOf(instant).year;
    if (jstYear < numeric::FirstYear)
        return {{}, {MessageForm("time %1 lies before the year 1 in JST"), {Quoted(text)}}};
    if (jstYear > numeric::LastYear)
        return {{},
                {MessageForm("time %1 lies after the year %2 in JST, the last the window computes"),
                 {Quoted(text), std::to_string(numeric::LastYear)}}};
    return {instant, {}};
}

std::optional<int64_t> ReadStepSeconds(std::string_view text)
{
    const std::string_view t = Trimmed(text);
    if (t.size() < 2)
        return std::nullopt;
    int64_t unit = 0;
    switch (t.back()) {
    case 's': unit = 1; break;
    case 'm': unit = 60; break;
    case 'h': unit = 3600; break;
    case 'd': unit = SecondsPerDay; break;
    default: return std::nullopt;
    }
    std::size_t at = 0;
    const bool negative = take(t, at, '-');
    if (!negative)
        take(t, at, '+');
    const std::size_t digitsEnd = t.size() - 1;
    if (at == digitsEnd || digitsEnd - at > 12)
        return std::nullopt;
    int64_t count = 0;
    for (; at < digitsEnd; ++at) {
        if (!isDigit(t[at]))
            return std::nullopt;
        count = count * 10 + (t[at] - '0');
    }
    return (negative ? -count : count) * unit;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace observer
