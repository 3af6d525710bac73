#include "log/DriftFit.h"

#include <algorithm>
#include <cmath>

namespace drift {

namespace {

constexpr double FullTurn = 360;
constexpr std::size_t UnwrapWindow = 5;
// Passes settle in a few; the bound ends a set of points that would take turns forever.
constexpr int MaxPasses = 100;

double median(std::vector<double> values)
{
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(half), values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1)
        return upper;
    return (*std::max_element(values.begin(), values.begin() + std::ptrdiff_t(half)) + upper) / 2;
}

// The least-squares line through the points marked used; nothing when they span no time.
std::optional<Line> lineThrough(const std::vector<Point>& points, const std::vector<bool>& out)
{
    double sumDay = 0;
    double sumLon = 0;
    int n = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (out[i])
            continue;
        sumDay += points[i].day;
        sumLon += points[i].longitude;
        ++n;
    }
    const double meanDay = sumDay / n;
    const double meanLon = sumLon / n;
    double sxx = 0;
    double sxy = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (out[i])
            continue;
        const double dx = points[i].day - meanDay;
        sxx += dx * dx;
        sxy += dx * (points[i].longitude - meanLon);
    }
    if (!(sxx > 0))
        return std::nullopt;
    Line line{meanDay, meanLon, sxy / sxx, 0, sxx, n};
    double squares = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!out[i]) {
            const double r = points[i].longitude - line.at(points[i].day);
            squares += r * r;
        }
    }
    line.scatter = std::sqrt(squares / (n - 2));
    return line;
}

}  // namespace

double Line::at(double day) const { return lonAtMean + perDay * (day - meanDay); }

double Line::seAt(double day) const
{
    const double dx = day - meanDay;
    return scatter * std::sqrt(1.0 / used + dx * dx / sxx);
}

double Line::perDaySe() const { return scatter / std::sqrt(sxx); }

void Unwrap(std::vector<Point>& points)
{
    std::vector<double> recent;
    for (Point& p : points) {
        if (!recent.empty()) {
            const double reference = median(recent);
            p.longitude -= FullTurn * std::round((p.longitude - reference) / FullTurn);
        }
        recent.push_back(p.longitude);
        if (recent.size() > UnwrapWindow)
            recent.erase(recent.begin());
    }
}

Outcome FitDrift(std::vector<Point> points)
{
    if (points.size() < std::size_t(MinPoints))
        return {std::nullopt, Fault::TooFew};
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.day < b.day || (a.day == b.day && a.id < b.id);
    });
    Unwrap(points);

    std::vector<bool> out(points.size(), false);
    std::optional<Line> line = lineThrough(points, out);
    if (!line)
        return {std::nullopt, Fault::NoSpan};
    // Each pass judges every point against the line through those kept, so one set aside
    // while the outliers still tilted the line comes back once they no longer do.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        std::vector<double> residuals;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!out[i])
                residuals.push_back(points[i].longitude - line->at(points[i].day));
        }
        const double middle = median(residuals);
        for (double& r : residuals)
            r = std::fabs(r - middle);
        const double limit = std::max(RejectionMads * MadToSd * median(residuals), NoOutlierWithin);
        std::vector<bool> next(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            next[i] = std::fabs(points[i].longitude - line->at(points[i].day) - middle) > limit;
        if (next == out || std::count(next.begin(), next.end(), false) < MinPoints)
            break;
        const std::optional<Line> refitted = lineThrough(points, next);
        if (!refitted)
            break;
        out = std::move(next);
        line = refitted;
    }

    Fit fit{*line, points, out, {}, 0};
    double squares = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (out[i]) {
            fit.rejectedIds.push_back(points[i].id);
        } else {
            const double r = points[i].longitude - line->at(points[i].day);
            squares += r * r;
        }
    }
    fit.rms = std::sqrt(squares / line->used);
    return {std::move(fit), Fault::None};
}

}  // namespace drift
