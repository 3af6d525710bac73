#pragma once
// The chart written to a file a user names: SVG through Qt's SVG generator, PNG through
// QImage, each whole or not at all (written beside the file under another name and renamed).

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"

#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace chart {

// Any picture of that size painted by paint, written the same way: for the charts beside
// the month's.
using Paint = std::function<void(QPainter&)>;
QString WriteSvgOf(const QString& path, QSize size, const QString& title, const Paint& paint);
QString WritePngOf(const QString& path, QSize size, const Paint& paint);

// Empty when written, else why not, as a sentence's end: "the folder does not exist".
QString WriteSvg(const QString& path, const MonthSamples& samples, const Layout& layout);
QString WritePng(const QString& path, const MonthSamples& samples, const Layout& layout);

}  // namespace chart
