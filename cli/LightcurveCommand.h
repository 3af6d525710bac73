#pragma once
// `tavorin lightcurve VIDEO.ser --event EVENT`: a mutual event's light curve measured on the
// observer's own video, its predicted curve and the fitted O-C, as a table, CSV or JSON, a
// plot and the campaign's text form. The plot paints text, so it runs on a QGuiApplication.

#include "cli/Commands.h"

#include <QStringList>

namespace cli {

// Follows "tavorin lightcurve ARGUMENTS..." and returns the exit status, as cli::Run does.
int RunLightcurveCommand(const QStringList& arguments, const Streams& streams);

}  // namespace cli
