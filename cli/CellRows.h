#pragma once
// Rows of named text cells written as an aligned table under a header line, CSV with a
// header row, or one JSON object a line: for the commands whose rows are not the window's
// figures.

#include "cli/RowWriter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// A cell and whether JSON writes it as text (quoted) or as a number or null (empty).
struct Cell {
    std::string key;
    std::string text;
    bool quoted = true;
    bool rightAligned = false;
};

// The rows, which share their keys; nothing at all for none.
void WriteCells(const std::vector<std::vector<Cell>>& rows, Format format, std::FILE* out);

}  // namespace cli
