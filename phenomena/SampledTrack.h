#pragma once
// A body's apparent geocentric place read at any UT instant from the full computation
// (BodyTrack on VSOP87 itself) at every fourth UT day: the rectangular equatorial
// coordinates, in AU, through the cubic of the four nearest days (CubicSamples), which
// neither wraps at 0h of right ascension nor bends the distance.
//
// The error, from the cubic's bound 3/128 h^4 max|f''''| at h = 4 d: the Earth's yearly
// motion about the Sun (r w^4, w = 1 degree a day) leaves 0.11" in the Sun's direction and
// 0.03" in Jupiter's, 4 AU or more away; the nutation's fortnightly terms (0.23" in
// longitude, 0.10" in obliquity, 13.7 d) add 0.09"; the Sun's and Jupiter's own accelerations
// and Delta T's bends are far smaller. So the place is within 0.2" (0.19" and 0.10" are the
// worst over 1800 to 2200), and an altitude, which an angle on the sky moves by no more than
// itself, within 0.0001 deg: a hundredth of the 0.1 deg printed, and a second of a rise or
// set wherever the altitude changes by 0.2 deg an hour or more, all but a polar grazing.
// A century costs 9,131 full places a body.

#include "phenomena/CubicSamples.h"
#include "phenomena/RiseSet.h"

namespace phenomena {

class SampledTrack : public SkyTrack {
public:
    static constexpr double StepDays = 4;

    explicit SampledTrack(Body body);
    Equatorial placeAt(double jdUt) const override;

private:
    CubicSamples<Vec3> samples_;
};

}  // namespace phenomena
