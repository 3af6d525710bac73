#pragma once
// The observed ratio fitted to the predicted curve shifted in time: ratio = level * (1 -
// k (1 - p(t - shift))), the level and k by linear least squares at each shift, the shift by
// a scan of whole seconds and Brent's minimiser about the best. The shift's 1 sigma is the
// covariance of the three parameters scaled by the residuals' variance.

#include "lightcurve/PredictedCurve.h"

#include <optional>
#include <vector>

namespace lightcurve {

struct CurvePoint {
    double jdUt;
    double ratio;
};

struct CurveFit {
    double ocSeconds = 0;       // observed minus computed
    double ocSigmaSeconds = 0;  // 1 sigma
    double level = 1;           // the ratio outside the event
    double depthObserved = 0;   // k times the predicted depth
    double depthPredicted = 0;
    // The residuals' mean square over that of the points outside the event, per degree of
    // freedom: near 1 when the curve's shape fits as well as the noise allows.
    double chi2 = 0;
    int points = 0;
};

// None when fewer than 8 points fall within the event and the shifts tried about it, or
// the event loses no light.
std::optional<CurveFit> FitCurve(const std::vector<CurvePoint>& points, const PredictedCurve& curve,
                                 double reachSeconds);

}  // namespace lightcurve
