#include "capture/CaptureTimes.h"

#include "capture/CaptureName.h"
#include "capture/FitsHeader.h"
#include "capture/SerFile.h"

#include <algorithm>
#include <cerrno>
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

std::string lowerExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

bool withinYears(observer::Instant instant)
{
    const int32_t year = observer::JstOf(instant).year;
    return year >= 1 && year <= 8500;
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
// timeCard.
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
    const observer::TimeReading reading = observer::ReadTime(text + "Z");
    if (!reading.error.empty()) {
        bad = keyword;
        return std::nullopt;
    }
    return reading.instant;
}

CaptureReading fitsTimes(const FitsCards& cards)
{
    const auto timeSystem = cards.find("TIMESYS");
    if (timeSystem != cards.end() && timeSystem->second != "UTC")
        return faultOf(Fault::FitsTimeSystem, timeSystem->second);
    std::string bad;
    const std::optional<observer::Instant> obs = fitsTime(cards, "DATE-OBS", "TIME-OBS", bad);
    const std::optional<observer::Instant> end = fitsTime(cards, "DATE-END", "TIME-END", bad);
    const std::optional<observer::Instant> avg = fitsTime(cards, "DATE-AVG", nullptr, bad);
    std::optional<double> exposure;
    for (const char* keyword : {"EXPTIME", "EXPOSURE"}) {
        const auto found = cards.find(keyword);
        if (found == cards.end() || exposure)
            continue;
        char* stop = nullptr;
        const double seconds = std::strtod(found->second.c_str(), &stop);
        if (stop == found->second.c_str() || *stop || !std::isfinite(seconds) || seconds < 0)
            bad = keyword;
        else
            exposure = seconds;
    }
    int64_t planes = 1;
    if (const auto found = cards.find("NAXIS3"); found != cards.end()) {
        char* stop = nullptr;
        planes = std::strtoll(found->second.c_str(), &stop, 10);
        if (stop == found->second.c_str() || *stop || planes <= 0)
            bad = "NAXIS3";
    }
    if (!bad.empty())
        return faultOf(Fault::FitsValue, bad);

    CaptureTimes times;
    times.source = Source::Fits;
    times.frames = planes;
    times.start = obs;
    times.end = end ? end : obs && exposure ? std::optional(Later(*obs, *exposure)) : std::nullopt;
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
    return {times, Fault::NoTime, {}};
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
    const std::string extension = lowerExtension(file);
    const std::optional<observer::Instant> named = NameTime(file.filename().string());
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
                return faultOf(f.fault);
            reading = fitsTimes(*f.cards);
            // A FITS without a date is left to its name, as any other file is.
            if (!reading.times && reading.fault == Fault::NoTime && named)
                reading = {CaptureTimes{Source::Name, {}, {}, *named, 1, {}}, Fault::NoTime, {}};
        }
    } else if (named) {
        if (!std::filesystem::exists(file))
            return faultOf(Fault::CannotOpen, std::strerror(ENOENT));
        reading.times = CaptureTimes{Source::Name, {}, {}, *named, std::nullopt, {}};
    } else {
        return faultOf(Fault::NoTime);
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
    case Warning::Order: return "order";
    case Warning::Header: return "header";
    case Warning::ExtraBytes: return "extra_bytes";
    case Warning::NoDuration: return "no_duration";
    case Warning::Span: return "span";
    case Warning::Name: return "name";
    }
    return "";
}

}  // namespace capture
