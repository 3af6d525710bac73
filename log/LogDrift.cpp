#include "log/LogDrift.h"

#include "numeric/Calendar.h"
#include "observing/InstantFigures.h"
#include "observing/Instants.h"

#include <array>
#include <cmath>

namespace drift {

namespace {

double turnOf(double degrees) { return degrees - 360 * std::floor(degrees / 360); }

ephemeris::GrsTable grsTable()
{
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    return table;
}

}  // namespace

std::vector<Point> PointsIn(const std::vector<measurements::Measurement>& rows, int system)
{
    const ephemeris::GrsTable table = grsTable();
    std::vector<Point> points;
    points.reserve(rows.size());
    for (const measurements::Measurement& m : rows) {
        double longitude = m.longitude;
        if (m.system != system) {
            const std::array<double, 3>& cm = observing::FiguresOf(m.at, table).figures.geometric;
            longitude += cm[std::size_t(system - 1)] - cm[std::size_t(m.system - 1)];
        }
        points.push_back({m.id, observing::JdUtOf(m.at), longitude});
    }
    return points;
}

double LastUsedDay(const Fit& fit)
{
    for (std::size_t i = fit.points.size(); i-- > 0;)
        if (!fit.rejected[i])
            return fit.points[i].day;
    return fit.points.back().day;
}

observer::MeasuredGrs MeasuredGrsOf(const Fit& fit)
{
    const double last = LastUsedDay(fit);
    return {std::round(turnOf(fit.line.at(last)) * 100) / 100, observing::NearestSecondOf(last),
            std::round(fit.line.perDay * numeric::DaysPerMonth * 1000) / 1000};
}

std::vector<std::pair<double, double>> GrsPredictionAcross(double firstDay, double lastDay,
                                                           int samples)
{
    const ephemeris::GrsTable table = grsTable();
    std::vector<std::pair<double, double>> prediction;
    for (int k = 0; k <= samples; ++k) {
        const double day = firstDay + (lastDay - firstDay) * k / samples;
        prediction.push_back(
            {day, observing::FiguresOf(observing::NearestSecondOf(day), table).figures.grs});
    }
    return prediction;
}

}  // namespace drift
