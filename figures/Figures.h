#pragma once
// The figures of one instant as the window reports them: a JST date and time turned
// into UT, its Julian Day, the central meridians with and without the phase
// correction, and the GRS prediction. Shared by the window's recalculation and the
// observers' commands, so a figure on the terminal is the figure in the window.

#include "ephemeris/ephemeris.h"
#include "numeric/Calendar.h"

#include <array>
#include <cstdint>

namespace figures {

// A date with hour and minute: the date-time fields once tested (hour at most 23 and
// minute at most 59, neither with a lower bound: they count back within the day).
struct ClockDate {
    int32_t year;
    int32_t month;
    int32_t day;
    int64_t hour;
    int64_t minute;
};

// JST to UT: nine hours back; a negative hour goes back a day, and from the 1st to the
// last day of the month before (monthDays gives its length), from 1 January to
// 31 December of the year before.
ClockDate JstToUt(ClockDate jst, const numeric::MonthDays& monthDays);

struct Figures {
    double jd;                        // Julian Day, dynamical time
    double jdUt;                      // Julian Day, UT
    std::array<double, 3> geometric;  // CM I, II, III including the unlit part, [0, 360)
    std::array<double, 3> corrected;  // the same for the lit face, not reduced again
    double jupiterJ;                  // decides the sign of the phase correction
    double phaseCorr;                 // the phase correction, never negative
    double grs;                       // predicted GRS longitude, System II
};

// The figures for the UT date and time ut plus secondsValue seconds (fraction kept).
Figures FiguresAt(const ClockDate& ut, double secondsValue, const ephemeris::GrsTable& grsTable);

// The display patterns the window writes these figures with.
inline constexpr char16_t JulianDayPattern[] = u"#######0.00000";
inline constexpr char16_t LongitudePattern[] = u"000.00";
inline constexpr char16_t GrsPattern[] = u"000.0";

}  // namespace figures
