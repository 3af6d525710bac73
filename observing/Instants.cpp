#include "observing/Instants.h"

#include "numeric/Calendar.h"

#include <cmath>

namespace observing {

namespace {}  // namespace

double JdUtOf(observer::Instant instant)
{
    return numeric::UnixEpochJd +
           (double(instant.seconds - numeric::JstOffsetSeconds) + instant.fraction) /
               numeric::SecondsPerDay;
}

observer::Instant NearestSecondOf(double jdUt)
{
    return {int64_t(std::llround((jdUt - numeric::UnixEpochJd) * numeric::SecondsPerDay)) +
                numeric::JstOffsetSeconds,
            0};
}

std::string JstStampOf(double jdUt)
{
    return observer::JstText(NearestSecondOf(jdUt)) + numeric::JstOffsetText;
}

std::string UtStampOf(double jdUt)
{
    return observer::JstText({NearestSecondOf(jdUt).seconds - numeric::JstOffsetSeconds, 0}) +
           "+00:00";
}

}  // namespace observing
