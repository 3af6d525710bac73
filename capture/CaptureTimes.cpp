#include "capture/CaptureTimes.h"

#include "capture/CaptureName.h"
#include "capture/FitsHeader.h"
#include "capture/SerFile.h"
#include "numeric/Calendar.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace capture {

namespace {

// A header's UTC start this far from the first frame's stamp is another clock's.
constexpr double HeaderToleranceSeconds = 2;
// A name's time this far from the file's own mid-time names another capture or a slip.
constexpr double NameToleranceSeconds = 9;
constexpr int64_t TicksAQuarterHour = int64_t(15 * 60) * 10'000'000;
// Seconds from any instant of the years computed to any other: an exposure beyond it
// cannot end within them.
constexpr double LongestSeconds = double(numeric::LastYear) * 366 * numeric::SecondsPerDay;
// Planes a FITS cube may hold, as many as a SER's frames.
constexpr double MostPlanes = INT32_MAX;

// The ASCII letters in lower case, whatever the locale.
std::string lowerCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

bool withinYears(observer::Instant instant)
{
    const int32_t year = observer::JstOf(instant).year;
    return year >= numeric::FirstYear && year <= numeric::LastYear;
}

void warn(CaptureTimes& times, Warning warning) { times.warnings.push_back(warning); }

CaptureReading faultOf(Fault fault, std::string detail = {})
{
    return {std::nullopt, fault, std::move(detail)};
}

CaptureReading serTimes(const SerTimes& ser, const std::optional<observer::Instant>& named)
{
    CaptureTimes times;
    times.frames = ser.frames;
    if (ser.extraBytes)
        warn(times, Warning::ExtraBytes);
    if (!ser.hasStamps)
        warn(times, Warning::NoFrameTimes);
    if (!ser.utcStart)
        warn(times, Warning::NoUtc);
    if (ser.localStart && ser.utcStart && (*ser.localStart - *ser.utcStart) % TicksAQuarterHour)
        warn(times, Warning::Zone);
    if (ser.hasStamps) {
        if (ser.earliestStamp <= 0)
            return faultOf(Fault::OutOfYears);
        if (!ser.increasing)
            warn(times, Warning::Order);
        if (ser.utcStart &&
            std::abs(double(*ser.utcStart - ser.firstStamp)) > HeaderToleranceSeconds * 1e7)
            warn(times, Warning::Header);
        times.source = Source::Frames;
        times.start = InstantOfTicks(ser.earliestStamp);
        times.end = InstantOfTicks(ser.latestStamp);
        // Halfway in ticks: exact to the tick, as the stamps are.
        times.mid = InstantOfTicks(ser.earliestStamp + (ser.latestStamp - ser.earliestStamp) / 2);
        return {times, Fault::NoTime, {}};
    }
    if (ser.utcStart)
        times.start = InstantOfTicks(*ser.utcStart);
    if (named) {
        times.source = Source::Name;
        times.mid = *named;
    } else if (times.start) {
        times.source = Source::Header;
        times.mid = *times.start;
    } else {
        return faultOf(Fault::NoTime);
    }
    return {times, Fault::NoTime, {}};
}

// A FITS date-time, "2026-12-25T16:20:29.375" in UTC; a date alone takes its time from
// timeCard. A leap second, hh:mm:60, is read as the next minute's first second.
std::optional<observer::Instant> fitsTime(const FitsCards& cards, const std::string& keyword,
                                          const char* timeCard, std::string& bad)
{
    const auto found = cards.find(keyword);
    if (found == cards.end())
        return std::nullopt;
    std::string text = found->second;
    if (text.find('T') == std::string::npos && timeCard) {
        const auto time = cards.find(timeCard);
        if (time != cards.end())
            text += "T" + time->second;
    }
    // Only the characters of a date-time: ReadTime's words (now, today) and zones are
    // not a header's.
    const bool dateTime = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '.' || c == 'T';
    });
    const std::size_t clock = text.find('T');
    const bool leap = clock != std::string::npos && clock + 9 <= text.size() &&
                      text.compare(clock + 6, 3, ":60") == 0;
    if (leap)
        text.replace(clock + 7, 2, "59");
    const observer::TimeReading reading = observer::ReadTime(text + "Z");
    if (!dateTime || !reading.error.empty()) {
        bad = keyword;
        return std::nullopt;
    }
    return leap ? Later(reading.instant, 1) : reading.instant;
}

std::string cardText(const std::string& keyword, const std::string& value)
{
    return keyword + " = " + value;
}

