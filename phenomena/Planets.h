#pragma once
// Where the Earth and Jupiter are, heliocentric in AU in the ecliptic of the date: straight
// from VSOP87, or from a table of it at whole days that a search over many instants reads.

#include "phenomena/Vector.h"

#include <optional>
#include <vector>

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
    Vec3 earth(double jde) const override;
    Vec3 jupiter(double jde) const override;

private:
    struct Day {
        Vec3 earth, jupiter;
    };
    const Day& day(long number) const;
    template <typename Member>
    Vec3 interpolate(double jde, Member member) const;

    mutable long firstDay_ = 0;
    mutable std::vector<std::optional<Day>> days_;
};

}  // namespace phenomena
