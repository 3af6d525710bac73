// Reference figures are rounded to a number of decimals; a result matches one when it
// lies within half a unit of the last printed digit. Rounded strings are never compared:
// several figures sit right on a rounding boundary.
#pragma once

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ephemeris_test {

inline double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// A reference figure: its value and how many decimals it was printed with.
struct Printed {
    double value;
    int decimals;
};

inline std::ostream& operator<<(std::ostream& os, const Printed& p)
{
    return os << p.value << " (" << p.decimals << " decimals)";
}

// One published quantity of a record, for a table of parameterised cases named after it.
template <typename Record>
struct Quantity {
    const char* name;
    double (*get)(const Record&);
    Printed want;
};

template <typename Record>
std::ostream& operator<<(std::ostream& os, const Quantity<Record>& q)
{
    return os << q.name << " = " << q.want;
}

template <typename Record>
std::string QuantityName(const testing::TestParamInfo<Quantity<Record>>& info)
{
    return info.param.name;
}

#define EXPECT_PRINTED(got, printed)                                                               \
    EXPECT_NEAR((got), (printed).value, ::ephemeris_test::HalfUnit((printed).decimals))

}  // namespace ephemeris_test
