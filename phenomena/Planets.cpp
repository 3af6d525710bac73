#include "phenomena/Planets.h"

#include "phenomena/Vsop87.h"

#include <cmath>

namespace phenomena {

Vec3 Vsop87Positions::earth(double jde) const { return HeliocentricPosition(Vsop87Earth, jde); }
Vec3 Vsop87Positions::jupiter(double jde) const { return HeliocentricPosition(Vsop87Jupiter, jde); }

Vec3 PlanetTable::earth(double jde) const { return interpolate(jde, &Day::earth); }
Vec3 PlanetTable::jupiter(double jde) const { return interpolate(jde, &Day::jupiter); }

const PlanetTable::Day& PlanetTable::day(long number) const
{
    if (days_.empty())
        firstDay_ = number;
    if (number < firstDay_) {
        days_.insert(days_.begin(), std::size_t(firstDay_ - number), std::nullopt);
        firstDay_ = number;
    }
    const auto index = std::size_t(number - firstDay_);
    if (index >= days_.size())
        days_.resize(index + 1);
    std::optional<Day>& d = days_[index];
    if (!d) {
        const double jde = double(number);
        d = Day{HeliocentricPosition(Vsop87Earth, jde), HeliocentricPosition(Vsop87Jupiter, jde)};
    }
    return *d;
}

template <typename Member>
Vec3 PlanetTable::interpolate(double jde, Member member) const
{
    const auto n = long(std::floor(jde));
    const double u = jde - double(n);  // in [0, 1), between the second and third day
    // Lagrange's cubic through the days n - 1 .. n + 2.
    const double w0 = -u * (u - 1) * (u - 2) / 6;
    const double w1 = (u + 1) * (u - 1) * (u - 2) / 2;
    const double w2 = -(u + 1) * u * (u - 2) / 2;
    const double w3 = (u + 1) * u * (u - 1) / 6;
    const Vec3 p0 = day(n - 1).*member;
    const Vec3 p1 = day(n).*member;
    const Vec3 p2 = day(n + 1).*member;
    const Vec3 p3 = day(n + 2).*member;
    return w0 * p0 + w1 * p1 + w2 * p2 + w3 * p3;
}

}  // namespace phenomena
