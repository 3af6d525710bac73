#pragma once
// Instants as UT Julian Days and as the stamps the night's list and the commands print.

#include "observer/Instant.h"

#include <string>

namespace observing {

// The UT Julian Day of an instant, and the instant (to the nearest second) of a UT Julian Day.
double JdUtOf(observer::Instant instant);
observer::Instant NearestSecondOf(double jdUt);

// The stamps to the whole second: "2026-12-22T21:30:05+09:00" and "2026-12-22T12:30:05+00:00".
std::string JstStampOf(double jdUt);
std::string UtStampOf(double jdUt);

}  // namespace observing
