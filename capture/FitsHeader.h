#pragma once
// A FITS file's primary header as the FITS Standard 4.0 lays it out: 2880-byte blocks of
// 80-character cards, "KEYWORD = value / comment", from SIMPLE to END. Only the header
// is read, never the data behind it.

#include "capture/CaptureTimes.h"

#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace capture {

// The values by keyword: a string without its quotes (its '' read as '), anything else as
// written, without the comment and the spaces around it. The first of a repeated keyword.
using FitsCards = std::map<std::string, std::string>;

struct FitsReading {
    std::optional<FitsCards> cards;
    Fault fault = Fault::NoTime;
};

FitsReading ReadFitsHeader(std::ifstream& file);

}  // namespace capture
