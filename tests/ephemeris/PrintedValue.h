// Published figures are rounded to a number of decimals; a result matches one when it
// lies within half a unit of the last printed digit. Rounded strings are never compared:
// several figures sit right on a rounding boundary.
#pragma once

#include <cmath>
#include <ostream>

namespace ephemeris_test {

inline double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// A published figure: its value and how many decimals it was printed with.
struct Printed {
  double value;
  int decimals;
};

inline std::ostream& operator<<(std::ostream& os, const Printed& p) {
  return os << p.value << " (" << p.decimals << " decimals)";
}

#define EXPECT_PRINTED(got, printed) \
  EXPECT_NEAR((got), (printed).value, ::ephemeris_test::HalfUnit((printed).decimals))

}  // namespace ephemeris_test
