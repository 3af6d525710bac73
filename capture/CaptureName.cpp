#include "capture/CaptureName.h"

#include "numeric/Calendar.h"

#include <cmath>
#include <cstdio>

namespace capture {

namespace {

constexpr int64_t SecondsATenth = 6;

bool digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

}  // namespace

NameReading NameTime(std::string_view name)
{
    // YYYY-MM-DD-HHMM, then _T.
    if (!digitsAt(name, 0, 4) || name.size() < 15 || name[4] != '-' || !digitsAt(name, 5, 2) ||
        name[7] != '-' || !digitsAt(name, 8, 2) || name[10] != '-' || !digitsAt(name, 11, 4))
        return {};
    const auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i)
            value = value * 10 + (name[i] - '0');
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(13, 2);
    if (month < 1 || month > 12 || day < 1 || day > numeric::MonthDaysOf(year)[month] ||
        hour > 23 || minute > 59)
        return {std::nullopt, Fault::NameDate, std::string(name.substr(0, 15))};
    int tenths = 0;
    if (name.size() >= 17 && name[15] == '_' && digitsAt(name, 16, 1))
        tenths = name[16] - '0';
    const int seconds = tenths * int(SecondsATenth);
    const std::string second{char('0' + seconds / 10), char('0' + seconds % 10)};
    // The date and time exist: ReadTime refuses only what lies outside the years computed.
    const observer::TimeReading reading =
        observer::ReadTime(std::string(name.substr(0, 10)) + "T" + std::string(name.substr(11, 2)) +
                           ":" + std::string(name.substr(13, 2)) + ":" + second + "Z");
    if (!reading.error.empty())
        return {std::nullopt, Fault::OutOfYears, {}};
    return {reading.instant, std::nullopt, {}};
}

std::string NameOf(observer::Instant instant)
{
    const double seconds = double(instant.seconds - numeric::JstOffsetSeconds) + instant.fraction;
    const int64_t tenths = int64_t(std::floor(seconds / double(SecondsATenth) + 0.5));
    const int64_t utSeconds = tenths * SecondsATenth;
    // The UT clock read as JST's: the civil date and time of the UT count.
    const observer::CivilTime ut = observer::JstOf({utSeconds, 0});
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d_%d", ut.year, ut.month, ut.day,
                  ut.hour, ut.minute, ut.second / int(SecondsATenth));
    return text;
}

}  // namespace capture
