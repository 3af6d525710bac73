#pragma once
// The chart written to a file a user names, the name's bytes as given: SVG through Qt's SVG
// generator, PNG through QImage, each whole or not at all (see WholeFile).

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"

#include <QByteArray>
#include <QString>

namespace chart {

// Empty when written, else why not, as a sentence's end: "the folder does not exist".
QString WriteSvg(const QByteArray& name, const MonthSamples& samples, const Layout& layout);
QString WritePng(const QByteArray& name, const MonthSamples& samples, const Layout& layout);

}  // namespace chart
