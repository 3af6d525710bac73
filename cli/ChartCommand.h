#pragma once
// `tavorin chart`: the month's chart of the Galilean moons written as SVG or PNG, or its
// sampled points printed as CSV. It paints text, so it runs on a QGuiApplication.

#include "cli/Commands.h"

#include <QStringList>

namespace chart {

// Follows "tavorin chart ARGUMENTS..." and returns the exit status, as cli::Run does.
int RunChartCommand(const QStringList& arguments, const cli::Streams& streams);

}  // namespace chart
