#include "figures/Figures.h"

namespace figures {

ClockDate JstToUt(ClockDate jst, const numeric::MonthDays& monthDays)
{
    ClockDate ut = jst;
    ut.hour -= numeric::JstOffsetHours;
    if (ut.hour < 0) {
        ut.hour += 24;
        ut.day -= 1;
        if (ut.day < 1) {
            if (ut.month > 1) {
                ut.month -= 1;
                ut.day = monthDays[ut.month];
            } else {
                ut.day = 31;
                ut.month = 12;
                ut.year -= 1;
            }
        }
    }
    return ut;
}

Figures FiguresAt(const ClockDate& ut, double secondsValue, const ephemeris::GrsTable& grsTable)
{
    Figures f{};
    const double dayWithFraction =
        (double(ut.hour) * 3600 + double(ut.minute) * 60 + secondsValue) / numeric::SecondsPerDay +
        ut.day;
    f.jdUt = ephemeris::CalendarJulianDay(ut.year, ut.month, dayWithFraction);
    f.jd = ephemeris::DynamicalJulianDay(f.jdUt);
    ephemeris::CentralMeridian(f.jd, f.geometric[0], f.geometric[1], f.geometric[2], f.jupiterJ,
                               f.phaseCorr);
    // Towards the lit face: subtracted before Jupiter's J reaches 180, added after it.
    f.corrected = f.geometric;
    for (double& cm : f.corrected) {
        if (f.jupiterJ >= 0 && f.jupiterJ < 180)
            cm -= f.phaseCorr;
        else if (f.jupiterJ >= 180 && f.jupiterJ < 360)
            cm += f.phaseCorr;
    }
    f.grs = ephemeris::GrsLongitude(ut.year, f.jd, grsTable);
    return f;
}

}  // namespace figures
