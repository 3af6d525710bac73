#pragma once
// The chart written to a file a user names, the name's bytes as given: SVG through Qt's SVG
// generator, PNG through QImage, each whole or not at all (see WholeFile).

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace chart {

// Empty when written, else why not, as a sentence's end: "the folder does not exist".
QString WriteSvg(const QByteArray& name, const MonthSamples& samples, const Layout& layout);
QString WritePng(const QByteArray& name, const MonthSamples& samples, const Layout& layout);

// Any picture of that size painted by paint, written the same way: for the charts beside
// the month's.
using Paint = std::function<void(QPainter&)>;
QString WriteSvgOf(const QByteArray& name, QSize size, const QString& title, const Paint& paint);
QString WritePngOf(const QByteArray& name, QSize size, const Paint& paint);

}  // namespace chart
