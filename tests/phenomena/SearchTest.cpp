// The root finder and the minimiser on functions of the shapes the searches meet (a limb
// crossing's curve, a contact's kink, a crossing at the bracket's end) at Julian Days of the
// years they answer for, where a day's last digits are few.
#include "phenomena/Search.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using phenomena::TimeTolerance;

struct RootCase {
    const char* name;
    std::function<double(double)> f;  // of days from the root
    double from, to;                  // the bracket, days from the root
    // Within the tolerance a smooth function is a straight line, and the root lies far closer
    // than the tolerance; a kink there leaves only the tolerance.
    double within;
};

constexpr double Sharp = TimeTolerance / 100;

const RootCase RootCases[] = {
    {"straight", [](double d) { return 3 * d; }, -0.3, 0.2, Sharp},
    {"falling", [](double d) { return -d * 1e-4; }, -0.05, 0.5, Sharp},
    // A chord across a disk: the miss distance grows as a hyperbola from the closest point.
    {"limb", [](double d) { return std::hypot(0.6, 40 * (d + 0.02)) - 1; }, -0.02, 0.2, Sharp},
    {"kinked", [](double d) { return d < 0 ? d : 50 * d; }, -0.4, 0.01, TimeTolerance},
    {"steep cubic", [](double d) { return d * d * d + 1e-6 * d; }, -0.5, 0.001, Sharp},
    {"at an end", [](double d) { return d; }, 0.0, 0.3, Sharp},
    {"flat near the root", [](double d) { return std::tanh(d * 1e3); }, -0.2, 0.4, Sharp},
};

TEST(Search, EveryRootIsFoundWithinTheToleranceInsideItsBracket)
{
    // Roots on a day's last digit, where the search may land exactly, and between two.
    for (const double day : {2378496.5, 2460676.123456789, 2524958.5}) {
        for (const double offset : {0.0, 1e-9 / 3}) {
            const double root = day + offset;
            for (const RootCase& c : RootCases) {
                SCOPED_TRACE(c.name);
                const auto f = [&](double t) { return c.f(t - day - offset); };
                const double a = root + c.from, b = root + c.to;
                for (const bool reversed : {false, true}) {
                    const double found = reversed ? phenomena::RootBetween(f, b, f(b), a, f(a))
                                                  : phenomena::RootBetween(f, a, f(a), b, f(b));
                    EXPECT_NEAR(found, root, c.within);
                    EXPECT_GE(found, a);
                    EXPECT_LE(found, b);
                }
            }
        }
    }
}

TEST(Search, TheLeastValueIsFoundWithinTheTolerance)
{
    struct LeastCase {
        const char* name;
        std::function<double(double)> f;  // of days from the least value
        double from, to;
    };
    const LeastCase cases[] = {
        {"parabola", [](double d) { return 0.02 + d * d; }, -0.5, 0.3},
        {"approach", [](double d) { return std::hypot(0.01, 2 * d); }, -0.05, 1.0},
        {"vee", [](double d) { return std::fabs(d); }, -0.7, 0.05},
    };
    for (const double least : {2378496.5, 2461420.9233687883}) {
        for (const LeastCase& c : cases) {
            SCOPED_TRACE(c.name);
            const double found = phenomena::LeastBetween([&](double t) { return c.f(t - least); },
                                                         least + c.from, least + c.to);
            // A smooth minimum is flat: its instant is as sharp as the square root of the
            // values' precision, which a few tolerances cover for these curvatures.
            EXPECT_NEAR(found, least, 4 * TimeTolerance);
        }
    }
}

}  // namespace
