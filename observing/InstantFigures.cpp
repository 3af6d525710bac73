#include "observing/InstantFigures.h"

#include "numeric/Arithmetic.h"
#include "numeric/Calendar.h"

namespace observing {

InstantFigures FiguresOf(observer::Instant instant, const ephemeris::GrsTable& grsTable)
{
    InstantFigures f;
    f.jst = observer::JstOf(instant);
    // February as the window's year field sets it for the JST year.
    f.ut = figures::JstToUt({f.jst.year, f.jst.month, f.jst.day, f.jst.hour, f.jst.minute},
                            numeric::MonthDaysOf(f.jst.year));
    f.figures = figures::FiguresAt(f.ut, observer::SecondsValueOf(f.jst), grsTable);
    return f;
}

InstantFigures SuccessiveFigures::at(observer::Instant instant)
{
    const int64_t day = numeric::floorDiv(instant.seconds, numeric::SecondsPerDay);
    if (day != day_) {
        day_ = day;
        today_ = observer::JstOf({day * numeric::SecondsPerDay, 0});
        yesterday_ = observer::JstOf({(day - 1) * numeric::SecondsPerDay, 0});
    }
    const int64_t ofDay = instant.seconds - day * numeric::SecondsPerDay;
    InstantFigures f;
    f.jst = today_;
    f.jst.hour = int32_t(ofDay / 3600);
    f.jst.minute = int32_t(ofDay / 60 % 60);
    f.jst.second = int32_t(ofDay % 60);
    f.jst.fraction = instant.fraction;
    // Nine hours back: before 09:00 JST it is still the day before in UT, whatever month
    // or year that day lies in, as the window's rollback gives it.
    const bool sameDay = f.jst.hour >= numeric::JstOffsetHours;
    const observer::CivilTime& utDate = sameDay ? today_ : yesterday_;
    f.ut = {utDate.year, utDate.month, utDate.day,
            sameDay ? f.jst.hour - numeric::JstOffsetHours
                    : f.jst.hour + 24 - numeric::JstOffsetHours,
            f.jst.minute};
    f.figures = figures::FiguresAt(f.ut, observer::SecondsValueOf(f.jst), grsTable_);
    return f;
}

double GrsFor(const InstantFigures& f, const std::optional<observer::MeasuredGrs>& measured)
{
    return measured ? observer::GrsAt(*measured, observer::InstantOf(f.jst)) : f.figures.grs;
}

}  // namespace observing
