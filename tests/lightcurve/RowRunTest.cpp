// A row's run within a distance is exactly the cells the comparison itself passes, whatever
// the centre, the distance, the row's offset and the clipping: against every cell tested.
#include "lightcurve/RowRun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

bool passes(int x, double cx, double dy, double limit, bool strict)
{
    const double r = (x - cx) * (x - cx) + dy;
    return strict ? r < limit : r <= limit;
}

void expectExact(double cx, double dy, double limit, bool strict, int from, int to)
{
    const lightcurve::Run run = lightcurve::RunWithin(cx, dy, limit, strict, from, to);
    for (int x = from - 1; x <= to + 1; ++x) {
        const bool inside = x >= run.first && x <= run.last;
        const bool expected = x >= from && x <= to && passes(x, cx, dy, limit, strict);
        ASSERT_EQ(inside, expected)
            << "x " << x << " centre " << cx << " dy " << dy << " limit " << limit
            << (strict ? " strict" : "") << " row " << from << ".." << to;
    }
}

TEST(RowRunTest, HoldsExactlyTheCellsThatPass)
{
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> centre(-20, 80), radius(0, 30), share(0, 1.2);
    std::uniform_int_distribution<int> edge(-10, 70);
    for (int i = 0; i < 200000; ++i) {
        const double r = radius(random), limit = r * r;
        const double dy = limit * share(random);
        int from = edge(random), to = edge(random);
        if (from > to)
            std::swap(from, to);
        // Whole and half-cell centres, and a limit that is some cell's own squared distance,
        // put cells on the comparison's edge, where a root found by sqrt may be a cell off.
        const double cx = i % 3 == 0   ? std::round(centre(random))
                          : i % 3 == 1 ? std::round(centre(random)) + 0.5
                                       : centre(random);
        const int onEdge = edge(random);
        const double squaredLimit = i % 4 == 0   ? (onEdge - cx) * (onEdge - cx) + dy
                                    : i % 4 == 1 ? std::round(limit)
                                                 : limit;
        expectExact(cx, dy, squaredLimit, i % 2 == 0, from, to);
        if (HasFatalFailure())
            return;
    }
}

TEST(RowRunTest, EmptyAndDegenerateRows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double cx, dy, limit;
        int from, to;
    };
    for (const Case c :
         {Case{5, 0, 0, 0, 10}, Case{5.5, 0, 0, 0, 10}, Case{5, 1, 0.5, 0, 10},
          Case{5, 0, 100, 3, 2}, Case{-1e9, 0, 4, 0, 10}, Case{1e9, 0, 4, 0, 10},
          Case{nan, 0, 4, 0, 10}, Case{5, nan, 4, 0, 10}, Case{5, 0, nan, 0, 10},
          Case{5, 0, inf, 0, 10}, Case{5, -4, 0, 0, 10},
          // Cells on the edge that sqrt's root leaves a cell outside, left and right.
          Case{57.467814855833623, 487.33332740279775, 1187.8785506454847, 0, 80},
          Case{-9.8916040784186219, 34.001991128203805, 81.496197901879981, -20, 10}})
        for (const bool strict : {false, true})
            expectExact(c.cx, c.dy, c.limit, strict, c.from, c.to);
}

}  // namespace
