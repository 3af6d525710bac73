// The chart's points are the phenomena library's own, its curves break where the library
// says a moon goes behind the disk or into the shadow, a chord between two points stays
// within a pixel of the moon's path, and its nights are those of the Sun 6 deg down.

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"
#include "observer/Site.h"
#include "phenomena/Phenomena.h"
#include "phenomena/RiseSet.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using chart::Month;

// The first and last months charted, the opposition of 2027 and a leap February.
const Month Months[] = {{1800, 1}, {2027, 2}, {2024, 2}, {2200, 12}};

const phenomena::Site Tokyo = observer::DefaultSite().place;

chart::Stroke expectedStroke(const phenomena::MoonState& s)
{
    return s.occulted   ? chart::Stroke::Hidden
           : s.eclipsed ? chart::Stroke::Eclipsed
                        : chart::Stroke::Seen;
}

TEST(MonthSamples, AreTheLibrarysPositionsFromMidnightToMidnight)
{
    for (const Month month : Months) {
        SCOPED_TRACE(std::to_string(month.year) + "-" + std::to_string(month.month));
        const chart::MonthSamples m = chart::SampleMonth(month, 60, std::nullopt);
        for (size_t i = 0; i < 4; ++i) {
            const std::vector<chart::Sample>& samples = m.moons[i].samples;
            ASSERT_EQ(m.moons[i].strokes.size() + 1, samples.size());
            EXPECT_EQ(samples.front().jdUt, m.span.jdUtFrom);
            EXPECT_EQ(samples.back().jdUt, m.span.jdUtTo);
            // At least every hour of the month, in time order.
            EXPECT_GE(samples.size(), size_t(m.span.days * 24 + 1));
            for (size_t k = 0; k < samples.size(); ++k) {
                const chart::Sample& s = samples[k];
                const phenomena::MoonState state = phenomena::StateAt(s.jdUt)[i];
                ASSERT_EQ(s.x, state.x);
                ASSERT_EQ(s.y, state.y);
                ASSERT_EQ(s.occulted, state.occulted);
                ASSERT_EQ(s.eclipsed, state.eclipsed);
                if (k > 0) {
                    ASSERT_LT(samples[k - 1].jdUt, s.jdUt);
                    ASSERT_LE(s.jdUt - samples[k - 1].jdUt, 1.0 / 24 + 1e-9);
                }
            }
        }
    }
}

TEST(MonthSamples, SpanFromMidnightJstToMidnightJst)
{
    // 00:00 JST is 15:00 UT the day before: 2027-01-31T15:00 UT is JD 2461437.125.
    const chart::Span feb = chart::SpanOf({2027, 2});
    EXPECT_DOUBLE_EQ(feb.jdUtFrom, 2461437.125);
    EXPECT_DOUBLE_EQ(feb.jdUtTo, 2461437.125 + 28);
    EXPECT_EQ(feb.days, 28);
    EXPECT_EQ(chart::SpanOf({2024, 2}).days, 29);
    EXPECT_EQ(chart::SpanOf({1900, 2}).days, 28);
    EXPECT_EQ(chart::SpanOf({2026, 12}).days, 31);
}

