#pragma once
// The chart written to a file a user names: SVG through Qt's SVG generator, PNG through
// QImage, each whole or not at all (written beside the file under another name and renamed).

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"

#include <QString>

namespace chart {

// Empty when written, else why not, as a sentence's end: "the folder does not exist".
QString WriteSvg(const QString& path, const MonthSamples& samples, const Layout& layout);
QString WritePng(const QString& path, const MonthSamples& samples, const Layout& layout);

}  // namespace chart
