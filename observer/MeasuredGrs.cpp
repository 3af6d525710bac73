#include "observer/MeasuredGrs.h"

#include "ephemeris/ephemeris.h"
#include "numeric/Calendar.h"
#include "numeric/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace observer {

namespace {

constexpr double FullTurn = 360;

MeasuredGrsReading fault(MeasuredGrsReading::Fault fault, Message error)
{
    return {std::nullopt, fault, std::move(error)};
}

}  // namespace

MeasuredGrsReading ReadMeasuredGrs(std::string_view longitude, std::string_view time,
                                   std::string_view drift)
{
    using Fault = MeasuredGrsReading::Fault;
    const std::optional<double> degrees = numeric::readNumber(longitude);
    if (!degrees)
        return fault(Fault::Longitude,
                     {MessageForm("unreadable longitude %1"), {Quoted(longitude)}});
    if (*degrees < 0 || *degrees > FullTurn)
        return fault(Fault::Longitude,
                     {MessageForm("a longitude of %1 degrees lies outside 0..360"),
                      {numeric::numberText(*degrees)}});
    const TimeReading at = ReadTime(time);
    if (!at.error.empty())
        return fault(Fault::Time, at.error);
    const std::optional<double> perMonth =
        Trimmed(drift).empty() ? 0.0 : numeric::readNumber(drift);
    if (!perMonth)
        return fault(Fault::Drift, {MessageForm("unreadable drift %1"), {Quoted(drift)}});
    if (std::fabs(*perMonth) > MaxDriftPerMonth)
        return fault(Fault::Drift, {MessageForm("a drift of %1 degrees a month is beyond 360"),
                                    {numeric::numberText(*perMonth)}});
    return {MeasuredGrs{*degrees, at.instant, *perMonth}, Fault::None, {}};
}

MeasuredGrsReading ReadMeasuredGrs(std::string_view whole)
{
    const MeasuredGrsReading unreadable =
        fault(MeasuredGrsReading::Fault::Unreadable,
              {MessageForm("unreadable %1 (write LONGITUDE@TIME[,DRIFT], like 45.5@2026-12-01 or "
                           "45.5@2026-12-01T21:00,1.5)"),
               {Quoted(whole)}});
    const std::size_t at = whole.find('@');
    if (at == std::string_view::npos)
        return unreadable;
    std::string_view time = whole.substr(at + 1);
    std::string_view drift = "0";
    if (const std::size_t comma = time.rfind(','); comma != std::string_view::npos) {
        drift = time.substr(comma + 1);
        time = time.substr(0, comma);
    }
    // A number that is no number at all leaves the whole text unreadable.
    if (!numeric::readNumber(whole.substr(0, at)) || !numeric::readNumber(drift))
        return unreadable;
    return ReadMeasuredGrs(whole.substr(0, at), time, drift);
}

std::string MeasuredGrsText(const MeasuredGrs& grs)
{
    return numeric::numberText(grs.longitude) + '@' + JstText(grs.at) + numeric::JstOffsetText +
           ',' + numeric::numberText(grs.driftPerMonth);
}

double GrsAt(const MeasuredGrs& grs, Instant instant)
{
    const double days =
        (double(instant.seconds - grs.at.seconds) + (instant.fraction - grs.at.fraction)) /
        numeric::SecondsPerDay;
    const double longitude =
        ephemeris::Norm360(grs.longitude + grs.driftPerMonth * days / numeric::DaysPerMonth);
    // A hair below 0 comes back a hair below 360, which may round to the full turn itself.
    return longitude < FullTurn ? longitude : 0;
}

}  // namespace observer
