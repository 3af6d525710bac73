#include "lightcurve/PredictedCurve.h"

#include "numeric/Calendar.h"
#include "phenomena/MutualGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lightcurve {

namespace {

constexpr double SecondsPerDay = numeric::SecondsPerDay;
constexpr double SampleSeconds = 1;
// The moons' visual magnitudes at unit distance and zero phase, V(1,0) (JPL's physical
// parameters of the planetary satellites): Io, Europa, Ganymede, Callisto.
constexpr std::array<double, 4> MagnitudeAtUnitDistance = {-1.68, -1.41, -2.09, -1.05};

}  // namespace

double RelativeBrightness(int moon)
{
    return std::pow(
        10.0, -0.4 * (MagnitudeAtUnitDistance[std::size_t(moon - 1)] - MagnitudeAtUnitDistance[0]));
}

PredictedCurve::PredictedCurve(const phenomena::MutualEvent& event)
    : event_(event)
    , share_(event.kind == phenomena::MutualKind::Occultation
                 ? RelativeBrightness(event.passive) /
                       (RelativeBrightness(event.passive) + RelativeBrightness(event.active))
                 : 1.0)
    , firstJd_(event.beginJdUt)
{
    const auto count =
        std::size_t(std::ceil((event.endJdUt - event.beginJdUt) * SecondsPerDay / SampleSeconds)) +
        1;
    std::vector<double> instants(count);
    for (std::size_t i = 0; i < count; ++i)
        instants[i] = firstJd_ + double(i) * SampleSeconds / SecondsPerDay;
    const std::vector<phenomena::Approach> approaches = phenomena::ApproachesOf(event, instants);
    light_.reserve(count);
    for (const phenomena::Approach& a : approaches)
        light_.push_back(1 - share_ * phenomena::DropOf(a));
    depth_ = 1 - *std::min_element(light_.begin(), light_.end());
}

double PredictedCurve::at(double jdUt) const
{
    const double position = (jdUt - firstJd_) * SecondsPerDay / SampleSeconds;
    if (!(position > 0) || position >= double(light_.size() - 1))
        return 1;
    const auto i = std::size_t(position);
    const double f = position - double(i);
    return light_[i] + f * (light_[i + 1] - light_[i]);
}

}  // namespace lightcurve
