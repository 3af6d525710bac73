#include "PrintedValue.h"
#include "ephemeris/Internal.h"
#include "ephemeris/ephemeris.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using ephemeris::JupiterGeom;
using ephemeris::detail::GeometryTrace;
using ephemeris_test::Printed;
using ephemeris_test::Quantity;
using ephemeris_test::QuantityName;

// The reference instant, 1 January 2000, 12h UT. Its figures are the reference values of
// the program's ephemeris, worked with the same method and constants to the decimals given;
// they are not printed in Meeus's book, whose worked examples use other instants.
// Days from JD 2415020.0 to it.
double D2000() { return ephemeris::JulianDay(2000, 1, 1.5) - 2415020.0; }

class JupiterGeometryTest : public testing::TestWithParam<Quantity<JupiterGeom>> {};

TEST_P(JupiterGeometryTest, MatchesReferenceValue)
{
    EXPECT_PRINTED(GetParam().get(ephemeris::JupiterGeometry(D2000())), GetParam().want);
}

using GQ = Quantity<JupiterGeom>;
INSTANTIATE_TEST_SUITE_P(
    D2000, JupiterGeometryTest,
    testing::Values(GQ{"B", [](const JupiterGeom& g) { return g.B; }, {2.0105566, 7}},
                    GQ{"R", [](const JupiterGeom& g) { return g.R; }, {0.9832961, 7}},
                    GQ{"r", [](const JupiterGeom& g) { return g.r; }, {4.9673440, 7}},
                    GQ{"Delta", [](const JupiterGeom& g) { return g.Delta; }, {4.6214600, 7}},
                    GQ{"Psi", [](const JupiterGeom& g) { return g.Psi; }, {11.0240987, 7}},
                    GQ{"DE", [](const JupiterGeom& g) { return g.DE; }, {2.8950525, 7}}),
    QuantityName<JupiterGeom>);

class JupiterGeometryTraceTest : public testing::TestWithParam<Quantity<GeometryTrace>> {};

TEST_P(JupiterGeometryTraceTest, MatchesReferenceValue)
{
    EXPECT_PRINTED(GetParam().get(ephemeris::detail::TraceJupiterGeometry(D2000())),
                   GetParam().want);
}

using TQ = Quantity<GeometryTrace>;
INSTANTIATE_TEST_SUITE_P(
    D2000, JupiterGeometryTraceTest,
    testing::Values(TQ{"V", [](const GeometryTrace& g) { return g.V; }, {175.3871526, 7}},
                    TQ{"M", [](const GeometryTrace& g) { return g.M; }, {357.5276786, 7}},
                    TQ{"N", [](const GeometryTrace& g) { return g.N; }, {20.0451827, 7}},
                    TQ{"J", [](const GeometryTrace& g) { return g.J; }, {66.0874184, 7}},
                    TQ{"A", [](const GeometryTrace& g) { return g.A; }, {-0.0843739, 7}},
                    TQ{"K", [](const GeometryTrace& g) { return g.K; }, {63.9924879, 7}},
                    TQ{"lambda", [](const GeometryTrace& g) { return g.lambda; }, {34.9859318, 7}},
                    TQ{"DS", [](const GeometryTrace& g) { return g.DS; }, {3.0184551, 7}}),
    QuantityName<GeometryTrace>);

TEST(JupiterGeometry, TermsMatchReferenceValues)
{
    EXPECT_PRINTED(ephemeris::TermV(D2000()), (Printed{175.3871526, 7}));
    EXPECT_PRINTED(ephemeris::TermB(20.0451827), (Printed{2.0105566, 7}));
}

// K = A + J - B stays unreduced: with J just past 0 and B positive it falls below 0
// at some instants, and with J near 360 and B negative above a full turn.
TEST(JupiterGeometry, KIsNotReduced)
{
    bool below = false;
    bool above = false;
    for (int day = 0; day < 12 * 366; ++day) {
        const double k = ephemeris::detail::TraceJupiterGeometry(D2000() + day).K;
        below = below || k < 0.0;
        above = above || k >= 360.0;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
}

}  // namespace
