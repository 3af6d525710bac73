#pragma once
// The month's chart painted with QPainter, for the window and the files alike: the days as
// bands down the page with their numbers and hour ticks, the night hours lighter than the
// day, Jupiter's band in the middle, the four moons' curves in their colours (broken while
// a moon is behind the disk, dashed while it is in the shadow), the title with the month and
// the orientation, and 東 / 西 at the top.

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"

#include <QColor>
#include <QString>

#include <optional>

class QPainter;

namespace chart {

// Each moon's colour, 1 Io .. 4 Callisto.
QColor MoonColour(int moon);
// Jupiter's band.
QColor JupiterColour();

// "2027年2月　ガリレオ衛星　正立像（双眼鏡：北が上、東が左）"
QString TitleOf(Month month, bool telescope);

// The chart at the layout's size, with a line across at markJdUt when one is given.
void PaintChart(QPainter& painter, const MonthSamples& samples, const Layout& layout,
                std::optional<double> markJdUt = std::nullopt);

}  // namespace chart
