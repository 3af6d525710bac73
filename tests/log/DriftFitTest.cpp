// The drift fit on series made here: a known drift with noise and outliers, recovered within
// its stated error with the outliers named; the standard error honest over many series; a
// series across 0/360; and a fit that depends neither on the order given nor on the turn each
// longitude is written in.

#include "log/DriftFit.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using drift::FitDrift;
using drift::Point;

struct Series {
    double startLon;    // degrees at day 0
    double perDay;      // the true drift
    double noise;       // the scatter's standard deviation, degrees
    int count;          // measurements
    double spanDays;    // from the first to the last
    bool uniformNoise;  // bounded noise, which 3 scaled MADs never reach
};

// Measurements at uneven days, ids from 1, written in 0..360.
std::vector<Point> seriesOf(const Series& s, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> when(0, s.spanDays);
    std::normal_distribution<double> gauss(0, s.noise);
    std::uniform_real_distribution<double> flat(-s.noise * std::sqrt(3.0),
                                                s.noise * std::sqrt(3.0));
    std::vector<double> days{0, s.spanDays};
    while (int(days.size()) < s.count)
        days.push_back(when(random));
    std::sort(days.begin(), days.end());
    std::vector<Point> points;
    for (int i = 0; i < s.count; ++i) {
        const double truth = s.startLon + s.perDay * days[std::size_t(i)];
        const double lon = truth + (s.uniformNoise ? flat(random) : gauss(random));
        points.push_back({i + 1, days[std::size_t(i)], lon - 360 * std::floor(lon / 360)});
    }
    return points;
}

double turnOf(double lon) { return lon - 360 * std::floor(lon / 360); }

// The smallest angle between two longitudes, degrees.
double apart(double a, double b) { return std::fabs(turnOf(a - b + 180) - 180); }

class KnownDrift : public testing::TestWithParam<Series> {};

// Outliers 15 to 40 degrees off at fixed ids: the drift comes back within three of its
// standard errors, the longitude at the last measurement within three of its own, and exactly
// the outliers are named.
TEST_P(KnownDrift, IsRecoveredWithTheOutliersNamed)
{
    const Series s = GetParam();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::vector<Point> points = seriesOf(s, seed);
        const std::vector<int64_t> outliers{3, int64_t(s.count / 2), int64_t(s.count - 4)};
        const double offsets[] = {25, -40, 15};
        for (std::size_t k = 0; k < outliers.size(); ++k) {
            Point& p = points[std::size_t(outliers[k] - 1)];
            p.longitude = turnOf(p.longitude + offsets[k]);
        }
        const drift::Outcome outcome = FitDrift(points);
        ASSERT_TRUE(outcome.fit) << "seed " << seed;
        const drift::Fit& fit = *outcome.fit;
        EXPECT_EQ(fit.rejectedIds, outliers) << "seed " << seed;
        EXPECT_EQ(fit.line.used, s.count - 3);
        EXPECT_LT(std::fabs(fit.line.perDay - s.perDay), 3 * fit.line.perDaySe())
            << "seed " << seed << ": " << fit.line.perDay << " +- " << fit.line.perDaySe();
        EXPECT_LT(apart(fit.line.at(s.spanDays), s.startLon + s.perDay * s.spanDays),
                  3 * fit.line.seAt(s.spanDays))
            << "seed " << seed;
        // The scatter of uniform noise of standard deviation `noise`, within a quarter.
        EXPECT_NEAR(fit.rms, s.noise, 0.25 * s.noise) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Series, KnownDrift,
    testing::Values(
        // The GRS of the 2020s: some 1.7 deg a month over a season, measured to half a degree.
        Series{45.5, 1.7 / 30.436875, 0.5, 60, 200, true},
        // A faster feature crossing 360 on its way, measured to a degree.
        Series{340, 0.5, 1.0, 30, 120, true},
        // A retrograde drift, crossing 0 downwards, over two seasons.
        Series{15, -0.2, 0.3, 150, 700, true}));

// Over many series of normal noise the drift lies within one standard error about 68 % of
// the time: the stated error is neither too small nor too large (binomial 1-sigma of 400 is
// 2.3 %). A hundred measurements a series, so that the few genuine ones beyond 3 scaled MADs
// set aside narrow the scatter little.
TEST(DriftError, CoversTheTruthAsOften)
{
    const Series s{200, 0.05, 0.8, 100, 150, false};
    int within = 0;
    const int series = 400;
    for (int seed = 1; seed <= series; ++seed) {
        const drift::Outcome outcome = FitDrift(seriesOf(s, unsigned(seed)));
        ASSERT_TRUE(outcome.fit);
        within += std::fabs(outcome.fit->line.perDay - s.perDay) < outcome.fit->line.perDaySe();
    }
    EXPECT_NEAR(double(within) / series, 0.683, 0.07) << within << " of " << series;
}

// Any order given, and any turn a longitude is written in (-360, 720...), is the same fit.
TEST(DriftFit, IsTheSameForAnyOrderAndTurn)
{
    const std::vector<Point> points = seriesOf({355, 0.3, 0.4, 30, 90, true}, 7);
    const drift::Fit first = *FitDrift(points).fit;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> turns(-2, 2);
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<Point> other = points;
        std::shuffle(other.begin(), other.end(), random);
        for (Point& p : other)
            p.longitude += 360 * turns(random);
        const drift::Fit fit = *FitDrift(other).fit;
        EXPECT_NEAR(fit.line.perDay, first.line.perDay, 1e-9);
        EXPECT_LT(apart(fit.line.at(90), first.line.at(90)), 1e-9);
        EXPECT_EQ(fit.rejectedIds, first.rejectedIds);
    }
}

// One measurement half a turn off does not move the turn of those after it.
TEST(DriftFit, HalfATurnOffIsOneOutlier)
{
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i)
        points.push_back({i + 1, double(i), turnOf(358 + 0.5 * i)});
    points[4].longitude = turnOf(points[4].longitude + 179);
    const drift::Fit fit = *FitDrift(points).fit;
    EXPECT_EQ(fit.rejectedIds, std::vector<int64_t>{5});
    EXPECT_NEAR(fit.line.perDay, 0.5, 1e-9);
    EXPECT_NEAR(fit.rms, 0, 1e-9);
}

TEST(DriftFit, NeedsThreeMeasurementsOverSomeTime)
{
    EXPECT_EQ(FitDrift({{1, 0, 10}, {2, 5, 11}}).fault, drift::Fault::TooFew);
    EXPECT_EQ(FitDrift({{1, 3, 10}, {2, 3, 11}, {3, 3, 12}}).fault, drift::Fault::NoSpan);
    // An exact line: no scatter, nothing rejected, however small the residuals' MAD.
    const drift::Fit exact = *FitDrift({{1, 0, 10}, {2, 1, 11}, {3, 2, 12}, {4, 4, 14}}).fit;
    EXPECT_TRUE(exact.rejectedIds.empty());
    EXPECT_NEAR(exact.line.perDay, 1, 1e-12);
}

}  // namespace
