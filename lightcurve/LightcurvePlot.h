#pragma once
// The light curve's plot: the normalised points through the event, the predicted curve
// shifted by the fitted O-C, and unshifted, dashed; minutes from the predicted maximum
// across, the normalised light up. Painted for the window, or written whole as SVG or PNG
// (QtGui, QtSvg), or not at all.

#include "lightcurve/Reduction.h"

#include <QSize>
#include <QString>

class QPainter;

namespace lightcurve {

// The plot's size, the painter's units.
constexpr QSize LightcurvePlotSize(900, 520);

// The plot's title: the event, its predicted maximum (JST), the O-C and the depths.
QString LightcurvePlotTitle(const Reduction& reduction, const PredictedCurve& curve);

// The plot painted over (0, 0) to LightcurvePlotSize.
void PaintLightcurvePlot(QPainter& painter, const Reduction& reduction, const PredictedCurve& curve,
                         const QString& title);

// The empty string when written, else why not.
QString WriteLightcurvePlot(const QString& path, bool svg, const lightcurve::Reduction& reduction,
                            const lightcurve::PredictedCurve& curve, const QString& title);

}  // namespace lightcurve
