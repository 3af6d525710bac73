#pragma once
// The table of `tavorin night`: the night's rows as an aligned table with its notes below,
// CSV or JSON (the rows alone).

#include "cli/RowWriter.h"
#include "observing/Night.h"

#include <cstdio>

namespace cli {

void WriteNight(std::FILE* out, Format format, bool utFirst, const observing::Night& night);

}  // namespace cli
