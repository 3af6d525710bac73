#pragma once
// Universal Time and the dynamical time of the theories, as Julian Days.

#include "phenomena/DeltaT.h"

namespace phenomena {

inline double TtOfUt(double jdUt) { return jdUt + DeltaTSeconds(DecimalYear(jdUt)) / 86400; }
inline double UtOfTt(double jdTt) { return jdTt - DeltaTSeconds(DecimalYear(jdTt)) / 86400; }

}  // namespace phenomena
