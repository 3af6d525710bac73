#pragma once
// Universal Time and the dynamical time of the theories, as Julian Days.

#include "numeric/Calendar.h"
#include "phenomena/DeltaT.h"

namespace phenomena {

inline double TtOfUt(double jdUt)
{
    return jdUt + DeltaTSeconds(DecimalYear(jdUt)) / numeric::SecondsPerDay;
}
inline double UtOfTt(double jdTt)
{
    return jdTt - DeltaTSeconds(DecimalYear(jdTt)) / numeric::SecondsPerDay;
}

}  // namespace phenomena
