#include "capture/CaptureName.h"

#include <cmath>
#include <cstdio>

namespace capture {

namespace {

constexpr int64_t SecondsATenth = 6;
constexpr int64_t JstOffsetSeconds = 9 * 3600;

bool digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

}  // namespace

std::optional<observer::Instant> NameTime(std::string_view name)
{
    // YYYY-MM-DD-HHMM, then _T.
    if (!digitsAt(name, 0, 4) || name.size() < 15 || name[4] != '-' || !digitsAt(name, 5, 2) ||
        name[7] != '-' || !digitsAt(name, 8, 2) || name[10] != '-' || !digitsAt(name, 11, 4))
        return std::nullopt;
    int tenths = 0;
    if (name.size() >= 17 && name[15] == '_' && digitsAt(name, 16, 1))
        tenths = name[16] - '0';
    const std::string hour(name.substr(11, 2));
    const std::string minute(name.substr(13, 2));
    if (std::stoi(hour) > 23 || std::stoi(minute) > 59)
        return std::nullopt;
    const int seconds = tenths * int(SecondsATenth);
    const std::string second{char('0' + seconds / 10), char('0' + seconds % 10)};
    // ReadTime checks the date against its month's length and the years computed.
    const observer::TimeReading reading = observer::ReadTime(
        std::string(name.substr(0, 10)) + "T" + hour + ":" + minute + ":" + second + "Z");
    if (!reading.error.empty())
        return std::nullopt;
    return reading.instant;
}

std::string NameOf(observer::Instant instant)
{
    const double seconds = double(instant.seconds - JstOffsetSeconds) + instant.fraction;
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
