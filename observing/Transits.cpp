#include "observing/Transits.h"

#include <algorithm>
#include <cmath>

namespace observing {

namespace {

constexpr int64_t Minute = 60;
// The offset grows by about 36 degrees an hour (System II turns 870 degrees a day, the
// spot hardly moves), so within an hour it crosses zero at most once and never wraps
// back: a crossing lies between two hourly samples exactly when their signs show it.
constexpr int64_t Sample = 60 * Minute;

int64_t floorToMinute(int64_t seconds) { return seconds - ((seconds % Minute) + Minute) % Minute; }

}  // namespace

double MeridianOffset(const InstantFigures& f, const std::optional<observer::MeasuredGrs>& measured)
{
    const double x = f.figures.geometric[1] - GrsFor(f, measured);
    return x - 360 * std::floor((x + 180) / 360);
}

std::vector<Transit> Transits(observer::Instant from, observer::Instant to,
                              const std::optional<observer::MeasuredGrs>& measured,
                              const ephemeris::GrsTable& grsTable)
{
    // The whole minutes of the range, each compared with the minute before it.
    const int64_t firstFloor = floorToMinute(from.seconds);
    const int64_t first =
        firstFloor == from.seconds && from.fraction == 0 ? firstFloor : firstFloor + Minute;
    const int64_t last = floorToMinute(to.seconds);
    std::vector<Transit> transits;
    if (first > last)
        return transits;

    const auto offsetAt = [&](int64_t seconds) {
        return MeridianOffset(FiguresOf({seconds, 0}, grsTable), measured);
    };
    int64_t before = first - Minute;
    double offsetBefore = offsetAt(before);
    while (before < last) {
        const int64_t after = std::min(before + Sample, last);
        const double offsetAfter = offsetAt(after);
        if (offsetBefore < 0 && offsetAfter >= 0) {
            // The offset only grows within the span: halve it down to one minute.
            int64_t below = before;
            int64_t atOrAbove = after;
            while (atOrAbove - below > Minute) {
                const int64_t middle = below + (atOrAbove - below) / Minute / 2 * Minute;
                (offsetAt(middle) >= 0 ? atOrAbove : below) = middle;
            }
            const InstantFigures f = FiguresOf({atOrAbove, 0}, grsTable);
            transits.push_back({f, GrsFor(f, measured)});
        }
        before = after;
        offsetBefore = offsetAfter;
    }
    return transits;
}

}  // namespace observing
