#pragma once
// `tavorin log`: the observer's measurement log (add, list, remove, import, export) and the
// drift fitted from it (fit, chart), the fit stored as the GRS setting on request.

#include "cli/Commands.h"

#include <QStringList>

namespace cli {

// Follows "tavorin log ACTION ARGUMENTS..." and returns the exit status, as Run does.
int RunLogCommand(const QStringList& arguments, const Streams& streams);

}  // namespace cli
