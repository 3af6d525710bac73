// The altitudes every listing prints, from the sampled places, against the full computation
// of each instant, at random instants of 1800 to 2200 and random sites.
#include "observing/Visibility.h"
#include "phenomena/RiseSet.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using phenomena::Body;

TEST(AltitudesAt, WithinATenThousandthOfADegreeOfTheFullComputation)
{
    // A hundredth of the 0.1 deg printed: a printed altitude changes only where the full one
    // lies that near a rounding boundary.
    constexpr double Tolerance = 1e-4;
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> instant(2378496.5, 2524958.5);  // 1800 .. 2201
    std::uniform_real_distribution<double> latitude(-89, 89);
    std::uniform_real_distribution<double> longitude(-180, 180);
    const observing::SkyTracks tracks;
    for (int i = 0; i < 4000; ++i) {
        const double jdUt = instant(random);
        const phenomena::Site site{latitude(random), longitude(random)};
        const observing::SkyAltitudes sampled = observing::AltitudesAt(tracks, site, jdUt);
        const double jupiter = phenomena::ApparentAltitude(
            phenomena::HorizontalOf(Body::Jupiter, site, jdUt).altitude);
        const double sun = phenomena::HorizontalOf(Body::Sun, site, jdUt).altitude;
        EXPECT_NEAR(sampled.jupiter, jupiter, Tolerance) << site.latitude << " at " << jdUt;
        EXPECT_NEAR(sampled.sun, sun, Tolerance) << site.latitude << " at " << jdUt;
    }
}

}  // namespace
