#pragma once
// A feature's drift in longitude: the least-squares line of longitude against time through a
// series of measurements (the straight-line fit of any statistics text, e.g. Bevington &
// Robinson, Data Reduction and Error Analysis, ch. 6), the longitudes unwrapped across 0/360
// in time order, and the outliers set aside: those whose residual lies beyond 3 scaled median
// absolute deviations (1.4826 MAD, the standard deviation of normal residuals) from the
// median of the residuals kept, fitted again without them until the set no longer changes. Standard errors from the
// scatter of the residuals used, with n - 2 degrees of freedom. Time in days (UT, any origin),
// longitudes in degrees; no Qt.

#include <cstdint>
#include <optional>
#include <vector>

namespace drift {

struct Point {
    int64_t id;
    double day;
    double longitude;  // degrees, any turn
};

// The fitted line: longitude = lonAtMean + perDay (day - meanDay), unwrapped.
struct Line {
    double meanDay;
    double lonAtMean;
    double perDay;
    double scatter;  // s, the residuals' standard deviation with n - 2 degrees of freedom
    double sxx;      // the sum of (day - meanDay)^2
    int used;

    double at(double day) const;
    // The standard error of the line itself at a day (not of a new measurement).
    double seAt(double day) const;
    double perDaySe() const;
};

struct Fit {
    Line line;
    // Each point's longitude as fitted and whether it was set aside, in time order.
    std::vector<Point> points;
    std::vector<bool> rejected;
    std::vector<int64_t> rejectedIds;  // in time order
    double rms;                        // of the residuals used, degrees
};

// Why there is no fit.
enum class Fault { None, TooFew, NoSpan };

struct Outcome {
    std::optional<Fit> fit;
    Fault fault = Fault::None;
};

// A line needs three points for its scatter; rejection never leaves fewer.
constexpr int MinPoints = 3;
constexpr double RejectionMads = 3;
constexpr double MadToSd = 1.4826;
// Longitudes are measured to a tenth of a degree at best: a residual within a hundredth of
// the others is never an outlier, however tightly the rest fit.
constexpr double NoOutlierWithin = 0.01;

// The points in any order; ties in time keep their order by id.
Outcome FitDrift(std::vector<Point> points);

// Each longitude in time order brought to the turn nearest the median of the (at most five)
// unwrapped ones before it, so that one stray measurement never moves the turn of the rest.
void Unwrap(std::vector<Point>& pointsInTimeOrder);

}  // namespace drift
