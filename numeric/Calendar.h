#pragma once
// The calendar every library counts in: the proleptic Gregorian months, the years the figures
// are computed for, the seconds of a day, the mean month a GRS drift is given per, and Japan
// Standard Time. Header only, standard library only.

#include <array>
#include <cstdint>

namespace numeric {

constexpr int64_t SecondsPerDay = 86400;

// The Julian Day of 1970-01-01 00:00 UT, where Unix time counts from.
constexpr double UnixEpochJd = 2440587.5;

// JST is UT + 9 h all year: Japan keeps no summer time.
constexpr int32_t JstOffsetHours = 9;
constexpr int64_t JstOffsetSeconds = JstOffsetHours * 3600;
// The offset as ISO 8601 writes it after a JST time.
constexpr char JstOffsetText[] = "+09:00";

// The JST years the window and the commands compute.
constexpr int32_t FirstYear = 1;
constexpr int32_t LastYear = 8500;

// The mean Gregorian month, 365.2425 / 12 days: a GRS drift is in degrees per this month.
constexpr double DaysPerMonth = 30.436875;

// Days of months 1..12 (index 0 unused).
using MonthDays = std::array<int32_t, 13>;

// The month lengths of a year that is not a leap year.
inline constexpr MonthDays CommonYear{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month lengths of a year, February by the Gregorian rule for every year.
constexpr MonthDays MonthDaysOf(int32_t year)
{
    MonthDays days = CommonYear;
    // The sign of a remainder does not matter for divisibility.
    if (year % 400 == 0 || (year % 100 != 0 && year % 4 == 0))
        days[2] = 29;
    return days;
}

}  // namespace numeric
