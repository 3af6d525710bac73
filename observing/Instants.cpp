#include "observing/Instants.h"

#include <cmath>

namespace observing {

namespace {

constexpr double UnixEpochJd = 2440587.5;
constexpr int64_t JstOffsetSeconds = 9 * 3600;

}  // namespace

double JdUtOf(observer::Instant instant)
{
    return UnixEpochJd + (double(instant.seconds - JstOffsetSeconds) + instant.fraction) / 86400;
}

observer::Instant NearestSecondOf(double jdUt)
{
    return {int64_t(std::llround((jdUt - UnixEpochJd) * 86400)) + JstOffsetSeconds, 0};
}

std::string JstStampOf(double jdUt) { return observer::JstText(NearestSecondOf(jdUt)) + "+09:00"; }

std::string UtStampOf(double jdUt)
{
    return observer::JstText({NearestSecondOf(jdUt).seconds - JstOffsetSeconds, 0}) + "+00:00";
}

}  // namespace observing
