#include "measure/InstantView.h"

#include <cmath>

namespace measure {

namespace {

// Day count origin of the geometry's older constants.
constexpr double GeometryEpoch = 2415020;

}  // namespace

View ViewAt(const figures::Figures& figures)
{
    const ephemeris::JupiterGeom geom = ephemeris::JupiterGeometry(figures.jd - GeometryEpoch);
    View view;
    view.cm = figures.geometric;
    view.de = geom.DE;
    // The lit face's centre lies towards the Sun: the side its correction moves the CM to.
    const double towardsSun = figures.corrected[0] - figures.geometric[0];
    view.sunFromCm = towardsSun < 0 ? -std::abs(geom.Psi) : std::abs(geom.Psi);
    return view;
}

}  // namespace measure
