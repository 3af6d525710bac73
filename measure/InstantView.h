#pragma once
// The view of Jupiter at an instant, from the figures the window shows for it: the geometric
// CMs, and DE and the phase angle of Meeus's method (Astronomical Algorithms, ch. 42/43).

#include "figures/Figures.h"
#include "measure/Outline.h"

namespace measure {

View ViewAt(const figures::Figures& figures);

}  // namespace measure
