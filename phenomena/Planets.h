#pragma once
// Where the Earth and Jupiter are, heliocentric in AU in the ecliptic of the date: straight
// from VSOP87, or from a table of it at whole days that a search over many instants reads.

#include "phenomena/CubicSamples.h"
#include "phenomena/Vector.h"

namespace phenomena {

class PlanetPositions {
public:
    virtual ~PlanetPositions() = default;
    virtual Vec3 earth(double jde) const = 0;
    virtual Vec3 jupiter(double jde) const = 0;
};

// Every position computed from the series.
class Vsop87Positions : public PlanetPositions {
public:
    Vec3 earth(double jde) const override;
    Vec3 jupiter(double jde) const override;
};

// The series evaluated once at each whole dynamical-time day and interpolated between with
// a cubic through the four nearest days: within a few metres of the series (the Earth, which
// turns fastest, moves one degree a day). Days are computed as the instants read reach them.
class PlanetTable : public PlanetPositions {
public:
    PlanetTable();
    Vec3 earth(double jde) const override;
    Vec3 jupiter(double jde) const override;

private:
    CubicSamples<Vec3> earth_;
    CubicSamples<Vec3> jupiter_;
};

}  // namespace phenomena
