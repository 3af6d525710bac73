#include "app/toolkit/Platform.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace toolkit {

bool Platform::pumpEvents()
{
    if (ending())
        return false;
    processEvents();
    return !ending();
}

namespace {

constexpr int64_t SecondsPerDay = 86400;
constexpr int64_t JapanOffsetSeconds = 9 * 3600;

int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Howard Hinnant's days_from_civil inverse: the proleptic Gregorian date of a day count
// from 1970-01-01, so no time-zone database is needed.
void civilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day)
{
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;                                // [0, 146096]
    const int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365; // [0, 399]
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                    // [0, 11]
    day = int32_t(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    month = int32_t(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = int32_t(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

DateTime japanStandardTime(int64_t unixSeconds)
{
    const int64_t local = unixSeconds + JapanOffsetSeconds;
    const int64_t days = floorDiv(local, SecondsPerDay);
    const int64_t secondOfDay = local - days * SecondsPerDay;
    DateTime t {};
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = int32_t(secondOfDay / 3600);
    t.minute = int32_t(secondOfDay / 60 % 60);
    t.second = int32_t(secondOfDay % 60);
    return t;
}

DateTime SystemPlatform::now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return japanStandardTime(std::chrono::floor<std::chrono::seconds>(since).count());
}

void SystemPlatform::sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SystemPlatform::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace toolkit
