// The sampled places against the full computation: any cubic read back whole, and the
// crossings of the horizon and the twilights found on them within a second of those found
// on VSOP87 itself, at random sites and nights of 1800 to 2200.
#include "phenomena/CubicSamples.h"
#include "phenomena/SampledTrack.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using phenomena::Body;

constexpr double Second = 1.0 / 86400;
constexpr double Jan1of1800 = 2378496.5;
constexpr double Jan1of2201 = 2524958.5;

TEST(CubicSamples, ReadsAnyCubicBackAtAnyInstantInAnyOrder)
{
    // Exact for a cubic whatever the step, the sign of the instant or the order read: a
    // wrong weight or a node taken from its neighbour's place would show at once.
    const auto cubic = [](double x) { return 2.5 - 0.75 * x + 0.125 * x * x - 0.01 * x * x * x; };
    std::mt19937_64 random(7);
    for (double step : {1.0, 4.0, 0.3}) {
        const phenomena::CubicSamples<double> samples(step, cubic);
        std::uniform_real_distribution<double> at(-40, 40);
        for (int i = 0; i < 2000; ++i) {
            const double x = at(random);
            EXPECT_NEAR(samples.at(x), cubic(x), 1e-9 * (1 + std::fabs(cubic(x))))
                << "step " << step << " at " << x;
        }
    }
}

TEST(SampledTrack, CrossesEveryAltitudeWithinASecondOfTheFullComputation)
{
    // The Sun's rising and setting, its twilights and Jupiter's rising and setting over two
    // days at a random site within 60 degrees of the equator and a random night.
    const phenomena::Vsop87Positions planets;
    std::mt19937_64 random(37);
    std::uniform_real_distribution<double> night(Jan1of1800, Jan1of2201 - 2);
    std::uniform_real_distribution<double> latitude(-60, 60);
    std::uniform_real_distribution<double> longitude(-180, 180);
    struct Level {
        Body body;
        double altitude;
    };
    const Level levels[] = {{Body::Sun, phenomena::SunriseAltitude},
                            {Body::Sun, phenomena::CivilTwilightAltitude},
                            {Body::Sun, phenomena::AstronomicalTwilightAltitude},
                            {Body::Jupiter, phenomena::PlanetRiseAltitude},
                            {Body::Jupiter, 30}};
    int crossings = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const double from = night(random);
        const phenomena::Site site{latitude(random), longitude(random)};
        for (const Level& level : levels) {
            const phenomena::SampledTrack sampled(level.body);
            const phenomena::BodyTrack full(planets, level.body);
            const auto found =
                phenomena::AltitudeCrossings(sampled, site, level.altitude, from, from + 2);
            const auto expected =
                phenomena::AltitudeCrossings(full, site, level.altitude, from, from + 2);
            ASSERT_EQ(found.size(), expected.size()) << site.latitude << " at " << from;
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_EQ(found[i].rising, expected[i].rising);
                EXPECT_NEAR(found[i].jdUt, expected[i].jdUt, 1 * Second)
                    << site.latitude << " " << site.longitude << " at " << from;
            }
            crossings += int(found.size());
        }
    }
    EXPECT_GT(crossings, 300);  // the sites are ones where the bodies rise and set
}

}  // namespace
