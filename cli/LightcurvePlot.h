#pragma once
// The light curve's plot: the normalised points through the event, the predicted curve
// shifted by the fitted O-C, and unshifted, dashed; minutes from the predicted maximum
// across, the normalised light up. Written whole as SVG or PNG (QtGui, QtSvg), or not at all.

#include "lightcurve/Reduction.h"

#include <QString>

namespace cli {

// The empty string when written, else why not.
QString WriteLightcurvePlot(const QString& path, bool svg, const lightcurve::Reduction& reduction,
                            const lightcurve::PredictedCurve& curve, const QString& title);

}  // namespace cli
