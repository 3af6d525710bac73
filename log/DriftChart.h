#pragma once
// A feature's drift chart, painted with QPainter for the files and the window alike:
// longitude (unwrapped, labelled in 0..360) up the page against the date (UT) across it, the
// measurements as dots (those the fit set aside hollow), the fitted line within its band of
// one standard error, and, for the GRS, the built-in prediction's line for comparison.

#include "log/DriftFit.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace drift {

// What the chart shows; the fit's days are UT Julian Days.
struct ChartData {
    std::string feature;
    int system = 2;
    Fit fit;
    // The built-in prediction as (UT Julian Day, longitude) pairs in time order; empty for
    // any feature but the GRS.
    std::vector<std::pair<double, double>> prediction;
};

constexpr int DefaultChartWidth = 900;
constexpr int MinChartWidth = 400;
constexpr int MaxChartWidth = 4000;

struct ChartLayout {
    QSize size;
    double left, right, top, bottom;  // the plot's edges, pixels
    double firstDay, lastDay;         // UT Julian Days at its left and right edges
    double lowLon, highLon;           // unwrapped longitudes at its bottom and top edges
    double unit;                      // a pixel of the chart 900 pixels wide

    double xOf(double day) const;
    double yOf(double longitude) const;
};

// The plot spans the measurements and the fitted line's band, with a margin, and the
// prediction when it lies within 20 degrees (or the measurements' own span) of them.
ChartLayout DriftLayoutOf(const ChartData& data, int width);

// "GRS　体系Ⅱ経度のドリフト　+2.366 ± 0.032 度／月"
QString DriftTitleOf(const ChartData& data);

// The colours of the measurements, the fitted line and the prediction.
QColor MeasurementColour();
QColor FitColour();
QColor PredictionColour();

void PaintDriftChart(QPainter& painter, const ChartData& data, const ChartLayout& layout);

}  // namespace drift
