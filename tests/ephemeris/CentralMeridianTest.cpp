#include "PrintedValue.h"
#include "ephemeris/Internal.h"
#include "ephemeris/ephemeris.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using ephemeris::DegToRad;
using ephemeris::detail::MeridianTrace;
using ephemeris_test::Printed;
using ephemeris_test::Quantity;
using ephemeris_test::QuantityName;

// The reference instant, 1 January 2000, 12h UT. Its figures are the reference values of
// the program's ephemeris, worked with the same method and constants to the decimals given;
// they are not printed in Meeus's book, whose worked examples use other instants.
double Jd2000() { return ephemeris::JulianDay(2000, 1, 1.5); }

struct Outputs {
    double cmI, cmII, cmIII, jupiterJ, phaseCorr;
};

Outputs Compute(double jd)
{
    Outputs o{};
    ephemeris::CentralMeridian(jd, o.cmI, o.cmII, o.cmIII, o.jupiterJ, o.phaseCorr);
    return o;
}

// ---- outputs through the public interface -----------------------------------------

class CentralMeridianOutputTest : public testing::TestWithParam<Quantity<Outputs>> {};

TEST_P(CentralMeridianOutputTest, MatchesReferenceValue)
{
    EXPECT_PRINTED(GetParam().get(Compute(Jd2000())), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Jd2000, CentralMeridianOutputTest,
    testing::Values(
        Quantity<Outputs>{"SystemI", [](const Outputs& o) { return o.cmI; }, {197.1840276, 7}},
        Quantity<Outputs>{"SystemII", [](const Outputs& o) { return o.cmII; }, {173.6322550, 7}},
        Quantity<Outputs>{"SystemIII", [](const Outputs& o) { return o.cmIII; }, {56.1653443, 7}},
        Quantity<Outputs>{"JupiterJ", [](const Outputs& o) { return o.jupiterJ; }, {66.0740839, 7}},
        Quantity<Outputs>{
            "PhaseCorr", [](const Outputs& o) { return o.phaseCorr; }, {0.5285873, 7}}),
    QuantityName<Outputs>);

// ---- intermediate quantities --------------------------------------------------------

class CentralMeridianTraceTest : public testing::TestWithParam<Quantity<MeridianTrace>> {};

TEST_P(CentralMeridianTraceTest, MatchesReferenceValue)
{
    EXPECT_PRINTED(GetParam().get(ephemeris::detail::TraceCentralMeridian(Jd2000())),
                   GetParam().want);
}

using MT = Quantity<MeridianTrace>;
INSTANTIATE_TEST_SUITE_P(
    Jd2000, CentralMeridianTraceTest,
    testing::Values(
        MT{"V", [](const MeridianTrace& m) { return m.V; }, {172.7400008, 7}},
        MT{"M", [](const MeridianTrace& m) { return m.M; }, {357.5297211, 7}},
        MT{"N", [](const MeridianTrace& m) { return m.N; }, {20.0616372, 7}},
        MT{"A", [](const MeridianTrace& m) { return m.A; }, {-0.0842611, 7}},
        MT{"B", [](const MeridianTrace& m) { return m.B; }, {2.0138013, 7}},
        MT{"K", [](const MeridianTrace& m) { return m.K; }, {63.9760214, 7}},
        MT{"R", [](const MeridianTrace& m) { return m.R; }, {0.9833060, 7}},
        MT{"r", [](const MeridianTrace& m) { return m.r; }, {4.9672631, 7}},
        MT{"Delta", [](const MeridianTrace& m) { return m.Delta; }, {4.6211051, 7}},
        MT{"PhaseAngle", [](const MeridianTrace& m) { return m.psi / DegToRad; }, {11.0235034, 7}}),
    QuantityName<MeridianTrace>);

// ---- behaviour over many instants ---------------------------------------------------

// Every 37 days over two Jovian years from 1990.
template <typename Check>
void ForEachSweepInstant(Check check)
{
    const double start = ephemeris::JulianDay(1990, 1, 1);
    for (int step = 0; step < 240; ++step) {
        const double jd = start + 37.0 * step;
        SCOPED_TRACE(testing::Message() << "jd " << jd);
        check(jd);
    }
}

TEST(CentralMeridian, LongitudesLieInOneTurn)
{
    ForEachSweepInstant([](double jd) {
        const Outputs o = Compute(jd);
        for (double v : {o.cmI, o.cmII, o.cmIII, o.jupiterJ}) {
            EXPECT_GE(v, 0.0);
            EXPECT_LT(v, 360.0);
        }
    });
}

// By the law of cosines the correction is 57.2958 sin^2(psi / 2): never negative, at
// most about 0.6 degree, and tied to the phase angle of the same instant.
TEST(CentralMeridian, PhaseCorrectionFollowsThePhaseAngle)
{
    ForEachSweepInstant([](double jd) {
        const double s = std::sin(ephemeris::detail::TraceCentralMeridian(jd).psi / 2.0);
        const double phaseCorr = Compute(jd).phaseCorr;
        EXPECT_NEAR(phaseCorr, 57.2958 * s * s, 1e-9);
        EXPECT_GE(phaseCorr, 0.0);
        EXPECT_LT(phaseCorr, 0.65);
    });
}

}  // namespace

// A pin against change, not an outside value: this code's own results at the reference
// instant, recorded to the last bits. The seven-decimal figures cannot tell the program's
// degree factor from pi/180 (they differ in the eleventh digit); these can, and any change
// of a constant or of the order of operations shows here.
TEST(WorkedExample, AgreesToTheLastBits)
{
    const double jd = ephemeris::JulianDay(2000, 1, 1.5);
    EXPECT_DOUBLE_EQ(jd, 2451545.0007316);
    double cmI, cmII, cmIII, jupiterJ, phaseCorr;
    ephemeris::CentralMeridian(jd, cmI, cmII, cmIII, jupiterJ, phaseCorr);
    EXPECT_DOUBLE_EQ(cmI, 197.18402762834964);
    EXPECT_DOUBLE_EQ(cmII, 173.63225495211549);
    EXPECT_DOUBLE_EQ(cmIII, 56.16534427477319);
    EXPECT_DOUBLE_EQ(jupiterJ, 66.074083864209314);
    EXPECT_DOUBLE_EQ(phaseCorr, 0.52858731085788213);

    const double d = jd - 2415020.0;
    const ephemeris::JupiterGeom geom = ephemeris::JupiterGeometry(d);
    EXPECT_DOUBLE_EQ(geom.Psi, 11.024098705979197);
    EXPECT_DOUBLE_EQ(geom.DE, 2.8950525098803208);
    const ephemeris::MoonSet moons = ephemeris::MoonPositions(d, geom);
    EXPECT_DOUBLE_EQ(moons.X[0], 1.3079439174604477);
    EXPECT_DOUBLE_EQ(moons.X[3], -21.356739996945073);
}