TEST(MonthSamples, MonthsStepAcrossYears)
{
    struct Case {
        Month from;
        int32_t months;
        Month to;
    } const cases[] = {
        {{2026, 12}, 1, {2027, 1}}, {{2027, 1}, -1, {2026, 12}}, {{2027, 2}, -14, {2025, 12}},
        {{2027, 2}, 23, {2029, 1}}, {{1800, 1}, -1, {1799, 12}}, {{2027, 2}, 0, {2027, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chart::Shifted(c.from, c.months), c.to) << c.from.year << "-" << c.from.month;
    // The month a JST instant falls in: 00:00 JST of 1 February begins February.
    const double feb = chart::SpanOf({2027, 2}).jdUtFrom;
    EXPECT_EQ(chart::MonthHolding(feb), (Month{2027, 2}));
    EXPECT_EQ(chart::MonthHolding(feb - 1.0 / 86400), (Month{2027, 1}));
    EXPECT_FALSE(chart::IsCharted({1799, 12}));
    EXPECT_TRUE(chart::IsCharted({1800, 1}));
    EXPECT_TRUE(chart::IsCharted({2200, 12}));
    EXPECT_FALSE(chart::IsCharted({2201, 1}));
}

// Anywhere inside a piece of a curve the library's state is the piece's stroke, and every
// occultation and eclipse of the month begins or ends a piece at its own instant.
TEST(MonthSamples, CurvesBreakExactlyWhereTheLibrarySaysTheMoonIsHidden)
{
    std::mt19937 random(20270211);
    for (const Month month : {Month{2027, 2}, Month{2026, 8}, Month{1995, 3}}) {
        SCOPED_TRACE(std::to_string(month.year) + "-" + std::to_string(month.month));
        const chart::MonthSamples m = chart::SampleMonth(month, 60, std::nullopt);
        std::uniform_real_distribution<double> within(0.02, 0.98);
        int hiddenPieces = 0;
        for (size_t i = 0; i < 4; ++i) {
            const chart::Curve& curve = m.moons[i];
            for (size_t k = 0; k < curve.strokes.size(); ++k) {
                const double a = curve.samples[k].jdUt;
                const double b = curve.samples[k + 1].jdUt;
                hiddenPieces += curve.strokes[k] == chart::Stroke::Hidden;
                for (int n = 0; n < 3; ++n) {
                    const double t = a + within(random) * (b - a);
                    ASSERT_EQ(curve.strokes[k], expectedStroke(phenomena::StateAt(t)[i]))
                        << "moon " << i + 1 << " at JD " << t;
                }
            }
        }
        EXPECT_GT(hiddenPieces, 10);
        using K = phenomena::EventKind;
        for (const phenomena::Event& e :
             phenomena::FindEvents(m.span.jdUtFrom, m.span.jdUtTo, {true, true, true, true})) {
            if (e.kind != K::OccultationDisappearance && e.kind != K::OccultationReappearance &&
                e.kind != K::EclipseDisappearance && e.kind != K::EclipseReappearance)
                continue;
            const chart::Curve& curve = m.moons[size_t(e.moon - 1)];
            const auto at = std::find_if(curve.samples.begin(), curve.samples.end(),
                                         [&](const chart::Sample& s) { return s.jdUt == e.jdUt; });
            ASSERT_NE(at, curve.samples.end()) << phenomena::CodeOf(e.kind) << " of " << e.moon;
            const size_t k = size_t(at - curve.samples.begin());
            if (k == 0 || k + 1 == curve.samples.size())
                continue;
            // A second either side, the pieces meeting there are the library's state.
            const auto stateAt = [&](double jdUt) {
                return expectedStroke(phenomena::StateAt(jdUt)[size_t(e.moon - 1)]);
            };
            EXPECT_EQ(curve.strokes[k - 1], stateAt(e.jdUt - 1.0 / 86400))
                << phenomena::CodeOf(e.kind) << " of " << e.moon << " at JD " << e.jdUt;
            EXPECT_EQ(curve.strokes[k], stateAt(e.jdUt + 1.0 / 86400))
                << phenomena::CodeOf(e.kind) << " of " << e.moon << " at JD " << e.jdUt;
        }
    }
}

// Halfway between two points, the moon's path lies within half a pixel of the straight
// line drawn between them, at any width the chart is drawn at.
TEST(MonthSamples, ChordsStayWithinAPixelOfThePath)
{
    for (const int32_t width : {chart::MinWidth, chart::DefaultWidth, 2500, chart::MaxWidth}) {
        const chart::MonthSamples m =
            chart::SampleMonth({2027, 2}, chart::StepMinutesFor(width), std::nullopt);
        const chart::Layout l = chart::LayoutOf(width, m.span, false);
        double worst = 0;
        for (size_t i = 0; i < 4; ++i) {
            const std::vector<chart::Sample>& s = m.moons[i].samples;
            for (size_t k = 0; k + 1 < s.size(); k += 3) {
                const double mid = (s[k].jdUt + s[k + 1].jdUt) / 2;
                const double drawn = (l.xOf(s[k].x) + l.xOf(s[k + 1].x)) / 2;
                worst = std::max(worst, std::fabs(l.xOf(phenomena::StateAt(mid)[i].x) - drawn));
            }
        }
        EXPECT_LT(worst, 0.5) << "width " << width;
    }
}

// Each night is the Sun 6 deg down from its beginning to its end, and the hours between
// nights have it above.
TEST(MonthSamples, NightsAreTheSunSixDegreesDown)
{
    struct Case {
        Month month;
        phenomena::Site site;
    } const cases[] = {
        {{2027, 2}, Tokyo},
        {{2027, 6}, {69.65, 18.96}},  // Tromsø: no night at all in June
        {{2027, 12}, {-33.87, 151.21}},
    };
    for (const Case& c : cases) {
        const chart::MonthSamples m = chart::SampleMonth(c.month, 60, c.site);
        const auto sunAt = [&](double jdUt) {
            return phenomena::HorizontalOf(phenomena::Body::Sun, c.site, jdUt).altitude;
        };
        double previousEnd = m.span.jdUtFrom;
        for (const chart::Interval& night : m.nights) {
            ASSERT_LT(night.jdUtFrom, night.jdUtTo);
            EXPECT_LT(sunAt((night.jdUtFrom + night.jdUtTo) / 2), -6);
            for (const double end : {night.jdUtFrom, night.jdUtTo}) {
                if (end != m.span.jdUtFrom && end != m.span.jdUtTo) {
                    EXPECT_NEAR(sunAt(end), -6, 0.01);
                }
            }
            if (night.jdUtFrom > previousEnd) {
                EXPECT_GT(sunAt((previousEnd + night.jdUtFrom) / 2), -6);
            }
            previousEnd = night.jdUtTo;
        }
        if (c.month.month == 6 && c.site.latitude > 60)
            EXPECT_TRUE(m.nights.empty());
        else
            EXPECT_GE(m.nights.size(), size_t(m.span.days - 1));
    }
}

}  // namespace