CaptureReading fitsTimes(const FitsCards& cards)
{
    const auto timeSystem = cards.find("TIMESYS");
    if (timeSystem != cards.end() && lowerCase(timeSystem->second) != "utc")
        return faultOf(Fault::FitsTimeSystem, timeSystem->second);
    std::string bad;
    const std::optional<observer::Instant> obs = fitsTime(cards, "DATE-OBS", "TIME-OBS", bad);
    const std::optional<observer::Instant> dateEnd = fitsTime(cards, "DATE-END", "TIME-END", bad);
    const std::optional<observer::Instant> avg = fitsTime(cards, "DATE-AVG", nullptr, bad);
    std::optional<double> exposure;
    for (const char* keyword : {"EXPTIME", "EXPOSURE"}) {
        const auto found = cards.find(keyword);
        if (found == cards.end() || exposure)
            continue;
        exposure = FitsReal(found->second);
        if (!exposure)
            return faultOf(Fault::FitsValue, keyword);
        if (!(*exposure >= 0 && *exposure <= LongestSeconds))
            return faultOf(Fault::FitsRange, cardText(keyword, found->second));
    }
    int64_t planes = 1;
    if (const auto found = cards.find("NAXIS3"); found != cards.end()) {
        const std::optional<double> count = FitsReal(found->second);
        if (!count || !IsFitsInteger(found->second))
            return faultOf(Fault::FitsValue, "NAXIS3");
        if (!(*count >= 1 && *count <= MostPlanes))
            return faultOf(Fault::FitsRange, cardText("NAXIS3", found->second));
        planes = int64_t(*count);
    }
    if (!bad.empty())
        return faultOf(Fault::FitsValue, bad);

    CaptureTimes times;
    times.source = Source::Fits;
    times.frames = planes;
    times.start = obs;
    times.end = dateEnd           ? dateEnd
                : obs && exposure ? std::optional(Later(*obs, *exposure))
                                  : std::nullopt;
    if (avg)
        times.mid = *avg;
    else if (obs && times.end)
        times.mid = Later(*obs, SecondsBetween(*obs, *times.end) / 2);
    else if (obs)
        times.mid = *obs;
    else
        return faultOf(Fault::NoTime);
    if (obs && !times.end && !avg)
        warn(times, Warning::NoDuration);
    const auto before = [](observer::Instant a, observer::Instant b) {
        return SecondsBetween(a, b) > 0;
    };
    if ((obs && dateEnd && before(*dateEnd, *obs)) || (obs && avg && before(*avg, *obs)) ||
        (dateEnd && avg && before(*dateEnd, *avg)))
        warn(times, Warning::DateOrder);
    return {times, Fault::NoTime, {}};
}

// What stands at the path when it is no regular file, asked without opening it: opening a
// FIFO would wait for a writer, a device may never end.
std::optional<CaptureReading> notARegularFile(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    switch (status.type()) {
    case fs::file_type::regular: return std::nullopt;
    case fs::file_type::not_found: return faultOf(Fault::Missing);
    case fs::file_type::directory: return faultOf(Fault::Folder);
    case fs::file_type::fifo: return faultOf(Fault::NotRegular, "fifo");
    case fs::file_type::block:
    case fs::file_type::character: return faultOf(Fault::NotRegular, "device");
    case fs::file_type::socket: return faultOf(Fault::NotRegular, "socket");
    case fs::file_type::none: return faultOf(Fault::CannotOpen, error.message());
    default: return faultOf(Fault::NotRegular, "other");
    }
}

}  // namespace

observer::Instant NearestSecond(observer::Instant instant)
{
    return {instant.seconds + (instant.fraction >= 0.5 ? 1 : 0), 0};
}

observer::Instant Later(observer::Instant instant, double seconds)
{
    const double whole = std::floor(instant.fraction + seconds);
    return {instant.seconds + int64_t(whole), instant.fraction + seconds - whole};
}

double SecondsBetween(observer::Instant a, observer::Instant b)
{
    return double(b.seconds - a.seconds) + (b.fraction - a.fraction);
}

CaptureReading ReadCapture(const std::string& path, double maxSpanSeconds)
{
    const std::filesystem::path file(path);
    if (std::optional<CaptureReading> refused = notARegularFile(file))
        return *refused;
    const std::string extension = lowerCase(file.extension().string());
    const NameReading name = NameTime(file.filename().string());
    const std::optional<observer::Instant>& named = name.instant;
    // A name in the convention's shape that gives no time says so when nothing else does.
    const CaptureReading untimed =
        name.fault ? faultOf(*name.fault, name.detail) : faultOf(Fault::NoTime);
    const bool ser = extension == ".ser";
    const bool fits = extension == ".fits" || extension == ".fit" || extension == ".fts";

    CaptureReading reading;
    if (ser || fits) {
        std::ifstream in(file, std::ios::binary);
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        if (!in || error)
            return faultOf(Fault::CannotOpen, std::strerror(error ? error.value() : errno));
        if (ser) {
            const SerReading s = ReadSer(in, int64_t(size));
            if (!s.times)
                return faultOf(s.fault, s.detail);
            reading = serTimes(*s.times, named);
        } else {
            const FitsReading f = ReadFitsHeader(in);
            if (!f.cards)
                return faultOf(f.fault, f.detail);
            reading = fitsTimes(*f.cards);
            // A FITS without a date is left to its name, as any other file is.
            if (!reading.times && reading.fault == Fault::NoTime && named)
                reading = {CaptureTimes{Source::Name, {}, {}, *named, 1, {}}, Fault::NoTime, {}};
        }
        if (!reading.times && reading.fault == Fault::NoTime)
            return untimed;
    } else if (named) {
        reading.times = CaptureTimes{Source::Name, {}, {}, *named, std::nullopt, {}};
    } else {
        return untimed;
    }
    if (!reading.times)
        return reading;

    CaptureTimes& times = *reading.times;
    for (const auto& instant : {times.start, times.end, std::optional(times.mid)}) {
        if (instant && !withinYears(*instant))
            return faultOf(Fault::OutOfYears);
    }
    if (times.start && times.end && SecondsBetween(*times.start, *times.end) > maxSpanSeconds)
        warn(times, Warning::Span);
    if (named && times.source != Source::Name &&
        std::abs(SecondsBetween(*named, times.mid)) > NameToleranceSeconds)
        warn(times, Warning::Name);
    std::sort(times.warnings.begin(), times.warnings.end());
    return reading;
}

const char* WarningCode(Warning warning)
{
    switch (warning) {
    case Warning::NoFrameTimes: return "no_frame_times";
    case Warning::NoUtc: return "no_utc";
    case Warning::Zone: return "zone";
    case Warning::Order:
    case Warning::DateOrder: return "order";
    case Warning::Header: return "header";
    case Warning::ExtraBytes: return "extra_bytes";
    case Warning::NoDuration: return "no_duration";
    case Warning::Span: return "span";
    case Warning::Name: return "name";
    }
    return "";
}

}  // namespace capture
