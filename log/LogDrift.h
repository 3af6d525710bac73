#pragma once
// A feature's drift from the log's rows, as the window and the command line both take it:
// the rows as points of one system (UT Julian Days; a row of another system carried by the
// central meridians' difference at its instant, the figures of observing/), the GRS setting
// a System II fit gives, and the built-in prediction the drift chart draws beside it. No Qt.

#include "log/DriftFit.h"
#include "log/Measurement.h"
#include "observer/MeasuredGrs.h"

#include <utility>
#include <vector>

namespace drift {

// The rows' points in the system (1, 2 or 3), in the rows' order.
std::vector<Point> PointsIn(const std::vector<measurements::Measurement>& rows, int system);

// The day of the last point the fit used.
double LastUsedDay(const Fit& fit);

// What a System II fit of the GRS stores: the longitude at the last point used (in 0..360,
// to a hundredth of a degree), that instant to the second and the drift in degrees a month
// (to a thousandth), the figures the fit's row shows. The drift is not bounded here.
observer::MeasuredGrs MeasuredGrsOf(const Fit& fit);

// The built-in GRS prediction (System II) at `samples` + 1 even steps from firstDay to
// lastDay (UT Julian Days), as the drift chart's prediction.
std::vector<std::pair<double, double>> GrsPredictionAcross(double firstDay, double lastDay,
                                                           int samples);

}  // namespace drift
