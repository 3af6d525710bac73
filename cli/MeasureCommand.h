#pragma once
// `tavorin measure IMAGE`: Jupiter's outline on the observer's image, found or given, and the
// longitudes, latitudes and mu of the pixels asked for, as a table, CSV or JSON; the image with
// the outline and its grid drawn on it written as PNG. The image is read through QtGui, so it
// runs on a QGuiApplication.

#include "cli/Commands.h"

#include <QStringList>

namespace cli {

// Follows "tavorin measure ARGUMENTS..." and returns the exit status, as cli::Run does.
int RunMeasureCommand(const QStringList& arguments, const Streams& streams);

}  // namespace cli
