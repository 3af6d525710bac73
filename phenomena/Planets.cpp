#include "phenomena/Planets.h"

#include "phenomena/Vsop87.h"

namespace phenomena {

Vec3 Vsop87Positions::earth(double jde) const { return HeliocentricPosition(Vsop87Earth, jde); }
Vec3 Vsop87Positions::jupiter(double jde) const { return HeliocentricPosition(Vsop87Jupiter, jde); }

PlanetTable::PlanetTable()
    : earth_(1, [](double jde) { return HeliocentricPosition(Vsop87Earth, jde); })
    , jupiter_(1, [](double jde) { return HeliocentricPosition(Vsop87Jupiter, jde); })
{}

Vec3 PlanetTable::earth(double jde) const { return earth_.at(jde); }
Vec3 PlanetTable::jupiter(double jde) const { return jupiter_.at(jde); }

}  // namespace phenomena
